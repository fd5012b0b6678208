/*
 * Turns pointer movement and editor state into the texts of three labels in the status bar. An
 * event filter on the LCD picture and the element visuals converts the pointer's position to a
 * cell, while zoom and selection are pushed in by callers. Static functions build the texts, which
 * lets the constructor measure a sample text before there is anything to show.
 */
#include "app/windowstatus.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>

#include "canvas/lcdpreview.h"
#include "model/project.h"

namespace {

QString KindName(int kind) {
    switch (kind) {
    case hmi::KindText: return WindowStatus::tr("文本");
    case hmi::KindDynamicText: return WindowStatus::tr("动态文本");
    case hmi::KindLamp: return WindowStatus::tr("指示灯");
    case hmi::KindRegister: return WindowStatus::tr("寄存器");
    case hmi::KindFunctionKey: return WindowStatus::tr("功能键");
    case hmi::KindBarGraph: return WindowStatus::tr("棒状图");
    default: return QString();
    }
}

}  // namespace

WindowStatus::WindowStatus(QStatusBar* bar, LcdPreview& preview) : QObject(bar), bar_(bar), preview_(preview) {
    bar_->setObjectName(QStringLiteral("StatusBar"));
    selection_ = new QLabel(bar_);
    selection_->setObjectName(QStringLiteral("StatusSelection"));
    cell_ = new QLabel(bar_);
    cell_->setObjectName(QStringLiteral("StatusCell"));
    // Wide enough for the longest texts, so the bar does not jump as the
    // pointer moves.
    cell_->setMinimumWidth(cell_->fontMetrics().horizontalAdvance(CellText(QPoint(23, 7))) + 8);
    zoom_ = new QLabel(bar_);
    zoom_->setObjectName(QStringLiteral("StatusZoom"));
    zoom_->setMinimumWidth(zoom_->fontMetrics().horizontalAdvance(ZoomText(12 * 8)) + 8);
    zoom_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Permanent widgets stay visible while showMessage puts a hint in the bar's message place.
    bar_->addPermanentWidget(selection_);
    bar_->addPermanentWidget(cell_);
    bar_->addPermanentWidget(zoom_);
    ShowZoom(preview_.zoom().Cell());

    // The pointer over the LCD picture and over the visuals on it.
    QLabel* image = preview_.image();
    // Without tracking, moves would arrive only while a mouse button is held.
    image->setMouseTracking(true);
    image->installEventFilter(this);
    for (int e = 1; e <= hmi::MaxElements; ++e) {
        preview_.visual(e)->setMouseTracking(true);
        preview_.visual(e)->installEventFilter(this);
    }
}

// In dots, as the panels show positions, and the cell after them.
QString WindowStatus::CellText(QPoint cell) {
    constexpr int DotsPerCell = 8;
    // Cell (23, 7) reads "X: 184  Y: 56  (23, 7)".
    return QStringLiteral("X: %1  Y: %2  (%3, %4)")
        .arg(cell.x() * DotsPerCell)
        .arg(cell.y() * DotsPerCell)
        .arg(cell.x())
        .arg(cell.y());
}

QString WindowStatus::ZoomText(int cellPixels) {
    constexpr int DotsPerCell = 8;
    // 32 pixels per cell of 8 dots gives 400 %.
    return QStringLiteral("%1 %").arg(qRound(cellPixels * 100.0 / DotsPerCell));
}

void WindowStatus::ShowZoom(int cellPixels) { zoom_->setText(ZoomText(cellPixels)); }

QString WindowStatus::SelectionText(int e, int kind, int selected) {
    if (e < 1) return QString();
    // A kind without a name leaves a space at the end, which trimmed() removes.
    QString text = tr("元件 %1 %2").arg(e).arg(KindName(kind)).trimmed();
    // Element 5, a lamp, with 3 selected reads "元件 5 指示灯（共选中 3 个）".
    if (selected > 1) text += tr("（共选中 %1 个）").arg(selected);
    return text;
}

void WindowStatus::ShowCell(std::optional<QPoint> cell) { cell_->setText(cell ? CellText(*cell) : QString()); }

void WindowStatus::ShowSelection(int e, int kind, int selected) {
    selection_->setText(SelectionText(e, kind, selected));
}

void WindowStatus::ShowHint(const QString& text) { bar_->showMessage(text); }
void WindowStatus::ShowDone(const QString& text) {
    constexpr int ShownMs = 5000;
    bar_->showMessage(text, ShownMs);
}

bool WindowStatus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave) {
        ShowCell(std::nullopt);
    } else if (event->type() == QEvent::MouseMove) {
        auto* widget = static_cast<QWidget*>(watched);
        // The event's position is relative to the picture or visual under the pointer; mapping it
        // to the picture's parent gives both one origin. That parent must be an ancestor of each
        // watched widget.
        const QPoint inFrame = widget->mapTo(preview_.image()->parentWidget(),
                                             static_cast<QMouseEvent*>(event)->position().toPoint());
        const QPoint cell = preview_.zoom().CellAtFramePoint(inFrame);
        // A point that maps to a cell outside the LCD's columns or rows clears the text.
        const bool onLcd = cell.x() >= 0 && cell.x() < PreviewZoom::LcdColumns && cell.y() >= 0 &&
                           cell.y() < PreviewZoom::LcdRows;
        ShowCell(onLcd ? std::optional<QPoint>(cell) : std::nullopt);
    }
    // False passes the event on, so the widgets still get their own mouse handling.
    return false;
}
