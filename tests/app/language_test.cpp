// The language the editor runs in: chosen at program start from --lang, the
// remembered choice or else Chinese (never the system's language), and the
// menu 视图 → 语言 that remembers a new choice and offers a restart.
#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/commandline.h"
#include "app/translations.h"
#include "formdriver.h"

using translations::Language;
// Makes the enum a type QVariant can hold, which addColumn<Language> and QFETCH need. It must
// stand at global scope and before the first use as a column type.
Q_DECLARE_METATYPE(Language)

namespace {

// Matches CJK punctuation, ideographs and full-width forms, so a single Chinese comma left in an
// English text is found as surely as a word.
const QRegularExpression Cjk(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

// The status stays -1 unless the program finished, so a run that hung or never started fails the
// comparison with 0 or 2.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// hmi-editor with these arguments, in an English system locale, with its
// settings in `config` (an empty folder: no choice remembered).
Run Editor(const QStringList& arguments, const QString& config) {
    QProcess process;
    // The inherited environment is kept, so the program still finds its libraries; just the
    // entries the test depends on are replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // On Unix, QSettings looks for the user's files under this folder, so the run sees only a
    // choice that the test stored there.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    // LC_ALL outranks LANG, and LANGUAGE can outrank both for messages. All three are set so that
    // an inherited value cannot win.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US:en"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(HMI_EDITOR_PATH), arguments);
    Run run;
    // Also false when the program could not be started. The output is read only after the end, so
    // it is complete.
    if (!process.waitForFinished(20000)) return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Writes the choice to the path where a QSettings for HmiEditor / hmi-editor looks once
// XDG_CONFIG_HOME is `config`. The value reaches the disk when `settings` is destroyed on return,
// so an Editor() call made afterwards sees it.
void Remember(const QString& config, const QString& code) {
    QSettings settings(config + QStringLiteral("/HmiEditor/hmi-editor.conf"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("language"), code);
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so every one begins with no
    // remembered choice. savedChoiceIsLoaded relies on that for its first comparison.
    void init() { QSettings(QStringLiteral("HmiEditor"), QStringLiteral("hmi-editor")).remove("language"); }
    void cleanupTestCase() { init(); }
    // Undoes the default locale set by choice(). It runs even when a failed comparison left the
    // test early, so no locale leaks into the next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void choice_data() {
        QTest::addColumn<QString>("remembered");  // "" for none
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<Language>("expected");
        QTest::newRow("nothing: Chinese") << "" << "" << "zh_CN" << Language::Chinese;
        QTest::newRow("nothing, English system: Chinese") << "" << "" << "en_US" << Language::Chinese;
        QTest::newRow("nothing, German system: Chinese") << "" << "" << "de_DE" << Language::Chinese;
        QTest::newRow("remembered en") << "en" << "" << "zh_CN" << Language::English;
        QTest::newRow("remembered zh, English system") << "zh" << "" << "en_US" << Language::Chinese;
        // A stored code that names no known language counts as no choice, so the result is
        // Chinese.
        QTest::newRow("remembered nonsense") << "fr" << "" << "en_US" << Language::Chinese;
        QTest::newRow("--lang en over remembered zh") << "zh" << "en" << "zh_CN" << Language::English;
        QTest::newRow("--lang zh over remembered en") << "en" << "zh" << "en_US" << Language::Chinese;
        // An unknown code falls back one step, to the remembered English, not straight to Chinese.
        QTest::newRow("unknown --lang: remembered") << "en" << "fr" << "zh_CN" << Language::English;
    }
    void choice() {
        QFETCH(QString, remembered);
        QFETCH(QString, commandLine);
        QFETCH(QString, systemLocale);
        QFETCH(Language, expected);
        QLocale::setDefault(QLocale(systemLocale));
        // An empty column means the key is left absent, as init() made it, which is not the same
        // as storing an empty string.
        if (!remembered.isEmpty())
            QSettings(QStringLiteral("HmiEditor"), QStringLiteral("hmi-editor")).setValue("language", remembered);
        QCOMPARE(translations::ChooseLanguage(commandLine), expected);
    }

    // An empty optional tells "never chosen" apart from Chinese chosen on purpose. The second save
    // shows that a new choice replaces the old one.
    void savedChoiceIsLoaded() {
        QCOMPARE(translations::LoadLanguage(), std::optional<Language>());
        translations::SaveLanguage(Language::English);
        QCOMPARE(translations::LoadLanguage(), std::optional<Language>(Language::English));
        translations::SaveLanguage(Language::Chinese);
        QCOMPARE(translations::LoadLanguage(), std::optional<Language>(Language::Chinese));
    }

    void requestedLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("code");
        QTest::newRow("none") << QStringList{"hmi-editor", "a.hmi"} << "";
        QTest::newRow("separate") << QStringList{"hmi-editor", "--lang", "en", "a.hmi"} << "en";
        QTest::newRow("joined") << QStringList{"hmi-editor", "--lang=zh", "--help"} << "zh";
        // Both spellings count in one order: "--lang zh" is read first, then "--lang=en" replaces
        // it.
        QTest::newRow("last wins") << QStringList{"hmi-editor", "--lang", "zh", "--lang=en"} << "en";
        QTest::newRow("no value") << QStringList{"hmi-editor", "--lang"} << "";
        // "--" ends the options, so what follows is a file name even if it looks like an option.
        QTest::newRow("after --: a file") << QStringList{"hmi-editor", "--", "--lang=en"} << "";
    }
    void requestedLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, code);
        QCOMPARE(RequestedLanguage(arguments), code);
    }

