// The Chinese of a text: its template with the arguments put in, as hmitool
// prints it.
#include <gtest/gtest.h>

#include "text/uitext.h"

using namespace hmi;

TEST(UiText, PlaceholdersAreFilledInOnePass) {
    struct Case {
        const char* source;
        std::vector<std::string> args;
        const char* filled;
    };
    const Case cases[] = {
        {"画面 %1 元件 %2", {"3", "12"}, "画面 3 元件 12"},
        {"元件位 %1 的元件号为 %2（应为 0 或 %1）", {"5", "7"}, "元件位 5 的元件号为 7（应为 0 或 5）"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        // An argument is never read again: a file name may hold "%1".
        {"无法打开 %1：%2", {"/tmp/%2%1.hmi", "x"}, "无法打开 /tmp/%2%1.hmi：x"},
        // A %n without an argument, and a % that is no placeholder, stay.
        {"下载中  %1 %     ", {"50"}, "下载中  50 %     "},
        {"%1 and %3", {"a"}, "a and %3"},
        {"100%", {}, "100%"},
        {"%", {"a"}, "%"},
        {"%0 %1", {"a"}, "%0 a"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.source, c.args), c.filled) << c.source;
}

TEST(UiText, ChineseFillsTranslatedArgumentsWithTheirOwnChinese) {
    const UiText label{"Ctx", "值 %1 的文本", {"3"}};
    const UiText text{"Ctx", "%1有 %2 个字节", {label, "30"}};
    EXPECT_EQ(text.Chinese(), "值 3 的文本有 30 个字节");
    EXPECT_EQ(PlainText("No such file").Chinese(), "No such file");
    EXPECT_TRUE(UiText{}.Empty());
}
