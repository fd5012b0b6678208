/*
 * Turns the program's arguments into StartOptions or an exit status. AsksForHelpOrVersion and
 * RequestedLanguage scan the list by hand and report no errors, so they can run ahead of the real
 * parse. ParseCommandLine then reads the same list with QCommandLineParser, and it alone checks
 * and prints. SetApplicationIdentity has to come before it, since the version text is built from
 * the name and version set there.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "app/translations.h"
#include "projectfile/filename.h"

namespace {

// The context of the command line's texts.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// ParseCommandLine declares the same option as "lang", without the dashes; the two must change
// together.
const QLatin1String LangOption("--lang");

}  // namespace

// QSettings finds its store by these names, so another name would leave the user's earlier
// settings behind.
void SetApplicationIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("HmiEditor"));
    QCoreApplication::setApplicationName(QStringLiteral("hmi-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HMI_EDITOR_VERSION));
}

bool AsksForHelpOrVersion(const QStringList& arguments) {
    static const QStringList asks = {"-h", "--help", "-?", "--help-all", "-v", "--version"};
    for (int i = 1; i < arguments.size(); ++i)
        if (asks.contains(arguments[i])) return true;
    return false;
}

QStringList CommandLineArguments(int argc, char** argv) {
#ifdef Q_OS_WIN
    // Windows gives the command line as UTF-16, which Qt has whole.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    // Qt can answer this only once the application object exists.
    return QCoreApplication::arguments();
#else
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << hmi::FileNameText(argv[i]);
    return arguments;
#endif
}

// The last --lang wins, as in QCommandLineParser::value, so both readings agree: "--lang en
// --lang=zh" gives "zh". After "--" everything is a file name.
QString RequestedLanguage(const QStringList& arguments) {
    QString code;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--")) break;
        // The extra step keeps the value from being read as an option itself. A --lang at the very
        // end has no value and is passed over here; the parser reports it later.
        if (arguments[i] == LangOption && i + 1 < arguments.size()) code = arguments[++i];
        else if (arguments[i].startsWith(LangOption + QLatin1Char('='))) code = arguments[i].mid(LangOption.size() + 1);
    }
    return code;
}

// The order of the checks decides the outcome: an unknown language ends with 2 even beside --help,
// while --help wins over --version and over too many files. The options are written only when
// every check has passed.
std::optional<int> ParseCommandLine(const QStringList& arguments, StartOptions& options) {
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr("HMI 文本屏画面编辑器"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(
        QStringLiteral("lang"),
        CommandLine::tr("界面语言：en（英文）或 zh（中文）；不给出时用上次在“视图 → 语言”中的选择，否则为中文。"),
        QStringLiteral("en|zh"));
    parser.addOption(language);
    parser.addPositionalArgument(QStringLiteral("FILE.hmi"), CommandLine::tr("启动时打开的项目文件"),
                                 QStringLiteral("[FILE.hmi]"));
    auto print = [](FILE* to, const QString& text) {
        std::fputs(text.toLocal8Bit().constData(), to);
        std::fflush(to);
    };
    // parse() leaves errors, help and version to this function, where process() would print and
    // end the program itself.
    if (!parser.parse(arguments)) {
        print(stderr, parser.errorText() + QLatin1Char('\n') + parser.helpText());
        return 2;
    }
    if (parser.isSet(language) && !translations::LanguageFromCode(parser.value(language))) {
        const QString unknown = CommandLine::tr("未知的语言“%1”：可用 en 或 zh。").arg(parser.value(language));
        print(stderr, unknown + QLatin1Char('\n') + parser.helpText());
        return 2;
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        print(stderr, CommandLine::tr("只能打开一个项目文件。") + QLatin1Char('\n') + parser.helpText());
        return 2;
    }
    if (!files.isEmpty()) options.File = files.front();
    // Without --lang this is empty, as the option has no default value.
    options.Language = parser.value(language);
    return std::nullopt;
}
