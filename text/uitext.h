// A text the program shows, kept untranslated where Qt is not at hand.
//
// The Qt-free core (file format, check, download, device table) builds its
// messages as a UiText: the context and Chinese template that Qt's
// translation looks up, and the arguments that go into its %1..%9. The
// editor shows Translated(text) (text/translated.h) in the chosen language;
// hmitool prints text.Chinese(), which needs no Qt.
#pragma once

#include <string>
#include <vector>

// Marks a text for lupdate (run with a QT_TRANSLATE_NOOP alias for it) and
// stands for the text itself.
#define HMI_TRANSLATE_NOOP(context, text) text

namespace hmi {

struct UiText;

// One argument: a text shown as it is (a number, a device or file name, the
// system's own words), or a program text that is translated in turn.
struct UiArg {
    UiArg(std::string plain) : Plain(std::move(plain)) {}
    UiArg(const char* plain) : Plain(plain) {}
    UiArg(UiText text);

    std::string Plain;
    std::vector<UiText> Text;  // one entry for a translated argument
};

struct UiText {
    // The translation context; null for a text that is never translated
    // (Source is then shown as it is, with its arguments filled in).
    const char* Context = nullptr;
    std::string Source;  // UTF-8 Chinese template with %1..%9
    std::vector<UiArg> Args;

    // The Chinese text: the template with %n replaced by the n-th argument,
    // each in Chinese.
    std::string Chinese() const;
    bool Empty() const { return Source.empty(); }
};

inline UiArg::UiArg(UiText text) : Text{std::move(text)} {}

// A text of the system or of the user that is shown as it is.
inline UiText PlainText(std::string text) { return UiText{nullptr, std::move(text), {}}; }

// `source` with every %1..%9 replaced, in one pass, by the matching entry of
// `args` (a %n without an entry stays); a replacement is never scanned
// again, so a file name holding "%2" is kept as it is.
std::string FillPlaceholders(const std::string& source, const std::vector<std::string>& args);

}  // namespace hmi
