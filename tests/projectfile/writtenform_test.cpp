// The comparison the undo history tells a changed project by agrees with the
// writer: two states compare the same exactly when they give the same file.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "projectfile/projectwriter.h"
#include "projectfile/writtenform.h"
#include "testsupport.h"

namespace hmi {
namespace {

using test::RichProject;

// Fonts in which every character has a glyph of its own, so that a different
// character always gives different glyph lines.
const FontSet& DistinctFonts() {
    static const FontSet fonts = [] {
        test::FontPatch asc16, hzk16;
        for (std::size_t c = 0; c < 256; ++c) asc16.push_back({c * 16, static_cast<std::uint8_t>(c)});
        for (std::size_t i = 0; i < 94 * 94; ++i) {
            hzk16.push_back({i * 32, static_cast<std::uint8_t>(i & 0xFF)});
            hzk16.push_back({i * 32 + 1, static_cast<std::uint8_t>(i >> 8)});
        }
        return test::SyntheticFonts(asc16, hzk16);
    }();
    return fonts;
}

bool SameFile(const Project& a, const Project& b) {
    return WriteProjectBytes(a, DistinctFonts()) == WriteProjectBytes(b, DistinctFonts());
}

// Texts around the field's 24 bytes, with one- and two-byte characters and a
// two-byte character cut by the field's end.
std::string SomeText(std::mt19937& random) {
    static const std::vector<std::string> pieces = {"A", "z", "\xD6\xD0", "\xCE\xC4", " ", "9"};
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 30)(random);
    while (static_cast<int>(text.size()) < length)
        text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    return text;
}

int SomeValue(std::mt19937& random) {
    static const int values[] = {0, 1, 2, 5, 6, 7, 40, 41, 192, 255, 256, 448, 65535, 65536, -1, 9000};
    return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(random)];
}

using Mutation = std::function<void(Project&, std::mt19937&)>;

std::vector<Mutation> Mutations() {
    const auto position = [](std::mt19937& r) { return std::uniform_int_distribution<int>(1, 4)(r); };
    const auto slot = [](std::mt19937& r) {
        static const int slots[] = {1, 2, 3, 4, 5, 47, 48};
        return slots[std::uniform_int_distribution<std::size_t>(0, std::size(slots) - 1)(r)];
    };
    std::vector<Mutation> all;
    // Every numeric field of any slot, used or free.
    for (std::int32_t Element::*field :
         {&Element::Present, &Element::Kind, &Element::PosX, &Element::PosY, &Element::Mode, &Element::DeviceType,
          &Element::DeviceNumber, &Element::RegisterCount, &Element::Settable, &Element::Encrypted,
          &Element::LimitsOn, &Element::Upper, &Element::Lower, &Element::Digits, &Element::Decimals,
          &Element::LeadingZeros, &Element::Signed, &Element::HexBcd, &Element::Key, &Element::KeyAction,
          &Element::TargetScreen, &Element::KeyEncrypted, &Element::Width, &Element::Height})
        all.push_back([=](Project& p, std::mt19937& r) { p.screen(position(r)).element(slot(r)).*field = SomeValue(r); });
    all.push_back([=](Project& p, std::mt19937& r) { p.screen(position(r)).element(slot(r)).Text = SomeText(r); });
    all.push_back([=](Project& p, std::mt19937& r) {
        const int v = std::uniform_int_distribution<int>(0, 255)(r);
        p.screen(position(r)).element(slot(r)).ValueTexts[static_cast<std::size_t>(v)] = SomeText(r);
    });
    all.push_back([=](Project& p, std::mt19937& r) { p.screen(position(r)).Description = SomeText(r); });
    for (std::int32_t Screen::*field : {&Screen::ScreenNumber, &Screen::UpScreen, &Screen::DownScreen})
        all.push_back([=](Project& p, std::mt19937& r) {
            p.screen(std::uniform_int_distribution<int>(1, MaxScreens)(r)).*field = SomeValue(r);
        });
    all.push_back([](Project& p, std::mt19937& r) { p.ScreenCount = std::uniform_int_distribution<int>(0, 5)(r); });
    all.push_back([](Project& p, std::mt19937& r) { p.LinkType = SomeValue(r); });
    all.push_back([](Project& p, std::mt19937& r) { p.ComPort = SomeValue(r); });
    all.push_back([](Project& p, std::mt19937& r) { p.ScreenSaver = SomeValue(r); });
    all.push_back([](Project& p, std::mt19937& r) { p.Buzzer = r() % 2 == 0; });
    return all;
}

TEST(WrittenForm, SameExactlyWhenTheFileIsTheSame) {
    const std::vector<Mutation> mutations = Mutations();
    std::mt19937 random(20261215);
    int differing = 0, same = 0;
    for (int round = 0; round < 3000; ++round) {
        auto before = RichProject();
        before->ScreenCount = 4;
        auto after = std::make_unique<Project>(*before);
        const int changes = std::uniform_int_distribution<int>(1, 3)(random);
        for (int k = 0; k < changes; ++k)
            mutations[std::uniform_int_distribution<std::size_t>(0, mutations.size() - 1)(random)](*after, random);
        const bool sameFile = SameFile(*before, *after);
        ASSERT_EQ(SameWrittenProject(*before, *after), sameFile) << "round " << round;
        (sameFile ? same : differing) += 1;
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(same, 300);
    EXPECT_GT(differing, 1000);
}

TEST(WrittenForm, ScreensAndProjectPartsAreToldApart) {
    auto a = RichProject();
    auto b = std::make_unique<Project>(*a);
    b->screen(1).element(5).DeviceNumber = 258;  // an element: its screen's block
    EXPECT_FALSE(SameWrittenScreen(a->screen(1), b->screen(1)));
    EXPECT_TRUE(SameWrittenProjectParts(*a, *b));
    b = std::make_unique<Project>(*a);
    b->screen(2).Description = "other";  // a description: the project's parts
    EXPECT_TRUE(SameWrittenScreen(a->screen(2), b->screen(2)));
    EXPECT_FALSE(SameWrittenProjectParts(*a, *b));
    // Past what is written nothing counts: a free slot's texts, a text's
    // bytes after the 25th, a screen past ScreenCount.
    b = std::make_unique<Project>(*a);
    b->screen(1).element(30).Text = "free slot";
    b->screen(1).element(1).Text = a->screen(1).element(1).Text + std::string(30, 'x');
    auto c = std::make_unique<Project>(*b);
    c->screen(1).element(1).Text += "y";
    EXPECT_TRUE(SameWrittenProject(*b, *c));
    c->screen(10).element(1).Present = 1;
    c->screen(10).Description = "hidden";
    EXPECT_TRUE(SameWrittenProject(*b, *c));

    // But the 25th byte counts when it completes a character the field cuts:
    // its glyph goes into the file.
    const std::string cut = std::string(23, 'a') + "\xD6\xD0";
    b->screen(1).element(1).Text = cut;
    c = std::make_unique<Project>(*b);
    c->screen(1).element(1).Text = std::string(23, 'a') + "\xD6\xD1";
    EXPECT_FALSE(SameFile(*b, *c));
    EXPECT_FALSE(SameWrittenProject(*b, *c));
}

}  // namespace
}  // namespace hmi
