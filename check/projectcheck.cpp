/*
 * Collects what would go wrong with a project in its file or on the panel as ProjectProblem
 * entries, each with a kind, a place and a message. A Checker gathers them for one screen or for
 * the settings and file size, and CheckProject runs it over the written screens and has
 * MergeProblems put the parts in order. A changed screen can be checked again through CheckScreen
 * and merged anew, but its link and duplicate tests also read the other screens' numbers. Values
 * lost in the file come from ValuesLostInFile or from a file's reader and become problems through
 * LostValueProblem.
 */
#include "check/projectcheck.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>

#include "devices/elementdevices.h"
#include "lcd/dotpicture.h"
#include "lcd/elementdots.h"
#include "lcd/textcharacters.h"
#include "model/projectextent.h"
#include "projectfile/fieldtags.h"
#include "projectfile/projectwriter.h"

namespace hmi {

namespace {

std::string Str(long long v) { return std::to_string(v); }

// A message of the check, translated where the editor shows it.
UiText Msg(const char* source, std::vector<UiArg> args = {}) {
    return UiText{"ProjectCheck", source, std::move(args)};
}

std::string Hex(const TextCharacter& c) {
    // The longest result is "C0 C0", five characters and the terminating zero, so eight bytes are
    // enough.
    char buffer[8];
    if (c.TwoByte) std::snprintf(buffer, sizeof buffer, "%02X %02X", c.First, c.Second);
    else std::snprintf(buffer, sizeof buffer, "%02X", c.First);
    return buffer;
}

// The panel's names of the one-byte fields, in the order of OneByteFields.
const char* FieldName(std::uint8_t tag) {
    switch (tag) {
    case 0x80: return HMI_TRANSLATE_NOOP("ProjectCheck", "元件号");
    case 0x81: return HMI_TRANSLATE_NOOP("ProjectCheck", "类型");
    case 0x82: return HMI_TRANSLATE_NOOP("ProjectCheck", "模式");
    case 0x83: return HMI_TRANSLATE_NOOP("ProjectCheck", "软元件类型");
    case 0x88: return HMI_TRANSLATE_NOOP("ProjectCheck", "寄存器个数");
    case 0x89: return HMI_TRANSLATE_NOOP("ProjectCheck", "设定");
    case 0x90: return HMI_TRANSLATE_NOOP("ProjectCheck", "加密");
    case 0x91: return HMI_TRANSLATE_NOOP("ProjectCheck", "上下限");
    case 0x94: return HMI_TRANSLATE_NOOP("ProjectCheck", "位数");
    case 0x95: return HMI_TRANSLATE_NOOP("ProjectCheck", "小数位");
    case 0x96: return HMI_TRANSLATE_NOOP("ProjectCheck", "先导'0'");
    case 0x97: return HMI_TRANSLATE_NOOP("ProjectCheck", "有符号数");
    case 0x98: return HMI_TRANSLATE_NOOP("ProjectCheck", "十进制/HEX/BCD");
    case 0x99: return HMI_TRANSLATE_NOOP("ProjectCheck", "功能键加密");
    case 0x9A: return HMI_TRANSLATE_NOOP("ProjectCheck", "功能键动作");
    case 0x9B: return HMI_TRANSLATE_NOOP("ProjectCheck", "跳转至画面");
    case 0x9C: return HMI_TRANSLATE_NOOP("ProjectCheck", "按键");
    case 0x9D: return HMI_TRANSLATE_NOOP("ProjectCheck", "X 位置");
    case 0x9E: return HMI_TRANSLATE_NOOP("ProjectCheck", "Y 位置");
    case 0x9F: return HMI_TRANSLATE_NOOP("ProjectCheck", "高度");
    case 0xA0: return HMI_TRANSLATE_NOOP("ProjectCheck", "宽度");
    // An unknown tag gives "?" instead of a null pointer, so Msg can take the result as it is.
    default: return "?";
    }
}

// The label is a UiText of its own, so it can be put into another message as an argument and still
// be translated there.
UiText FieldLabel(std::uint8_t tag) { return Msg(FieldName(tag)); }

// The one-byte fields an element of the kind means something by; the others
// go into the file too, but their value does not matter to the panel.
bool KindUsesField(int kind, std::uint8_t tag) {
    switch (tag) {
    case 0x80: case 0x81: case 0x9D: case 0x9E: return true;
    case 0x82: return kind == KindLamp || kind == KindFunctionKey;
    case 0x83: return kind != KindText;
    case 0x88: case 0x97: return kind == KindRegister || kind == KindBarGraph;
    case 0x98: return kind == KindRegister || kind == KindBarGraph || kind == KindDynamicText;
    case 0x89: case 0x90: case 0x91: case 0x94: case 0x95: case 0x96: return kind == KindRegister;
    case 0x99: case 0x9A: case 0x9B: case 0x9C: return kind == KindFunctionKey;
    case 0x9F: case 0xA0: return kind == KindBarGraph;
    default: return false;
    }
}

// One run of the check over one part of the project. The constructor gathers the screen numbers,
// and RunScreen or RunProjectWide then fills problems_ and moves it out, so an object serves for
// one run. It keeps references to the project and the fonts, which must outlive it.
class Checker {
public:
    Checker(const Project& project, const FontSet& fonts) : project_(project), fonts_(fonts) {
        // Just the screens that are written count as link targets. Screens that share a number
        // make one entry in the set, so a link to that number still passes; the double number is
        // reported by CheckScreen.
        for (int p = 1; p <= WrittenScreens(project); ++p) numbers_.insert(project.screen(p).ScreenNumber);
    }

