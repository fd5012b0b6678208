/*
 * Turns a project into the bytes of its file, or into their count. WriteAll goes through the
 * written screens in order, has WriteBlock append the sections of each one, and closes with the
 * end lines. The helpers append to the one LineWriter handed down to them, so the order of the
 * calls is the order in the file. The block of screen position 1 also carries what belongs to the
 * whole project. The public functions differ in the fonts they pass and in whether the writer
 * keeps bytes or counts them.
 */
#include "projectfile/projectwriter.h"

#include "model/projectextent.h"
#include "projectfile/fieldtags.h"
#include "projectfile/glyphs.h"
#include "projectfile/linewriter.h"

namespace hmi {

namespace {

// Going through unsigned makes negative values wrap: -1 gives 0xFF, and 300 gives 0x2C.
std::uint8_t Low8(std::int32_t v) { return static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) & 0xFF); }

int PresentNumber(const Screen& screen, int slot) { return screen.element(slot).Present; }

// Both tag bounds are inclusive. WriteBlock calls this once for each tag range, so that sections
// of other shapes can stand between the one-byte ones.
void WriteOneByteSections(LineWriter& out, const Screen& screen, int p, std::uint8_t firstTag,
                          std::uint8_t lastTag) {
    for (const OneByteField& f : OneByteFields) {
        if (f.Tag < firstTag || f.Tag > lastTag) continue;
        const LineHeader header{f.Tag, p};
        out.Fill();
        // Slots without an element get their byte too, so the place of a value in the section
        // tells its slot.
        for (int e = 1; e <= MaxElements; ++e) out.Put(header, Low8(screen.element(e).*f.Field));
        out.SectionEnd(header);
    }
}

// Covers all MaxScreens positions, not just the written ones, which is why one section under
// position 1 serves the whole project.
void WriteScreenSection(LineWriter& out, const Project& project, std::uint8_t tag,
                        std::int32_t Screen::*field) {
    const LineHeader header{tag, 1};
    out.Fill();
    for (int q = 1; q <= MaxScreens; ++q) {
        const std::int32_t v = project.screen(q).*field;
        // A value outside 0..MaxScreens is left out, with no filler byte in its place.
        if (v >= 0 && v <= MaxScreens) out.Put(header, Low8(v));
    }
    out.SectionEnd(header);
}

// One line per qualifying element: header (tag, p, e), the value's low
// `bytes` bytes lowest first; a section end after the last one.
template <class Qualifies>
void WriteNumberedRecords(LineWriter& out, const Screen& screen, int p, std::uint8_t tag,
                          std::int32_t Element::*field, int bytes, Qualifies qualifies) {
    // Stays false when no element qualifies; the screen then gets neither records nor a section
    // end for this tag.
    bool any = false;
    for (int slot = 1; slot <= MaxElements; ++slot) {
        const Element* el = PresentElement(screen, slot);
        if (!el || !qualifies(el->Kind)) continue;
        const LineHeader header{tag, p, PresentNumber(screen, slot)};
        // Unsigned, so the shifts below bring in zeros. A value of 300 in 2 bytes is written as
        // 0x2C, 0x01.
        const std::uint32_t v = static_cast<std::uint32_t>(el->*field);
        out.Fill();
        for (int k = 0; k < bytes; ++k) out.Put(header, static_cast<std::uint8_t>(v >> (8 * k)));
        any = true;
    }
    if (any) out.SectionEnd(LineHeader{tag, p});
}

// Each text's glyph lines follow its own text directly, before the next element's text.
void WriteStaticTexts(LineWriter& out, const Screen& screen, int p, const FontSet* fonts) {
    bool any = false;
    for (int slot = 1; slot <= MaxElements; ++slot) {
        const Element* el = PresentElement(screen, slot);
        if (!el || el->Kind != KindText) continue;
        const LineHeader header{0xA1, p, PresentNumber(screen, slot)};
        const TextField field = MakeTextField(el->Text);
        out.Fill();
        for (std::uint8_t b : field) {
            // Column 15, the last of a 16-byte line, takes 0x30 and the text byte moves to the
            // next line. The closing 0x00 is not tested and may stand in column 15. Dynamic texts
            // have no such filler.
            if (out.Count() % LineBytes == 15) out.Write(0x30);
            out.Put(header, b);
        }
        out.Put(header, 0x00);
        if (fonts) WriteTextGlyphs(out, p, field, ByteAfterField(el->Text), *fonts);
        any = true;
    }
    if (any) out.SectionEnd(LineHeader{0xA1, p});
}

void WriteDynamicTexts(LineWriter& out, const Screen& screen, int p, const FontSet* fonts) {
    bool any = false;
    for (int slot = 1; slot <= MaxElements; ++slot) {
        const Element* el = PresentElement(screen, slot);
        if (!el || el->Kind != KindDynamicText) continue;
        for (int v = 0; v < ValueTextCount; ++v) {
            const std::string& text = el->ValueTexts[static_cast<std::size_t>(v)];
            // Only texts with content are written. The header carries v, so with texts 0 and 2 set
            // the records still say 0 and 2. A static text, by contrast, is written even when
            // empty.
            if (text.empty()) continue;
            const LineHeader header{0xA2, p, v, PresentNumber(screen, slot)};
            const TextField field = MakeTextField(text);
            out.Fill();
            for (std::uint8_t b : field) out.Put(header, b);
            out.Put(header, 0x00);
            if (fonts) WriteTextGlyphs(out, p, field, ByteAfterField(text), *fonts);
            any = true;
        }
    }
    if (any) out.SectionEnd(LineHeader{0xA2, p});
}

