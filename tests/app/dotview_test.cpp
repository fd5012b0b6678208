// The dot view, the project check and the picture export in the window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/dotviewsetting.h"
#include "app/problemlist.h"
#include "formdriver.h"
#include "lcd/dotimage.h"
#include "lcd/elementdots.h"
#include "lcd/textcharacters.h"
#include "model/operations.h"
#include "projectfile/projectwriter.h"

namespace {

// A window that finds the generated font files.
struct DotDriver : FormDriver {
    DotDriver() { w.FontSearchPath = {HMI_FONT_DIR}; }

    QCheckBox* box() { return find<QCheckBox>("DotView"); }
    void dotView(bool on) {
        if (box()->isChecked() != on) QTest::mouseClick(box(), Qt::LeftButton);
        QCOMPARE(w.IsDotView(), on);
    }
};

// New, one screen with one element of each kind (and some edge cases), shown.
void EveryKind(FormDriver& d) {
    d.newProject();
    d.addScreen();
    hmi::Project project = d.w.project();
    hmi::Screen& s = project.screen(1);
    hmi::PlaceElement(s, 1, hmi::KindText, 0, 0);
    s.element(1).Text = "A\xD6\xD0 x";
    hmi::PlaceElement(s, 2, hmi::KindDynamicText, 8, 0);
    hmi::PlaceElement(s, 3, hmi::KindLamp, 16, 0);
    hmi::PlaceElement(s, 4, hmi::KindRegister, 0, 2);
    s.element(4).Digits = 12;  // shown as 10
    s.element(4).Signed = 1;
    hmi::PlaceElement(s, 5, hmi::KindFunctionKey, 14, 2);
    s.element(5).Key = 7;
    hmi::PlaceElement(s, 6, hmi::KindBarGraph, 22, 2);
    hmi::PlaceElement(s, 7, hmi::KindText, 20, 6);
    s.element(7).Text = "";
    hmi::PlaceElement(s, 8, hmi::KindBarGraph, 18, 4);
    s.element(8).Height = 0;
    d.load(std::move(project));
    d.messages.clear();  // reading said it corrected the digits
}

QList<QRect> Geometries(FormDriver& d) {
    QList<QRect> all;
    for (int e = 1; e <= 8; ++e) all << d.visual(e)->geometry();
    all << d.frame();
    return all;
}

// The pixel inside the dot's square on the preview (2.25 pixels per dot).
QPoint PixelOfDot(int x, int y) { return QPoint((9 * x + 4) / 4, (9 * y + 4) / 4); }

}  // namespace

class DotViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void checkBoxAndMenuEntrySwitchTogetherAndAreRemembered() {
        DotDriver d;
        QCOMPARE(d.box()->text(), QStringLiteral("点阵显示"));
        QVERIFY(!d.w.IsDotView());
        QAction* entry = d.find<QAction>("DotViewAction");
        auto* viewMenu = d.find<QMenu>("ViewMenu");
        QCOMPARE(viewMenu->title(), QStringLiteral("视图(&V)"));
        QVERIFY(viewMenu->actions().contains(entry));
        QList<bool> remembered;
        d.w.rememberDotView = [&](bool on) { remembered << on; };

        entry->trigger();
        QVERIFY(d.w.IsDotView());
        QVERIFY(d.box()->isChecked());
        QTest::mouseClick(d.box(), Qt::LeftButton);
        QVERIFY(!d.w.IsDotView());
        QVERIFY(!entry->isChecked());
        QCOMPARE(remembered, QList<bool>({true, false}));

