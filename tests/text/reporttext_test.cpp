// The report in the installed language: its own texts translated, the
// core's texts in it translated, the project's texts as they are.
#include <gtest/gtest.h>

#include <variant>

#include "maptranslator.h"
#include "report/reportcontent.h"
#include "testsupport.h"

using namespace hmi;

namespace {

// Every text of the blocks, one string per block.
QStringList BlockTexts(const report::Blocks& blocks) {
    QStringList texts;
    for (const report::Block& block : blocks) {
        if (const auto* t = std::get_if<report::Title>(&block)) texts << t->Text;
        if (const auto* h = std::get_if<report::Heading>(&block)) texts << h->Text;
        if (const auto* p = std::get_if<report::Paragraph>(&block)) texts << p->Text;
        if (const auto* table = std::get_if<report::Table>(&block)) {
            QStringList cells = table->Header;
            for (const QStringList& row : table->Rows) cells += row;
            texts << cells.join(QLatin1Char('|'));
        }
    }
    return texts;
}

report::Blocks OneScreenReport(const Project& project, const FontSet& fonts) {
    return report::BuildReport(report::ReportSource{project, fonts, QString(), QDateTime(), false});
}

}  // namespace

TEST(ReportText, FollowsTheInstalledTranslation) {
    auto project = test::NewProject();
    project->ScreenCount = 1;
    project->screen(1).ScreenNumber = 1;
    project->screen(1).UpScreen = 9;  // a check problem for the title page
    project->screen(1).DownScreen = 1;
    project->screen(1).Description = "Main";
    const FontSet fonts;

    const QStringList chinese = BlockTexts(OneScreenReport(*project, fonts));
    EXPECT_TRUE(chinese.contains(QStringLiteral("画面项目文档")));
    EXPECT_TRUE(chinese.contains(QStringLiteral("画面 1：上翻画面 9 不是本项目的画面号")));

    const MapTranslator english({
        {{"Report", "画面项目文档"}, QStringLiteral("Screen Project Document")},
        {{"Report", "画面 %1"}, QStringLiteral("Screen %1")},
        {{"Report", "检查项目"}, QStringLiteral("Check Project")},
        {{"ProjectCheck", "画面 %1"}, QStringLiteral("Screen %1")},
        {{"ProjectCheck", "%1：%2"}, QStringLiteral("%1: %2")},
        {{"ProjectCheck", "上翻画面 %1 不是本项目的画面号"}, QStringLiteral("Up screen %1 is not a screen of this project")},
    });
    const QStringList texts = BlockTexts(OneScreenReport(*project, fonts));
    EXPECT_TRUE(texts.contains(QStringLiteral("Screen Project Document")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Check Project")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Screen 1: Up screen 9 is not a screen of this project")));
    // The screen's heading: the program's word translated, its description as it is.
    EXPECT_TRUE(texts.contains(QStringLiteral("Screen 1  Main")));
    EXPECT_FALSE(texts.contains(QStringLiteral("画面项目文档")));
}
