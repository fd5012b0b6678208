/*
 * Tables of cases check which characters a register takes up on the display for given digits,
 * decimals and sign, and how a digit count out of range is put right. The characters and the
 * separately computed cell count are compared with the same expected string, so the two functions
 * have to agree. The normaliser changes the element in place and returns whether Digits ended up
 * different.
 */
#include <gtest/gtest.h>

#include "model/registerreadout.h"

using namespace hmi;

TEST(RegisterReadout, CellsAndWidths) {
    // Digits count neither sign nor point: 5 digits with 2 decimals and a sign take 5 + 1 + 1 = 7
    // cells. When the decimals use up all digits, a leading 0 is added, so 2 and 2 give four
    // cells.
    struct Case { int digits, decimals; bool isSigned; std::string cells; };
    const Case cases[] = {
        {5, 0, false, "12345"},
        {5, 2, false, "123.45"},
        {5, 2, true, "-123.45"},
        {2, 2, false, "0.12"},
        {2, 2, true, "-0.12"},
        {10, 0, false, "1234567890"},
        {3, 3, false, "0.123"},
        {1, 1, false, "0.1"},
        {10, 9, false, "1.234567890"},
        {1, 0, true, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        const std::vector<char> cells = RegisterReadoutCells(c.digits, c.decimals, c.isSigned);
        EXPECT_EQ(std::string(cells.begin(), cells.end()), c.cells);
        EXPECT_EQ(RegisterReadoutCellCount(c.digits, c.decimals, c.isSigned),
                  static_cast<int>(c.cells.size()));
    }
}

TEST(RegisterReadout, NormalisationOrder) {
    struct Case { int digits, decimals, expected; bool changed; };
    // The limit of 1 to 10 comes first, then the rise to the decimals: 12 with 3 gives 10, but 12
    // with 12 ends at 12 and reports no change.
    const Case cases[] = {
        {0, 0, 1, true},   {12, 0, 10, true}, {3, 5, 5, true},  {12, 3, 10, true},
        {2, 4, 4, true},   {12, 12, 12, false}, {5, 2, 5, false}, {-3, 0, 1, true},
    };
    for (const Case& c : cases) {
        Element el;
        el.Digits = c.digits;
        el.Decimals = c.decimals;
        EXPECT_EQ(NormaliseDigits(el), c.changed) << c.digits << "/" << c.decimals;
        EXPECT_EQ(el.Digits, c.expected) << c.digits << "/" << c.decimals;
    }
}
