#include "text/translated.h"

#include <QCoreApplication>

namespace hmi {

QString Translated(const UiText& text) {
    const QString source = text.Context ? QCoreApplication::translate(text.Context, text.Source.c_str())
                                        : QString::fromStdString(text.Source);
    if (text.Args.empty()) return source;
    // Filled as UTF-8: '%' and the digits never occur inside a multibyte
    // sequence, so the one filling of the Chinese serves the translation too.
    std::vector<std::string> args;
    args.reserve(text.Args.size());
    for (const UiArg& arg : text.Args)
        args.push_back(arg.Text.empty() ? arg.Plain : Translated(arg.Text.front()).toStdString());
    return QString::fromStdString(FillPlaceholders(source.toStdString(), args));
}

std::string TranslatedUtf8(const UiText& text) { return Translated(text).toStdString(); }

}  // namespace hmi
