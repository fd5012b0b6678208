// The editor's view of the core's messages: translated through the
// installed translator, arguments wherever the translation puts them, and
// exactly the Chinese when none is installed.
#include <gtest/gtest.h>

#include "check/problemplace.h"
#include "devices/devicetable.h"
#include "download/openfailure.h"
#include "download/statustexts.h"
#include "maptranslator.h"
#include "projectfile/fileerror.h"
#include "testsupport.h"
#include "text/translated.h"

using namespace hmi;

namespace {

// The core keeps its texts as UTF-8 in std::string; this makes them comparable with the QString
// that Translated returns.
QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// A screen 1 (numbered `number`) whose up key names screen 9, which the
// project does not have.
std::unique_ptr<Project> UpLinkProject(int number = 1) {
    auto project = test::NewProject();
    project->ScreenCount = 1;
    project->screen(1).ScreenNumber = number;
    project->screen(1).UpScreen = 9;
    // The down key names the screen's own number, so it raises no problem and the up key is the
    // only one reported.
    project->screen(1).DownScreen = number;
    return project;
}

// The 1 is the list position, not the screen number: UpLinkProject(5) is still checked as position
// 1.
std::vector<ProjectProblem> UpLinkProblems(const Project& project) { return CheckScreen(project, 1, FontSet{}); }

}  // namespace

// No MapTranslator is alive in this test, so every lookup falls back to the source text.
TEST(Translated, WithoutATranslatorTheTextIsItsChinese) {
    PortOpenFailure busy;
    busy.Kind = PortOpenError::Busy;
    busy.Reason = "Device or resource busy";
    // One text from each maker of messages, with zero, one or two arguments. The plain text holds
    // a "%1" without an argument, which has to survive.
    const std::vector<UiText> texts = {
        UiText{"Ctx", "画面 %1 元件 %2", {"1", "2"}},
        PlainText("Permission denied %1"),
        DownloadRunningStatus(48),
        StatusText(LinkFailedText),
        OpenFailureText("/dev/ttyUSB0", busy),
        NoAnswerText("COM1"),
        FileText(HMI_TRANSLATE_NOOP("FileMessages", "%1（文件是直接改写的，可能已不完整）"), {"Disk full"}),
    };
    for (const UiText& text : texts) EXPECT_EQ(Translated(text), Utf8(text.Chinese())) << text.Chinese();
    // Number 1 equals the list position and gives "画面 1"; number 5 does not and gives "画面 5（位置
    // 1）", so both ways of naming a screen are compared.
    for (const int number : {1, 5}) {
        const auto project = UpLinkProject(number);
        for (const ProjectProblem& problem : UpLinkProblems(*project)) {
            EXPECT_EQ(Translated(ProblemText(problem)), Utf8(problem.Message));
            EXPECT_EQ(Translated(ProblemLineText(problem, *project)), Utf8(ProblemLine(problem, *project)));
        }
    }
}

TEST(Translated, ArgumentsGoWhereTheTranslationPutsThem) {
    const MapTranslator english({
        {{"Ctx", "画面 %1 元件 %2"}, QStringLiteral("element %2 of screen %1")},
        {{"Ctx", "值 %1 的文本"}, QStringLiteral("the text of value %1")},
        {{"Ctx", "%1有 %2 个字节"}, QStringLiteral("%2 bytes in %1")},
    });
    // The second argument is itself the text "%1" and has to come out unread. Filling %2 first and
    // then %1 over the result would give "element 3 of screen 3".
    EXPECT_EQ(Translated(UiText{"Ctx", "画面 %1 元件 %2", {"3", "%1"}}), QStringLiteral("element %1 of screen 3"));
    // A translated argument is translated in its own context, then put in.
    const UiText label{"Ctx", "值 %1 的文本", {"4"}};
    // The label becomes "the text of value 4" first and then fills %1, which this translation puts
    // last.
    EXPECT_EQ(Translated(UiText{"Ctx", "%1有 %2 个字节", {label, "30"}}), QStringLiteral("30 bytes in the text of value 4"));
    // A text the translator does not hold stays Chinese; a plain text is never looked up.
    EXPECT_EQ(Translated(UiText{"Other", "画面 %1 元件 %2", {"1", "2"}}), QStringLiteral("画面 1 元件 2"));
    // The same characters as a source text held above, but without a context there is nothing to
    // look up.
    EXPECT_EQ(Translated(PlainText("画面 %1 元件 %2")), QStringLiteral("画面 %1 元件 %2"));
    // The same result as std::string, the form the device table functions below take as their
    // translator.
    EXPECT_EQ(TranslatedUtf8(UiText{"Ctx", "画面 %1 元件 %2", {"5", "6"}}), "element 6 of screen 5");
}

