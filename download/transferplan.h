// How an image of ImageLength bytes is cut into 64-byte blocks, the progress
// percentage of a block, and the estimate of the time a transfer has left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hmi {

// The largest image the download sends: the image length rule never goes
// past the line at offset 300,000 of the 300,001-byte image buffer.
constexpr int MaxImageLength = 300000;

// Number of blocks n with 64n < imageLength; 0 for a length of 0 or less.
int BlockCount(int imageLength);

// The share of the image sent before block `blockIndex`, in whole percent:
// blockIndex x 6400 / imageLength. The caller guarantees imageLength > 0.
int BlockPercentage(int blockIndex, int imageLength);

// The bytes the blocks of an image cover: the first BlockCount x 64 bytes of
// `data`. Where the data ends before that, the rest repeats its last byte, as
// the image buffer reads past its end (0xEE, an end-line byte, for no data).
std::vector<std::uint8_t> BlockBytesOfImage(const std::uint8_t* data, std::size_t size,
                                            int imageLength);

// Milliseconds a transfer still needs after `blocksDone` of `blocksTotal`
// frames were answered in `elapsedMs`: the average so far times the frames
// left, or `nominalBlockMs` per frame while no frame has been answered yet.
std::int64_t EstimateTimeLeftMs(int blocksDone, int blocksTotal, std::int64_t elapsedMs,
                                std::int64_t nominalBlockMs);

}  // namespace hmi