    std::vector<ProjectProblem> RunScreen(int p) {
        CheckScreen(p);
        return std::move(problems_);
    }

    std::vector<ProjectProblem> RunProjectWide(std::size_t fileBytes) {
        CheckSettings();
        CheckImageSize(fileBytes);
        return std::move(problems_);
    }

private:
    void Add(ProblemKind kind, int p, int e, UiText message) {
        // The Chinese text must be taken first, because the next line moves message away.
        std::string chinese = message.Chinese();
        problems_.push_back(ProjectProblem{kind, p, e, std::move(chinese), std::move(message)});
    }

    // The PC's port (ComPort) is left out: the panel does not use it, and a
    // port outside COM1..COM8 is kept as "none" on purpose.
    void CheckSettings() {
        struct Setting { const char* Label; int Value; int Last; const char* Result; };
        const Setting settings[] = {
            {HMI_TRANSLATE_NOOP("ProjectCheck", "PLC 连接方式"), project_.LinkType, 1,
             HMI_TRANSLATE_NOOP("ProjectCheck", "读回时为 RS232<->PLC")},
            {HMI_TRANSLATE_NOOP("ProjectCheck", "屏幕保护"), project_.ScreenSaver, 10,
             HMI_TRANSLATE_NOOP("ProjectCheck", "读回时不变")},
        };
        // A setting is good from 0 to its Last, both included: a ScreenSaver of 10 passes, 11 and
        // -1 are reported. Position 0 and element 0 file the problem under the project as a whole.
        for (const Setting& s : settings)
            if (s.Value < 0 || s.Value > s.Last)
                Add(ProblemKind::UnkeepableValue, 0, 0,
                    Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1未选定（%2），文件无法保存，%3"),
                        {Msg(s.Label), Str(s.Value), Msg(s.Result)}));
    }

