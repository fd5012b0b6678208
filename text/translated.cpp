#include "text/translated.h"

#include <QCoreApplication>
#include <QStringList>

namespace hmi {

namespace {

QString Filled(const QString& source, const QStringList& args) {
    QString filled;
    filled.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('%') && i + 1 < source.size() && source[i + 1] >= QLatin1Char('1') &&
            source[i + 1] <= QLatin1Char('9')) {
            const qsizetype n = source[i + 1].unicode() - '1';
            if (n < args.size()) {
                filled += args[n];
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

}  // namespace

QString Translated(const UiText& text) {
    const QString source = text.Context ? QCoreApplication::translate(text.Context, text.Source.c_str())
                                        : QString::fromStdString(text.Source);
    if (text.Args.empty()) return source;
    QStringList args;
    for (const UiArg& arg : text.Args)
        args << (arg.Text.empty() ? QString::fromStdString(arg.Plain) : Translated(arg.Text.front()));
    return Filled(source, args);
}

std::string TranslatedUtf8(const UiText& text) { return Translated(text).toStdString(); }

}  // namespace hmi
