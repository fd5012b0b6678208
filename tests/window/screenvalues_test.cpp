// The screen panel, the screen list and the settings row keep to what the
// user entered: a description keeps the bytes nobody edited and refuses
// characters code page 936 cannot hold, screen numbers the file cannot keep
// and a description starting with 览览 are refused at confirm, a click on
// the selected row selects it again, and a typed setting that names no
// entry chooses none.
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "../app/formdriver.h"
#include "model/operations.h"
#include "text/gbkencode.h"

namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // no code in code page 936

struct ScreenRig : FormDriver {
    QTemporaryDir dir;
    QString path;

    // New and `screens` screens, numbered 10, 20, 30 ... so that a number
    // handed to the wrong screen shows.
    explicit ScreenRig(int screens) {
        w.show();
        w.FontSearchPath = {HMI_FONT_DIR};
        path = dir.filePath("screens.hmi");
        w.askSaveFileName = [this] { return path; };
        w.askOpenFileName = [this] { return path; };
        newProject();
        for (int p = 1; p <= screens; ++p) {
            addScreen();
            editScreen(p, [p](hmi::ScreenFields& s) {
                s.ScreenNumber = 10 * p;
                s.UpScreen = p;
                s.DownScreen = p + 1;
            });
        }
    }

    // Save as, Close and Open; opening selects screen 1.
    void saveAndOpen() {
        w.N9Click();
        w.Timer1Timer();
        w.N7Click();
        w.N6Click();
        w.Timer5Timer();
    }

    // Types into one of the panel's number fields from its first position.
    void typeNumber(MaskEdit* edit, const QString& keys) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, keys);
    }
};

}  // namespace

class ScreenValuesTest : public QObject {
    Q_OBJECT
private slots:
    void descriptionKeepsBytesNobodyEdited();
    void descriptionRefusesCharactersOutsideTheCodePage_data();
    void descriptionRefusesCharactersOutsideTheCodePage();
    void screenNumbersTheFileCannotKeepAreRefused_data();
    void screenNumbersTheFileCannotKeepAreRefused();
    void descriptionTheFileTakesForTheEndIsRefused_data();
    void descriptionTheFileTakesForTheEndIsRefused();
    void wideStoredNumbersAreShownWhole();
    void clickOnTheSelectedRowSelectsItAgain();
    void typedSettingThatNamesNoEntryChoosesNone_data();
    void typedSettingThatNamesNoEntryChoosesNone();
};

// A description cut by the file inside a two-byte character keeps its last
// byte through a plain confirm, and through save and open.
void ScreenValuesTest::descriptionKeepsBytesNobodyEdited() {
    ScreenRig d(2);
    const std::string cut = "AB\xD6\xF7\xD6";  // "AB主" and a lone lead byte
    d.editScreen(1, [&](hmi::ScreenFields& s) { s.Description = cut; });
    d.saveAndOpen();
    QCOMPARE(d.screen(1).Description, cut);
    QCOMPARE(d.state().CurrentScreen, 1);

    FormDriver::hover(d.screenPanel());
    d.confirm();
    QVERIFY(d.messages.isEmpty());
    QCOMPARE(d.screen(1).Description, cut);
    QCOMPARE(d.screen(1).ScreenNumber, 10);  // the field shows the screen's own number

    d.saveAndOpen();
    QCOMPARE(d.screen(1).Description, cut);
}

void ScreenValuesTest::descriptionRefusesCharactersOutsideTheCodePage_data() {
    QTest::addColumn<bool>("inputMethod");
    QTest::newRow("inserted") << false;
    QTest::newRow("input method commit") << true;
}

void ScreenValuesTest::descriptionRefusesCharactersOutsideTheCodePage() {
    QFETCH(bool, inputMethod);
    ScreenRig d(1);
    d.editScreen(1, [](hmi::ScreenFields& s) { s.Description = "old"; });
    d.clickRow(1);
    QLineEdit* edit = d.screenPanel()->Edit3;
    QCOMPARE(edit->text(), QString("old"));

    edit->setFocus();
    edit->setCursorPosition(3);
    QTest::keyClicks(edit, "x");
    if (inputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(kEmoji);
        QCoreApplication::sendEvent(edit, &commit);
    } else {
        edit->insert(kEmoji);
    }
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(edit->text(), QString("oldx"));  // back to the text before, the typed x kept
    QCOMPARE(edit->cursorPosition(), 4);

    FormDriver::hover(d.screenPanel());
    d.confirm();
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.screen(1).Description, std::string("oldx"));

    // A text the code page holds is stored in it.
    edit->selectAll();
    edit->insert(QStringLiteral("主画面"));
    d.confirm();
    QCOMPARE(d.screen(1).Description, std::string("\xD6\xF7\xBB\xAD\xC3\xE6"));
    d.saveAndOpen();
    QCOMPARE(d.screen(1).Description, std::string("\xD6\xF7\xBB\xAD\xC3\xE6"));
}