    void CheckScreen(int p) {
        const Screen& screen = project_.screen(p);
        // Looking just at earlier positions files the problem under the later screen of a pair.
        // With number 5 at positions 2, 4 and 6, the screens at 4 and 6 each name position 2, as
        // the search stops at the first match.
        for (int q = 1; q < p; ++q) {
            if (project_.screen(q).ScreenNumber != screen.ScreenNumber) continue;
            // The screen numbered alike is told by its list position.
            Add(ProblemKind::DuplicateScreenNumber, p, 0,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "画面号 %1 与画面 %1（位置 %2）重复"),
                    {Str(screen.ScreenNumber), Str(q)}));
            break;
        }
        // A link is a screen number, not a list position, so it is looked up in numbers_. A screen
        // that links to its own number passes.
        if (!numbers_.count(screen.UpScreen))
            Add(ProblemKind::ScreenLink, p, 0,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "上翻画面 %1 不是本项目的画面号"), {Str(screen.UpScreen)}));
        if (!numbers_.count(screen.DownScreen))
            Add(ProblemKind::ScreenLink, p, 0,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "下翻画面 %1 不是本项目的画面号"), {Str(screen.DownScreen)}));
        CheckKeptText(p, 0, Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "画面描述")), screen.Description);

        // Values the file cannot keep: the screen's own where its fields
        // are checked, each slot's before its element's other problems.
        const std::vector<LostValue> lost = ValuesLostInFile(project_, p);
        // The cursor moves forward through the lost values once, so they must come in rising order
        // of Element. With entries for elements 0, 3 and 3, the call for slot 0 adds the first and
        // the call for slot 3 adds the other two.
        auto nextLost = lost.begin();
        const auto addLostUpTo = [&](int slot) {
            for (; nextLost != lost.end() && nextLost->Element <= slot; ++nextLost)
                problems_.push_back(LostValueProblem(*nextLost));
        };
        addLostUpTo(0);
        std::vector<std::pair<int, Box>> boxes;
        for (int e = 1; e <= MaxElements; ++e) {
            // This has to come before the test for a present element, because a free slot can also
            // hold a value the file loses (LostValue::FreeSlot).
            addLostUpTo(e);
            const Element* present = PresentElement(screen, e);
            if (!present) continue;
            // Problems are filed under the number in the slot's Present, which can differ from the
            // slot index e: a slot 3 whose Present is 5 is reported as element 5.
            const int k = screen.element(e).Present;
            const Element& element = *present;
            if (!IsElementKind(element.Kind)) {
                Add(ProblemKind::InvalidKind, p, k,
                    Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "类型 %1 不是元件类型（1..6），面板上没有这种元件"),
                        {Str(element.Kind)}));
                // Without a known kind there are no rules for its fields and no size to measure,
                // so the element also stays out of boxes and cannot overlap another.
                continue;
            }
            CheckElement(p, k, element);
            const Box box = BoxOf(element);
            CheckEdges(p, k, element, box);
            // boxes holds just the elements met so far, so each overlapping pair is reported once,
            // at the later slot. Two slots that carry the same element number are not compared, as
            // the message would name an element as overlapping itself.
            for (const auto& [other, otherBox] : boxes)
                if (other != k && Overlaps(box, otherBox))
                    Add(ProblemKind::Overlap, p, k, Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "与元件 %1 重叠"), {Str(other)}));
            boxes.emplace_back(k, box);
        }
    }

    void CheckElement(int p, int e, const Element& element) {
        for (const OneByteField& f : OneByteFields) {
            const std::int32_t v = element.*f.Field;
            // The low byte is what the file would hold: 300 is kept as 44 and -1 as 255. The cast
            // to unsigned comes first so that a negative value is masked by its two's complement
            // bits.
            const std::uint32_t kept = static_cast<std::uint32_t>(v) & 0xFF;
            // A kept byte of 0xC0 is one of the values lost in the file.
            if ((v < 0 || v > 255) && kept != 0xC0 && KindUsesField(element.Kind, f.Tag))
                Add(ProblemKind::UnkeepableValue, p, e,
                    Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1 %2 超出文件的一个字节（0..255），读回时为 %3"),
                        {FieldLabel(f.Tag), Str(v), Str(kept)}));
        }
        // Text elements have no device, so whatever their DeviceNumber holds is not reported. The
        // number has two bytes in the file and is therefore tested here, apart from the one-byte
        // fields above.
        if (element.Kind > KindText && (element.DeviceNumber < 0 || element.DeviceNumber > 65535))
            Add(ProblemKind::UnkeepableValue, p, e,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "软元件号 %1 超出文件的两个字节（0..65535）"),
                    {Str(element.DeviceNumber)}));
        CheckDevice(p, e, element);
        CheckHighWord(p, e, element);
        // KeyAction 1 is the jump. For another action TargetScreen is not looked at, so a
        // left-over number there gives no problem.
        if (element.Kind == KindFunctionKey && element.KeyAction == 1 && !numbers_.count(element.TargetScreen))
            Add(ProblemKind::ScreenLink, p, e,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "跳转至画面 %1 不是本项目的画面号"), {Str(element.TargetScreen)}));
        if (element.Kind == KindText) {
            const UiText label = Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "文本"));
            CheckKeptText(p, e, label, element.Text);
            CheckGlyphs(p, e, label, element.Text);
        } else if (element.Kind == KindDynamicText) {
            // A dynamic text can show each of its value texts, so each is checked under its own
            // label, with v counted from 0 as in the message.
            for (int v = 0; v < ValueTextCount; ++v) {
                const std::string& text = element.ValueTexts[static_cast<std::size_t>(v)];
                if (text.empty()) continue;
                const UiText label = Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "值 %1 的文本"), {Str(v)});
                CheckKeptText(p, e, label, text);
                CheckGlyphs(p, e, label, text);
            }
        }
    }

    // The device an element reads or writes: a bit for lamps and for the
    // coil of a function key that acts on one (a jump key's coil fields are
    // left-overs the panel never reads), a word for the others. A type or
    // number the file cannot keep is named as such by CheckElement.
    void CheckDevice(int p, int e, const Element& element) {
        const bool bit = element.Kind == KindLamp || element.Kind == KindFunctionKey;
        // Elements without a device to check leave here: texts, and function keys whose KeyAction
        // is not 0.
        if (element.Kind == KindText || (element.Kind == KindFunctionKey && element.KeyAction != 0)) return;
        const std::int32_t type = element.DeviceType;
        // Leaving here keeps a bad type to one message. A type of 300 is already reported by
        // CheckElement and 192 (0xC0) is a lost value, and both would also fail the range test
        // below.
        if (type < 0 || type > 255 || type == 0xC0) return;
        // Negative types are gone by now, so the upper end is enough: type 3 is valid for a lamp
        // (S) but not for a register, whose last type is 2 (CV). A bad type returns before the
        // number is looked at, since the number means nothing without it.
        if (type > (bit ? 5 : 2)) {
            Add(ProblemKind::InvalidDevice, p, e,
                bit ? Msg(HMI_TRANSLATE_NOOP("ProjectCheck",
                                             "软元件类型 %1 无效：位软元件的类型只有 0..5（M、X、Y、S、T、C），面板不知道读写哪个软元件"),
                          {Str(type)})
                    : Msg(HMI_TRANSLATE_NOOP("ProjectCheck",
                                             "软元件类型 %1 无效：字软元件的类型只有 0..2（D、TV、CV），面板不知道读哪个软元件"),
                          {Str(type)}));
            return;
        }
        // Each bad number gets one message: 9001 is reported here, 70000 by CheckElement as too
        // large for two bytes, and 49344 (0xC0C0) as a lost value.
        const std::int32_t number = element.DeviceNumber;
        // Numbers past two bytes, and C0 C0 (read as the record's end), are
        // values the file cannot keep.
        if (number > MaxDeviceNumber && number <= 65535 && number != 0xC0C0)
            Add(ProblemKind::InvalidDevice, p, e,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "软元件号 %1 超出 0..9000，面板没有这个软元件"), {Str(number)}));
    }

    // A 32-bit value keeps its high word in the word after its low word;
    // the last word of a kind has none, so the panel keeps 16 bits.
    void CheckHighWord(int p, int e, const Element& element) {
        // Just registers and bar graphs show numbers that can be 32 bits wide; a 16-bit one needs
        // no second word and leaves at the next test.
        if (element.Kind != KindRegister && element.Kind != KindBarGraph) return;
        if (!IsWide(element)) return;
        const std::optional<Device> low = WordOf(element);
        // No low word means the device itself does not resolve, which is for CheckDevice to
        // report. A low word with a word after it is the good case.
        if (!low || NextWord(*low)) return;
        Add(ProblemKind::MissingHighWord, p, e,
            Msg(HMI_TRANSLATE_NOOP("ProjectCheck",
                                   "32 位数值的低位在 %1，其后没有高位软元件：面板只能保存 16 位（0..65535）"),
                {DeviceName(*low)}));
    }

    void CheckKeptText(int p, int e, const UiText& label, const std::string& text) {
        // At most one problem comes from a text. A zero byte within the first TextFieldBytes ends
        // the text there and is the one reported, with its place counted from 1: index 3 gives
        // byte 4. A zero further back is cut off anyway, so such a text is reported for its
        // length. Exactly 24 bytes without a zero pass.
        const std::size_t zero = text.find('\0');
        if (zero != std::string::npos && zero < static_cast<std::size_t>(TextFieldBytes))
            Add(ProblemKind::UnkeepableValue, p, e,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1第 %2 个字节为 0，文件在此截断"),
                    {label, Str(static_cast<long long>(zero) + 1)}));
        else if (text.size() > static_cast<std::size_t>(TextFieldBytes))
            Add(ProblemKind::UnkeepableValue, p, e,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1有 %2 个字节，文件只保存前 24 个"),
                    {label, Str(static_cast<long long>(text.size()))}));
    }

    void CheckGlyphs(int p, int e, const UiText& label, const std::string& text) {
        for (const TextCharacter& c : TextCharacters(text)) {
            // The font is tested before the glyph. Otherwise a missing font file would give one
            // MissingGlyph for every character that needs it.
            if (!FontLoadedFor(fonts_, c)) {
                FontMissing(c.TwoByte ? "hzk16" : "asc16");
                continue;
            }
            if (!HasGlyph(fonts_, c))
                Add(ProblemKind::MissingGlyph, p, e,
                    Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1第 %2 个字节起的字符（%3）在字库中没有字形"),
                        {label, Str(c.ByteIndex + 1), Hex(c)}));
        }
    }

    void FontMissing(const char* name) {
        // insert gives false for a name already in the set, so a font is reported once per
        // Checker. As each screen has a Checker of its own, MergeProblems drops the repeats
        // between screens.
        if (!reportedFonts_.insert(name).second) return;
        Add(ProblemKind::FontFileMissing, 0, 0,
            Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "找不到字库文件 %1，无法检查字形"), {name}));
    }

    // The dots an element may cover, from its shown cell.
    struct Box {
        int X = 0, Y = 0, Width = 0, Height = 0;
    };

    // The right end of the text in dots, measured from its start. A character begins at the cell
    // of its ByteIndex, one cell for each byte before it, so a two-byte character moves the next
    // one by two cells. An empty text has width 0.
    static int KeptTextWidth(const std::string& text) {
        int width = 0;
        for (const TextCharacter& c : TextCharacters(text))
            width = std::max(width, CellDots * c.ByteIndex + c.WidthDots());
        return width;
    }

    static Box BoxOf(const Element& element) {
        // A position past the last cell is taken as the last cell, where the element is shown, so
        // the edge and overlap tests use the place on the LCD and not the number entered.
        Box box{CellDots * std::min(element.PosX, MaxPosX), CellDots * std::min(element.PosY, MaxPosY), 0, 0};
        const DotSize size = ElementDotSize(element);
        box.Width = size.Width;
        // The height from ElementDotSize holds for all kinds; just the width is replaced below for
        // the two text kinds.
        box.Height = size.Height;
        // Texts: what reaches the panel; a dynamic text may show any of its texts.
        if (element.Kind == KindText) box.Width = KeptTextWidth(element.Text);
        if (element.Kind == KindDynamicText) {
            // The width starts again from 0, so the box becomes as wide as the widest value text,
            // and stays empty if all of them are empty.
            box.Width = 0;
            for (const std::string& text : element.ValueTexts) box.Width = std::max(box.Width, KeptTextWidth(text));
        }
        return box;
    }

    static bool Overlaps(const Box& a, const Box& b) {
        // An empty box covers no dots. Without this test, a box of width 0 at X 5 would count as
        // overlapping one that runs from 0 to 16, because the comparisons below look just at the
        // ends.
        if (a.Width <= 0 || a.Height <= 0 || b.Width <= 0 || b.Height <= 0) return false;
        // The right and bottom ends lie one past the last dot, so neighbours may touch: a box at X
        // 0 of width 16 and one at X 16 do not overlap, since 16 < 16 is false.
        return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
    }

    void CheckEdges(int p, int e, const Element& element, const Box& box) {
        const UiText what = Msg(element.Kind == KindText || element.Kind == KindDynamicText
                                    ? HMI_TRANSLATE_NOOP("ProjectCheck", "文本")
                                : element.Kind == KindRegister ? HMI_TRANSLATE_NOOP("ProjectCheck", "寄存器显示")
                                                               : HMI_TRANSLATE_NOOP("ProjectCheck", "图形"));
        // A box that ends exactly at LcdDotColumns fills the last column and passes; one dot more
        // is reported as 1. The bottom edge is tested on its own, so an element can have both
        // problems.
        if (box.Width > 0 && box.X + box.Width > LcdDotColumns)
            Add(ProblemKind::PastLcdEdge, p, e,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1超出屏幕右边 %2 点"),
                    {what, Str(box.X + box.Width - LcdDotColumns)}));
        if (box.Height > 0 && box.Y + box.Height > LcdDotRows)
            Add(ProblemKind::PastLcdEdge, p, e,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1超出屏幕下边 %2 点"),
                    {what, Str(box.Y + box.Height - LcdDotRows)}));
    }

    void CheckImageSize(std::size_t fileBytes) {
        // With no screens written there is no image to measure. Leaving here also keeps the
        // unsigned subtraction below from a fileBytes that may be under 48, where it would wrap to
        // a huge number.
        if (WrittenScreens(project_) == 0) return;
        // fileBytes must be the size of the whole file, end lines included. A file of 300048 bytes
        // makes an image of exactly 300000 and passes; 300049 is too large. The message gives the
        // size of the whole file.
        const std::size_t imageBytes = fileBytes - 48;  // the end lines are not sent
        if (imageBytes > PanelImageBytes)
            Add(ProblemKind::ImageTooLarge, 0, 0,
                Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "项目文件将有 %1 字节，面板映像只能容纳 300000 字节（另加 48 "
                                                       "字节结束行），面板无法接收"),
                    {Str(static_cast<long long>(fileBytes))}));
    }

    const Project& project_;
    const FontSet& fonts_;
    std::set<std::int32_t> numbers_;
    // Names of the missing font files already reported by this Checker.
    std::set<std::string> reportedFonts_;
    std::vector<ProjectProblem> problems_;
};

}  // namespace

