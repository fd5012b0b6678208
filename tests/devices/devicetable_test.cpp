// The device table of a project: its rows, the filter, CSV and plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devicefixture.h"
#include "devices/devicetable.h"
#include "devices/devicetableexport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// Brings rows into the form of DeviceFixtureTable, one list of column texts per row, so a whole
// table can be compared at once.
std::vector<std::vector<std::string>> Texts(const std::vector<DeviceRow>& rows) {
    std::vector<std::vector<std::string>> texts;
    for (const DeviceRow& row : rows) {
        std::vector<std::string> line;
        for (int c = 0; c < DeviceColumnCount; ++c) line.push_back(DeviceCellText(row, c));
        texts.push_back(line);
    }
    return texts;
}

// Keeps one name per row, repeats included: M10, used by two keys, appears twice.
std::vector<std::string> Devices(const std::vector<DeviceRow>& rows) {
    std::vector<std::string> names;
    for (const DeviceRow& row : rows) names.push_back(DeviceName(row.Dev));
    return names;
}

}  // namespace

// Every kind and mode, jump keys, free slots, screens past ScreenCount,
// D2 before D10 before D100, and both words of 32-bit values.
TEST(DeviceTable, RowsOfTheFixtureSortedByDevice) {
    const auto project = DeviceFixture();
    const std::vector<DeviceRow> rows = DeviceRows(*project);
    EXPECT_EQ(Texts(rows), DeviceFixtureTable());
    // The kinds and the part of a 32-bit value travel with the rows.
    ASSERT_EQ(rows.size(), 14u);
    // Rows 10 and 11 are D100 and D101, the two halves of one value. Row 13 is CV9000, which is
    // still a low word although no high word follows it.
    EXPECT_EQ(rows[10].Kind, KindRegister);
    EXPECT_EQ(rows[10].Part, WordPart::Low);
    EXPECT_EQ(rows[11].Part, WordPart::High);
    EXPECT_EQ(rows[13].Part, WordPart::Low);
}

// All four registers name D20, so the device can't decide their order. They are placed as 3/1,
// 1/40, 2/7, 1/2 and must come out by screen position first and then by element number.
TEST(DeviceTable, UsesOfOneDeviceFollowScreenListAndElementOrder) {
    auto project = std::make_unique<Project>();
    project->ScreenCount = 3;
    const int places[][2] = {{3, 1}, {1, 40}, {2, 7}, {1, 2}};
    for (const auto& place : places) {
        PlaceElement(project->screen(place[0]), place[1], KindRegister, 0, 0);
        project->screen(place[0]).element(place[1]).DeviceNumber = 20;
    }
    std::vector<std::pair<int, int>> order;
    for (const DeviceRow& row : DeviceRows(*project)) order.emplace_back(row.Position, row.Element);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 2}, {1, 40}, {2, 7}, {3, 1}}));
    EXPECT_TRUE(DeviceRows(Project{}).empty());
}

// Words are separated by blanks and a row must contain every one of them, each in whichever column
// it likes. "加密 设定" finds one word in the note and the other in the use. "M2 显示" finds nothing,
// because the only use of M2 is 复位.
TEST(DeviceTable, FilterWordsMatchDeviceKindUseAndNoteInEitherCase) {
    const std::vector<DeviceRow> rows = DeviceRows(*DeviceFixture());
    struct Case {
        const char* Filter;
        std::vector<std::string> Devices;
    };
    const std::vector<std::string> all = Devices(rows);
    const Case cases[] = {
        {"", all},
        {"   ", all},
        {"d10", {"D10", "D100", "D101"}},
        {"D101", {"D100", "D101"}},  // D100's note names its high word
        {"m10", {"M10", "M10"}},
        {"功能键", {"M2", "M10", "M10", "X0", "S3"}},
        {"指示灯  显示", {"Y7", "T4", "C5"}},
        {"加密 设定", {"D100", "D101"}},
        {"tv", {"TV5"}},
        {"c", {"C5", "CV9000"}},
        {"瞬时on", {"X0"}},
        {"32位", {"D100", "D101", "CV9000"}},
        {"M2 显示", {}},
        {"Q", {}},
    };
    for (const Case& c : cases) {
        const DeviceFilter filter(c.Filter);
        std::vector<DeviceRow> kept;
        for (const DeviceRow& row : rows)
            if (filter.Matches(row)) kept.push_back(row);
        EXPECT_EQ(Devices(kept), c.Devices) << c.Filter;
    }
    // A tab separates words as a space does, so a filter of blanks alone has no words and counts
    // as empty.
    EXPECT_TRUE(DeviceFilter(" \t").Empty());
}

TEST(DeviceTable, CsvForSpreadsheetsHasByteOrderMarkAndCrLf) {
    const std::vector<DeviceRow> rows = DeviceRows(*DeviceFixture());
    // Takes rows 10 and 11, D100 and D101, whose notes point at each other.
    const std::vector<DeviceRow> two(rows.begin() + 10, rows.begin() + 12);
    EXPECT_EQ(DeviceTableCsv(two, CsvStyle::Spreadsheet),
              "\xEF\xBB\xBF"
              "地址,画面,位置,元件,类型,用途,说明\r\n"
              "D100,3,2,1,寄存器,设定,32位（高位 D101），加密\r\n"
              "D101,3,2,1,寄存器,设定,32位（低位 D100），加密\r\n");
    // The note of M2 is empty but its column is still written, which leaves the comma at the end
    // of the line. An empty table still gets its header.
    EXPECT_EQ(DeviceTableCsv({rows[0]}, CsvStyle::Stream), "地址,画面,位置,元件,类型,用途,说明\nM2,7,1,4,功能键,复位,\n");
    EXPECT_EQ(DeviceTableCsv({}, CsvStyle::Stream), "地址,画面,位置,元件,类型,用途,说明\n");
}

// A field with a comma, a quote or a line end is put in quotes, and quotes inside it are doubled.
// A lone carriage return counts as a line end too.
TEST(DeviceTable, CsvFieldsWithCommasQuotesOrLineEndsAreQuoted) {
    const std::pair<const char*, const char*> cases[] = {
        {"D100", "D100"},
        {"", ""},
        {"32位（高位 D101），加密", "32位（高位 D101），加密"},  // the full-width comma needs no quotes
        {"a,b", "\"a,b\""},
        {"say \"on\"", "\"say \"\"on\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(CsvField(text), field) << text;
}

TEST(DeviceTable, PlainTextLinesUpColumnsCountingChineseCharactersTwoCellsWide) {
    const std::vector<DeviceRow> rows = DeviceRows(*DeviceFixture());
    // These rows make the widths differ. The address column is only 4 cells wide here, set by D100
    // and the header, where the full table needs 6 for CV9000. 动态文本 takes 8 cells and 瞬时ON takes
    // 6. Rows with an empty note end after the use, without trailing blanks.
    const std::vector<DeviceRow> some = {rows[3], rows[9], rows[10], rows[12]};
    EXPECT_EQ(DeviceTableText(some),
              "地址  画面  位置  元件  类型      用途    说明\n"
              "X0       7     1     6  功能键    瞬时ON\n"
              "D10      3     2     9  寄存器    显示\n"
              "D100     3     2     1  寄存器    设定    32位（高位 D101），加密\n"
              "TV5      3     2     3  动态文本  显示\n");
}
