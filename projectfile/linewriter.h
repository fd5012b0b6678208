// Forms the 16-byte tagged lines of a project file.
//
// A line starts with a header of 2 to 4 bytes (tag, screen position, ...);
// a value put at a line start first gets the header, so a section whose
// values do not fit on one line goes on over lines with the same header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace hmi {

constexpr std::uint8_t FillByte = 0xC0;
constexpr std::uint8_t EndByte = 0xEE;
constexpr std::size_t LineBytes = 16;

struct LineHeader {
    std::uint8_t Bytes[4] = {0, 0, 0, 0};
    std::size_t Size = 0;

    LineHeader(std::initializer_list<int> bytes) {
        for (int b : bytes)
            if (Size < 4) Bytes[Size++] = static_cast<std::uint8_t>(b);
    }
};

class LineWriter {
public:
    // countOnly: the bytes are counted and not kept, to learn a file's size
    // without holding its bytes.
    explicit LineWriter(bool countOnly = false) : countOnly_(countOnly) {}

    // Bytes written since the start of the file.
    std::size_t Count() const { return count_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

    void Write(std::uint8_t b) {
        if (!countOnly_) bytes_.push_back(b);
        ++count_;
    }

    // Writes the header first when at a line start, then b.
    void Put(const LineHeader& header, std::uint8_t b) {
        if (AtLineStart())
            for (std::size_t k = 0; k < header.Size; ++k) Write(header.Bytes[k]);
        Write(b);
    }

    // Four fill bytes: the reader's end mark of a section.
    void SectionEnd(const LineHeader& header) {
        for (int k = 0; k < 4; ++k) Put(header, FillByte);
    }

    // Fill bytes up to the next line start.
    void Fill() {
        while (!AtLineStart()) Write(FillByte);
    }

    bool AtLineStart() const { return count_ % LineBytes == 0; }

private:
    bool countOnly_;
    std::size_t count_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace hmi
