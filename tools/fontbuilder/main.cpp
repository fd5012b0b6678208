// hmi-fontbuilder --unifont FILE.hex --out DIR
//
// Writes DIR/hzk16 and DIR/asc16 from a GNU Unifont .hex file. Each file is
// written under a temporary name and renamed into place, so a failed run never
// leaves a truncated font behind.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/fontbuilder/fontbuilder.h"
#include "tools/fontbuilder/gbtable.h"
#include "tools/fontbuilder/unifonthex.h"

namespace fs = std::filesystem;
using namespace hmi::fontbuilder;

namespace {

constexpr const char* kProgram = "hmi-fontbuilder";

int Fail(const std::string& message) {
    std::cerr << kProgram << ": " << message << '\n';
    return 1;
}

int Usage() {
    std::cerr << "usage: " << kProgram << " --unifont FILE.hex --out DIR\n";
    return 2;
}

// errno can still be 0 after a stream failure, since the stream library need not set it.
std::string Reason(int error) { return error != 0 ? std::strerror(error) : "unknown error"; }

// The temporary file sits beside the target, so the rename stays within one directory, and it
// happens only after a successful close. On failure error is set and the target keeps what it
// held; a failure after the open also tries to remove the temporary file.
bool WriteFontFile(const fs::path& path, const std::vector<std::uint8_t>& bytes,
                   std::string& error) {
    fs::path temp = path;
    temp += ".tmp";
    {
        // Cleared so that Reason cannot report a code left by an earlier call.
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write '" + temp.string() + "': " + Reason(errno);
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk may show only here; the test below covers
        // both the write and the close.
        out.close();
        if (!out) {
            error = "cannot write '" + temp.string() + "': " + Reason(errno);
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        error = "cannot write '" + path.string() + "': " + ec.message();
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string unifontPath;
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option in last place has no value and ends in Usage, as does an unknown word. A
        // repeated option keeps its last value.
        if ((arg == "--unifont" || arg == "--out") && i + 1 < argc) {
            (arg == "--unifont" ? unifontPath : outDir) = argv[++i];
        } else {
            return Usage();
        }
    }
    if (unifontPath.empty() || outDir.empty()) return Usage();

    errno = 0;
    std::ifstream in(unifontPath);
    if (!in) return Fail("cannot read '" + unifontPath + "': " + Reason(errno));
    errno = 0;
    const UnifontReadResult unifont = ReadUnifont(in);
    // Reading stops at the end of the file and on a read error alike; bad() tells them apart, so
    // that a partly read font is not taken for a whole one.
    if (in.bad()) return Fail("cannot read '" + unifontPath + "': " + Reason(errno));
    if (unifont.Glyphs.empty())
        return Fail("cannot read '" + unifontPath + "': no glyph lines of the form XXXX:HEX");
    if (unifont.SkippedLines != 0)
        std::cerr << kProgram << ": warning: skipped " << unifont.SkippedLines
                  << " malformed or repeated lines in '" << unifontPath << "'\n";

    std::string error;
    const std::vector<char32_t> gbTable = BuildGbTable(error);
    // The empty table is the failure signal, and error then holds the converter's message.
    if (gbTable.empty()) return Fail(error);

    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) return Fail("cannot write to '" + outDir + "': " + ec.message());

    // Both images are built before either file is touched. The files are then replaced in turn, so
    // a failure on asc16 leaves the new hzk16 in place.
    const FontImage hzk16 = BuildHzk16(unifont.Glyphs, gbTable);
    const FontImage asc16 = BuildAsc16(unifont.Glyphs);
    if (!WriteFontFile(fs::path(outDir) / "hzk16", hzk16.Bytes, error)) return Fail(error);
    if (!WriteFontFile(fs::path(outDir) / "asc16", asc16.Bytes, error)) return Fail(error);

    std::cout << kProgram << ": hzk16 " << hzk16.GlyphCount << " glyphs, asc16 "
              << asc16.GlyphCount << " glyphs in '" << outDir << "'\n";
    return 0;
}
