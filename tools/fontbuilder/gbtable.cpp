/*
 * Builds the code-to-character table by putting each byte pair of the square through two charset
 * decoders, GB2312 first and GBK where that gives 0. Both decoders are checked before the loop, so
 * an error leaves with an empty table rather than a partly filled one.
 */
#include "tools/fontbuilder/gbtable.h"

#include <initializer_list>

#include "platform/oscalls.h"

namespace hmi::fontbuilder {

namespace {

using platform::CharsetDecoder;

// The one character the two bytes make, or 0 when they make none or more
// than one.
char32_t Decode(CharsetDecoder& decoder, int h, int l) {
    const char bytes[2] = {static_cast<char>(h), static_cast<char>(l)};
    return decoder.DecodeOne(bytes, sizeof bytes);
}

bool IsPrivateUse(char32_t c) { return c >= 0xE000 && c <= 0xF8FF; }

}  // namespace

std::vector<char32_t> BuildGbTable(std::string& error) {
    CharsetDecoder gb2312(CharsetDecoder::Charset::Gb2312);
    CharsetDecoder gbk(CharsetDecoder::Charset::Gbk);
    for (const CharsetDecoder* c : {&gb2312, &gbk}) {
        if (!c->Error().empty()) {
            error = c->Error();
            return {};
        }
    }
    std::vector<char32_t> table(GbCodeCount, 0);
    for (int h = GbFirstByte; h < GbFirstByte + GbRows; ++h) {
        for (int l = GbFirstByte; l < GbFirstByte + GbCells; ++l) {
            char32_t c = Decode(gb2312, h, l);
            if (c == 0) c = Decode(gbk, h, l);
            // Comes after both decoders, so a private use character from either one becomes 0.
            if (IsPrivateUse(c)) c = 0;
            table[GbIndex(h, l)] = c;
        }
    }
    return table;
}

}  // namespace hmi::fontbuilder
