// Digits, checksum, frames, block division, percentages and status texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "download/frame.h"
#include "download/framecrc.h"
#include "download/hexdigits.h"
#include "download/linesettings.h"
#include "download/statustexts.h"
#include "download/transferplan.h"

namespace hmi {
namespace {

// The expected digits fit a value cut to its low byte first: 0x10F becomes 0x0F and gives 'F',
// while 16, 255 and -1 (low byte 0xFF) stay above 15 and give 0x00.
TEST(HexDigitTest, DigitsAndTheirValues) {
    const struct {
        int value;
        std::uint8_t digit;
    } cases[] = {{0, 0x30}, {9, 0x39}, {10, 0x41}, {15, 0x46}, {16, 0x00},
                 {255, 0x00}, {0x10F, 0x46}, {-1, 0x00}};
    for (const auto& c : cases) {
        EXPECT_EQ(HexDigit(c.value), c.digit) << c.value;
    }
    for (int v = 0; v < 16; ++v) EXPECT_EQ(HexDigitValue(HexDigit(v)), v);
    // The neighbours of the ranges 0x30 to 0x39 and 0x41 to 0x46, then lower-case 'a' and the byte
    // that starts a frame. The result is -1 because 0 is the value of a real digit.
    for (std::uint8_t bad : {0x2F, 0x3A, 0x40, 0x47, 0x61, 0x02}) {
        EXPECT_EQ(HexDigitValue(bad), -1) << int(bad);
    }
}

TEST(FrameCrcTest, KnownVectors) {
    // Check value of this CRC over "123456789" (reflected 0x2C51, init 0xFFFF).
    const std::string check = "123456789";
    EXPECT_EQ(FrameCrc(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()),
              0x7D06);
    // With no bytes the register keeps its start value, and a null pointer is accepted along with
    // length 0.
    EXPECT_EQ(FrameCrc(nullptr, 0), 0xFFFF);
    const std::uint8_t one = 0x01;
    // 0xFFFE shifted right eight times with the polynomial folded in.
    std::uint16_t reg = 0xFFFE;
    // The bit shifted out decides whether 0x8A34, which is 0x2C51 with its bits reversed, is
    // folded in: 0xFFFE ends in 0 and becomes 0x7FFF, which ends in 1 and becomes 0x3FFF ^ 0x8A34
    // = 0xB5CB.
    for (int i = 0; i < 8; ++i) reg = (reg & 1) ? (reg >> 1) ^ 0x8A34 : reg >> 1;
    EXPECT_EQ(FrameCrc(&one, 1), reg);
}

// Pins the frame layout: 0x02, 128 digits for the 64 data bytes, four digits for the block number,
// then the pass byte at 133. The checksum covers these 134 bytes, so the pass byte alone changes
// the expected answer from "9757" to "2072".
TEST(FrameTest, ZeroBlockZeroInBothPasses) {
    const std::vector<std::uint8_t> zeros(64, 0);
    const struct {
        bool verify;
        std::uint8_t passByte;
        std::uint16_t crc;
        std::array<std::uint8_t, 4> digits;
    } cases[] = {{false, 0x08, 0x9757, {0x39, 0x37, 0x35, 0x37}},
                 {true, 0x06, 0x2072, {0x32, 0x30, 0x37, 0x32}}};
    for (const auto& c : cases) {
        const Frame frame = BuildFrame(zeros.data(), 0, c.verify);
        EXPECT_EQ(frame[0], 0x02);
        for (std::size_t i = 1; i <= 132; ++i) ASSERT_EQ(frame[i], 0x30) << i;
        EXPECT_EQ(frame[133], c.passByte);
        EXPECT_EQ(FrameCrc(frame.data(), 134), c.crc);
        EXPECT_EQ(FrameAnswerDigits(frame), c.digits);
    }
}

TEST(FrameTest, BlockBytesAndBlockNumberDigits) {
    std::vector<std::uint8_t> block(64);
    // Gives 64 different bytes from 3 to 255, so a swapped or repeated byte shows up.
    for (int i = 0; i < 64; ++i) block[i] = static_cast<std::uint8_t>(i * 4 + 3);
    // Block numbers go out as four hex digits, high digit first: 26 is "001A", and 4687, the last
    // block of a 300,000-byte image, is "124F".
    const struct {
        int index;
        std::array<std::uint8_t, 4> digits;
    } cases[] = {{26, {0x30, 0x30, 0x31, 0x41}}, {0x1234, {0x31, 0x32, 0x33, 0x34}},
                 {4687, {0x31, 0x32, 0x34, 0x46}}};
    for (const auto& c : cases) {
        const Frame frame = BuildFrame(block.data(), c.index, false);
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(HexDigitValue(frame[1 + 2 * i]) * 16 + HexDigitValue(frame[2 + 2 * i]),
                      block[i]);
        }
        EXPECT_EQ(frame[129], c.digits[0]);
        EXPECT_EQ(frame[130], c.digits[1]);
        EXPECT_EQ(frame[131], c.digits[2]);
        EXPECT_EQ(frame[132], c.digits[3]);
        EXPECT_EQ(FrameAnswerDigits(frame), HexDigits16(FrameCrc(frame.data(), 134)));
    }
    // High digit first: 0xA5 is "A5".
    block[0] = 0xA5;
    const Frame frame = BuildFrame(block.data(), 0, true);
    EXPECT_EQ(frame[1], 0x41);
    EXPECT_EQ(frame[2], 0x35);
}

// An answer is 0x02 followed by the four expected digits. The last case holds the right bytes with
// 0x02 at the end, so order counts too.
TEST(FrameTest, RightAndWrongAnswers) {
    const AnswerDigits expected = {0x39, 0x37, 0x35, 0x37};
    const struct {
        std::array<std::uint8_t, 5> answer;
        bool right;
    } cases[] = {{{0x02, 0x39, 0x37, 0x35, 0x37}, true},
                 {{0x03, 0x39, 0x37, 0x35, 0x37}, false},
                 {{0x02, 0x39, 0x37, 0x35, 0x36}, false},
                 {{0x02, 0x38, 0x37, 0x35, 0x37}, false},
                 {{0x39, 0x37, 0x35, 0x37, 0x02}, false}};
    for (const auto& c : cases) EXPECT_EQ(IsRightAnswer(c.answer.data(), expected), c.right);
}

// Lengths round up to whole 64-byte blocks, 80 bytes taking two, and a negative length counts as
// nothing to send.
TEST(TransferPlanTest, BlockCounts) {
    const struct {
        int length;
        int blocks;
    } cases[] = {{0, 0}, {-16, 0}, {16, 1}, {64, 1}, {80, 2}, {1600, 25}, {1616, 26},
                 {64000, 1000}, {300000, 4688}};
    for (const auto& c : cases) EXPECT_EQ(BlockCount(c.length), c.blocks) << c.length;
}

TEST(TransferPlanTest, PercentagesOfA1600ByteImage) {
    for (int block = 0; block < 25; ++block) {
        EXPECT_EQ(BlockPercentage(block, 1600), block * 4);
    }
    // The share is reckoned in bytes before the block and rounded down: 25 * 64 = 1600 of 1616
    // bytes is 99, where 25 of 26 blocks would give 96.
    EXPECT_EQ(BlockPercentage(25, 1616), 99);
    EXPECT_EQ(BlockPercentage(4687, 300000), 99);
}

TEST(TransferPlanTest, BlockBytesPadPastTheData) {
    const std::vector<std::uint8_t> data = {1, 2, 3, 0xEE};
    const std::vector<std::uint8_t> bytes = BlockBytesOfImage(data.data(), data.size(), 16);
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[63], 0xEE);

