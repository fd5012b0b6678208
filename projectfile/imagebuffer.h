// The bytes of the last project file read: what the download sends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hmi {

constexpr std::size_t ImageBufferSize = 300001;

// The first 300,001 bytes of the project file last read. Positions past the
// end of the file hold the last byte read (0xEE for an empty file).
struct ImageBuffer {
    std::vector<std::uint8_t> Bytes = std::vector<std::uint8_t>(ImageBufferSize, 0);
};

// Byte at offset. The last line of the buffer starts at 300,000 and reaches
// 15 bytes past its end; those bytes, like everything past the end of a short
// file, repeat the buffer's last byte. An empty buffer reads as 0xEE.
inline std::uint8_t ImageByteAt(const ImageBuffer& image, std::size_t offset) {
    const std::vector<std::uint8_t>& b = image.Bytes;
    if (b.empty()) return 0xEE;
    return offset < b.size() ? b[offset] : b.back();
}

// Number of image bytes the download sends: the offset of the first line
// (offsets 0, 16, .., 300,000) whose 16 bytes are all 0xEE, else 64,000.
int ComputeImageLength(const ImageBuffer& image);

}  // namespace hmi
