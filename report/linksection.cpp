// The screens' links (where ∧, ∨ and each jump key lead from every screen,
// and which screens nothing leads to) and the device table as 地址表 shows it.
#include <QStringList>
#include <vector>

#include "devices/devicetable.h"
#include "model/projectextent.h"
#include "model/screenlinks.h"
#include "report/reportnames.h"
#include "report/reportsections.h"
#include "report/reporttext.h"
#include "text/translated.h"

namespace hmi::report {

namespace {

// The list positions that screen p leads to, as the panel goes: ∧ and ∨
// unless a function key takes them over, and every jump key that acts.
std::vector<int> LinksFrom(const Project& project, int p) {
    const Screen& screen = project.screen(p);
    std::vector<int> targets;
    for (int key = 0; key < 8; ++key) {
        const Element* functionKey = FunctionKeyFor(screen, key);
        // A function key on ∧ or ∨ hides the screen's own link even when it is no jump: with
        // KeyAction other than 1 on ∧, UpScreen adds no target at all.
        if (functionKey) {
            // TargetScreen holds a screen number, while the result lists positions, so each number
            // is looked up. The list may hold the same position twice, which does no harm to the
            // marking in AddLinkSection.
            if (functionKey->KeyAction == 1) targets.push_back(ScreenPositionOf(project, functionKey->TargetScreen));
        } else if (key == UpKey) {
            targets.push_back(ScreenPositionOf(project, screen.UpScreen));
        } else if (key == DownKey) {
            targets.push_back(ScreenPositionOf(project, screen.DownScreen));
        }
    }
    return targets;
}

// The jump keys of screen p other than ∧ and ∨, one a line.
QString OtherJumps(const Project& project, int p) {
    QStringList lines;
    for (int key = 0; key < 8; ++key) {
        // These two have columns of their own in the table, which show their effect whether or not
        // a function key takes them over.
        if (key == UpKey || key == DownKey) continue;
        const Element* functionKey = FunctionKeyFor(project.screen(p), key);
        if (functionKey && functionKey->KeyAction == 1)
            lines << KeyName(key) + Report::tr("：") + ScreenByNumber(project, functionKey->TargetScreen);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Builds the table and marks the screens that are led to in the same pass, then lists those left
// unmarked. The list has to come second, because a later screen may still lead to an earlier one.
void AddLinkSection(const Project& project, Blocks& blocks) {
    blocks.push_back(Heading{Report::tr("画面链接"), true});
    const int screens = WrittenScreens(project);
    if (screens == 0) {
        blocks.push_back(Paragraph{Report::tr("项目没有画面。")});
        return;
    }
    Table links;
    links.Widths = {0.6, 1.6, 2, 2, 2};
    links.Header = QStringList{Report::tr("位置"), Report::tr("画面"), Report::tr("∧ 键"),
                               Report::tr("∨ 键"), Report::tr("其他跳转键")};
    // One entry more than there are screens, so that positions starting at 1 serve as indexes and
    // entry 0 stays unused.
    std::vector<bool> ledTo(static_cast<std::size_t>(screens) + 1, false);
    for (int p = 1; p <= screens; ++p) {
        const Screen& screen = project.screen(p);
        const QString description = ModelText(screen.Description);
        links.Rows.push_back({QString::number(p),
                              QString::number(screen.ScreenNumber) +
                                  (description.isEmpty() ? QString() : QStringLiteral("  ") + description),
                              KeyEffect(project, p, UpKey), KeyEffect(project, p, DownKey), OtherJumps(project, p)});
        for (int target : LinksFrom(project, p))
            if (target != 0 && target != p) ledTo[static_cast<std::size_t>(target)] = true;
    }
    blocks.push_back(std::move(links));

    blocks.push_back(Heading{Report::tr("没有画面通向的画面"), false, 2});
    bool any = false;
    for (int p = 1; p <= screens; ++p) {
        if (ledTo[static_cast<std::size_t>(p)]) continue;
        any = true;
        const Screen& screen = project.screen(p);
        const QString description = ModelText(screen.Description);
        // Position 1 is listed like the others when nothing leads to it, but with a remark that it
        // shows at power-on, so it is still reached.
        blocks.push_back(Paragraph{ScreenName(project, p) +
                                   (description.isEmpty() ? QString() : QStringLiteral("  ") + description) +
                                   (p == 1 ? Report::tr("（开机时显示）") : QString())});
    }
    // Keeps the heading from standing over nothing when every screen is led to.
    if (!any) blocks.push_back(Paragraph{Report::tr("无")});
}

// Takes its rows and cell texts from the device table code instead of working them out here, so
// the report follows that table's content.
void AddDeviceSection(const Project& project, Blocks& blocks) {
    blocks.push_back(Heading{Report::tr("地址表"), true});
    const std::vector<DeviceRow> rows = DeviceRows(project);
    if (rows.empty()) {
        blocks.push_back(Paragraph{Report::tr("项目没有使用 PLC 软元件。")});
        return;
    }
    Table table;
    table.Widths = {1.1, 0.8, 0.8, 0.8, 1.1, 0.9, 2.5};
    // Header and cells run over the same column index, which keeps each cell under its own
    // heading.
    for (int column = 0; column < DeviceColumnCount; ++column)
        table.Header << Translated(DeviceColumnUiText(column));
    table.Rows.reserve(rows.size());
    for (const DeviceRow& row : rows) {
        QStringList cells;
        for (int column = 0; column < DeviceColumnCount; ++column)
            cells << Translated(DeviceCellUiText(row, column));
        table.Rows.push_back(std::move(cells));
    }
    blocks.push_back(std::move(table));
}

}  // namespace hmi::report