TEST(Translated, CoreMessagesComeOutInTheInstalledLanguage) {
    // A problem line needs three entries: the screen's name and the message are looked up
    // separately, then joined by "%1：%2".
    const MapTranslator english({
        {{"ProjectCheck", "上翻画面 %1 不是本项目的画面号"}, QStringLiteral("Up screen %1 is not a screen of this project")},
        {{"ProjectCheck", "画面 %1"}, QStringLiteral("Screen %1")},
        {{"ProjectCheck", "%1：%2"}, QStringLiteral("%1: %2")},
        {{"ProjectCheck", "画面 %1（位置 %2）"}, QStringLiteral("Screen %1 (position %2)")},
        {{"DownloadMessages", "串口 %1 在下载中断开：%2\n请检查串口线或 USB 转换器，然后重新下载。"},
         QStringLiteral("Port %1 was lost during the download: %2\nCheck the cable, then download again.")},
        {{"DownloadStatus", "核对中  %1 %     "}, QStringLiteral("Verifying  %1 %     ")},
        {{"DeviceTable", "32位（高位 %1）"}, QStringLiteral("32-bit (high word %1)")},
        {{"DeviceTable", "%1，加密"}, QStringLiteral("%1, protected")},
    });
    const auto project = UpLinkProject();
    const std::vector<ProjectProblem> problems = UpLinkProblems(*project);
    // Stops the test here, because problems[0] is read next.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(Translated(ProblemLineText(problems[0], *project)),
              QStringLiteral("Screen 1: Up screen 9 is not a screen of this project"));
    // hmitool's line stays Chinese whatever is installed.
    EXPECT_EQ(ProblemLine(problems[0], *project), "画面 1：上翻画面 9 不是本项目的画面号");
    // A screen whose number is not its list position is named with both.
    const auto numbered5 = UpLinkProject(5);
    EXPECT_EQ(Translated(ProblemLineText(UpLinkProblems(*numbered5).at(0), *numbered5)),
              QStringLiteral("Screen 5 (position 1): Up screen 9 is not a screen of this project"));

    EXPECT_EQ(Translated(PortLostText("/dev/ttyUSB0", "Input/output error")),
              QStringLiteral("Port /dev/ttyUSB0 was lost during the download: Input/output error\n"
                             "Check the cable, then download again."));
    // Only "%1" is a placeholder: the percent sign after it and the trailing blanks are part of
    // the text and stay.
    EXPECT_EQ(Translated(VerifyRunningStatus(7)), QStringLiteral("Verifying  7 %     "));

    DeviceRow row;
    // As the low word of a 32-bit value at D100, the row's note names the next device, D101, as
    // the high word.
    row.Dev = Device{DeviceKind::D, 100};
    row.Part = WordPart::Low;
    row.Protected = true;
    // Two entries nest here: "32-bit (high word D101)" is the argument of "%1, protected".
    EXPECT_EQ(DeviceCellText(row, ColumnNote, TranslatedUtf8), "32-bit (high word D101), protected");
    // Without the function argument the cell stays Chinese, although the translator is still
    // installed.
    EXPECT_EQ(DeviceCellText(row, ColumnNote), "32位（高位 D101），加密");
    // The filter searches the texts in the language it is given, so the English word is found only
    // when TranslatedUtf8 is passed.
    EXPECT_TRUE(DeviceFilter("protected", TranslatedUtf8).Matches(row));
    EXPECT_FALSE(DeviceFilter("protected").Matches(row));
}
