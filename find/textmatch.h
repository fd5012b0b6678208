// Where a search text occurs in one text, as the user reads it.
#pragma once

#include <QString>
#include <vector>

namespace hmi {

struct MatchOptions {
    bool CaseSensitive = false;  // 区分大小写
    // 全字匹配: a match that begins or ends with a Latin letter, a digit or
    // '_' must not go on into another one there ("ON" is not found in
    // "MONITOR"). Chinese characters have no such bounds: "泵" is found in
    // "水泵" either way.
    bool WholeWord = false;
};

// A run of UTF-16 units of a text.
struct TextRange {
    int Start = 0;
    int Length = 0;
    bool operator==(const TextRange& other) const { return Start == other.Start && Length == other.Length; }
};

// The occurrences of `pattern` in `text`, left to right, none overlapping
// the one before. Nothing for an empty pattern.
std::vector<TextRange> MatchesInText(const QString& text, const QString& pattern, const MatchOptions& options);

}  // namespace hmi
