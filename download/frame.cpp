/*
 * Turns a 64-byte block into the text frame sent to the panel and checks what comes back.
 * BuildFrame fills the frame from front to back, because the checksum covers everything before it.
 * Those four checksum digits double as the expected answer: FrameAnswerDigits copies them out and
 * IsRightAnswer compares a reply with them.
 */
#include "download/frame.h"

#include "download/framecrc.h"
#include "download/hexdigits.h"

namespace hmi {

AnswerDigits HexDigits16(std::uint16_t value) {
    return {HexDigit((value >> 12) & 0xF), HexDigit((value >> 8) & 0xF),
            HexDigit((value >> 4) & 0xF), HexDigit(value & 0xF)};
}

Frame BuildFrame(const std::uint8_t* block, int blockIndex, bool verifyPass) {
    Frame frame{};
    frame[0] = FrameStart;
    for (std::size_t i = 0; i < BlockBytes; ++i) {
        frame[1 + 2 * i] = HexDigit(block[i] >> 4);
        frame[2 + 2 * i] = HexDigit(block[i] & 0xF);
    }
    // Block 300 is 0x012C and goes out as '0', '1', '2', 'C'; the cast keeps only the low 16 bits.
    const AnswerDigits number = HexDigits16(static_cast<std::uint16_t>(blockIndex));
    for (std::size_t i = 0; i < 4; ++i) frame[129 + i] = number[i];
    frame[133] = verifyPass ? VerifyPassByte : DownloadPassByte;
    const AnswerDigits crc = HexDigits16(FrameCrc(frame.data(), FrameCrcOffset));
    for (std::size_t i = 0; i < 4; ++i) frame[FrameCrcOffset + i] = crc[i];
    return frame;
}

AnswerDigits FrameAnswerDigits(const Frame& frame) {
    return {frame[134], frame[135], frame[136], frame[137]};
}

bool IsRightAnswer(const std::uint8_t* answer, const AnswerDigits& expected) {
    if (answer[0] != FrameStart) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (answer[1 + i] != expected[i]) return false;
    }
    return true;
}

}  // namespace hmi
