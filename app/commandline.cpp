#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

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

std::optional<int> ParseCommandLine(const QStringList& arguments, StartOptions& options) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("HMI 文本屏画面编辑器"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE.hmi"), QStringLiteral("启动时打开的项目文件"),
                                 QStringLiteral("[FILE.hmi]"));
    auto print = [](FILE* to, const QString& text) {
        std::fputs(text.toLocal8Bit().constData(), to);
        std::fflush(to);
    };
    if (!parser.parse(arguments)) {
        print(stderr, parser.errorText() + QLatin1Char('\n') + parser.helpText());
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
        print(stderr, QStringLiteral("只能打开一个项目文件。\n") + parser.helpText());
        return 2;
    }
    if (!files.isEmpty()) options.File = files.front();
    return std::nullopt;
}
