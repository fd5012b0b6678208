// Nothing cut: every visible button, check box, radio button, label, list,
// group box title, field hint and table column of the main window (with each
// property panel shown in turn, and the docks), the simulator and the find
// window shows its whole text. Run at the opening size and on the screen at
// hand (ctest runs it on the usual screen, at QT_SCALE_FACTOR=2 and on a
// 1366 x 768 screen), with the longest texts the controls can hold; and so
// again in English (HMI_TEST_LANGUAGE=en installs the translation first).
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "app/problemlist.h"
#include "app/screenpanel.h"
#include "app/tform1.h"
#include "app/translations.h"
#include "devicetable/devicetabledock.h"
#include "download/statustexts.h"
#include "findreplace/findreplacewindow.h"
#include "model/operations.h"
#include "simulatorwindow/simulatorwindow.h"
#include "text/gbkencode.h"
#include "text/translated.h"

namespace {

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

QString Name(const QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName().isEmpty() ? QStringLiteral("?") : w->objectName(),
                                         QString::fromLatin1(w->metaObject()->className()));
}

// The width the text of a button takes inside its contents.
bool ButtonFits(QAbstractButton* b, QString* why) {
    if (b->text().isEmpty()) return true;  // arrows and icons: no text to cut
    const QFontMetrics fm = b->fontMetrics();
    const int text = fm.horizontalAdvance(Plain(b->text())) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
    int room = b->width();
    if (auto* push = qobject_cast<QPushButton*>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = push->text();
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push).width();
    } else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const bool box = qobject_cast<QCheckBox*>(b) != nullptr;
        room = b->style()->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b).width();
    } else if (qobject_cast<QToolButton*>(b)) {
        if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height()) {
            *why = QStringLiteral("wants %1x%2").arg(b->sizeHint().width()).arg(b->sizeHint().height());
            return false;
        }
        return true;
    }
    if (text > room) *why = QStringLiteral("text %1 in %2").arg(text).arg(room);
    return text <= room;
}

bool LabelFits(QLabel* label, QString* why) {
    if (label->text().isEmpty()) return true;
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height()) *why = QStringLiteral("height %1 in %2").arg(needed).arg(label->height());
        return needed <= label->height();
    }
    const QSize needed = label->sizeHint();
    if (needed.width() > label->width() || needed.height() > label->height())
        *why = QStringLiteral("wants %1x%2 in %3x%4").arg(needed.width()).arg(needed.height()).arg(label->width()).arg(label->height());
    return needed.width() <= label->width() && needed.height() <= label->height();
}

bool ListFits(QComboBox* list, QString* why) {
    int room = 0;
    if (list->isEditable()) {
        room = list->lineEdit()->width() - 4;  // the field's own margins
    } else {
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        room = list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list).width() - 4;
    }
    for (int i = 0; i < list->count(); ++i) {
        const int text = list->fontMetrics().horizontalAdvance(list->itemText(i));
        if (text > room) {
            *why = QStringLiteral("\"%1\" %2 in %3").arg(list->itemText(i)).arg(text).arg(room);
            return false;
        }
    }
    return true;
}

bool TitleFits(QGroupBox* box, QString* why) {
    if (box->title().isEmpty()) return true;
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    if (label.right() >= box->width()) *why = QStringLiteral("title ends at %1 of %2").arg(label.right()).arg(box->width());
    return label.right() < box->width();
}

bool HintFits(QLineEdit* edit, QString* why) {
    if (!edit->text().isEmpty() || edit->placeholderText().isEmpty() || edit->width() == 0) return true;
    const int text = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
    const int room = edit->width() - 2 * 2 - 2 * 2;  // frame and the field's margins
    if (text > room) *why = QStringLiteral("hint %1 in %2").arg(text).arg(room);
    return text <= room;
}

// Every column shows its heading and cells whole, inside the viewport.
// The height a row's texts need at the columns' widths, as the view
// measures it (a protected measure, reached through a member pointer).
struct RowMeasure : QTableView {
    using QTableView::sizeHintForRow;
};
int NeededRowHeight(const QTableView* table, int row) {
    int (QTableView::*measure)(int) const = &RowMeasure::sizeHintForRow;
    return (table->*measure)(row);
}

bool ColumnsFit(QTableView* table, QString* why) {
    QHeaderView* header = table->horizontalHeader();
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        if (table->isColumnHidden(c)) continue;
        int needed = 0;
        for (int row = 0; row < std::min(table->model()->rowCount(), 1000); ++row)
            if (!table->isRowHidden(row))
                needed = std::max(needed, table->sizeHintForIndex(table->model()->index(row, c)).width());
        if (!header->isHidden()) needed = std::max(needed, header->sectionSizeHint(c));
        // A table that wraps its texts shows a long one on more lines of
        // its row: that fits when the column is inside the view and every
        // row is as high as its wrapped texts need.
        if (table->wordWrap() && c == table->model()->columnCount() - 1 &&
            table->horizontalHeader()->stretchLastSection()) {
            const int end = table->columnViewportPosition(c) + table->columnWidth(c);
            const bool headingFits = header->isHidden() || header->sectionSizeHint(c) <= table->columnWidth(c);
            if (end > table->viewport()->width() || !headingFits) {
                *why = QStringLiteral("wrapped column %1 or its heading is cut (ends at %2 of %3)")
                           .arg(c).arg(end).arg(table->viewport()->width());
                return false;
            }
            for (int row = 0; row < std::min(table->model()->rowCount(), 1000); ++row) {
                if (table->isRowHidden(row) || table->rowHeight(row) >= NeededRowHeight(table, row)) continue;
                *why = QStringLiteral("row %1 is %2 high, its wrapped texts need %3")
                           .arg(row).arg(table->rowHeight(row)).arg(NeededRowHeight(table, row));
                return false;
            }
            continue;
        }
        const int right = table->columnViewportPosition(c) + needed;
        if (needed > table->columnWidth(c) || right > table->viewport()->width()) {
            *why = QStringLiteral("column %1 needs %2, has %3 (ends at %4 of %5)")
                       .arg(c).arg(needed).arg(table->columnWidth(c)).arg(right).arg(table->viewport()->width());
            return false;
        }
    }
    return true;
}