void ScreenValuesTest::screenNumbersTheFileCannotKeepAreRefused_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("number 55") << QByteArray("MaskEdit29") << "55" << "画面号";
    QTest::newRow("number -1") << QByteArray("MaskEdit29") << "-1" << "画面号";
    QTest::newRow("up 41") << QByteArray("MaskEdit26") << "41" << "按\"∧\"键至画面号";
    QTest::newRow("down 99") << QByteArray("MaskEdit27") << "99" << "按\"∨\"键至画面号";
}

// Confirm refuses a number outside 0..40 with a message naming the field;
// nothing of the screen changes, and after save and open every screen keeps
// its own numbers. A number within the range is stored.
void ScreenValuesTest::screenNumbersTheFileCannotKeepAreRefused() {
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    ScreenRig d(3);
    d.clickRow(2);
    d.screenPanel()->Edit3->setText(QStringLiteral("new"));
    auto* edit = d.find<MaskEdit>(field.constData());

    d.typeNumber(edit, typed);
    FormDriver::hover(d.screenPanel());
    d.confirm();
    QCOMPARE(d.messages.size(), 1);
    QVERIFY2(d.messages[0].contains(named), qPrintable(d.messages[0]));
    QVERIFY2(d.messages[0].contains(QStringLiteral("0 到 40")), qPrintable(d.messages[0]));
    QCOMPARE(d.screen(2).ScreenNumber, 20);
    QCOMPARE(d.screen(2).UpScreen, 2);
    QCOMPARE(d.screen(2).DownScreen, 3);
    QVERIFY(d.screen(2).Description.empty());
    QCOMPARE(d.grid()->item(2, 0)->text(), QString("20"));

    d.saveAndOpen();
    for (int p = 1; p <= 3; ++p) {
        QCOMPARE(d.screen(p).ScreenNumber, 10 * p);
        QCOMPARE(d.screen(p).UpScreen, p);
        QCOMPARE(d.screen(p).DownScreen, p + 1);
    }

    d.clickRow(2);
    d.typeNumber(edit, QStringLiteral("7"));
    FormDriver::hover(d.screenPanel());
    d.confirm();
    QCOMPARE(d.messages.size(), 1);
    d.saveAndOpen();
    const int stored[3] = {d.screen(2).ScreenNumber, d.screen(2).UpScreen, d.screen(2).DownScreen};
    const int which = field == "MaskEdit29" ? 0 : field == "MaskEdit26" ? 1 : 2;
    QCOMPARE(stored[which], 7);
    QCOMPARE(d.screen(1).ScreenNumber, 10);
    QCOMPARE(d.screen(3).ScreenNumber, 30);
}

void ScreenValuesTest::descriptionTheFileTakesForTheEndIsRefused_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("typed");  // else stored before and confirmed untouched
    QTest::addColumn<bool>("refused");
    QTest::newRow("览览") << QStringLiteral("览览") << true << true;
    QTest::newRow("览览 and more") << QStringLiteral("览览泵站") << true << true;
    QTest::newRow("stored, untouched") << QStringLiteral("览览") << false << true;
    QTest::newRow("one 览") << QStringLiteral("览") << true << false;
    QTest::newRow("览览 further in") << QStringLiteral("泵览览") << true << false;
}

// A description starting with 览览 (C0 C0 C0 C0) would end the file's
// descriptions: confirm refuses it with a message and stores nothing, so
// every screen keeps its description through save and open. Others are
// stored and kept.
void ScreenValuesTest::descriptionTheFileTakesForTheEndIsRefused() {
    QFETCH(QString, description);
    QFETCH(bool, typed);
    QFETCH(bool, refused);
    ScreenRig d(3);
    const std::string bytes = EncodeGbk(description).value();
    const std::string before[3] = {"one", typed ? "two" : bytes, "three"};
    for (int p = 1; p <= 3; ++p)
        d.editScreen(p, [&](hmi::ScreenFields& s) { s.Description = before[p - 1]; });
    d.clickRow(2);
    if (typed) {
        d.screenPanel()->Edit3->selectAll();
        d.screenPanel()->Edit3->insert(description);
    }
    FormDriver::hover(d.screenPanel());
    d.confirm();

    QCOMPARE(d.messages.size(), refused ? 1 : 0);
    if (refused) QVERIFY2(d.messages[0].contains(QStringLiteral("览览")), qPrintable(d.messages[0]));
    QCOMPARE(d.screenPanel()->Edit3->text(), description);  // left for the user to mend
    QCOMPARE(d.screen(2).Description, refused ? before[1] : bytes);
    if (!typed) return;  // the project holds what the file cannot keep
    d.saveAndOpen();
    QCOMPARE(d.screen(1).Description, before[0]);
    QCOMPARE(d.screen(2).Description, refused ? before[1] : bytes);
    QCOMPARE(d.screen(3).Description, before[2]);
}

