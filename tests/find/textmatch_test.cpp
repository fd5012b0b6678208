// Matching one text as the user reads it: whole characters only, never a
// byte run that straddles two characters; the case and whole-word options.
#include <gtest/gtest.h>

#include <vector>

#include "find/decodedtext.h"
#include "find/textmatch.h"

using hmi::MatchOptions;
using hmi::TextRange;

namespace {

struct MatchCase {
    const char* Name;
    std::string Bytes;    // the stored text, code page 936
    const char* Pattern;  // UTF-8
    MatchOptions Options;
    std::vector<TextRange> Expected;
};

const MatchOptions Any{};
const MatchOptions Case{true, false};
const MatchOptions Word{false, true};

}  // namespace

TEST(TextMatch, FindsWholeCharactersOnly) {
    const MatchCase cases[] = {
        // 啊啊 is B0 A1 B0 A1; “ is A1 B0, the bytes across the two.
        {"double-byte straddle", "\xB0\xA1\xB0\xA1", "“", Any, {}},
        // 丂 is 81 40: its second byte is '@'.
        {"trail byte that is ASCII", "\x81\x40", "@", Any, {}},
        {"ASCII after a trail byte", "\x81\x40@", "@", Any, {{1, 1}}},
        {"two-byte character", "\xCB\xAE\xB1\xC3", "泵", Any, {{1, 1}}},
        {"each occurrence, none overlapping", "aaaaa", "aa", Any, {{0, 2}, {2, 2}}},
        {"empty pattern", "abc", "", Any, {}},
        {"lone lead byte at the end", "AB\xD6", "B", Any, {{1, 1}}},
        // 0x81 followed by '0' is no character: each byte stands alone.
        {"lead byte before a digit", "\x81" "0", "0", Any, {{1, 1}}},
        {"byte that is no lead", "\xFF" "A", "A", Any, {{1, 1}}},
        {"case folded", "On oN ON", "on", Any, {{0, 2}, {3, 2}, {6, 2}}},
        {"case kept", "On oN ON", "ON", Case, {{6, 2}}},
        {"Chinese under the case option", "\xB1\xC3", "泵", Case, {{0, 1}}},
        {"whole word: not inside a word", "MONITOR ON", "ON", Word, {{8, 2}}},
        {"whole word: a digit after", "\xCB\xAE\xB1\xC3ON1", "ON", Word, {}},
        {"whole word: Chinese neighbours", "\xCB\xAE\xB1\xC3" "ON", "ON", Word, {{2, 2}}},
        {"whole word: Chinese pattern", "\xCB\xAE\xB1\xC3", "泵", Word, {{1, 1}}},
        {"whole word: letters and _ bind", "AON ON_", "ON", Word, {}},
        {"whole word: overlapping retry", "ONON ON", "ON", Word, {{5, 2}}},
        {"whole word: edge is no word character", "x-1 x-1y", "-1", Word, {{1, 2}}},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const hmi::DecodedText decoded = hmi::DecodeText(c.Bytes);
        EXPECT_EQ(hmi::MatchesInDecoded(decoded, QString::fromUtf8(c.Pattern), c.Options), c.Expected);
    }
}

// Each character maps back to where its bytes start; a byte the decoder
// cannot read is a character of its own, shown as the replacement character.
TEST(TextMatch, DecodedTextKnowsWhereEachCharacterStarts) {
    const struct {
        const char* Name;
        std::string Bytes;
        QString Text;
        std::vector<int> ByteAt;
    } cases[] = {
        {"empty", "", QString(), {0}},
        {"mixed", "A\xB1\xC3" "B", QStringLiteral("A泵B"), {0, 1, 3, 4}},
        {"lone lead byte", "\xD6\xF7\xD6", QStringLiteral("主\uFFFD"), {0, 2, 3}},
        {"lead byte before a digit", "\x81" "0\xB1\xC3", QStringLiteral("\uFFFD0泵"), {0, 1, 2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const hmi::DecodedText decoded = hmi::DecodeText(c.Bytes);
        EXPECT_EQ(decoded.Text, c.Text);
        EXPECT_EQ(decoded.ByteAt, c.ByteAt);
    }
}
