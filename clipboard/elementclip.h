// Elements on the system clipboard: under a MIME type of our own, and as
// text in the JSON form `hmitool build` reads (one screen holding them), so a
// copy goes between screens, between two editor windows and into a text
// file, and a text of that form pastes back.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "model/project.h"

class QMimeData;

namespace hmi {

extern const char* const ElementsMimeType;  // "application/x-hmi-elements"

// The most bytes of clipboard data a paste reads. The largest copy the
// editor makes is one screen of 48 dynamic texts, each with 256 value texts
// and a text of 200 characters (what a text field takes), every character
// at its longest in JSON (a control character, "\u0001", 6 bytes): about
// 15.3 MB. No project needs more; with room to spare, larger data is
// refused before it is read.
constexpr qsizetype MaxClipboardBytes = 24 * 1024 * 1024;

// The elements of `screen` with these numbers, every field and value text,
// with the screen's own number, links and description around them.
std::unique_ptr<QMimeData> ElementsToMime(const Screen& screen, const std::vector<int>& numbers);

// Elements read from a clipboard, made fit for the editor as a file's are
// when it is opened, and what that took.
struct ClipboardElements {
    std::vector<Element> Elements;  // in the order they came
    int Corrected = 0;  // positions past the LCD, register digits out of 1..10
    int TextsCut = 0;   // texts longer than a text field takes, cut to it
    QStringList LeftOut;  // each element not taken, with the reason

    // What the paste should tell the user; empty when nothing.
    QString Notes() const;
};

// The elements a clipboard holds: ours, or a JSON text of that form (the
// elements of all its screens). An element that holds fields but no
// Present, or whose Kind is not 1..6, is left out. Nothing, and the reason,
// when the clipboard holds no element to paste or more data than
// MaxClipboardBytes.
std::optional<ClipboardElements> ElementsFromMime(const QMimeData& data, QString& why);

}  // namespace hmi