        // The stored choice (in the test mode's own settings folder).
        QVERIFY(QSettings(QStringLiteral("HmiEditor"), QStringLiteral("hmi-editor")).fileName().contains(".qttest"));
        dotviewsetting::Save(true);
        QVERIFY(dotviewsetting::Load());
        dotviewsetting::Save(false);
        QVERIFY(!dotviewsetting::Load());
    }

    // Visuals and the frame keep their sizes and positions in both views.
    void visualsKeepTheirGeometry() {
        DotDriver d;
        EveryKind(d);
        const QList<QRect> usual = Geometries(d);
        QCOMPARE(usual[3].width(), 18 * 11);  // - and ten digits
        d.dotView(true);
        QCOMPARE(Geometries(d), usual);
        d.w.SelectScreenRow(1, true);
        QCOMPARE(Geometries(d), usual);
        QCOMPARE(d.screen(1).element(4).Digits, 10);
        d.dotView(false);
        QCOMPARE(Geometries(d), usual);
        QCOMPARE(d.image()->pixmap().size(), QSize(433, 143));
    }

    // Each visual shows its element's dots: dark where a dot is lit, the
    // LCD's background elsewhere.
    void visualsShowTheElementsDots() {
        DotDriver d;
        EveryKind(d);
        d.dotView(true);
        for (int e = 1; e <= 6; ++e) {
            const hmi::DotPicture dots = hmi::ElementDots(d.screen(1).element(e), d.w.LcdFonts());
            const QImage picture = d.visual(e)->pixmap().toImage();
            QVERIFY(dots.LitCount() > 0);
            for (int y = 0; y < dots.Height(); ++y)
                for (int x = 0; x < dots.Width(); ++x) {
                    const QRgb want = dots.At(x, y) ? hmi::LcdLitColour : hmi::LcdBackgroundColour;
                    QCOMPARE(picture.pixel(PixelOfDot(x, y)), want);
                }
        }
        // The text's first character is the font's "A", not a box.
        QVERIFY(hmi::HasGlyph(d.w.LcdFonts(), {0, false, 'A', 0}));
        // The edges of the LCD are covered in the dot view only.
        QVERIFY(d.shown("DotViewRightEdge"));
        d.dotView(false);
        QVERIFY(!d.shown("DotViewRightEdge"));
    }

    void placingSelectingDraggingAndDeletingWorkAsUsual() {
        DotDriver d;
        d.w.show();
        d.newProject();
        d.addScreen();
        d.dotView(true);
        d.place("SpeedButton1", QPoint(40, 60));
        QCOMPARE(d.visual(1)->geometry(), QRect(43, 69, 108, 36));
        QCOMPARE(d.frame(), QRect(43, 69, 108, 36));
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxSTR"));
        d.place("SpeedButton2", QPoint(200, 10));
        QCOMPARE(d.state().CurrentElement, 2);
        QCOMPARE(d.visual(2)->geometry(), QRect(205, 15, 36, 36));

        // Select the text again and drag it two cells right, one down.
        d.pressVisual(1, QPoint(5, 5));
        QCOMPARE(d.state().CurrentElement, 1);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxSTR"));
        d.dragVisualTo(1, QPoint(43 + 36 + 5, 69 + 18 + 5));
        d.releaseVisual(1, QPoint(5, 5));
        QCOMPARE(QPoint(d.element(1).PosX, d.element(1).PosY), QPoint(4, 4));
        QCOMPARE(d.frame(), QRect(79, 87, 108, 36));

        // A press on the empty LCD deselects; Delete removes the current element.
        d.clickImage(QPoint(400, 130));
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxPAGE"));
        d.pressVisual(2, QPoint(3, 3));
        d.pressDelete();
        QCOMPARE(d.element(2).Present, 0);
        QVERIFY(!d.shown(d.visual(2)));
        QVERIFY(d.frameHidden());
    }

    void checkListsEveryKindAndDoubleClickSelects() {
        DotDriver d;
        d.newProject();
        d.addScreen();
        d.addScreen();
        hmi::Project project = d.w.project();
        project.screen(2).ScreenNumber = 1;  // both numbered 1
        hmi::Screen& s = project.screen(2);
        hmi::PlaceElement(s, 1, hmi::KindText, 21, 0);
        s.element(1).Text = "ab\xAA\xA1";  // past the edge, a character with no glyph
        hmi::PlaceElement(s, 2, hmi::KindLamp, 21, 1);  // overlaps the text
        hmi::PlaceElement(s, 3, hmi::KindFunctionKey, 0, 4);
        s.element(3).KeyAction = 1;
        s.element(3).TargetScreen = 192;  // no screen, and 0xC0 in the file
        d.load(std::move(project));
        d.w.ComboBox10->setCurrentIndex(-1);  // a link type the file cannot keep
        d.w.CheckProjectClick();

        QVERIFY(d.shown(d.w.ProblemDock));
        QTableWidget* table = d.find<QTableWidget>("ProblemTable");
        const std::vector<hmi::ProjectProblem> problems = hmi::CheckProject(d.w.project(), d.w.LcdFonts());
        QCOMPARE(table->rowCount(), int(problems.size()));
        QSet<int> kinds;
        for (const hmi::ProjectProblem& p : problems) kinds << int(p.Kind);
        for (hmi::ProblemKind k : {hmi::ProblemKind::ScreenLink, hmi::ProblemKind::DuplicateScreenNumber,
                                   hmi::ProblemKind::PastLcdEdge, hmi::ProblemKind::Overlap,
                                   hmi::ProblemKind::MissingGlyph, hmi::ProblemKind::UnkeepableValue})
            QVERIFY2(kinds.contains(int(k)), qPrintable(QString::number(int(k))));
        for (int row = 0; row < table->rowCount(); ++row) {
            const hmi::ProjectProblem& p = problems[std::size_t(row)];
            // Screen position 2 is numbered 1 too: named by both.
            const char* screen = p.Position == 0 ? "" : p.Position == 1 ? "1" : "1（位置 2）";
            QCOMPARE(table->item(row, 0)->text(), QString::fromUtf8(screen));
            QVERIFY(table->columnWidth(0) > table->fontMetrics().horizontalAdvance(QString::fromUtf8(screen)));
            QCOMPARE(table->item(row, 1)->text(), p.Element ? QString::number(p.Element) : QString());
            QCOMPARE(table->item(row, 2)->text(), QString::fromStdString(p.Message));
        }

        // A double-click on the overlap row shows screen 2 and selects the lamp.
        d.w.SelectScreenRow(1, true);
        int overlapRow = -1;
        for (int row = 0; row < int(problems.size()); ++row)
            if (problems[std::size_t(row)].Kind == hmi::ProblemKind::Overlap) overlapRow = row;
        emit table->cellDoubleClicked(overlapRow, 2);
        QCOMPARE(d.state().CurrentScreen, 2);
        QCOMPARE(d.state().CurrentElement, 2);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxLed"));
        QCOMPARE(d.frame(), d.visual(2)->geometry());
    }

    // A file of another program holding a description that starts with
    // 览览 and a jump target of 192: what they did to the file's later
    // values is listed as soon as the file is open, and by 检查项目 until
    // another project replaces it.
    void checkListsWhatTheFileOpenedLost() {
        QTemporaryDir dir;
        hmi::Project other;
        other.ScreenCount = 2;
        for (int p = 1; p <= 2; ++p) other.screen(p).ScreenNumber = other.screen(p).UpScreen = other.screen(p).DownScreen = p;
        other.screen(1).Description = "\xC0\xC0\xC0\xC0 one";
        other.screen(2).Description = "two";
        hmi::PlaceElement(other.screen(2), 3, hmi::KindFunctionKey, 0, 4);
        other.screen(2).element(3).KeyAction = 1;
        other.screen(2).element(3).TargetScreen = 192;
        const QString path = dir.filePath(QStringLiteral("other.hmi"));
        QVERIFY(!hmi::WriteProjectFile(other, path.toStdString(), {HMI_FONT_DIR}));

        DotDriver d;
        QVERIFY(d.w.OpenFile(path));
        QVERIFY(d.shown(d.w.ProblemDock));
        QTableWidget* table = d.find<QTableWidget>("ProblemTable");
        const auto rowsSay = [&](const QString& part) {
            for (int row = 0; row < table->rowCount(); ++row)
                if (table->item(row, 2)->text().contains(part)) return true;
            return false;
        };
        QVERIFY(table->rowCount() >= 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1"));
        QVERIFY(table->item(0, 2)->text().startsWith(QStringLiteral("文件中本画面的描述以 C0 C0 C0 C0")));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("3"));
        QVERIFY(table->item(1, 2)->text().startsWith(QStringLiteral("文件中的跳转至画面为 0xC0")));

        // Edits keep them listed; a new project has nothing of the file.
        d.editElement(2, 3, [](hmi::Element& el) { el.PosX = 2; });
        d.w.CheckProjectClick();
        QVERIFY(rowsSay(QStringLiteral("文件中的跳转至画面为 0xC0")));
        d.newProject();
        d.addScreen();
        d.w.CheckProjectClick();
        QVERIFY(!rowsSay(QStringLiteral("文件中")));
    }

    // A file cut short (its first 1000 bytes): opening it warns at once in
    // the problem list, as values lost on reading do, and shows what the
    // file holds instead of an empty project.
    void openingAFileCutShortWarnsAndShowsWhatItHolds() {
        QTemporaryDir dir;
        hmi::Project whole;
        whole.ScreenCount = 2;
        for (int p = 1; p <= 2; ++p) whole.screen(p).ScreenNumber = whole.screen(p).UpScreen = whole.screen(p).DownScreen = p;
        hmi::PlaceElement(whole.screen(1), 1, hmi::KindLamp, 0, 0);
        hmi::PlaceElement(whole.screen(1), 2, hmi::KindLamp, 4, 0);
        const std::vector<std::uint8_t> bytes = hmi::WriteProjectBytes(whole, hmi::FontSet{});
        const QString path = dir.filePath(QStringLiteral("cut.hmi"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), 1000);
        file.close();

        DotDriver d;
        QVERIFY(d.w.OpenFile(path));
        QVERIFY(d.shown(d.w.ProblemDock));
        QTableWidget* table = d.find<QTableWidget>("ProblemTable");
        QVERIFY(table->rowCount() >= 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1"));
        QVERIFY(table->item(0, 2)->text().startsWith(QStringLiteral("项目文件不完整：文件只有 1000 字节")));
        QCOMPARE(d.w.project().ScreenCount, 1);
        QCOMPARE(d.state().CurrentScreen, 1);
        QCOMPARE(d.screen(1).element(2).Kind, int(hmi::KindLamp));
        QVERIFY(d.shown(d.visual(2)));
        // The list keeps saying so until another project replaces this one.
        d.w.CheckProjectClick();
        QVERIFY(table->item(0, 2)->text().startsWith(QStringLiteral("项目文件不完整")));
    }

    void saveShowsProblemsAndDownloadAsksFirst() {
        QTemporaryDir dir;
        DotDriver d;
        d.newProject();
        d.addScreen();
        hmi::Project project = d.w.project();
        hmi::PlaceElement(project.screen(1), 1, hmi::KindText, 22, 0);  // runs past the edge
        project.screen(1).UpScreen = project.screen(1).DownScreen = 1;
        d.load(std::move(project));
        const QString path = dir.filePath(QStringLiteral("p.hmi"));
        d.w.askSaveFileName = [&] { return path; };
        d.w.N8Click();
        d.w.Timer1Timer();
        QVERIFY(QFileInfo::exists(path));  // problems do not stop a save
        QVERIFY(d.shown(d.w.ProblemDock));
        QCOMPARE(d.find<QTableWidget>("ProblemTable")->rowCount(), 1);

        int asked = 0;
        bool answer = false;
        d.w.askDownloadDespiteProblems = [&] { ++asked; return answer; };
        d.w.N11Click();
        QCOMPARE(asked, 1);
        QVERIFY(!d.state().DownloadPending);
        QVERIFY(!d.w.Timer1->isActive());
        answer = true;
        d.w.N11Click();
        QCOMPARE(asked, 2);
        QVERIFY(d.state().DownloadPending);
        QVERIFY(d.w.Timer1->isActive());
        d.w.Timer1->stop();
        d.state().DownloadPending = false;

        // Without problems nothing is asked.
        d.editElement(1, 1, [](hmi::Element& el) { el.PosX = 0; });
        d.w.N11Click();
        QCOMPARE(asked, 2);
        QVERIFY(d.state().DownloadPending);
        d.w.Timer1->stop();
        d.state().DownloadPending = false;
    }

    // The problem list a save shows leaves the keyboard where the user was
    // typing, or with the preview.
    void theListASaveShowsTakesNoFocus() {
        QTemporaryDir dir;
        DotDriver d;
        d.w.show();
        d.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.w));
        d.newProject();
        d.addScreen();
        d.place("SpeedButton1", QPoint(22 * 18, 0));  // runs past the edge: a problem
        const QString path = dir.filePath(QStringLiteral("focus.hmi"));
        d.w.askSaveFileName = [&] { return path; };
        auto* text = d.find<QLineEdit>("STREDIT");
        for (QWidget* typing : {static_cast<QWidget*>(text), d.find("Edit2")}) {
            if (d.w.ProblemDock) d.w.ProblemDock->hide();  // made by the first save
            typing->setFocus();
            QCOMPARE(QApplication::focusWidget(), typing);
            d.w.N8Click();
            d.w.Timer1Timer();
            QVERIFY(d.shown(d.w.ProblemDock));
            QVERIFY(d.w.ProblemDock->testAttribute(Qt::WA_ShowWithoutActivating));
            QCOMPARE(QApplication::focusWidget(), typing);
            QCOMPARE(QApplication::activeWindow(), &d.w);
        }
    }

    void exportWritesTheCurrentScreensDots() {
        QTemporaryDir dir;
        DotDriver d;
        EveryKind(d);
        const QString path = dir.filePath(QStringLiteral("screen.png"));
        d.w.askPictureFileName = [&](const QString&) { return path; };
        d.find<QAction>("ExportPictureAction")->trigger();
        const QImage written(path);
        QCOMPARE(written.size(), QSize(768, 256));
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
                 hmi::ScreenImage(d.screen(1), d.w.LcdFonts(), 4).convertToFormat(QImage::Format_RGB32));
        QVERIFY(d.messages.isEmpty());

        d.w.askPictureFileName = [&](const QString&) { return dir.filePath(QStringLiteral("no/such/folder/x.png")); };
        d.w.ExportPictureClick();
        QCOMPARE(d.messages.size(), 1);
    }
};

QTEST_MAIN(DotViewTest)
#include "dotview_test.moc"
