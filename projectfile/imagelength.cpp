/*
 * Finds how many bytes of the image the download sends, and compares that length with the size of
 * the file read to tell when the file does not fit.
 */
#include "projectfile/fileerror.h"
#include "projectfile/imagebuffer.h"
#include "projectfile/projectreader.h"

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

// With 1600 bytes before the end lines, 1600 + 48 equals a file size of 1648 and nothing is cut
// off; a larger file is.
bool ImageCutOff(const ReadOutcome& outcome) {
    // What the download sends plus the three end lines must be the whole file.
    return static_cast<std::size_t>(outcome.ImageLength) + 48 < outcome.FileSize;
}

UiText ImageCutOffText(const ReadOutcome& outcome) {
    return FileText(HMI_TRANSLATE_NOOP("FileMessages", "项目文件过大（%1 字节），超出面板映像的 300001 字节，无法下载。"),
                    {std::to_string(outcome.FileSize)});
}

std::string ImageCutOffMessage(const ReadOutcome& outcome) { return ImageCutOffText(outcome).Chinese(); }

}  // namespace hmi
