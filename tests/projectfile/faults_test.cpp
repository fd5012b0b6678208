// Failures are reported and harm nothing; hostile input stays inside the model.
#include <gtest/gtest.h>

#include <random>

#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// Every Present within 0..48 and the screen count within 0..40.
void ExpectModelInRange(const Project& project) {
    EXPECT_GE(project.ScreenCount, 0);
    EXPECT_LE(project.ScreenCount, MaxScreens);
    for (const Screen& s : project.Screens)
        for (const Element& e : s.Elements) {
            // An ASSERT leaves only this helper, so a model gone wrong reports its first bad
            // element instead of each one.
            ASSERT_GE(e.Present, 0);
            ASSERT_LE(e.Present, MaxElements);
        }
}

}  // namespace

TEST(ProjectFileFaults, OutOfModelNumbersAreSkipped) {
    auto project = NewProject();
    project->screen(1).element(1).DeviceNumber = 11;
    project->screen(1).element(2).Present = 2;
    project->screen(1).element(2).Kind = 3;
    const Bytes file = Concat({
        // Present: slot 1 = 49 (skipped), slot 2 = 2.
        FilledLine({0x80, 1, 49, 2}),
        // Records naming elements 0, 49 and 255 store nothing.
        FilledLine({0x84, 1, 0, 1, 1}), FilledLine({0x84, 1, 49, 1, 1}),
        FilledLine({0x92, 1, 255, 1, 1, 1, 1}),
        Concat({{0xA1, 1, 49, 'x'}, Repeat(0, 12)}), Repeat(0, 16),
        Concat({{0xA2, 1, 7, 0, 'y'}, Repeat(0, 11)}), Repeat(0, 32),
        // Sixty values in a one-byte section: slots past 48 are dropped.
        Concat({{0x81, 1}, Repeat(4, 14)}), Concat({{0x81, 1}, Repeat(4, 14)}),
        Concat({{0x81, 1}, Repeat(4, 14)}), Concat({{0x81, 1}, Repeat(4, 14)}),
        Concat({{0x81, 1}, Repeat(4, 14)}),
        // Screen section of 56 values.
        Concat({{0x85, 1}, Repeat(9, 14)}), Concat({{0x85, 1}, Repeat(9, 14)}),
        Concat({{0x85, 1}, Repeat(9, 14)}), Concat({{0x85, 1}, Repeat(9, 14)}),
    });
    Read(file, *project);
    // 49 is one past the highest Present, so slot 1 is skipped and stays 0 instead of being cut
    // down to 48.
    EXPECT_EQ(project->screen(1).element(1).Present, 0);
    EXPECT_EQ(project->screen(1).element(1).DeviceNumber, 11);
    // Replaces the 3 set above: the five 0x81 lines hold 5 x 14 = 70 fours, more than 48 elements
    // can take.
    EXPECT_EQ(project->screen(1).element(2).Kind, 4);
    EXPECT_EQ(project->screen(1).element(2).ValueTexts[7], "");
    // 4 x 14 = 56 nines for 40 screens: the last screen still gets its value, the 16 after it go
    // nowhere.
    EXPECT_EQ(project->screen(40).ScreenNumber, 9);
    ExpectModelInRange(*project);
}

// Descriptions go by the order of their records: all 45 carry the same second byte 1, yet record k
// fills screen k. Placed by that byte, screen 1 would end with the letter of record 45, 45 % 26 =
// 19, a T.
TEST(ProjectFileFaults, MoreThanFortyDescriptionsAreDropped) {
    Bytes file;
    for (int k = 1; k <= 45; ++k)
        file = Concat({file, Concat({{0xA3, 1, static_cast<std::uint8_t>('A' + k % 26)}, Repeat(0, 13)}),
                       Repeat(0, 16)});
    auto project = NewProject();
    Read(file, *project);
    EXPECT_EQ(project->screen(1).Description, "B");
    EXPECT_EQ(project->screen(40).Description, std::string(1, static_cast<char>('A' + 40 % 26)));
}

// The seed is fixed, so a failing round comes back on the next run. What Read returns is ignored;
// only the ranges count.
TEST(ProjectFileFaults, RandomAndMutatedInputStaysInsideTheModel) {
    std::mt19937 rng(12345);
    auto rich = RichProject();
    const Bytes good = WriteProjectBytes(*rich, FontSet{});
    // Line tags such as 0x80 and 0xA4, and numbers on both sides of the limits: 0x28 and 0x29 are
    // 40 and 41, 0x30 and 0x31 are 48 and 49.
    const std::uint8_t interesting[] = {0x80, 0x81, 0x84, 0x85, 0x92, 0xA1, 0xA2, 0xA3, 0xA4,
                                        0xC0, 0xEE, 0x00, 0x01, 0x28, 0x29, 0x30, 0x31, 0xFF};
    for (int round = 0; round < 60; ++round) {
        Bytes file = good;
        // 20 of the 60 rounds get a length of 0..3999, which may end inside a record. An empty
        // file leaves the loop below early, as rng() % 0 is undefined.
        if (round % 3 == 0) file.resize(rng() % 4000);
        for (int k = 0; k < 200; ++k) {
            if (file.empty()) break;
            file[rng() % file.size()] = interesting[rng() % sizeof interesting];
        }
        auto project = NewProject();
        Read(file, *project);
        ExpectModelInRange(*project);
    }
}