void WriteDescriptionsAndSettings(LineWriter& out, const Project& project) {
    const int count = WrittenScreens(project);
    for (int q = 1; q <= count; ++q) {
        const LineHeader header{0xA3, q};
        out.Fill();
        // An empty description still gets its 0x00, so the descriptions stay in step with the
        // screen positions.
        for (std::uint8_t b : MakeTextField(project.screen(q).Description)) out.Put(header, b);
        out.Put(header, 0x00);
    }
    if (count > 0) out.SectionEnd(LineHeader{0xA3, 1});

    out.Fill();
    out.Write(0xA4);
    // Stored one higher than the count: 40 screens give 41, the largest byte the reader accepts
    // here.
    out.Write(Low8(project.ScreenCount + 1));
    out.Write(Low8(project.LinkType));
    // ComPort -1 becomes 0xFF, which the reader reports as PortOutsideList.
    out.Write(Low8(project.ComPort));
    out.Write(Low8(project.ScreenSaver));
    out.Write(project.Buzzer ? 1 : 0);
}

// fonts: nullptr leaves the glyph lines out.
void WriteBlock(LineWriter& out, const Project& project, int p, const FontSet* fonts) {
    const Screen& screen = project.screen(p);
    WriteOneByteSections(out, screen, p, 0x80, 0x88);
    // Relies on the numeric order of the kinds: a new kind numbered above KindText gets a device
    // number record as well.
    WriteNumberedRecords(out, screen, p, 0x84, &Element::DeviceNumber, 2,
                         [](int kind) { return kind > KindText; });
    if (p == 1) {
        WriteScreenSection(out, project, 0x85, &Screen::ScreenNumber);
        WriteScreenSection(out, project, 0x86, &Screen::UpScreen);
        WriteScreenSection(out, project, 0x87, &Screen::DownScreen);
    }
    WriteOneByteSections(out, screen, p, 0x89, 0x91);
    const auto registerOrBar = [](int kind) { return kind == KindRegister || kind == KindBarGraph; };
    WriteNumberedRecords(out, screen, p, 0x92, &Element::Upper, 4, registerOrBar);
    WriteNumberedRecords(out, screen, p, 0x93, &Element::Lower, 4, registerOrBar);
    WriteOneByteSections(out, screen, p, 0x94, 0xA0);
    WriteStaticTexts(out, screen, p, fonts);
    WriteDynamicTexts(out, screen, p, fonts);
    if (p == 1) WriteDescriptionsAndSettings(out, project);
    // Ends the block on a whole line, so its size does not depend on what follows and the sizes
    // from WrittenBlockBytes can be added up.
    out.Fill();
}

}  // namespace

// Must visit the same texts as WriteStaticTexts and WriteDynamicTexts, with the same field and
// following byte. A text missed here would get blank glyphs if nothing else loads its font.
FontNeeds ProjectFontNeeds(const Project& project) {
    FontNeeds needs;
    for (int p = 1; p <= WrittenScreens(project); ++p) {
        const Screen& screen = project.screen(p);
        for (int slot = 1; slot <= MaxElements; ++slot) {
            const Element* el = PresentElement(screen, slot);
            if (!el) continue;
            if (el->Kind == KindText) AddFontNeeds(MakeTextField(el->Text), ByteAfterField(el->Text), needs);
            if (el->Kind == KindDynamicText)
                for (const std::string& text : el->ValueTexts)
                    AddFontNeeds(MakeTextField(text), ByteAfterField(text), needs);
        }
    }
    return needs;
}

namespace {

// The bytes into out: every screen's block, then the end lines.
void WriteAll(LineWriter& out, const Project& project, const FontSet* fonts) {
    // Without written screens there is no block, hence no settings line either.
    for (int p = 1; p <= WrittenScreens(project); ++p) WriteBlock(out, project, p, fonts);
    out.Fill();
    // Three end lines: 0xEE once at a line start, then up to the next one.
    for (int line = 0; line < 3; ++line) {
        // Written before the test, because at a line start the loop alone would write nothing.
        // Each pass gives 1 + 15 bytes, 48 in all.
        out.Write(EndByte);
        while (!out.AtLineStart()) out.Write(EndByte);
    }
}

std::vector<std::uint8_t> WriteBytes(const Project& project, const FontSet* fonts) {
    LineWriter out;
    WriteAll(out, project, fonts);
    return out.Take();
}

}  // namespace

std::vector<std::uint8_t> WriteProjectBytes(const Project& project, const FontSet& fonts) {
    return WriteBytes(project, &fonts);
}

std::vector<std::uint8_t> WriteProjectBytesWithoutGlyphs(const Project& project) {
    return WriteBytes(project, nullptr);
}

// Passes an empty font set rather than nullptr, which would drop the glyph lines from the count.
std::size_t WrittenProjectBytes(const Project& project) {
    // No font loaded: every glyph line is written blank, in the same size.
    static const FontSet noFonts;
    LineWriter out(true);
    WriteAll(out, project, &noFonts);
    return out.Count();
}

// For p = 1 the size includes the descriptions of all written screens, so adding a screen can
// change it.
std::size_t WrittenBlockBytes(const Project& project, int p, const FontSet& fonts) {
    LineWriter out(true);
    WriteBlock(out, project, p, &fonts);
    return out.Count();
}

}  // namespace hmi