    // The image length rule can point at the buffer's last line, whose block
    // reaches past the 300,001-byte buffer.
    std::vector<std::uint8_t> buffer(300001, 0x11);
    buffer.back() = 0xEE;
    // 4688 blocks take 300,032 bytes, so 31 bytes after the buffer's own last byte must be filled
    // with 0xEE.
    const std::vector<std::uint8_t> last = BlockBytesOfImage(buffer.data(), buffer.size(), 300000);
    ASSERT_EQ(last.size(), 4688u * 64u);
    EXPECT_EQ(last[299999], 0x11);
    EXPECT_EQ(last[300000], 0xEE);
    EXPECT_EQ(last.back(), 0xEE);
}

TEST(TransferPlanTest, TimeLeft) {
    EXPECT_EQ(EstimateTimeLeftMs(0, 50, 0, 160), 8000);
    // Once blocks are done, the measured pace replaces the given 160 ms: 2000 ms / 10 blocks = 200
    // ms, times the 40 left is 8000. The given pace would yield 6400.
    EXPECT_EQ(EstimateTimeLeftMs(10, 50, 2000, 160), 8000);
    EXPECT_EQ(EstimateTimeLeftMs(50, 50, 9000, 160), 0);
}

// The trailing spaces belong to the texts, and the finished texts have no space before the percent
// sign.
TEST(StatusTextTest, ExactTexts) {
    EXPECT_EQ(DownloadRunningText(0), "下载中  0 %     ");
    EXPECT_EQ(DownloadRunningText(96), "下载中  96 %     ");
    EXPECT_EQ(VerifyRunningText(4), "核对中  4 %     ");
    EXPECT_EQ(std::string(DownloadDoneText), "下载完成 100%     ");
    EXPECT_EQ(std::string(VerifyDoneText), "核对完成 100%     ");
    EXPECT_EQ(std::string(LinkFailedText), "下载通信失败     ");
}

TEST(LineSettingsTest, ModeTexts) {
    const auto ok = ParseLineSettings("9600,N,8,1");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->BaudRate, 9600);
    EXPECT_EQ(ok->Parity, 'N');
    EXPECT_EQ(ok->DataBits, 8);
    EXPECT_EQ(ok->StopBits, 1);
    // Parity is accepted in lower case and stored in upper case.
    const auto even = ParseLineSettings("19200,e,7,2");
    ASSERT_TRUE(even);
    EXPECT_EQ(even->Parity, 'E');
    for (const char* bad : {"", "9600", "9600,N,8", "9600,X,8,1", "9600,N,9,1", "9600,N,8,3",
                            "96a0,N,8,1", "9600,NN,8,1", "0,N,8,1", "9600,N,8,1,1"}) {
        EXPECT_FALSE(ParseLineSettings(bad)) << bad;
    }
}

}  // namespace
}  // namespace hmi
