// The 138-byte text frame that carries one 64-byte block of the download
// image, and the panel's 5-byte answer to it.
//
//   0        0x02
//   1..128   the 64 block bytes, two hexadecimal digits each, high digit first
//   129..132 the block number as four digits, most significant first
//   133      0x08 in the download pass, 0x06 in the verify pass
//   134..137 the checksum of bytes 0..133 as four digits, most significant first
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hmi {

constexpr std::size_t BlockBytes = 64;
constexpr std::size_t FrameBytes = 138;
constexpr std::size_t AnswerBytes = 5;
constexpr std::size_t FrameCrcOffset = 134;  // the checksum digits; also the checked length
constexpr std::uint8_t FrameStart = 0x02;
constexpr std::uint8_t DownloadPassByte = 0x08;
constexpr std::uint8_t VerifyPassByte = 0x06;

using Frame = std::array<std::uint8_t, FrameBytes>;
using AnswerDigits = std::array<std::uint8_t, 4>;

// The frame of one block; `block` points at its 64 bytes.
Frame BuildFrame(const std::uint8_t* block, int blockIndex, bool verifyPass);

// Bytes 134..137 of a frame: what the panel must send back after 0x02.
AnswerDigits FrameAnswerDigits(const Frame& frame);

// Four hexadecimal digits of a 16-bit value, most significant first.
AnswerDigits HexDigits16(std::uint16_t value);

// True when the five answer bytes are 0x02 followed by `expected`.
bool IsRightAnswer(const std::uint8_t* answer, const AnswerDigits& expected);

}  // namespace hmi
