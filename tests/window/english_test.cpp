// With the English translation installed, the program's own texts are
// English everywhere the user meets them: the main window with each property
// panel, its menus, status bar and docks (problem list, device table), the
// simulator and the find window. The project holds only ASCII texts, so any
// Chinese character left is one of the program's own. Without the
// translation the same places show the Chinese texts.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "menukeys.h"

#include "app/problemlist.h"
#include "app/screenpanel.h"
#include "app/tform1.h"
#include "app/translations.h"
#include "devicetable/devicetabledock.h"
#include "findreplace/findreplacewindow.h"
#include "model/operations.h"
#include "panels/elementpanel.h"
#include "panels/maskedit.h"
#include "panels/positiongroup.h"
#include "simulatorwindow/simulatorwindow.h"

namespace {

const QRegularExpression Cjk(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

QString Name(const QObject* o) {
    return QStringLiteral("%1 (%2)").arg(o->objectName().isEmpty() ? QStringLiteral("?") : o->objectName(),
                                         QString::fromLatin1(o->metaObject()->className()));
}

// Every text of `root` and its visible children a user can read, each with
// where it is shown.
QList<QPair<QString, QString>> ShownTexts(QWidget* root) {
    QList<QPair<QString, QString>> texts;
    auto add = [&](const QObject* where, const QString& what, const QString& text) {
        if (!text.isEmpty()) texts.append({Name(where) + QLatin1Char(' ') + what, text});
    };
    add(root, QStringLiteral("title"), root->windowTitle());
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w != root && !w->isVisibleTo(root)) continue;
        add(w, QStringLiteral("tooltip"), w->toolTip());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b, QStringLiteral("text"), b->text());
        if (auto* l = qobject_cast<QLabel*>(w)) add(l, QStringLiteral("text"), l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(g, QStringLiteral("title"), g->title());
        if (auto* d = qobject_cast<QDockWidget*>(w)) add(d, QStringLiteral("title"), d->windowTitle());
        if (auto* e = qobject_cast<QLineEdit*>(w)) add(e, QStringLiteral("hint"), e->placeholderText());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(c, QStringLiteral("item %1").arg(i), c->itemText(i));
        if (auto* s = qobject_cast<QStatusBar*>(w)) add(s, QStringLiteral("message"), s->currentMessage());
        if (auto* t = qobject_cast<QTableView*>(w)) {
            for (int c = 0; c < t->model()->columnCount(); ++c)
                add(t, QStringLiteral("heading %1").arg(c), t->model()->headerData(c, Qt::Horizontal).toString());
            // The cells: the project's texts are ASCII, so Chinese here is the program's.
            for (int r = 0; r < std::min(t->model()->rowCount(), 50); ++r)
                for (int c = 0; c < t->model()->columnCount(); ++c)
                    add(t, QStringLiteral("cell %1,%2").arg(r).arg(c), t->model()->index(r, c).data().toString());
        }
    }
    // The menus and actions, also those of menus not open now.
    QList<QAction*> actions = root->findChildren<QAction*>();
    for (QMenu* menu : root->findChildren<QMenu*>()) {
        add(menu, QStringLiteral("title"), menu->title());
        actions += menu->actions();
    }
    for (QAction* a : actions) {
        if (a->objectName() == QLatin1String("ViewLanguageChinese")) continue;  // the language names itself
        add(a, QStringLiteral("text"), a->text());
        add(a, QStringLiteral("tooltip"), a->toolTip());
        add(a, QStringLiteral("status tip"), a->statusTip());
    }
    return texts;
}

QStringList ChineseTexts(QWidget* root) {
    QStringList found;
    for (const auto& [where, text] : ShownTexts(root))
        if (text.contains(Cjk)) found << where + QStringLiteral(": ") + text;
    found.removeDuplicates();
    return found;
}

bool Shows(QWidget* root, const QString& text) {
    for (const auto& shown : ShownTexts(root))
        if (shown.second == text) return true;
    return false;
}

