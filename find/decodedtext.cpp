#include "find/decodedtext.h"

#include <algorithm>
#include <cstdint>

#include "text/gbktext.h"

namespace hmi {

namespace {

bool IsLeadByte(std::uint8_t b) { return b >= 0x81 && b <= 0xFE; }
bool IsTrailByte(std::uint8_t b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// Where each character starts, and the byte count at the end.
std::vector<int> CharacterStarts(const std::string& bytes) {
    std::vector<int> starts;
    starts.reserve(bytes.size() + 1);
    std::size_t i = 0;
    while (i < bytes.size()) {
        starts.push_back(static_cast<int>(i));
        const bool pair = i + 1 < bytes.size() && IsLeadByte(static_cast<std::uint8_t>(bytes[i])) &&
                          IsTrailByte(static_cast<std::uint8_t>(bytes[i + 1]));
        i += pair ? 2 : 1;
    }
    starts.push_back(static_cast<int>(bytes.size()));
    return starts;
}

}  // namespace

DecodedText DecodeText(const std::string& bytes) {
    std::vector<int> starts = CharacterStarts(bytes);
    const int characters = static_cast<int>(starts.size()) - 1;
    QString whole = FromGbk(bytes);
    // The usual case: each character became one UTF-16 unit, none of them
    // a replacement, so the text lines up with the characters as it is.
    if (whole.size() == characters && !whole.contains(QChar::ReplacementCharacter))
        return DecodedText{std::move(whole), std::move(starts)};

    // Otherwise each character on its own, so that a byte the decoder could
    // not read takes no neighbour with it.
    DecodedText decoded;
    for (int c = 0; c < characters; ++c) {
        const int start = starts[static_cast<std::size_t>(c)];
        const int end = starts[static_cast<std::size_t>(c) + 1];
        QString piece = FromGbk(bytes.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
        // A lone lead byte decodes to nothing; it still needs a place of its
        // own, or a match beside it would take its byte along.
        if (piece.isEmpty()) piece = QChar(QChar::ReplacementCharacter);
        for (qsizetype k = 0; k < piece.size(); ++k) decoded.ByteAt.push_back(k == 0 ? start : -1);
        decoded.Text += piece;
    }
    decoded.ByteAt.push_back(static_cast<int>(bytes.size()));
    return decoded;
}

std::vector<TextRange> MatchesInDecoded(const DecodedText& decoded, const QString& pattern,
                                        const MatchOptions& options) {
    std::vector<TextRange> matches = MatchesInText(decoded.Text, pattern, options);
    const auto split = [&decoded](int unit) { return decoded.ByteAt[static_cast<std::size_t>(unit)] < 0; };
    matches.erase(std::remove_if(matches.begin(), matches.end(),
                                 [&](const TextRange& r) { return split(r.Start) || split(r.Start + r.Length); }),
                  matches.end());
    return matches;
}

}  // namespace hmi