// The controls of `root` shown now whose text is cut.
QStringList CutControls(QWidget* root) {
    QStringList cut;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->window() != root->window()) continue;
        QString why;
        bool fits = true;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) fits = ButtonFits(b, &why);
        else if (auto* l = qobject_cast<QLabel*>(w)) fits = LabelFits(l, &why);
        else if (auto* c = qobject_cast<QComboBox*>(w)) fits = ListFits(c, &why);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) fits = TitleFits(g, &why);
        else if (auto* e = qobject_cast<QLineEdit*>(w)) fits = HintFits(e, &why);
        else if (auto* t = qobject_cast<QTableView*>(w)) fits = ColumnsFit(t, &why);
        if (!fits) cut << Name(w) + QStringLiteral(": ") + why;
    }
    return cut;
}

// A project with the longest texts the controls show: a 12-character
// screen description, every kind of element, problems for the check.
hmi::Project LongestTexts() {
    hmi::Project project;
    project.ScreenCount = 40;
    for (int p = 1; p <= 40; ++p) {
        hmi::Screen& s = project.screen(p);
        s.ScreenNumber = p;
        s.Description = *EncodeGbk(QStringLiteral("锅炉温度压力流量液位报警"));
    }
    hmi::Screen& s = project.screen(1);
    const hmi::ElementKind kinds[] = {hmi::KindText,        hmi::KindDynamicText, hmi::KindLamp,
                                      hmi::KindRegister,    hmi::KindFunctionKey, hmi::KindBarGraph};
    int e = 1;
    for (hmi::ElementKind kind : kinds) {
        hmi::PlaceElement(s, e, kind, 20, e);  // past the edge: problems to list
        s.element(e).DeviceNumber = 9000;
        ++e;
    }
    return project;
}

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The window's sizes to try: the opening size and, on a screen larger than
// that, the screen's whole room.
QList<QSize> WindowSizes(TForm1& w) {
    QList<QSize> sizes = {QSize(845, 599)};
    const QRect room = w.screen()->availableGeometry();
    const QSize frame = w.frameGeometry().size() - w.size();
    const QSize whole = room.size() - frame;
    if (whole.width() >= 845 && whole.height() >= 599 && whole != sizes.front()) sizes << whole;
    return sizes;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (qgetenv("HMI_TEST_LANGUAGE") == "en")
            QVERIFY(translations::Install(*QCoreApplication::instance(), translations::Language::English));
    }

    void mainWindowWithEveryPanel() {
        TForm1 w;
        w.messageSink = [](const QString&, const QString&) {};
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.document().Replace(LongestTexts(), Document::Origin::Opened);
        w.SelectScreenRow(1, true);
        for (const QSize& size : WindowSizes(w)) {
            w.resize(size);
            Settle();
            for (int kind = hmi::KindNone; kind <= hmi::KindBarGraph; ++kind) {
                w.ShowPanel(kind);
                Settle();
                const QStringList cut = CutControls(&w);
                QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1x%2, panel %3:\n").arg(size.width()).arg(size.height()).arg(kind) +
                                                   cut.join('\n')));
            }
            // The status line with each of its texts.
            // (in the language installed, as the download shows them)
            for (const hmi::UiText& text : {hmi::DownloadRunningStatus(100), hmi::VerifyRunningStatus(100),
                                            hmi::StatusText(hmi::DownloadDoneText), hmi::StatusText(hmi::VerifyDoneText),
                                            hmi::StatusText(hmi::LinkFailedText), hmi::StatusText(hmi::CancelledText)}) {
                w.Label21->setText(hmi::Translated(text));
                QString why;
                QVERIFY2(LabelFits(w.Label21, &why), qPrintable(w.Label21->text() + ": " + why));
            }
            w.Label21->clear();
        }
    }

    void docks() {
        TForm1 w;
        w.messageSink = [](const QString&, const QString&) {};
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.document().Replace(LongestTexts(), Document::Origin::Opened);
        w.SelectScreenRow(1, true);
        w.CheckProjectClick();
        w.DeviceListClick();
        Settle();
        for (QWidget* dock : {static_cast<QWidget*>(w.ProblemDock), static_cast<QWidget*>(w.DeviceTable)}) {
            const QStringList cut = CutControls(dock);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }
    }

    void simulatorAsItOpens() {
        TForm1 w;
        w.document().Replace(LongestTexts(), Document::Origin::Opened);
        w.SimulateClick();
        SimulatorWindow* simulator = w.simulator();
        Settle();
        // As large as it wants, within the screen when the screen can hold it.
        const QRect room = simulator->screen()->availableGeometry();
        const QSize frame = simulator->frameGeometry().size() - simulator->size();
        const QSize fits = (room.size() - frame).expandedTo(simulator->minimumSizeHint());
        QCOMPARE(simulator->size(), simulator->sizeHint().boundedTo(fits).expandedTo(simulator->minimumSizeHint()));
        for (const QString& device : {"D8000", "M100"}) simulator->AddDevice(device);
        Settle();
        const QStringList cut = CutControls(simulator);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    void findWindow() {
        TForm1 w;
        w.show();
        w.ReplaceClick();
        Settle();
        const QStringList cut = CutControls(w.findReplace());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

QTEST_MAIN(TextFitTest)
#include "textfit_test.moc"
