// The value-text table shared between copies.
#include <gtest/gtest.h>

#include <string>

#include "model/operations.h"

namespace hmi {
namespace {

TEST(ValueTexts, CopiesShareUntilOneIsWrittenAndEveryEntryStaysAddressable) {
    Element a;
    EXPECT_EQ(a.ValueTexts.size(), 256u);
    EXPECT_EQ(std::as_const(a.ValueTexts)[255], "");
    a.ValueTexts[0] = "zero";
    a.ValueTexts[255] = "last";

    Element b = a;
    EXPECT_TRUE(b.ValueTexts.sharesTableWith(a.ValueTexts));
    EXPECT_EQ(std::as_const(b.ValueTexts)[255], "last");  // reading keeps the table shared
    EXPECT_TRUE(b.ValueTexts.sharesTableWith(a.ValueTexts));

    b.ValueTexts[7] = "seven";  // writing makes b's table its own
    EXPECT_FALSE(b.ValueTexts.sharesTableWith(a.ValueTexts));
    EXPECT_EQ(a.ValueTexts[7], "");
    EXPECT_EQ(b.ValueTexts[0], "zero");
    EXPECT_NE(a.ValueTexts, b.ValueTexts);
    b.ValueTexts[7].clear();
    EXPECT_EQ(a.ValueTexts, b.ValueTexts);  // equal by content too

    int count = 0;
    for (const std::string& text : std::as_const(b.ValueTexts)) count += text.empty() ? 0 : 1;
    EXPECT_EQ(count, 2);
    EXPECT_THROW(std::as_const(a.ValueTexts).at(256), std::out_of_range);

    // Removing an element empties all texts without touching a copy's.
    Screen screen;
    screen.element(3) = a;
    Screen kept = screen;
    RemoveElement(screen, 3);
    EXPECT_EQ(std::as_const(screen.element(3).ValueTexts)[0], "");
    EXPECT_EQ(std::as_const(kept.element(3).ValueTexts)[255], "last");  // the copy keeps its texts
}

TEST(ValueTexts, AnEmptyTableEqualsOneOfEmptyTexts) {
    Element a, b;
    b.ValueTexts[100] = "x";
    b.ValueTexts[100].clear();
    EXPECT_EQ(a.ValueTexts, b.ValueTexts);
}

}  // namespace
}  // namespace hmi