std::vector<ProjectProblem> CheckProject(const Project& project, const FontSet& fonts) {
    std::vector<std::vector<ProjectProblem>> screens;
    for (int p = 1; p <= WrittenScreens(project); ++p) screens.push_back(CheckScreen(project, p, fonts));
    // Putting the list together from the same parts that an editor checks one by one keeps the
    // full check and the partial one equal in content and order.
    return MergeProblems(CheckProjectWide(project, WrittenProjectBytes(project), fonts), screens);
}

std::vector<ProjectProblem> CheckScreen(const Project& project, int p, const FontSet& fonts) {
    return Checker(project, fonts).RunScreen(p);
}

std::vector<ProjectProblem> CheckProjectWide(const Project& project, std::size_t fileBytes, const FontSet& fonts) {
    return Checker(project, fonts).RunProjectWide(fileBytes);
}

// Puts the settings first, then the screens in the order given, and the image size last. The lists
// are copied, so a caller can keep them and merge again after checking one screen anew.
std::vector<ProjectProblem> MergeProblems(const std::vector<ProjectProblem>& projectWide,
                                          const std::vector<std::vector<ProjectProblem>>& screens) {
    std::vector<ProjectProblem> all;
    for (const ProjectProblem& problem : projectWide)
        if (problem.Kind != ProblemKind::ImageTooLarge) all.push_back(problem);
    std::set<std::string> fontsMissing;  // said once for the project, where first met
    for (const std::vector<ProjectProblem>& screen : screens)
        for (const ProjectProblem& problem : screen)
            if (problem.Kind != ProblemKind::FontFileMissing || fontsMissing.insert(problem.Message).second)
                all.push_back(problem);
    // The second pass over projectWide picks up what the first one left out, so no project-wide
    // problem is lost or doubled.
    for (const ProjectProblem& problem : projectWide)
        if (problem.Kind == ProblemKind::ImageTooLarge) all.push_back(problem);
    return all;
}

