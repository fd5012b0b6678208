/*
 * Converts file names between raw bytes and QString without losing bytes that are no UTF-8.
 * FileNameText checks the bytes sequence by sequence and turns each stray byte into a lone low
 * surrogate, which FileNameBytes recognises and turns back. AbsoluteFileName works on the text
 * form in between, so Qt's path functions can handle such names too.
 */
#include "projectfile/filename.h"

#include <QDir>

#include "platform/oscalls.h"

namespace hmi {

namespace {

// First code unit of the escaped bytes: U+DC80 stands for byte 0x80.
constexpr char16_t EscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at bytes[at], or 0. Overlong forms,
// surrogates and code points past U+10FFFF are no valid UTF-8.
std::size_t SequenceLength(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 could only begin overlong forms, and F5 and up lie past U+10FFFF. ASCII bytes also
    // end in 0 here, which FileNameText has to tell apart from stray bytes.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    // Narrows the second byte: E0 9F BF would be an overlong U+07FF, F0 8F BF BF an overlong
    // U+FFFF, F4 90 80 80 would be U+110000. ED B2 80 would be U+DC80, the same unit that stands
    // for the stray byte 80, so the way back would be ambiguous.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    // The length is tested first, so a sequence cut off by the end of the name is refused before
    // its missing bytes are read.
    if (at + length > bytes.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!IsContinuation(byte(k))) return 0;
    return length;
}

// Expects a code point up to U+10FFFF that is no surrogate; neither is checked. U+4E2D takes the
// three-byte branch and gives E4 B8 AD.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

QString FileNameText(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = SequenceLength(bytes, at);
        // Moves on by a single byte, so a valid sequence right behind a stray byte is still found.
        // The GBK bytes D6 D0 become U+DCD6 U+DCD0.
        if (length == 0 && static_cast<unsigned char>(bytes[at]) >= 0x80) {
            text += QChar(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        const std::size_t take = length == 0 ? 1 : length;
        text += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(take));
        at += take;
    }
    return text;
}

std::string FileNameBytes(const QString& name) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(name.size()));
    for (qsizetype k = 0; k < name.size(); ++k) {
        const char16_t unit = name[k].unicode();
        // Pairs must be tested before the escapes: U+1F480 is D83D DC80, and its second half alone
        // would pass for the byte 80.
        if (QChar::isHighSurrogate(unit) && k + 1 < name.size() && name[k + 1].isLowSurrogate()) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name[k + 1].unicode()));
            ++k;
        } else if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF) {
            bytes += static_cast<char>(unit - EscapeBase);
        } else if (QChar::isSurrogate(unit)) {
            AppendUtf8(bytes, QChar::ReplacementCharacter);  // no character: no bytes stand for it
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

std::string AbsoluteFileName(const std::string& name) {
    QString path = FileNameText(name);
    // An empty name counts as relative and gives the working folder itself. cleanPath then drops
    // ".." steps by text alone, without following links.
    if (QDir::isRelativePath(path)) path = FileNameText(platform::WorkingFolder()) + QLatin1Char('/') + path;
    return FileNameBytes(QDir::cleanPath(path));
}

// Links are followed, so one whose target is gone counts as missing.
bool FileExists(const std::string& name) { return platform::LookAtFile(name).Kind != platform::FileKind::Missing; }

}  // namespace hmi
