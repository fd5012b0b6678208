/*
 * Compares two projects by reducing each value to what the file keeps of it and stopping at the
 * first difference. SameWrittenProject settles the project-wide parts first, then goes screen by
 * screen and slot by slot; texts and element records are compared just where an element's kind
 * calls for them. Nothing is stored between calls, so the result rests on the two arguments alone.
 */
#include "projectfile/writtenform.h"

#include "model/projectextent.h"
#include "projectfile/fieldtags.h"
#include "projectfile/glyphs.h"

namespace hmi {

namespace {

// The cast wraps negative values, so -1 gives 255 and equals 255 here, just as 256 equals 0.
std::uint32_t Low8(std::int32_t v) { return static_cast<std::uint32_t>(v) & 0xFFu; }
std::uint32_t Low16(std::int32_t v) { return static_cast<std::uint32_t>(v) & 0xFFFFu; }

// A text record's bytes and the byte after its field, which completes the
// glyph of a character cut by the field's end.
bool SameWrittenText(const std::string& a, const std::string& b) {
    return MakeTextField(a) == MakeTextField(b) && ByteAfterField(a) == ByteAfterField(b);
}

bool SameValueTexts(const ValueTexts& a, const ValueTexts& b) {
    // Two elements on one table cannot differ, which saves walking through its texts.
    if (a.sharesTableWith(b)) return true;
    for (std::size_t v = 0; v < ValueTexts::Count; ++v) {
        const std::string& ta = a[v];
        const std::string& tb = b[v];
        if (ta.empty() != tb.empty()) return false;  // empty value texts are not written
        if (!ta.empty() && !SameWrittenText(ta, tb)) return false;
    }
    return true;
}

// The element a slot names, or nullptr: records are written for it.
const Element* Named(const Screen& screen, int slot) { return PresentElement(screen, slot); }

bool SameRecords(const Element& a, const Element& b) {
    const auto numbered = [](int kind) { return kind > KindText; };
    const auto limited = [](int kind) { return kind == KindRegister || kind == KindBarGraph; };
    // Kinds are compared by the records they call for, not for equality: a register and a bar
    // graph both count as limited, so that test lets them through. Fields outside those records
    // are ignored, so a leftover Text on a register makes no difference.
    if (numbered(a.Kind) != numbered(b.Kind) || limited(a.Kind) != limited(b.Kind) ||
        (a.Kind == KindText) != (b.Kind == KindText) ||
        (a.Kind == KindDynamicText) != (b.Kind == KindDynamicText))
        return false;
    if (numbered(a.Kind) && Low16(a.DeviceNumber) != Low16(b.DeviceNumber)) return false;
    if (limited(a.Kind) && (a.Upper != b.Upper || a.Lower != b.Lower)) return false;
    if (a.Kind == KindText && !SameWrittenText(a.Text, b.Text)) return false;
    if (a.Kind == KindDynamicText && !SameValueTexts(a.ValueTexts, b.ValueTexts)) return false;
    return true;
}

// Compares the values that remain, in order, with a reading position for each project. The values
// 5, 99, 7 and 5, 7, 99 both reduce to 5, 7 and match, though positions 2 and 3 differ.
bool SameScreenSection(const Project& a, const Project& b, std::int32_t Screen::*field) {
    // Values outside 0..40 are left out and the later ones move up.
    int qa = 0, qb = 0;
    const auto next = [](const Project& project, int& q, std::int32_t Screen::*f) -> int {
        while (q < MaxScreens) {
            const std::int32_t v = project.Screens[static_cast<std::size_t>(q++)].*f;
            if (v >= 0 && v <= MaxScreens) return v;
        }
        // No kept value is negative, so -1 marks the end, and a shorter sequence differs from a
        // longer one at that step.
        return -1;
    };
    for (;;) {
        const int va = next(a, qa, field);
        const int vb = next(b, qb, field);
        if (va != vb) return false;
        if (va < 0) return true;
    }
}

}  // namespace

bool SameWrittenScreen(const Screen& a, const Screen& b) {
    for (int slot = 1; slot <= MaxElements; ++slot) {
        const Element& ea = a.element(slot);
        const Element& eb = b.element(slot);
        for (const OneByteField& f : OneByteFields)
            if (Low8(ea.*f.Field) != Low8(eb.*f.Field)) return false;
        const Element* na = Named(a, slot);
        const Element* nb = Named(b, slot);
        if ((na == nullptr) != (nb == nullptr)) return false;
        // Past the test above both pointers are set or both are null, so checking na covers nb
        // too.
        if (na && (ea.Present != eb.Present || !SameRecords(*na, *nb))) return false;
    }
    return true;
}

bool SameWrittenProjectParts(const Project& a, const Project& b) {
    const int count = WrittenScreens(a);
    // Equal counts let the loop below, and the one in SameWrittenProject, use one count for both
    // projects.
    if (count != WrittenScreens(b)) return false;
    if (count == 0) return true;  // nothing but the end lines
    if (Low8(a.ScreenCount + 1) != Low8(b.ScreenCount + 1) || Low8(a.LinkType) != Low8(b.LinkType) ||
        Low8(a.ComPort) != Low8(b.ComPort) || Low8(a.ScreenSaver) != Low8(b.ScreenSaver) ||
        a.Buzzer != b.Buzzer)
        return false;
    for (int q = 1; q <= count; ++q)
        if (MakeTextField(a.screen(q).Description) != MakeTextField(b.screen(q).Description)) return false;
    return SameScreenSection(a, b, &Screen::ScreenNumber) && SameScreenSection(a, b, &Screen::UpScreen) &&
           SameScreenSection(a, b, &Screen::DownScreen);
}

bool SameWrittenProject(const Project& a, const Project& b) {
    if (!SameWrittenProjectParts(a, b)) return false;
    for (int p = 1; p <= WrittenScreens(a); ++p)
        if (!SameWrittenScreen(a.screen(p), b.screen(p))) return false;
    return true;
}

}  // namespace hmi
