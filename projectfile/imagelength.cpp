#include "projectfile/imagebuffer.h"

namespace hmi {

int ComputeImageLength(const ImageBuffer& image) {
    constexpr std::size_t lastLine = ImageBufferSize - 1;  // 300,000
    for (std::size_t offset = 0; offset <= lastLine; offset += 16) {
        bool allEnd = true;
        for (std::size_t k = 0; k < 16 && allEnd; ++k) allEnd = ImageByteAt(image, offset + k) == 0xEE;
        if (allEnd) return static_cast<int>(offset);
    }
    return 64000;
}

}  // namespace hmi
