// Reads a ".hmi" file into the image buffer and sets the model from it.
//
// The reader does not clear the model first: what the file does not carry
// keeps its earlier value. Input this program never writes is skipped where
// it does not fit the model (element numbers outside 1..48, values past slot
// 48 or position 40, descriptions past the 40th); a screen-count byte of 0 or
// above 41 leaves ScreenCount as it was, the other settings still apply.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "projectfile/fileerror.h"
#include "projectfile/imagebuffer.h"
#include "projectfile/lostvalues.h"

namespace hmi {

struct ReadOutcome {
    // ScreenCount is at least 1: the window selects screen position 1 and
    // shows it as a selection does, also when it was selected already.
    bool SelectFirstScreen = false;
    // ComputeImageLength of the buffer just filled.
    int ImageLength = 0;
    // Bytes of the file. Above ImageBufferSize the model holds the whole
    // project but the image only its start: too large for the panel.
    std::size_t FileSize = 0;
    // The settings line names no port of the list (byte 0xFF, written for
    // ComPort -1): the project was saved for a port the editor keeps itself.
    // ComPort is read as 0 all the same.
    bool PortOutsideList = false;
    // The file begins as a project file does (StartsAsProjectFile).
    bool HoldsProject = false;
    // Values of the file that did not read back as they were written (found
    // in files of other programs): a one-byte field of 0xC0 in a section (the
    // slot it stood for, once a section) and a description taken for the end
    // of the descriptions. The model holds what the reader made of them.
    // First of all, a file cut short (FileEndsEarly): one that begins as a
    // project with screens does but ends before its settings line or its
    // end lines. The model then holds the lines the file holds whole, and
    // without a settings line ScreenCount is the last screen position of
    // the blocks read.
    std::vector<LostValue> Lost;
};

// The bytes begin as every project file does: with the Present section of
// screen position 1, or, for a project without screens, with an end line.
// The reader itself takes any bytes; the editor refuses to open others.
bool StartsAsProjectFile(const std::uint8_t* data, std::size_t size);

// Fills image from the first 300,001 bytes of data (past its end each
// position takes the last byte; empty data gives 0xEE throughout) and sets
// the model from the lines of the data, all of them also when there are more
// than the image holds.
ReadOutcome ReadProjectBytes(const std::uint8_t* data, std::size_t size, Project& project,
                             ImageBuffer& image);

// Sets the model from an image buffer already filled.
void ApplyImageToProject(const ImageBuffer& image, Project& project);

// The file's end lines lie past the image buffer: the image holds only a
// cut-off start of the file, and a download of it is refused.
bool ImageCutOff(const ReadOutcome& outcome);
// Why such a file is not downloaded (UTF-8).
std::string ImageCutOffMessage(const ReadOutcome& outcome);
UiText ImageCutOffText(const ReadOutcome& outcome);

// Reads the file at path (UTF-8; defined in projectfiles.cpp, in hmicore).
// A path that is not a regular file, a file larger than MaxReadFileBytes and
// a file that cannot be opened or read are refused: the error names the file
// and the reason, and the model and the image buffer stay untouched.
std::optional<FileError> ReadProjectFile(const std::string& path, Project& project,
                                         ImageBuffer& image, ReadOutcome* outcome = nullptr);

}  // namespace hmi
