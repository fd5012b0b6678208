/*
 * Holds the arithmetic of a transfer: block count, progress, padded block contents and time left.
 * BlockBytesOfImage sizes its result with BlockCount, so the two agree on where the image ends.
 */
#include "download/transferplan.h"

#include <algorithm>

#include "download/frame.h"

namespace hmi {

int BlockCount(int imageLength) {
    if (imageLength <= 0) return 0;
    // Rounds up: 64 bytes give 127 / 64 = 1 block, 65 give 128 / 64 = 2.
    return (imageLength + static_cast<int>(BlockBytes) - 1) / static_cast<int>(BlockBytes);
}

int BlockPercentage(int blockIndex, int imageLength) {
    // Block 3 of a 300-byte image: 3 x 6400 / 300 = 64 percent.
    return static_cast<int>(static_cast<std::int64_t>(blockIndex) * 6400 / imageLength);
}

std::vector<std::uint8_t> BlockBytesOfImage(const std::uint8_t* data, std::size_t size,
                                            int imageLength) {
    const std::size_t covered = static_cast<std::size_t>(BlockCount(imageLength)) * BlockBytes;
    const std::uint8_t fill = size > 0 ? data[size - 1] : 0xEE;
    std::vector<std::uint8_t> bytes(covered, fill);
    if (size > 0) std::copy_n(data, std::min(size, covered), bytes.begin());
    return bytes;
}

std::int64_t EstimateTimeLeftMs(int blocksDone, int blocksTotal, std::int64_t elapsedMs,
                                std::int64_t nominalBlockMs) {
    const int left = std::max(0, blocksTotal - blocksDone);
    // Also keeps the division below from dividing by zero.
    if (blocksDone <= 0) return left * nominalBlockMs;
    return elapsedMs * left / blocksDone;
}

}  // namespace hmi
