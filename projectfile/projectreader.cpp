#include "projectfile/projectreader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

#include "projectfile/fieldtags.h"
#include "projectfile/linewriter.h"

namespace hmi {

namespace {

constexpr std::uint8_t Fill = 0xC0;

// Visits the 16-byte lines of the file's bytes and sets the model. Past the
// end of the bytes every position holds the last byte (0xEE when there are
// none), as in the image buffer. A file of up to 300,001 bytes is visited at
// the offsets 0, 16, .., 300,000, exactly as its image buffer would be; a
// longer file is visited to its end, so that no part of a large project is
// lost on reading.
class LineScanner {
public:
    LineScanner(const std::uint8_t* data, std::size_t size, Project& project)
        : data_(data), size_(size), project_(project) {}

    void Run() {
        ResetCounters();
        const bool longFile = size_ > ImageBufferSize;
        const std::size_t lastImageLine = ImageBufferSize - 1;  // 300,000
        // A project file cut short is read from the lines it holds whole:
        // what lies past its end is not the project's.
        cut_ = StartsWithScreens() && !HasEndLine();
        const std::size_t stopAt = cut_ ? size_ / LineBytes * LineBytes : SettledOffset();
        for (std::size_t i = 0; i < stopAt && (longFile || i <= lastImageLine); i += 16) {
            const std::uint8_t tag = At(i);
            const std::uint8_t b1 = At(i + 1);
            if (i < size_) NoteLineOfFile(tag, b1);
            // The first line of every block: position byte differs from the line before.
            if (i >= 16 && tag < 0xA3 && b1 != At(i - 15)) ResetCounters();

            if (std::int32_t Element::*field = OneByteFieldOf(tag)) {
                if (IsPosition(b1)) OneByteSection(i, tag, field);
            } else if (tag == 0x84) {
                if (IsPosition(b1)) DeviceNumberRecord(i);
            } else if (tag >= 0x85 && tag <= 0x87) {
                if (b1 == 1) ScreenSection(i, tag);
            } else if (tag == 0x92 || tag == 0x93) {
                if (IsPosition(b1)) LimitRecord(i, tag == 0x92 ? &Element::Upper : &Element::Lower);
            }
            // A text record passes over its further lines; the tests of the
            // later tags are then made on the line where it ended.
            if (At(i) == 0xA1 && IsPosition(At(i + 1)) && !FourFill(i + 2)) i = StaticText(i);
            if (At(i) == 0xA2 && IsPosition(At(i + 1)) && !FourFill(i + 2) &&
                !(At(i + 4) == 0 && At(i + 5) == Fill && At(i + 6) == Fill && At(i + 7) == Fill))
                i = DynamicText(i);
            if (At(i) == 0xA3 && !FourFill(i + 2)) i = Description(i);
            else if (At(i) == 0xA3) NoteDescriptionTakenForEnd(i);
            if (At(i) == 0xA4) Settings(i);
        }
        NoteFileEnd();
    }

private:
    // Lines made only of the last byte (the part past the end of the file)
    // all act alike: only 0xA3 and 0xA4 lines do anything there, and after
    // 96 of them the descriptions counter is past position 40 and the
    // settings are applied, so later ones change nothing. The offset after
    // which the scan can stop without changing its result.
    std::size_t SettledOffset() const {
        const std::uint8_t last = At(size_);
        static constexpr std::size_t chunk = 4096;
        std::uint8_t same[chunk];
        std::memset(same, last, chunk);
        std::size_t start = size_;  // the bytes from start on all equal last
        while (start > 0) {
            const std::size_t n = std::min(chunk, start);
            if (std::memcmp(data_ + start - n, same, n) == 0) {
                start -= n;
                continue;
            }
            while (start > 0 && data_[start - 1] == last) --start;
            break;
        }
        const std::size_t firstUniformLine = (start + 15) / 16 * 16;
        return firstUniformLine + 96 * 16;
    }

    // The file begins with the Present section of screen position 1, as a
    // project with screens does.
    bool StartsWithScreens() const { return size_ >= LineBytes && data_[0] == 0x80 && data_[1] == 0x01; }

    // A line of sixteen end bytes: a file of this writer ends with three.
    // No other line of its files is one (every other line starts with a
    // tag), and a project without screens is nothing else.
    bool HasEndLine() const {
        for (std::size_t i = 0; i + LineBytes <= size_; i += LineBytes)
            if (std::all_of(data_ + i, data_ + i + LineBytes, [](std::uint8_t b) { return b == EndByte; }))
                return true;
        return false;
    }

    // The lines of the file itself (not those past its end): which screen
    // blocks it holds and whether it holds the settings line.
    void NoteLineOfFile(std::uint8_t tag, std::uint8_t b1) {
        if (tag == 0xA4) settingsSeen_ = true;
        const bool blockLine = OneByteFieldOf(tag) || tag == 0x84 || tag == 0x92 || tag == 0x93 || tag == 0xA1 ||
                               tag == 0xA2 || (tag >= 0x85 && tag <= 0x87);
        if (!blockLine || !IsPosition(b1)) return;
        lastBlock_ = b1;
        highestBlock_ = std::max(highestBlock_, static_cast<int>(b1));
    }