namespace {

// Any tag other than 0x85 and 0x86 is labelled as the down screen, so this must be called with
// tags of screen fields alone.
UiText ScreenFieldLabel(std::uint8_t tag) {
    return Msg(tag == 0x85   ? HMI_TRANSLATE_NOOP("ProjectCheck", "画面号")
               : tag == 0x86 ? HMI_TRANSLATE_NOOP("ProjectCheck", "上翻画面")
                             : HMI_TRANSLATE_NOOP("ProjectCheck", "下翻画面"));
}

// Likewise any tag other than 0x84 and 0x92 is labelled as the lower limit.
UiText RecordLabel(std::uint8_t tag) {
    return Msg(tag == 0x84   ? HMI_TRANSLATE_NOOP("ProjectCheck", "软元件号")
               : tag == 0x92 ? HMI_TRANSLATE_NOOP("ProjectCheck", "上限")
                             : HMI_TRANSLATE_NOOP("ProjectCheck", "下限"));
}

// The message for a value still in the model, which tells what will happen once it is saved and
// read back. Which members of LostValue count depends on the cause: Tag names a field, Index a
// value text, and Value the number entered.
UiText LostInModelMessage(const LostValue& lost) {
    const std::string value = Str(lost.Value);
    switch (lost.Cause) {
    case LossCause::FillByteInSection:
        if (lost.FreeSlot)
            return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "空元件位的%1仍为 %2，存入文件为 0xC0，读回时同段其后的值会错位"),
                       {FieldLabel(lost.Tag), value});
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1 %2，存入文件为 0xC0，读回时同段其后的值会错位"),
                   {FieldLabel(lost.Tag), value});
    case LossCause::ScreenValueLeftOut:
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1 %2 超出 0..40，文件不保存它，其后画面的该值读回时会错位"),
                   {ScreenFieldLabel(lost.Tag), value});
    case LossCause::DescriptionAsEnd:
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "画面描述以 C0 C0 C0 C0（览览）开头，读回时被当作描述的结束，"
                                                      "本描述及其后的描述都会丢失"));
    case LossCause::SlotNamesOther:
        // The slot's number decides where its values end up. Slot 3 with number 5 has them read
        // back into element 5; with number 60, past the last element, they are lost.
        if (lost.Value >= 1 && lost.Value <= MaxElements)
            return Msg(HMI_TRANSLATE_NOOP("ProjectCheck",
                                          "元件位 %1 的元件号为 %2（应为 0 或 %1），读回时其数值记到元件 %2 上"),
                       {Str(lost.Element), value});
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "元件位 %1 的元件号为 %2（应为 0 或 %1），读回时其数值丢失"),
                   {Str(lost.Element), value});
    case LossCause::ValueTextAsEnd:
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck",
                                      "值 %1 的文本以 00 C0 C0 C0 开头，读回时被当作文本段的结束，其后的值文本会错位"),
                   {Str(lost.Index)});
    case LossCause::RecordValueAsEnd:
        // The end mark is as long as the record's value: two bytes for a device number (0x84),
        // four for a limit.
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1 %2 存入文件为 %3，读回时被当作记录的结束而丢失"),
                   {RecordLabel(lost.Tag), value, lost.Tag == 0x84 ? "C0 C0" : "C0 C0 C0 C0"});
    case LossCause::FileEndsEarly:  // noted only in a file's bytes
        break;
    }
    // Reached for FileEndsEarly, which LostInFileMessage answers itself before it would call this
    // function.
    return {};
}

