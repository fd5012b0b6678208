// Replace over a whole project, as a plan of the elements and screens that
// change: the window hands the plan to the document as one step.
//
// A replacement never makes a text the file cannot keep: a text whose
// replacement code page 936 cannot hold, that would grow past the 24 bytes
// the file keeps of each text, or a description that would start with
// "览览" (read back as the end of the descriptions) is refused as a whole
// and left as it is; the other texts are still replaced.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "find/projectsearch.h"
#include "model/project.h"
#include "model/projectcompare.h"

namespace hmi {

enum class Refusal {
    None,
    NotInCodePage,    // code page 936 cannot hold the replacement
    TooLong,          // the text would grow past TextFieldBytes
    EndsDescriptions, // a description would start with 览览
};

// Why a text was refused, for the user.
QString RefusalReason(Refusal refusal);

struct ReplacedText {
    std::string Bytes;  // the text after; the text as it was when refused
    Refusal Refused = Refusal::None;
};

// The text `bytes` with each range of DecodeText(bytes).Text (left to
// right, none overlapping) replaced by `replacement`; the bytes outside the
// ranges stay as they are. A range that does not cover whole characters is
// left out. `description`: the text is a screen description.
ReplacedText ReplaceRanges(const std::string& bytes, const std::vector<TextRange>& ranges,
                           const QString& replacement, bool description);

struct RefusedText {
    TextPlace Place;
    int Matches = 0;  // the matches in it that stay
    Refusal Why = Refusal::None;
};

struct ReplacePlan {
    struct ElementAfter {
        int Position = 0;
        int Number = 0;
        Element After;
    };
    struct ScreenAfter {
        int Position = 0;
        ScreenFields After;
    };
    std::vector<ElementAfter> Elements;  // each element once, with all its texts replaced
    std::vector<ScreenAfter> Screens;
    int TextsChanged = 0;
    int MatchesReplaced = 0;
    std::vector<RefusedText> Refused;  // in the order of their places
};

// Every match of `pattern` in the project replaced (全部替换).
ReplacePlan PlanReplaceAll(const Project& project, const QString& pattern, const QString& replacement,
                           const MatchOptions& options);

// The one match replaced (替换). Nothing is planned when the project has no
// such text any more or the range is not within it.
ReplacePlan PlanReplaceMatch(const Project& project, const TextMatch& match, const QString& replacement);

}  // namespace hmi