// Every kind of element, a screen description and problems for the list and
// devices for the device table, with ASCII texts only.
hmi::Project AsciiProject() {
    hmi::Project project;
    project.ScreenCount = 3;
    for (int p = 1; p <= 3; ++p) {
        hmi::Screen& s = project.screen(p);
        s.ScreenNumber = p;
        s.Description = "Boiler " + std::to_string(p);
    }
    hmi::Screen& s = project.screen(1);
    const hmi::ElementKind kinds[] = {hmi::KindText,     hmi::KindDynamicText, hmi::KindLamp,
                                      hmi::KindRegister, hmi::KindFunctionKey, hmi::KindBarGraph};
    int e = 1;
    for (hmi::ElementKind kind : kinds) {
        hmi::PlaceElement(s, e, kind, 20, e);  // past the edge: problems to list
        s.element(e).DeviceNumber = 100 + e;
        s.element(e).Text = "Temp";
        for (std::string& value : s.element(e).ValueTexts) value = "Off";  // over the default 文字串
        ++e;
    }
    return project;
}

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The main window with the project, every dock and window of its own open.
struct OpenWindow {
    TForm1 w;
    OpenWindow() {
        w.messageSink = [](const QString&, const QString&) {};
        w.show();
        w.document().Replace(AsciiProject(), Document::Origin::Opened);
        w.SelectScreenRow(1, true);
        w.CheckProjectClick();
        w.DeviceListClick();
        w.SimulateClick();
        w.ReplaceClick();
        Settle();
    }
    QList<QWidget*> windows() { return {&w, w.simulator(), w.findReplace()}; }
};

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Chinese first: the translation is installed by the next test.
    void withoutTheTranslationTheTextsAreChinese() {
        translations::Install(*QCoreApplication::instance(), translations::Language::Chinese);
        OpenWindow o;
        QVERIFY(o.w.windowTitle().startsWith(QStringLiteral("文本编辑软件")));
        for (const QString& text : {"文件(&F)", "编辑(&E)", "视图(&V)", "工具(&T)", "画面", "新建", "删除", "蜂鸣器", "语言(&L)"})
            QVERIFY2(Shows(&o.w, text), qPrintable(text));
        QVERIFY(Shows(o.w.ProblemDock, QStringLiteral("画面")));
        QVERIFY2(o.w.ProblemDock->windowTitle().startsWith(QStringLiteral("检查项目：")),
                 qPrintable(o.w.ProblemDock->windowTitle()));
        QVERIFY(!ChineseTexts(o.w.simulator()).isEmpty());
        QVERIFY(!ChineseTexts(o.w.findReplace()).isEmpty());
    }

    void withTheTranslationNoTextIsChinese_data() {
        // The element selected (AsciiProject's order; 0 for the screen), its
        // panel shown.
        QTest::addColumn<int>("element");
        QTest::newRow("screen panel") << 0;
        QTest::newRow("static text") << 1;
        QTest::newRow("dynamic text") << 2;
        QTest::newRow("lamp") << 3;
        QTest::newRow("register") << 4;
        QTest::newRow("function key") << 5;
        QTest::newRow("bar graph") << 6;
    }
    void withTheTranslationNoTextIsChinese() {
        QFETCH(int, element);
        QVERIFY(translations::Install(*QCoreApplication::instance(), translations::Language::English));
        OpenWindow o;
        o.w.ShowPlace(1, element);
        Settle();
        const int kind = element == 0 ? hmi::KindNone : o.w.project().screen(1).element(element).Kind;
        QWidget* panel = kind == hmi::KindNone ? static_cast<QWidget*>(o.w.GroupBoxPAGE) : o.w.panelForKind(kind);
        QVERIFY(panel->isVisible());
        QVERIFY(o.w.windowTitle().startsWith(QStringLiteral("Text Panel Editor")));
        QVERIFY2(o.w.ProblemDock->windowTitle().startsWith(QStringLiteral("Check Project: ")),
                 qPrintable(o.w.ProblemDock->windowTitle()));
        QStringList chinese;
        for (QWidget* window : o.windows()) chinese += ChineseTexts(window);
        chinese.removeDuplicates();
        for (const QString& text : chinese) qWarning("%s", qPrintable(text));  // whole: a failure message is cut
        QVERIFY2(chinese.isEmpty(), qPrintable(QStringLiteral("%1 Chinese texts, listed above").arg(chinese.size())));
    }

    // In English the access keys are letters of the words, none shared.
    void withTheTranslationEveryMenuItemHasItsOwnAccessKey() {
        QVERIFY(translations::Install(*QCoreApplication::instance(), translations::Language::English));
        OpenWindow o;
        const QStringList faults = MenuKeyFaults(o.w.MainMenu1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(o.w.N9->text(), QStringLiteral("Save &As…"));
        QCOMPARE(o.w.MainMenu1->actions().front()->text(), QStringLiteral("&File"));
    }

    // The six tools name their kind and what a click then does, the zoom
    // actions their keys, the position fields their unit, in either language.
    void toolTipsInBothLanguages_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("dots");
        QTest::newRow("Chinese") << false << QStringLiteral("点");
        QTest::newRow("English") << true << QStringLiteral("dots");
    }
    void toolTipsInBothLanguages() {
        QFETCH(bool, english);
        QFETCH(QString, dots);
        translations::Install(*QCoreApplication::instance(),
                              english ? translations::Language::English : translations::Language::Chinese);
        TForm1 w;
        for (QToolButton* button : w.SpeedButtons) {
            QVERIFY2(button->toolTip().startsWith(button->text().section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('.'))),
                     qPrintable(button->objectName() + QStringLiteral(": ") + button->toolTip()));
            QVERIFY(button->toolTip().size() > button->text().size() + 8);  // and what a click does
        }
        for (QAction* zoom : {w.ViewZoomIn, w.ViewZoomOut, w.ViewZoomFit}) {
            const QString keys = zoom->shortcut().toString(QKeySequence::NativeText);
            QVERIFY2(!keys.isEmpty() && zoom->toolTip().contains(keys), qPrintable(zoom->toolTip()));
            QVERIFY(zoom->toolTip().size() > keys.size() + 3);
        }
        for (int kind = hmi::KindText; kind <= hmi::KindBarGraph; ++kind) {
            PositionGroup* position = w.panelForKind(kind)->positionGroup();
            for (QWidget* field : {static_cast<QWidget*>(position->xEdit()), static_cast<QWidget*>(position->yEdit())})
                QVERIFY2(field->toolTip().contains(dots), qPrintable(field->toolTip()));
        }
    }

    // Counts read as English counts: one problem, two problems.
    void countsTakeTheirPluralForm() {
        QVERIFY(translations::Install(*QCoreApplication::instance(), translations::Language::English));
        const struct {
            const char* context;
            const char* source;
            int n;
            const char* english;
        } cases[] = {
            {"ProblemList", "检查项目：%n 个问题", 1, "Check Project: 1 problem"},
            {"ProblemList", "检查项目：%n 个问题", 3, "Check Project: 3 problems"},
            {"Report", "%n 位", 1, "1 digit"},
            {"Report", "%n 位", 5, "5 digits"},
            {"TForm1", "已导出 %1，%n 页", 1, "Exported %1, 1 page"},
            {"TForm1", "项目有 %n 个问题（见“检查项目”列表）。仍然下载吗？", 2,
             "The project has 2 problems (see the Check Project list). Download anyway?"},
        };
        for (const auto& c : cases)
            QCOMPARE(QCoreApplication::translate(c.context, c.source, nullptr, c.n), QString::fromUtf8(c.english));
        // Without the translation the Chinese keeps its number.
        translations::Install(*QCoreApplication::instance(), translations::Language::Chinese);
        QCOMPARE(QCoreApplication::translate("ProblemList", "检查项目：%n 个问题", nullptr, 1),
                 QStringLiteral("检查项目：1 个问题"));
    }
};

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
