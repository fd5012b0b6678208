// A text of the model as the user reads it, with the byte where each of its
// characters starts, so that a match found among the characters maps back
// onto whole characters of the code page 936 bytes.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "find/textmatch.h"

namespace hmi {

struct DecodedText {
    QString Text;
    // ByteAt[i]: where the character at Text index i starts in the bytes;
    // ByteAt[Text.size()] is the byte count. -1 at the second UTF-16 unit of
    // a character that takes two, which no match may start or end at.
    std::vector<int> ByteAt;
};

// The characters of a code page 936 text: a lead byte 0x81..0xFE with a
// trail byte 0x40..0xFE (not 0x7F) is one character, every other byte is
// one. A byte that makes no character (a lone lead byte) reads as the
// replacement character.
DecodedText DecodeText(const std::string& bytes);

// The matches of MatchesInText in the decoded text that cover whole
// characters (a pattern may start or end with half of a character that
// takes two UTF-16 units).
std::vector<TextRange> MatchesInDecoded(const DecodedText& decoded, const QString& pattern,
                                        const MatchOptions& options);

}  // namespace hmi
