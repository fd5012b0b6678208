// The window's status bar: the LCD cell under the pointer ("X: 10  Y: 3")
// while the pointer is over the LCD, the element selected ("元件 5 指示灯"),
// hints such as "请先新建画面", and, while a download runs, its progress and
// 取消下载. The download's own status line Label21 stays in the form.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>

class LcdPreview;
class QLabel;
class QStatusBar;

class WindowStatus : public QObject {
    Q_OBJECT
public:
    // Follows the pointer over the preview's LCD picture and visuals.
    WindowStatus(QStatusBar* bar, LcdPreview& preview);

    // The texts, as shown.
    static QString CellText(QPoint cell);
    // Element e of `kind` is current; `selected` elements are selected.
    static QString SelectionText(int e, int kind, int selected);

    // The cell under the pointer, or none (the pointer is off the LCD).
    void ShowCell(std::optional<QPoint> cell);
    // The current element and the selection; e 0 shows nothing.
    void ShowSelection(int e, int kind, int selected);
    // A hint or report in the bar's message place, until the next one.
    void ShowHint(const QString& text);
    // A confirmation ("已保存 p.hmi"), shown for a few seconds.
    void ShowDone(const QString& text);

    QLabel* cellLabel() const { return cell_; }
    QLabel* zoomLabel() const { return zoom_; }
    // The zoom as a percentage of one pixel per dot ("400 %").
    static QString ZoomText(int cellPixels);
    void ShowZoom(int cellPixels);
    QLabel* selectionLabel() const { return selection_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStatusBar* bar_;
    LcdPreview& preview_;
    QLabel* cell_;
    QLabel* zoom_;
    QLabel* selection_;
};