    // A project file that ends before its settings line, or before its end
    // lines, was cut short: it is noted where its last screen block stands,
    // and without the settings line the screens it holds are counted from
    // their blocks, so that what the file holds is still shown.
    void NoteFileEnd() {
        if (!StartsWithScreens()) return;
        if (settingsSeen_ && !cut_) return;
        if (!settingsSeen_) project_.ScreenCount = highestBlock_;
        const auto bytes = static_cast<std::int32_t>(std::min<std::size_t>(size_, INT32_MAX));
        fileEnd_ = LostValue{LossCause::FileEndsEarly, lastBlock_, 0, settingsSeen_ ? EndByte : std::uint8_t{0xA4},
                             bytes, 0, false, true};
    }

    // A record of `lines` lines: a file cut short may end inside it.
    bool HoldsLines(std::size_t i, std::size_t lines) const { return !cut_ || i + lines * LineBytes <= size_; }

    std::uint8_t At(std::size_t offset) const {
        if (offset < size_) return data_[offset];
        return size_ == 0 ? EndByte : data_[size_ - 1];
    }
    static bool IsPosition(int b) { return b >= 1 && b <= MaxScreens; }
    static bool IsElementNumber(int b) { return b >= 1 && b <= MaxElements; }
    bool FourFill(std::size_t offset) const {
        return At(offset) == Fill && At(offset + 1) == Fill && At(offset + 2) == Fill &&
               At(offset + 3) == Fill;
    }

    void ResetCounters() {
        counters_.fill(1);
        sectionLines_.fill(0);
        descriptionCounter_ = 1;
    }

    // Text of bytes [first, first + 12/14) of this line and the next, up to
    // 24 bytes, ending at the first 0.
    std::string TwoLineText(std::size_t i, std::size_t first, std::size_t firstLen,
                            std::size_t secondLen) const {
        std::string text;
        for (std::size_t k = 0; k < firstLen + secondLen && text.size() < TextFieldBytes; ++k) {
            const std::size_t offset = k < firstLen ? i + first + k : i + 16 + first + (k - firstLen);
            const std::uint8_t b = At(offset);
            if (b == 0) break;
            text.push_back(static_cast<char>(b));
        }
        return text;
    }

    void OneByteSection(std::size_t i, std::uint8_t tag, std::int32_t Element::*field) {
        Screen& screen = project_.screen(At(i + 1));
        const int line = sectionLines_[tag]++;
        for (std::size_t k = 2; k < 16; ++k) {
            const std::uint8_t v = At(i + k);
            if (v == Fill) {
                NoteFillInSection(At(i + 1), tag, line, static_cast<int>(k) - 2);
                return;
            }
            const int slot = counters_[tag]++;
            if (!IsElementNumber(slot)) continue;
            Element& slotElement = screen.element(slot);
            if (tag == 0x80) {
                if (v <= MaxElements) slotElement.Present = v;
                continue;
            }
            if (IsElementNumber(slotElement.Present)) screen.element(slotElement.Present).*field = v;
        }
    }

    void DeviceNumberRecord(std::size_t i) {
        const std::uint8_t e = At(i + 2);
        for (std::size_t k = 3; k <= 15; k += 2) {
            if (FourFill(i + k)) return;
            if (IsElementNumber(e))
                project_.screen(At(i + 1)).element(e).DeviceNumber = At(i + k) + 256 * At(i + k + 1);
        }
    }

    void ScreenSection(std::size_t i, std::uint8_t tag) {
        std::int32_t Screen::*field = tag == 0x85   ? &Screen::ScreenNumber
                                      : tag == 0x86 ? &Screen::UpScreen
                                                    : &Screen::DownScreen;
        for (std::size_t k = 2; k < 16; ++k) {
            const std::uint8_t v = At(i + k);
            if (v == Fill) return;
            const int position = counters_[tag]++;
            if (IsPosition(position)) project_.screen(position).*field = v;
        }
    }

    void LimitRecord(std::size_t i, std::int32_t Element::*field) {
        const std::uint8_t e = At(i + 2);
        for (std::size_t k = 3; k <= 11; k += 4) {
            if (FourFill(i + k)) return;
            const std::uint32_t v = At(i + k) | (At(i + k + 1) << 8) | (At(i + k + 2) << 16) |
                                    (static_cast<std::uint32_t>(At(i + k + 3)) << 24);
            if (IsElementNumber(e))
                project_.screen(At(i + 1)).element(e).*field = static_cast<std::int32_t>(v);
        }
    }

    std::size_t StaticText(std::size_t i) {
        const std::uint8_t e = At(i + 2);
        if (IsElementNumber(e) && HoldsLines(i, 2))
            project_.screen(At(i + 1)).element(e).Text = TwoLineText(i, 3, 12, 12);
        return i + 16;
    }

    std::size_t DynamicText(std::size_t i) {
        const std::uint8_t v = At(i + 2);
        const std::uint8_t e = At(i + 3);
        if (IsElementNumber(e) && HoldsLines(i, 2))
            project_.screen(At(i + 1)).element(e).ValueTexts[v] = TwoLineText(i, 4, 12, 12);
        return i + 32;
    }

