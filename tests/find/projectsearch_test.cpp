// Find over a project: which texts it goes through and in what order, and
// the replacement plans with the texts they refuse.
#include <gtest/gtest.h>

#include "find/decodedtext.h"
#include "find/projectsearch.h"
#include "find/textreplace.h"
#include "findfixture.h"

using namespace hmi;
using namespace findtest;

namespace {

// Two screens (a third beyond ScreenCount) holding "泵" in a description,
// static texts, value texts and in texts find must pass over.
std::unique_ptr<Project> PumpProject() {
    auto project = Screens(2);
    project->screen(1).Description = Gbk("泵站");
    Place(*project, 1, 5, KindText).Text = Gbk("1号泵");
    Place(*project, 1, 2, KindDynamicText).ValueTexts[7] = Gbk("泵停");
    project->screen(1).element(2).ValueTexts[0] = Gbk("泵开 泵");
    Place(*project, 1, 3, KindLamp).Text = Gbk("泵");  // a lamp's text is never shown
    project->screen(1).element(9).Text = Gbk("泵");     // a free slot
    Place(*project, 2, 1, KindText).Text = Gbk("水泵");
    project->screen(2).Description = Gbk("无");
    project->screen(3).Description = Gbk("泵");          // past ScreenCount
    Place(*project, 3, 1, KindText).Text = Gbk("泵");
    return project;
}

}  // namespace

TEST(ProjectSearch, GoesThroughScreensThenDescriptionElementsAndValues) {
    auto project = PumpProject();
    const std::vector<TextMatch> expected = {
        {{1, 0, -1}, {0, 1}},  // the description comes before the elements
        {{1, 2, 0}, {0, 1}},   {{1, 2, 0}, {3, 1}}, {{1, 2, 7}, {0, 1}},
        {{1, 5, -1}, {2, 1}},  {{2, 1, -1}, {1, 1}},
    };
    EXPECT_EQ(FindInProject(*project, QStringLiteral("泵"), MatchOptions{}), expected);
    EXPECT_TRUE(FindInProject(*project, QString(), MatchOptions{}).empty());
    EXPECT_TRUE(FindInProject(*project, QStringLiteral("\U0001F600"), MatchOptions{}).empty());
}

TEST(ProjectSearch, TextAtNamesOnlyTextsFindCovers) {
    auto project = PumpProject();
    const struct {
        TextPlace Place;
        const std::string* Expected;
    } cases[] = {
        {{1, 0, -1}, &project->screen(1).Description},
        {{1, 5, -1}, &project->screen(1).element(5).Text},
        {{1, 2, 7}, &project->screen(1).element(2).ValueTexts[7]},
        {{1, 2, 9}, &project->screen(1).element(2).ValueTexts[9]},  // empty, but a value text
        {{1, 2, -1}, nullptr},                                    // a dynamic text has no static text
        {{1, 5, 0}, nullptr},                                     // a static text has no values
        {{1, 3, -1}, nullptr},                                    // a lamp
        {{1, 9, -1}, nullptr},                                    // a free slot
        {{3, 1, -1}, nullptr},                                    // past ScreenCount
        {{0, 0, -1}, nullptr},
        {{1, 2, 256}, nullptr},
        {{1, 49, -1}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PlaceName(c.Place).toStdString());
        EXPECT_EQ(TextAt(*project, c.Place), c.Expected);
    }
}