    void parsedOptions() {
        StartOptions options;
        // The false result goes with filled-in options. "en" must be consumed as the value of
        // --lang, or it would be taken for the file instead of a.hmi.
        QVERIFY(!ParseCommandLine({"hmi-editor", "--lang", "en", "a.hmi"}, options));
        QCOMPARE(options.Language, QStringLiteral("en"));
        QCOMPARE(options.File, QStringLiteral("a.hmi"));
    }

    // The program as started: help in the chosen language, whatever the
    // system's; the English found in translations/ beside the program.
    void helpInTheChosenLanguage() {
        // All four runs share this folder, so their order matters: the first two need it empty,
        // the last two need the choice that Remember() stores between them.
        QTemporaryDir config;
        Run chinese = Editor({"--help"}, config.path());
        QCOMPARE(chinese.status, 0);
        QVERIFY2(chinese.out.contains(QStringLiteral("HMI 文本屏画面编辑器")), qPrintable(chinese.out));
        QVERIFY2(chinese.out.contains(QStringLiteral("--lang <en|zh>")), qPrintable(chinese.out));

        Run english = Editor({"--lang", "en", "--help"}, config.path());
        QCOMPARE(english.status, 0);
        QVERIFY2(english.out.contains(QStringLiteral("Screen editor for HMI text panels")), qPrintable(english.out));
        QVERIFY2(!english.out.contains(Cjk), qPrintable(english.out));

        Remember(config.path(), QStringLiteral("en"));
        Run remembered = Editor({"--help"}, config.path());
        QVERIFY2(remembered.out.contains(QStringLiteral("Screen editor for HMI text panels")),
                 qPrintable(remembered.out));
        // The option stands after --help and contradicts the stored "en": it must still be seen,
        // and it must win.
        Run overruled = Editor({"--help", "--lang=zh"}, config.path());
        QVERIFY2(overruled.out.contains(QStringLiteral("HMI 文本屏画面编辑器")), qPrintable(overruled.out));
    }

    void unknownLanguageIsAUsageError() {
        QTemporaryDir config;
        // The bad value must be refused although --version alone would be a complete request. The
        // message has to name the value.
        Run run = Editor({"--lang", "fr", "--version"}, config.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(QStringLiteral("fr")), qPrintable(run.err));
    }

    // --- 视图 → 语言 ---

    void menuShowsTheRunningLanguage() {
        FormDriver f;
        QAction* chinese = f.w.findChild<QAction*>(QStringLiteral("ViewLanguageChinese"));
        QAction* english = f.w.findChild<QAction*>(QStringLiteral("ViewLanguageEnglish"));
        QVERIFY(chinese && english);
        QCOMPARE(chinese->text(), QStringLiteral("中文(&C)"));
        QCOMPARE(english->text(), QStringLiteral("&English"));
        QVERIFY(chinese->isCheckable() && english->isCheckable());
        QVERIFY(chinese->isChecked());
        QVERIFY(!english->isChecked());
        // Sharing one exclusive group is what unchecks one entry when the other is checked.
        QVERIFY(chinese->actionGroup() && chinese->actionGroup() == english->actionGroup());
        QVERIFY(chinese->actionGroup()->isExclusive());
    }