// The message for a value found while reading a file, where the damage has already happened. The
// causes with a wording of their own come first.
UiText LostInFileMessage(const LostValue& lost) {
    // This must stand before the general test for FileEndsEarly, which would match too. Tag 0xA4
    // marks a file that ended before its settings line; in both cases Value holds the size of the
    // file in bytes.
    if (lost.Cause == LossCause::FileEndsEarly && lost.Tag == 0xA4)
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "项目文件不完整：文件只有 %1 字节，在设置行之前就结束了。画面数按文件中"
                                                      "读到的画面计，PLC 连接方式、屏幕保护和蜂鸣器没有读到"),
                   {Str(lost.Value)});
    if (lost.Cause == LossCause::FileEndsEarly)
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "项目文件不完整：文件只有 %1 字节，在本画面的数据中或其后结束（没有"
                                                      "结束行），本画面的元件可能不全，其后画面的元件没有读到"),
                   {Str(lost.Value)});
    if (lost.Cause == LossCause::DescriptionAsEnd)
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "文件中本画面的描述以 C0 C0 C0 C0（览览）开头，读取时被当作描述的"
                                                      "结束，本画面及其后画面的描述读回有误"));
    if (lost.Cause == LossCause::FillByteInSection)
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck",
                                      "文件中的%1为 0xC0，读取时被当作该段的结束，本画面其后元件的%1读回有误"),
                   {FieldLabel(lost.Tag)});
    // The remaining causes read the same in a file as in the model, so the model's message is put
    // inside this one.
    return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "文件中的值读回有误：%1"), {LostInModelMessage(lost)});
}

}  // namespace