// Each text is replaced on its own: a text the file could not keep after
// the replacement stays as it is and is reported; the others change.
TEST(TextReplace, RefusesTextsTheFileCouldNotKeep) {
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Pattern;
        const char* Replacement;
        bool Description;
        std::string Expected;  // the text after
        Refusal Refused;
    } cases[] = {
        {"replaced", Gbk("1号泵"), "泵", "水泵", false, Gbk("1号水泵"), Refusal::None},
        {"every match", Gbk("泵泵"), "泵", "P", false, "PP", Refusal::None},
        {"not in the code page", Gbk("泵"), "泵", "\U0001F600", false, Gbk("泵"), Refusal::NotInCodePage},
        {"24 bytes fit", std::string(22, 'x') + "A", "A", "AB", false, std::string(22, 'x') + "AB", Refusal::None},
        {"25 bytes refused", std::string(23, 'x') + "A", "A", "AB", false, std::string(23, 'x') + "A",
         Refusal::TooLong},
        {"a long text may shrink", std::string(30, 'x') + "AB", "AB", "A", false, std::string(30, 'x') + "A",
         Refusal::None},
        {"a long text may not grow", std::string(30, 'x') + "A", "A", "AB", false, std::string(30, 'x') + "A",
         Refusal::TooLong},
        {"description starting with 览览", Gbk("X站"), "X", "览览", true, Gbk("X站"), Refusal::EndsDescriptions},
        {"览览 further in", Gbk("X站"), "站", "览览", true, Gbk("X览览"), Refusal::None},
        {"览览 in a static text", Gbk("X站"), "X", "览览", false, Gbk("览览站"), Refusal::None},
        // Bytes outside the match stay, the lone lead byte too.
        {"unreadable bytes kept", "AB\xD6", "B", "C", false, "AC\xD6", Refusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const DecodedText decoded = DecodeText(c.Bytes);
        const std::vector<TextRange> ranges =
            MatchesInDecoded(decoded, QString::fromUtf8(c.Pattern), MatchOptions{true, false});
        ASSERT_FALSE(ranges.empty());
        const ReplacedText replaced = ReplaceRanges(c.Bytes, ranges, QString::fromUtf8(c.Replacement), c.Description);
        EXPECT_EQ(replaced.Bytes, c.Expected);
        EXPECT_EQ(replaced.Refused, c.Refused);
    }
}

TEST(TextReplace, ReplaceAllPlansEachElementOnceAndReportsRefusedTexts) {
    auto project = PumpProject();
    project->screen(2).element(1).Text = Gbk("泵") + std::string(21, 'x');  // 23 bytes
    const ReplacePlan plan = PlanReplaceAll(*project, QStringLiteral("泵"), QStringLiteral("水泵"), MatchOptions{});

    // Screen 1: the description, element 2 (two value texts, one entry),
    // element 5. Screen 2's text would pass 24 bytes.
    EXPECT_EQ(plan.TextsChanged, 4);
    EXPECT_EQ(plan.MatchesReplaced, 5);
    ASSERT_EQ(plan.Screens.size(), 1u);
    EXPECT_EQ(plan.Screens[0].Position, 1);
    EXPECT_EQ(plan.Screens[0].After.Description, Gbk("水泵站"));
    EXPECT_EQ(plan.Screens[0].After.ScreenNumber, 1);
    ASSERT_EQ(plan.Elements.size(), 2u);
    EXPECT_EQ(plan.Elements[0].Number, 2);
    EXPECT_EQ(plan.Elements[0].After.ValueTexts[0], Gbk("水泵开 水泵"));
    EXPECT_EQ(plan.Elements[0].After.ValueTexts[7], Gbk("水泵停"));
    EXPECT_EQ(plan.Elements[0].After.Kind, KindDynamicText);
    EXPECT_EQ(plan.Elements[1].Number, 5);
    EXPECT_EQ(plan.Elements[1].After.Text, Gbk("1号水泵"));
    ASSERT_EQ(plan.Refused.size(), 1u);
    EXPECT_EQ(plan.Refused[0].Place, (TextPlace{2, 1, -1}));
    EXPECT_EQ(plan.Refused[0].Why, Refusal::TooLong);
    EXPECT_EQ(plan.Refused[0].Matches, 1);

    // The one match shown, and a match that is no longer there.
    const ReplacePlan one =
        PlanReplaceMatch(*project, TextMatch{{1, 2, 0}, {3, 1}}, QStringLiteral("阀"));
    ASSERT_EQ(one.Elements.size(), 1u);
    EXPECT_EQ(one.Elements[0].After.ValueTexts[0], Gbk("泵开 阀"));
    EXPECT_EQ(one.Elements[0].After.ValueTexts[7], Gbk("泵停"));
    EXPECT_EQ(one.MatchesReplaced, 1);
    const ReplacePlan gone = PlanReplaceMatch(*project, TextMatch{{1, 2, 0}, {9, 1}}, QStringLiteral("阀"));
    EXPECT_TRUE(gone.Elements.empty() && gone.Screens.empty() && gone.Refused.empty());
}
