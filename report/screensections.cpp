// One section per screen, in list order: its number and description, where
// ∧ and ∨ lead, its LCD dots and a table of its elements, then the texts of
// its dynamic texts.
#include <QStringList>

#include "lcd/elementdots.h"
#include "model/projectextent.h"
#include "model/screenlinks.h"
#include "devices/devicetable.h"
#include "report/reportnames.h"
#include "report/reportsections.h"
#include "report/reporttext.h"

namespace hmi::report {

namespace {

// The separator is translated too, so a language can replace the full-width comma.
QString Joined(const QStringList& parts) { return parts.join(Report::tr("，")); }

// RegisterCount is a code here: 1 stands for a 32-bit value. A signed decimal value with
// RegisterCount 1 reads "十进制，有符号数，32位".
QString NumberFormat(const Element& e) {
    QStringList parts;
    parts << (e.HexBcd ? QStringLiteral("HEX/BCD") : Report::tr("十进制"));
    if (e.Signed) parts << Report::tr("有符号数");
    if (e.RegisterCount == 1) parts << Report::tr("32位");
    return Joined(parts);
}

// Builds the display part and the entry part as separate lists, joined by a semicolon. Five
// digits, one decimal, plain decimal and settable with limits 0 and 100 gives "5 位，1 位小数，十进制；设定，下限
// 0，上限 100".
QString RegisterFormat(const Element& e) {
    QStringList shown{Report::tr("%n 位", nullptr, e.Digits)};
    if (e.Decimals > 0) shown << Report::tr("%1 位小数").arg(e.Decimals);
    shown << NumberFormat(e);
    if (e.LeadingZeros) shown << Report::tr("先导'0'");
    // Limits and encryption concern typing, so whatever those fields hold is left out for a
    // display-only register.
    if (!e.Settable) return Joined(shown) + Report::tr("；只显示");
    QStringList entry{Report::tr("设定")};
    if (e.LimitsOn) entry << Report::tr("下限 %1，上限 %2").arg(e.Lower).arg(e.Upper);
    if (e.Encrypted) entry << Report::tr("加密");
    return Joined(shown) + Report::tr("；") + Joined(entry);
}

// Lower and Upper are the values at the empty and the full end of the bar, the same fields that
// serve a register as entry limits.
QString BarGraphFormat(const Element& e) {
    return Report::tr("宽 %1 格，高 %2 格；零额度值 %3，满额度值 %4；")
               .arg(e.Width)
               .arg(e.Height)
               .arg(e.Lower)
               .arg(e.Upper) +
           NumberFormat(e);
}

// Counts filled texts wherever they stand: texts for the values 0 and 5 alone give 2.
int FilledValueTexts(const Element& e) {
    int count = 0;
    for (const std::string& text : e.ValueTexts) count += text.empty() ? 0 : 1;
    return count;
}

// What a function key does, and whether an earlier key of the screen takes
// its key so that it does nothing.
QString FunctionKeyNote(const Project& project, const Screen& screen, const Element& e) {
    QString note = FunctionKeyAction(project, e);
    // The encryption flag is mentioned for coil keys (KeyAction 0) and ignored for other actions.
    if (e.KeyAction == 0 && e.KeyEncrypted) note += Report::tr("，加密");
    // Uses the same lookup as the simulated panel, so report and simulator agree on which of two
    // elements for one key acts.
    const Element* acting = FunctionKeyFor(screen, e.Key);
    // Elements are compared by address, so `e` must be the element held in `screen`; a copy would
    // be reported as overruled by its own original.
    if (acting && acting != &e)
        note += Report::tr("；同一键已由元件 %1 定义，此元件不起作用").arg(acting->Present);
    return note;
}

// 元件, 类型, 格, 内容, 软元件, 说明.
QStringList ElementRow(const Project& project, const Screen& screen, const Element& e) {
    QString content, note;
    QString device = ElementDeviceNames(e);
    switch (e.Kind) {
    case KindText:
        content = ModelText(e.Text);
        break;
    case KindDynamicText:
        // The row shows the text for value 0 alone; AddScreen lists all filled texts in a second
        // table.
        content = ModelText(e.ValueTexts[0]);
        note = NumberFormat(e) + Report::tr("；%1 条文本").arg(FilledValueTexts(e));
        break;
    case KindLamp:
        note = LampLogicName(e.Mode);
        break;
    case KindRegister:
        note = RegisterFormat(e);
        break;
    case KindFunctionKey:
        content = KeyName(e.Key);
        note = FunctionKeyNote(project, screen, e);
        if (e.KeyAction == 1) device.clear();  // a jump key's coil is a left-over
        break;
    case KindBarGraph:
        note = BarGraphFormat(e);
        break;
    default:
        break;
    }
    // An element of no known kind shows its kind's value; what it would
    // do with a device is unknown.
    const bool namesDevice =
        IsElementKind(e.Kind) && e.Kind != KindText && !(e.Kind == KindFunctionKey && e.KeyAction != 0);
    // An element that should name a device but yields no name has an unusable number, which is
    // printed so that it can be found in the project. Texts and function keys with an action other
    // than 0 need no device and keep an empty cell.
    if (namesDevice && device.isEmpty()) device = Report::tr("无效（%1）").arg(e.DeviceNumber);
    // Kind names are translated in the "DeviceTable" context rather than "Report"; looked up
    // through Report::tr they would miss those translations.
    const QString kind = IsElementKind(e.Kind) ? QCoreApplication::translate("DeviceTable", ElementKindName(e.Kind))
                                               : OutsideList(e.Kind);
    // The order of the cells must match the header AddScreen gives the table.
    return {QString::number(e.Present), kind, QStringLiteral("%1, %2").arg(e.PosX).arg(e.PosY), content, device, note};
}

// Appends the blocks in reading order: heading, position and keys, LCD picture, element table,
// then the dynamic texts if there are some.
void AddScreen(const ReportSource& source, int p, Blocks& blocks) {
    const Project& project = source.Model;
    const Screen& screen = project.screen(p);
    const QString description = ModelText(screen.Description);
    blocks.push_back(Heading{ScreenName(project, p) +
                                 (description.isEmpty() ? QString() : QStringLiteral("  ") + description),
                             true});
    // Both key texts go into one arg() call, which fills %3 and %4 in a single pass. They can
    // contain a screen description, and with chained calls a "%4" typed there would be taken for a
    // place marker.
    blocks.push_back(Paragraph{Report::tr("位置 %1 / %2　　∧ 键：%3　　∨ 键：%4")
                                   .arg(p)
                                   .arg(WrittenScreens(project))
                                   .arg(KeyEffect(project, p, UpKey), KeyEffect(project, p, DownKey))});
    blocks.push_back(LcdPicture{ScreenDots(screen, source.Fonts)});

    Table elements;
    // One width per column: this list, the header and the cells of ElementRow have to change
    // together.
    elements.Widths = {0.6, 0.9, 0.6, 1.9, 1.1, 2.9};
    elements.Header = QStringList{Report::tr("元件"), Report::tr("类型"), Report::tr("格"),
                                  Report::tr("内容"), Report::tr("软元件"), Report::tr("说明")};
    Table values;
    values.Widths = {0.6, 0.6, 3};
    values.Header = QStringList{Report::tr("元件"), Report::tr("数值"), Report::tr("文本")};
    // Slots count from 1 and may have gaps; empty ones are skipped and the remaining rows keep
    // slot order.
    for (int slot = 1; slot <= MaxElements; ++slot) {
        const Element* e = PresentElement(screen, slot);
        if (!e) continue;
        elements.Rows.push_back(ElementRow(project, screen, *e));
        if (e->Kind != KindDynamicText) continue;
        for (int v = 0; v < ValueTextCount; ++v) {
            const std::string& text = e->ValueTexts[static_cast<std::size_t>(v)];
            // The row carries the register value v, not a running count, so with texts at 0 and 5
            // the rows are numbered 0 and 5.
            if (!text.empty())
                values.Rows.push_back({QString::number(e->Present), QString::number(v), ModelText(text)});
        }
    }
    // Without elements there can be no dynamic texts either, so the section ends with this
    // sentence instead of an empty table.
    if (elements.Rows.empty()) {
        blocks.push_back(Paragraph{Report::tr("画面上没有元件。")});
        return;
    }
    blocks.push_back(std::move(elements));
    // Checked before the heading is added, so no heading stands without a table under it.
    if (values.Rows.empty()) return;
    blocks.push_back(Heading{Report::tr("动态文本的文本"), false, 2});
    blocks.push_back(std::move(values));
}

}  // namespace

// List positions start at 1; a project with no written screens adds nothing.
void AddScreenSections(const ReportSource& source, Blocks& blocks) {
    for (int p = 1; p <= WrittenScreens(source.Model); ++p) AddScreen(source, p, blocks);
}

}  // namespace hmi::report