ProjectProblem LostValueProblem(const LostValue& lost) {
    // FoundInFile chooses the wording here and the problem's kind below, so the two agree.
    UiText text = lost.FoundInFile ? LostInFileMessage(lost) : LostInModelMessage(lost);
    std::string chinese = text.Chinese();
    return {lost.FoundInFile ? ProblemKind::LostOnReading : ProblemKind::UnkeepableValue, lost.Position, lost.Element,
            std::move(chinese), std::move(text)};
}

std::vector<ProjectProblem> WithLostOnReading(const std::vector<LostValue>& foundInFile,
                                              std::vector<ProjectProblem> problems) {
    std::vector<ProjectProblem> all;
    all.reserve(foundInFile.size() + problems.size());
    for (const LostValue& lost : foundInFile) all.push_back(LostValueProblem(lost));
    // problems is this function's own copy, so its entries can be moved out; the lost values stay
    // in front.
    all.insert(all.end(), std::make_move_iterator(problems.begin()), std::make_move_iterator(problems.end()));
    return all;
}

UiText ProblemText(const ProjectProblem& problem) {
    // A problem filled in with Message alone has an empty Text, and its Chinese message is then
    // shown untranslated.
    return problem.Text.Empty() ? PlainText(problem.Message) : problem.Text;
}

}  // namespace hmi
