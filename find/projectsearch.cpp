/*
 * Searches the texts of a project and resolves a found place back to its bytes. FindInProject
 * walks the texts with ForEachSearchedText and decodes each before matching, so its ranges count
 * UTF-16 units of the decoded text, not bytes. TextAt applies the same rules of presence and kind
 * to a single place, and PlaceName words that place for the user.
 */
#include "find/projectsearch.h"

#include <QCoreApplication>

#include "find/decodedtext.h"

namespace hmi {

std::vector<TextMatch> FindInProject(const Project& project, const QString& pattern, const MatchOptions& options) {
    std::vector<TextMatch> matches;
    if (pattern.isEmpty()) return matches;
    ForEachSearchedText(project, [&](const TextPlace& place, const std::string& bytes) {
        for (const TextRange& range : MatchesInDecoded(DecodeText(bytes), pattern, options))
            matches.push_back(TextMatch{place, range});
    });
    return matches;
}

const std::string* TextAt(const Project& project, const TextPlace& place) {
    // Positions and element numbers start at 1, value numbers at 0. An existing but empty text is
    // returned as such, not as nullptr.
    if (place.Position < 1 || place.Position > WrittenScreens(project)) return nullptr;
    const Screen& screen = project.screen(place.Position);
    if (place.IsDescription()) return place.IsValueText() ? nullptr : &screen.Description;
    if (place.Element < 1 || place.Element > MaxElements) return nullptr;
    const Element& element = screen.element(place.Element);
    // An element is there when Present holds its own number.
    if (element.Present != place.Element) return nullptr;
    if (!place.IsValueText()) return element.Kind == KindText ? &element.Text : nullptr;
    if (element.Kind != KindDynamicText || place.Value >= ValueTextCount) return nullptr;
    return &element.ValueTexts[static_cast<std::size_t>(place.Value)];
}

QString PlaceName(const TextPlace& place) {
    if (place.IsDescription()) return QCoreApplication::translate("ProjectSearch", "画面 %1 的画面描述").arg(place.Position);
    if (place.IsValueText())
        return QCoreApplication::translate("ProjectSearch", "画面 %1 元件 %2 值 %3 的文本").arg(place.Position).arg(place.Element).arg(place.Value);
    return QCoreApplication::translate("ProjectSearch", "画面 %1 元件 %2 的文本").arg(place.Position).arg(place.Element);
}

}  // namespace hmi