    void choosingTheOtherRemembersAndOffersARestart_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("restartAnswer");
        QTest::addColumn<QMessageBox::StandardButton>("unsavedAnswer");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("restart declined") << false << false << QMessageBox::Cancel << false;
        // Nothing is modified, so the unsaved question must not come up. If it did, its Cancel
        // answer would stop the restart and fail the row.
        QTest::newRow("restart, nothing to save") << false << true << QMessageBox::Cancel << true;
        QTest::newRow("restart, changes discarded") << true << true << QMessageBox::Discard << true;
        QTest::newRow("restart cancelled at the unsaved question") << true << true << QMessageBox::Cancel << false;
    }
    void choosingTheOtherRemembersAndOffersARestart() {
        QFETCH(bool, modified);
        QFETCH(bool, restartAnswer);
        QFETCH(QMessageBox::StandardButton, unsavedAnswer);
        QFETCH(bool, restarted);
        FormDriver f;
        // The window must be visible first, because the test later reads from isVisible() whether
        // the restart closed it.
        f.w.show();
        f.w.state().FileName = "/projects/line 1.hmi";
        if (modified) f.w.BitBtn1Click();  // a new screen: a change not saved
        QCOMPARE(f.w.IsModified(), modified);
        QList<Language> remembered;
        int asked = 0, unsavedAsked = 0;
        QStringList restarts;
        // These hooks stand in for the settings, the two questions and the restart, so no dialog
        // blocks the test. The third replaces the Discard answer that FormDriver installs.
        f.w.rememberLanguage = [&](Language l) { remembered << l; };
        f.w.askRestartForLanguage = [&] { ++asked; return restartAnswer; };
        f.w.askUnsavedChanges = [&] { ++unsavedAsked; return unsavedAnswer; };
        f.w.restartProgram = [&](const QString& file) { restarts << file; };

        f.w.ViewLanguageEnglish->trigger();
        // Holds in every row: the choice is stored even when the restart is declined or cancelled.
        QCOMPARE(remembered, QList<Language>{Language::English});
        QCOMPARE(asked, 1);
        // The unsaved question follows a yes to the restart and needs a change: declined gives 0,
        // accepted with nothing modified 0, accepted with a new screen 1.
        QCOMPARE(unsavedAsked, restartAnswer && modified ? 1 : 0);
        QCOMPARE(restarts, restarted ? QStringList{"/projects/line 1.hmi"} : QStringList{});
        QCOMPARE(f.w.isVisible(), !restarted);
        // The check mark follows the choice for the next start, so it stays on English even while
        // the window goes on in Chinese.
        QVERIFY(f.w.ViewLanguageEnglish->isChecked());
        QVERIFY(!f.w.ViewLanguageChinese->isChecked());
    }

    // A run started with --lang names its language for that run only; the
    // same language chosen in the menu must still be stored for the next.
    void choosingTheRunningLanguageRemembersIt() {
        FormDriver f;
        QList<Language> remembered;
        f.w.rememberLanguage = [&](Language l) { remembered << l; };
        // qFail is called directly because QFAIL contains a plain return, which a lambda returning
        // bool cannot use.
        f.w.askRestartForLanguage = [] { QTest::qFail("nothing to restart for", __FILE__, __LINE__); return false; };
        QVERIFY(f.w.ViewLanguageChinese->isChecked());
        f.w.ViewLanguageChinese->trigger();
        QCOMPARE(remembered, QList<Language>{Language::Chinese});
        QVERIFY(f.w.ViewLanguageChinese->isChecked());
    }

    void declinedRestartIsOfferedAgain() {
        FormDriver f;
        QList<Language> remembered;
        int asked = 0;
        f.w.rememberLanguage = [&](Language l) { remembered << l; };
        f.w.askRestartForLanguage = [&] { ++asked; return false; };
        f.w.restartProgram = [](const QString&) { QFAIL("no restart was wanted"); };
        f.w.ViewLanguageEnglish->trigger();
        // English is already checked by now, yet choosing it again must store it and ask again.
        f.w.ViewLanguageEnglish->trigger();
        QCOMPARE(asked, 2);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(remembered, (QList<Language>{Language::English, Language::English}));
        // Back to the running language: remembered, nothing to restart for.
        f.w.ViewLanguageChinese->trigger();
        QCOMPARE(asked, 2);
        QCOMPARE(remembered, (QList<Language>{Language::English, Language::English, Language::Chinese}));
        QVERIFY(f.w.ViewLanguageChinese->isChecked());
    }
};

// Creates the QApplication that the windows in these tests need, then runs the slots.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
