#include <gtest/gtest.h>

#include <string>

#include "tools/fontbuilder/gbtable.h"

using namespace hmi::fontbuilder;

namespace {

TEST(GbTable, MapsGb2312AndCodePage936Characters) {
    std::string error;
    const std::vector<char32_t> table = BuildGbTable(error);
    ASSERT_EQ(table.size(), static_cast<std::size_t>(GbCodeCount)) << error;

    struct Case {
        int h, l;
        char32_t expected;
    };
    const Case cases[] = {
        {0xA1, 0xA1, 0x3000},  // ideographic space, the first code
        {0xA1, 0xA4, 0x30FB},  // GB2312's own middle dot, full width
        {0xA3, 0xC1, 0xFF21},  // full-width A
        {0xB0, 0xA1, 0x554A},  // 啊, first hanzi
        {0xD6, 0xD0, 0x4E2D},  // 中
        {0xF7, 0xFE, 0x9F44},  // 齄, last hanzi
        {0xA2, 0xA1, 0x2170},  // small roman one: code page 936 only
        {0xA2, 0xB0, 0},       // no character
        {0xD7, 0xFA, 0},       // past the end of row 55
        {0xAA, 0xA1, 0},       // user-defined area
        {0xF8, 0xA1, 0},
        {0xFE, 0xFE, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table[GbIndex(c.h, c.l)], c.expected) << std::hex << c.h << ' ' << c.l;
    }

    int defined = 0;
    for (char32_t cp : table) defined += cp != 0;
    EXPECT_EQ(defined, 7445 + 33);  // GB2312 plus the code page 936 additions
}

}  // namespace
