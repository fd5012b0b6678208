// Find over a whole project: the static texts, the value texts of dynamic
// texts and the screen descriptions of the screens 1..ScreenCount.
#pragma once

#include <QString>
#include <string>
#include <tuple>
#include <vector>

#include "find/textmatch.h"
#include "model/project.h"
#include "model/projectextent.h"

namespace hmi {

// A text that find covers. Places sort in the order find goes through
// them: screen by screen, on a screen the description first, then the
// elements in number order, a dynamic text's values in value order.
struct TextPlace {
    int Position = 0;  // screen position 1..40
    int Element = 0;   // element number 1..48; 0 for the screen's description
    int Value = -1;    // 0..255 for a value text of a dynamic text, else -1

    bool IsDescription() const { return Element == 0; }
    bool IsValueText() const { return Value >= 0; }

    friend bool operator<(const TextPlace& a, const TextPlace& b) {
        return std::tie(a.Position, a.Element, a.Value) < std::tie(b.Position, b.Element, b.Value);
    }
    friend bool operator==(const TextPlace& a, const TextPlace& b) {
        return std::tie(a.Position, a.Element, a.Value) == std::tie(b.Position, b.Element, b.Value);
    }
    friend bool operator!=(const TextPlace& a, const TextPlace& b) { return !(a == b); }
};

// One occurrence: a range of the place's text as DecodeText reads it.
struct TextMatch {
    TextPlace Place;
    TextRange Range;
    bool operator==(const TextMatch& other) const { return Place == other.Place && Range == other.Range; }
};

// Calls visit(place, bytes) for every non-empty text find covers, in the
// order of TextPlace.
template <typename Visit>
void ForEachSearchedText(const Project& project, Visit&& visit) {
    for (int p = 1; p <= WrittenScreens(project); ++p) {
        const Screen& screen = project.screen(p);
        if (!screen.Description.empty()) visit(TextPlace{p, 0, -1}, screen.Description);
        for (int e = 1; e <= MaxElements; ++e) {
            const Element& element = screen.element(e);
            if (element.Present != e) continue;
            if (element.Kind == KindText && !element.Text.empty()) {
                visit(TextPlace{p, e, -1}, element.Text);
            } else if (element.Kind == KindDynamicText) {
                for (int v = 0; v < ValueTextCount; ++v) {
                    const std::string& text = element.ValueTexts[static_cast<std::size_t>(v)];
                    if (!text.empty()) visit(TextPlace{p, e, v}, text);
                }
            }
        }
    }
}

// Every match of `pattern` in the project, in the order of their places and
// within a text left to right. Texts are matched as the user reads them
// (DecodeText), never as bytes: a match covers whole characters only.
std::vector<TextMatch> FindInProject(const Project& project, const QString& pattern, const MatchOptions& options);

// The text at a place that find covers, or nullptr when the project has no
// such text there (no such screen, element or value, another kind).
const std::string* TextAt(const Project& project, const TextPlace& place);

// "画面 2 元件 3 值 5 的文本", "画面 2 元件 3 的文本", "画面 2 的画面描述":
// screen positions, as the screen list numbers them.
QString PlaceName(const TextPlace& place);

}  // namespace hmi
