/*
 * Gives the tests a scratch folder that cleans up after itself, whole-file reads and writes,
 * synthetic fonts, a sample project and tools for building and searching 16-byte lines. File
 * helpers throw on failure, so a broken setup stops a test instead of looking like a wrong result.
 * Expected bytes are put together from FilledLine, Repeat and Concat, then compared with what
 * LineAt and FindLine pick out of a written file.
 */
#include "testsupport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace hmi::test {

TempDir::TempDir() {
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / ("hmi-pf-" + std::to_string(random()));
        // create_directory returns false when the folder already exists, so true means that this
        // object made it and may delete it later. A name clash just draws another number.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate.generic_string();
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    // Tests may leave read-only folders behind; make them removable first.
    std::error_code ec;
    // Errors land in ec, because a destructor must not throw.
    const auto writable = [&](const std::filesystem::path& p) {
        std::filesystem::permissions(p, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    };
    // The top folder comes first: without read and execute rights on it the walk below could not
    // start.
    writable(path_);
    // The iterator enters a folder only on increment, after the body has opened it up. Links are
    // skipped since changing permissions follows them, possibly out of the scratch folder.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec)) writable(it->path());
    std::filesystem::remove_all(path_, ec);
}

ReadOutcome Read(const Bytes& file, Project& project) {
    ImageBuffer image;
    return ReadProjectBytes(file.data(), file.size(), project, image);
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so one check covers opening and
    // writing. Empty bytes still create or empty the file.
    if (!out) throw std::runtime_error("cannot write " + path);
}

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

FontSet SyntheticFonts(const FontPatch& asc16, const FontPatch& hzk16) {
    FontSet fonts;
    fonts.Asc16.assign(256 * 16, 0);
    fonts.Hzk16.assign(94 * 94 * 32, 0);
    // at() throws on an offset outside the table, so a mistyped patch fails loudly. When an offset
    // is repeated, the last pair wins.
    for (const auto& [offset, b] : asc16) fonts.Asc16.at(offset) = b;
    for (const auto& [offset, b] : hzk16) fonts.Hzk16.at(offset) = b;
    return fonts;
}

void WriteSyntheticFonts(const std::string& dir, const FontPatch& asc16, const FontPatch& hzk16) {
    const FontSet fonts = SyntheticFonts(asc16, hzk16);
    WriteFileBytes(dir + "/asc16", fonts.Asc16);
    WriteFileBytes(dir + "/hzk16", fonts.Hzk16);
}

Bytes LineAt(const Bytes& file, std::size_t index) {
    if ((index + 1) * 16 > file.size()) return {};
    return Bytes(file.begin() + static_cast<long>(index * 16),
                 file.begin() + static_cast<long>(index * 16 + 16));
}

long FindLine(const Bytes& file, const Bytes& prefix) {
    // Looks only at multiples of 16, so equal bytes in the middle of a line do not match. The
    // prefix may be at most 16 bytes long, or the comparison could run past the end on the last
    // line.
    for (std::size_t i = 0; i + 16 <= file.size(); i += 16)
        if (std::equal(prefix.begin(), prefix.end(), file.begin() + static_cast<long>(i)))
            return static_cast<long>(i / 16);
    return -1;
}

Bytes FilledLine(const Bytes& lead) {
    Bytes line = lead;
    line.resize(16, 0xC0);
    return line;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Repeat(std::uint8_t b, std::size_t n) { return Bytes(n, b); }

Element& Place(Project& project, int p, int e, ElementKind kind) {
    Element& el = project.screen(p).element(e);
    // Present holds the slot number, not a plain flag.
    el.Present = e;
    el.Kind = kind;
    return el;
}

std::unique_ptr<Project> RichProject() {
    auto project = NewProject();
    Project& pr = *project;
    pr.ScreenCount = 3;
    pr.LinkType = 1;
    pr.ComPort = 5;
    pr.ScreenSaver = 10;
    pr.Buzzer = true;
    // Fills all the screens, not just the three in use, and links them in a ring: 1 goes up to 40
    // and 40 goes down to 1.
    for (int p = 1; p <= MaxScreens; ++p) {
        pr.screen(p).ScreenNumber = p;
        pr.screen(p).UpScreen = p == 1 ? 40 : p - 1;
        pr.screen(p).DownScreen = p == 40 ? 1 : p + 1;
    }
    pr.screen(1).Description = "\xD6\xF7\xBB\xAD\xC3\xE6 main";                 // 主画面 main
    pr.screen(2).Description = "abcdefghijklmnopqrstuvwx";                         // exactly 24
    pr.screen(3).Description = "";

    Element& text = Place(pr, 1, 1, KindText);
    text.PosX = 22; text.PosY = 6;
    text.Text = "A\xD6\xD0 \x80z";                        // one- and two-byte characters, 0x80

    Element& dyn = Place(pr, 1, 2, KindDynamicText);
    dyn.PosX = 3; dyn.PosY = 1; dyn.DeviceType = 2; dyn.DeviceNumber = 9000; dyn.HexBcd = 1;
    dyn.ValueTexts[0] = "\xCE\xC4\xD7\xD6\xB4\xAE";       // 文字串
    dyn.ValueTexts[7] = "seven";
    dyn.ValueTexts[255] = "123456789012345678901234";

    Element& lamp = Place(pr, 1, 5, KindLamp);
    lamp.PosX = 10; lamp.PosY = 2; lamp.Mode = 1; lamp.DeviceType = 5; lamp.DeviceNumber = 257;
    lamp.Width = 2; lamp.Height = 2;

    Element& reg = Place(pr, 1, 48, KindRegister);
    reg.DeviceType = 1; reg.DeviceNumber = 8191; reg.RegisterCount = 1; reg.Settable = 1;
    // The limits span the whole int range. The lowest value is written as a subtraction because
    // 2147483648 alone does not fit an int.
    reg.Encrypted = 1; reg.LimitsOn = 1; reg.Upper = 2147483647; reg.Lower = -2147483647 - 1;
    reg.Digits = 10; reg.Decimals = 3; reg.LeadingZeros = 1; reg.Signed = 1; reg.HexBcd = 0;

    Element& key = Place(pr, 2, 3, KindFunctionKey);
    key.Key = 7; key.KeyAction = 1; key.TargetScreen = 39; key.KeyEncrypted = 1; key.Mode = 3;
    key.DeviceType = 4; key.DeviceNumber = 100;

    Element& bar = Place(pr, 2, 4, KindBarGraph);
    bar.Width = 22; bar.Height = 8; bar.DeviceType = 2; bar.DeviceNumber = 20; bar.RegisterCount = 1;
    bar.Signed = 1; bar.HexBcd = 1; bar.Upper = 65535; bar.Lower = -100;

    Element& text2 = Place(pr, 2, 9, KindText);
    text2.Text = "";  // an empty static text still has its record

    Element& text3 = Place(pr, 3, 1, KindText);
    text3.Text = "1234567890123456789012\xD6\xD0";  // 24 bytes, a character at the end
    return project;
}

}  // namespace hmi::test
