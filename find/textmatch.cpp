/*
 * Finds a pattern in one text by repeated indexOf, moving on past each hit. With WholeWord set, a
 * hit must also pass IsWholeWord.
 */
#include "find/textmatch.h"

namespace hmi {

namespace {

bool IsWordCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// A word character at the match's edge must not have one beside it.
bool IsWholeWord(const QString& text, qsizetype start, qsizetype length) {
    // Needs a length of at least 1 and a range inside the text. Each edge is judged alone: "泵1" is
    // found in "水泵1" but not in "水泵12", where a digit follows the 1.
    const qsizetype end = start + length;
    if (IsWordCharacter(text[start]) && start > 0 && IsWordCharacter(text[start - 1])) return false;
    if (IsWordCharacter(text[end - 1]) && end < text.size() && IsWordCharacter(text[end])) return false;
    return true;
}

}  // namespace

std::vector<TextRange> MatchesInText(const QString& text, const QString& pattern, const MatchOptions& options) {
    std::vector<TextRange> matches;
    // An empty pattern would leave `from` where it is, and the loop would not end.
    if (pattern.isEmpty()) return matches;
    const Qt::CaseSensitivity cs = options.CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = text.indexOf(pattern, from, cs);
        if (at < 0) break;
        if (options.WholeWord && !IsWholeWord(text, at, pattern.size())) {
            // For "a a" in "ba a a", the hit at 1 fails because of the b, and the one at 3 counts.
            from = at + 1;  // a later occurrence overlapping this one may stand alone
            continue;
        }
        matches.push_back(TextRange{static_cast<int>(at), static_cast<int>(pattern.size())});
        from = at + pattern.size();
    }
    return matches;
}

}  // namespace hmi