// Up and down targets wider than their two positions (as another tool's
// file can hold) are shown whole, and confirm refuses them rather than
// store a cut number.
void ScreenValuesTest::wideStoredNumbersAreShownWhole() {
    ScreenRig d(1);
    d.editScreen(1, [](hmi::ScreenFields& s) {
        s.UpScreen = 100;
        s.DownScreen = 237;
    });
    d.clickRow(1);
    ScreenPanel* panel = d.screenPanel();
    QCOMPARE(panel->MaskEdit26->text(), QString("100"));
    QCOMPARE(panel->MaskEdit27->text(), QString("237"));
    const int needed = panel->MaskEdit26->fontMetrics().horizontalAdvance(QStringLiteral("100"));
    QVERIFY(needed + 6 <= panel->MaskEdit26->width());

    FormDriver::hover(panel);
    QCOMPARE(d.state().PendingUpScreen, 100);
    QCOMPARE(d.state().PendingDownScreen, 237);
    d.confirm();
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.screen(1).UpScreen, 100);
    QCOMPARE(d.screen(1).ScreenNumber, 10);

    // A value that fits gives the field its own width back: here the "1"
    // the blank guard puts into the emptied field.
    const int wide = panel->MaskEdit26->width();
    d.typeNumber(panel->MaskEdit26, QStringLiteral("5"));
    QCOMPARE(panel->MaskEdit26->text(), QString("5 "));
    QVERIFY(panel->MaskEdit26->width() < wide);
}

// A click on the row already selected runs the screen selection: the
// screen's last element and its panel come back.
void ScreenValuesTest::clickOnTheSelectedRowSelectsItAgain() {
    ScreenRig d(2);
    d.clickRow(1);
    d.place("SpeedButton2", QPoint(20, 20));
    d.place("SpeedButton3", QPoint(100, 60));
    QCOMPARE(d.state().CurrentElement, 2);
    d.clickImage(QPoint(300, 100));  // the background: no element, the screen panel
    QCOMPARE(d.state().CurrentElement, 0);
    QCOMPARE(d.visiblePanel(), QString("GroupBoxPAGE"));

    d.clickRow(1);
    QCOMPARE(d.state().CurrentScreen, 1);
    QCOMPARE(d.state().CurrentElement, 2);
    QCOMPARE(d.visiblePanel(), QString("GroupBoxD"));
    QCOMPARE(d.frame(), QRect(d.visual(2)->pos(), d.visual(2)->size()));

    // Another row still selects on the click that moves to it.
    d.clickRow(2);
    QCOMPARE(d.state().CurrentScreen, 2);
    QCOMPARE(d.state().CurrentElement, 0);
    QCOMPARE(d.visiblePanel(), QString("GroupBoxPAGE"));
}

void ScreenValuesTest::typedSettingThatNamesNoEntryChoosesNone_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("index");
    QTest::newRow("screen saver") << QByteArray("ComboBox11") << "7分钟后" << "5分钟后" << 4;
    QTest::newRow("link type") << QByteArray("ComboBox10") << "RS485<->PLC" << "rs422<->plc" << 1;
}

void ScreenValuesTest::typedSettingThatNamesNoEntryChoosesNone() {
    QFETCH(QByteArray, list);
    QFETCH(QString, unknown);
    QFETCH(QString, entry);
    QFETCH(int, index);
    ScreenRig d(1);
    auto* box = d.find<QComboBox>(list.constData());
    const auto setting = [&] {
        return list == "ComboBox11" ? d.w.project().ScreenSaver : d.w.project().LinkType;
    };
    QVERIFY(setting() >= 0);

    box->setFocus();
    box->lineEdit()->selectAll();
    box->lineEdit()->insert(unknown);  // as typed
    QCOMPARE(setting(), -1);
    d.w.N9Click();
    d.w.Timer1Timer();  // the write step takes the settings from the row
    QCOMPARE(setting(), -1);

    box->lineEdit()->selectAll();
    box->lineEdit()->insert(entry);
    QCOMPARE(setting(), index);
}

QTEST_MAIN(ScreenValuesTest)
#include "screenvalues_test.moc"