    std::size_t Description(std::size_t i) {
        const int position = descriptionCounter_++;
        if (IsPosition(position) && HoldsLines(i, 2))
            project_.screen(position).Description = TwoLineText(i, 2, 14, 10);
        return i + 16;
    }

    // A section of 48 slots ends on its fourth line after slot 48; a fill
    // byte before that was the value of a slot (written as 192), and the
    // section's later values now land on the wrong slots. Noted once for
    // each section tag of a screen position, however often a file repeats it.
    void NoteFillInSection(int p, std::uint8_t tag, int line, int index) {
        constexpr int PerLine = 14;
        const int slot = line * PerLine + index + 1;
        bool& noted = noted_[static_cast<std::size_t>(p)][tag];
        if (line > 3 || slot > MaxElements || noted) return;
        noted = true;
        lost_.push_back({LossCause::FillByteInSection, p, slot, tag, Fill, 0, false, true});
    }

    // Four fill bytes on a description line end the descriptions; in a
    // file of this writer only the closing line has them, and the settings
    // line follows it. More description lines after it: a description began
    // with them and was taken for the end.
    void NoteDescriptionTakenForEnd(std::size_t i) {
        if (descriptionNoted_ || i + LineBytes >= size_ || At(i + LineBytes) != 0xA3) return;
        if (!IsPosition(descriptionCounter_)) return;
        descriptionNoted_ = true;
        lost_.push_back({LossCause::DescriptionAsEnd, descriptionCounter_, 0, 0xA3, 0, 0, false, true});
    }

    void Settings(std::size_t i) {
        const std::uint8_t rows = At(i + 1);
        if (rows >= 1 && rows <= MaxScreens + 1) project_.ScreenCount = rows - 1;
        const std::uint8_t link = At(i + 2), port = At(i + 3), saver = At(i + 4);
        project_.LinkType = link <= 1 ? link : 0;
        project_.ComPort = port <= 7 ? port : 0;
        portOutsideList_ = port == 0xFF;
        if (saver <= 10) project_.ScreenSaver = saver;
        project_.Buzzer = At(i + 5) == 1;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    Project& project_;
    std::array<int, 256> counters_{};  // position counter of each section tag
    std::array<int, 256> sectionLines_{};  // lines of each section tag in this block
    int descriptionCounter_ = 1;
    bool portOutsideList_ = false;
    std::vector<LostValue> lost_;
    // Per screen position and section tag: a fill byte in that section was noted.
    std::array<std::array<bool, 256>, MaxScreens + 1> noted_{};
    bool descriptionNoted_ = false;
    bool cut_ = false;           // a project file without end lines
    bool settingsSeen_ = false;  // the file holds a settings line
    int lastBlock_ = 0;          // the screen position of the file's last block line
    int highestBlock_ = 0;
    std::optional<LostValue> fileEnd_;

public:
    bool PortOutsideList() const { return portOutsideList_; }
    // A file cut short first, as it explains what is missing; then in
    // screen and element order.
    std::vector<LostValue> Lost() const {
        std::vector<LostValue> lost = lost_;
        std::stable_sort(lost.begin(), lost.end(), [](const LostValue& a, const LostValue& b) {
            return a.Position != b.Position ? a.Position < b.Position : a.Element < b.Element;
        });
        if (fileEnd_) lost.insert(lost.begin(), *fileEnd_);
        return lost;
    }
};

void FillImage(const std::uint8_t* data, std::size_t size, ImageBuffer& image) {
    image.Bytes.assign(ImageBufferSize, size == 0 ? 0xEE : data[std::min(size, ImageBufferSize) - 1]);
    std::copy(data, data + std::min(size, ImageBufferSize), image.Bytes.begin());
}

}  // namespace

void ApplyImageToProject(const ImageBuffer& image, Project& project) {
    LineScanner(image.Bytes.data(), image.Bytes.size(), project).Run();
}

ReadOutcome ReadProjectBytes(const std::uint8_t* data, std::size_t size, Project& project,
                             ImageBuffer& image) {
    FillImage(data, size, image);
    LineScanner scanner(data, size, project);
    scanner.Run();
    ReadOutcome outcome;
    outcome.PortOutsideList = scanner.PortOutsideList();
    outcome.Lost = scanner.Lost();
    outcome.SelectFirstScreen = project.ScreenCount >= 1;
    outcome.ImageLength = ComputeImageLength(image);
    outcome.FileSize = size;
    outcome.HoldsProject = StartsAsProjectFile(data, size);
    return outcome;
}

bool StartsAsProjectFile(const std::uint8_t* data, std::size_t size) {
    if (size < LineBytes) return false;
    // The block of position 1 opens with its Present section.
    if (data[0] == 0x80 && data[1] == 0x01) return true;
    // A project without screens is its end lines alone.
    for (std::size_t k = 0; k < LineBytes; ++k)
        if (data[k] != EndByte) return false;
    return true;
}

}  // namespace hmi
