/*
 * Builds small projects in memory and turns a drawn LCD back into something a test can compare.
 * The project builders work in layers: LinkedScreensProject starts from ScreensProject and fills
 * it through Put. ReadCells can decode only what was drawn with CodeFonts, because it relies on
 * the layout of those glyphs.
 */
#include "simfixture.h"

#include "model/operations.h"

namespace hmi::test {

FontSet CodeFonts() {
    FontSet fonts;
    fonts.Asc16.assign(256 * 16, 0);
    fonts.Hzk16.assign(94 * 94 * 32, 0);
    // A glyph has 16 bytes, one per dot row, so c * 16 is its top row. The other rows stay blank,
    // which ReadCells needs to detect inversion.
    for (std::size_t c = 1; c < 256; ++c) fonts.Asc16[c * 16] = static_cast<std::uint8_t>(c);
    return fonts;
}

std::unique_ptr<Project> ScreensProject(int screens) {
    auto project = std::make_unique<Project>();
    project->ScreenCount = screens;
    project->ScreenSaver = 0;
    for (int p = 1; p <= screens; ++p) {
        Screen& screen = project->screen(p);
        screen.ScreenNumber = p;
        screen.UpScreen = screen.DownScreen = 0;
    }
    return project;
}

Element& Put(Project& project, int position, int slot, ElementKind kind, int posX, int posY) {
    PlaceElement(project.screen(position), slot, kind, posX, posY);
    return project.screen(position).element(slot);
}

std::unique_ptr<Project> LinkedScreensProject(int keyMode) {
    auto project = ScreensProject(2);
    project->ScreenSaver = 1;
    project->screen(1).ScreenNumber = 5;
    project->screen(1).Description = "\xD6\xF7\xBB\xAD\xC3\xE6";  // 主画面
    project->screen(2).ScreenNumber = 6;
    // Links hold screen numbers, not list positions: 6 leads to position 2.
    project->screen(1).UpScreen = project->screen(1).DownScreen = 6;
    project->screen(2).UpScreen = project->screen(2).DownScreen = 5;
    Element& reg = Put(*project, 1, 2, KindRegister, 1, 0);
    reg.DeviceNumber = 100;
    reg.Digits = 4;
    reg.Decimals = 1;
    reg.Signed = 1;
    reg.Settable = 1;
    reg.Encrypted = 1;
    Put(*project, 1, 3, KindLamp, 0, 4).DeviceNumber = 10;
    Element& key = Put(*project, 1, 4, KindFunctionKey, 4, 4);
    key.Key = 6;
    key.DeviceNumber = 10;
    key.Mode = keyMode;
    return project;
}

CellText ReadCells(const DotPicture& lcd, int column, int row, int count) {
    CellText read;
    for (int c = 0; c < count; ++c) {
        const int x0 = CellDots * (column + c), y0 = CellDots * row;
        const bool inverted = lcd.At(x0, y0 + 15);  // every glyph's bottom row is blank
        int code = 0;
        // The leftmost dot is the highest bit, and comparing with inverted undoes the inversion:
        // an inverted 'A' shows #.####.# and still reads as 0x41.
        for (int x = 0; x < CellDots; ++x) code = code << 1 | (lcd.At(x0 + x, y0) != inverted ? 1 : 0);
        read.Text += code == 0 ? '?' : static_cast<char>(code);
        read.Inverted += inverted ? '^' : '.';
    }
    return read;
}

bool ShowsAt(const DotPicture& lcd, const DotPicture& picture, int x, int y) {
    // Unlit dots must match too, and an empty picture matches anywhere.
    for (int dy = 0; dy < picture.Height(); ++dy)
        for (int dx = 0; dx < picture.Width(); ++dx)
            if (lcd.At(x + dx, y + dy) != picture.At(dx, dy)) return false;
    return true;
}

}  // namespace hmi::test
