// A UiText in the language the program start installed (Chinese when no
// translation is installed).
#pragma once

#include <QString>
#include <string>

#include "text/uitext.h"

namespace hmi {

// QCoreApplication::translate(Context, Source) with the arguments, each
// translated in turn, put in for %1..%9 in one pass, wherever the
// translation has moved them.
QString Translated(const UiText& text);
// The same as UTF-8, for core functions that take the shown text.
std::string TranslatedUtf8(const UiText& text);

}  // namespace hmi
