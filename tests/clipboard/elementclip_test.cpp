// Elements read from the clipboard are made fit for the editor as a file's
// are when it is opened; what cannot be pasted is named; texts are cut as
// the text fields cut typing; data larger than any project needs is refused
// before it is read.
#include <gtest/gtest.h>

#include <QMimeData>
#include <memory>

#include "clipboard/elementclip.h"
#include "model/operations.h"
#include "model/projectcompare.h"
#include "model/readcorrections.h"
#include "model/typedtext.h"

namespace {

using hmi::ClipboardElements;
using hmi::Element;

// Hands the text to ElementsFromMime as a clipboard that holds plain text only, so the tests using
// it take the text path and not the editor's own MIME type. An empty result means the paste was
// refused. The reason is copied out whether or not the paste succeeded, and it starts empty on
// each call, so one refusal can't leak into the next check.
std::optional<ClipboardElements> Paste(const QString& text, QString* why = nullptr) {
    QMimeData data;
    data.setText(text);
    QString reason;
    std::optional<ClipboardElements> clip = hmi::ElementsFromMime(data, reason);
    if (why) *why = reason;
    return clip;
}

// The argument is the inside of the Elements array: one JSON object, several joined by commas, or
// an empty string for a screen with no elements.
QString OneScreen(const QString& elements) {
    return QStringLiteral(R"({"Screens": [{"Elements": [%1]}]})").arg(elements);
}

// Corrected counts values, not elements: in the first row one element at 200, 100 comes back at
// 22, 6 and counts 2. The last row sits exactly on the position limits and must come through
// untouched with a count of 0.
TEST(ElementClip, PastedValuesAreCorrectedAsOpeningAFileCorrectsThem) {
    const struct {
        const char* name;
        const char* element;
        int corrected;
        int posX, posY, digits;
    } cases[] = {
        {"position past the LCD", R"({"Number": 1, "Present": 1, "Kind": 3, "PosX": 200, "PosY": 100})", 2, 22, 6, 0},
        {"register of 0 digits", R"({"Number": 1, "Present": 1, "Kind": 4, "Digits": 0})", 1, 0, 0, 1},
        {"register of 200 digits", R"({"Number": 1, "Present": 1, "Kind": 4, "PosX": 3, "Digits": 200})", 1, 3, 0, 10},
        {"fewer digits than decimals", R"({"Number": 1, "Present": 1, "Kind": 4, "Digits": 2, "Decimals": 4})", 1, 0, 0, 4},
        {"nothing to correct", R"({"Number": 1, "Present": 1, "Kind": 4, "PosX": 22, "PosY": 6, "Digits": 5})", 0, 22, 6, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ClipboardElements> clip = Paste(OneScreen(QString::fromUtf8(c.element)));
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->Elements.size(), 1u);
        const Element& pasted = clip->Elements.front();
        EXPECT_EQ(clip->Corrected, c.corrected);
        EXPECT_EQ(pasted.PosX, c.posX);
        EXPECT_EQ(pasted.PosY, c.posY);
        EXPECT_EQ(pasted.Digits, c.digits);
        // Notes are what the user gets to read, so they are empty exactly when nothing was
        // corrected, and otherwise give the count.
        EXPECT_EQ(clip->Notes().isEmpty(), c.corrected == 0);
        if (c.corrected) EXPECT_TRUE(clip->Notes().contains(QString::number(c.corrected)));

        // The same element read from a file comes out the same.
        auto opened = std::make_unique<hmi::Project>();
        opened->ScreenCount = 1;
        // The pasted element is already corrected, so a second pass over it must find 0 values.
        // This fails if paste ever allows a value that opening a file would change.
        opened->screen(1).element(1) = clip->Elements.front();
        EXPECT_EQ(hmi::CorrectForEditing(*opened), 0);
    }
}

// Elements 1 and 6 are pasted. Five are named as left out: 2 has no Present, 3 has Present 0, and
// 4, 5 and 9 have the kinds 0, 7 and 255. Element 7 carries only its number, so it is in neither
// list.
TEST(ElementClip, ElementsThatCannotBePastedAreNamed) {
    const QString text = QStringLiteral(R"({"Screens": [
        {"Elements": [
            {"Number": 1, "Present": 1, "Kind": 3},
            {"Number": 2, "Kind": 3, "PosX": 4},
            {"Number": 3, "Present": 0, "Kind": 1, "Text": "lost"},
            {"Number": 4, "Present": 4, "Kind": 0},
            {"Number": 5, "Present": 5, "Kind": 7},
            {"Number": 6, "Present": 6, "Kind": 6},
            {"Number": 7}
        ]},
        {"Elements": [{"Number": 9, "Present": 9, "Kind": 255}]}
    ]})");
    const std::optional<ClipboardElements> clip = Paste(text);
    ASSERT_TRUE(clip);
    // The size checks are ASSERTs because the lines after them index into the lists.
    ASSERT_EQ(clip->Elements.size(), 2u);
    EXPECT_EQ(clip->Elements[0].Kind, hmi::KindLamp);
    EXPECT_EQ(clip->Elements[1].Kind, hmi::KindBarGraph);
    ASSERT_EQ(clip->LeftOut.size(), 5);  // an element object with nothing in it holds nothing to lose
    EXPECT_TRUE(clip->LeftOut[0].startsWith(QStringLiteral("元件 2："))) << clip->LeftOut[0].toStdString();
    EXPECT_TRUE(clip->LeftOut[0].contains(QStringLiteral("Present")));
    EXPECT_TRUE(clip->LeftOut[1].startsWith(QStringLiteral("元件 3：")));
    EXPECT_TRUE(clip->LeftOut[2].contains(QStringLiteral("Kind 0")));
    EXPECT_TRUE(clip->LeftOut[3].contains(QStringLiteral("Kind 7")));
    // Elements of the first screen are named by number alone; for a later screen its position in
    // the list comes first.
    EXPECT_TRUE(clip->LeftOut[4].startsWith(QStringLiteral("第 2 个画面的元件 9：")));
    EXPECT_TRUE(clip->Notes().contains(QStringLiteral("5 个元件未粘贴")));

    // Nothing left to paste: refused, and the reasons given.
    QString why;
    // When every element is left out there is no clip to carry LeftOut, so the reasons have to
    // come back through the reason string instead.
    EXPECT_FALSE(Paste(OneScreen(QStringLiteral(R"({"Number": 3, "Present": 3, "Kind": 7})")), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("Kind 7"))) << why.toStdString();
    EXPECT_FALSE(Paste(OneScreen(QString()), &why));
    EXPECT_EQ(why, QStringLiteral("剪贴板中没有元素。"));
}

// Three texts are cut: the Text of element 1 and the value texts 0 and 7 of element 2. Value text
// 8 is short and stays whole, so it isn't counted.
TEST(ElementClip, TextsAreCutAsTheTextFieldsCutTyping) {
    const QString longText = QString(250, QLatin1Char('a'));
    const QString chinese = QString(300, QChar(0x5B57));  // 字
    const std::optional<ClipboardElements> clip = Paste(OneScreen(
        QStringLiteral(R"({"Number": 1, "Present": 1, "Kind": 1, "Text": "%1"},
                          {"Number": 2, "Present": 2, "Kind": 2, "ValueTexts": {"0": "%2", "7": "%1", "8": "short"}})")
            .arg(longText, chinese)));
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->Elements.size(), 2u);
    EXPECT_EQ(clip->TextsCut, 3);
    EXPECT_EQ(clip->Elements[0].Text, std::string(hmi::TypedTextChars, 'a'));
    const hmi::ValueTexts& texts = clip->Elements[1].ValueTexts;
    // The limit counts characters, not bytes: the Chinese text keeps as many characters as the
    // Latin one and so takes twice the bytes.
    EXPECT_EQ(texts[0].size(), 2u * hmi::TypedTextChars);  // two bytes a character
    EXPECT_EQ(texts[7].size(), std::size_t(hmi::TypedTextChars));
    EXPECT_EQ(texts[8], "short");
    EXPECT_TRUE(clip->Notes().contains(QStringLiteral("3 段文字")));
}

// The limit is checked on both ways in, plain text and the editor's own MIME type. Each gets one
// byte more than allowed, since a space is a single byte.
TEST(ElementClip, DataLargerThanAnyProjectNeedsIsRefusedUnread) {
    QString why;
    const QString huge(hmi::MaxClipboardBytes + 1, QLatin1Char(' '));
    EXPECT_FALSE(Paste(huge, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("MB"))) << why.toStdString();

    QMimeData ours;
    ours.setData(QString::fromLatin1(hmi::ElementsMimeType), QByteArray(hmi::MaxClipboardBytes + 1, ' '));
    // Without the clear, the message of the first refusal would satisfy the check for MB below.
    why.clear();
    EXPECT_FALSE(hmi::ElementsFromMime(ours, why));
    EXPECT_TRUE(why.contains(QStringLiteral("MB")));
}

// The largest copy the editor itself makes, one screen of 48 dynamic texts
// whose 256 value texts and text each hold as much as a text field takes,
// every character in its longest JSON form ("\u0001"), pastes back whole.
TEST(ElementClip, TheLargestCopyOfTheEditorPastesBack) {
    auto screen = std::make_unique<hmi::Screen>();
    const std::string longest(hmi::TypedTextChars, '\x01');
    std::vector<int> numbers;
    for (int e = 1; e <= hmi::MaxElements; ++e) {
        // The remainders keep PosX within 0 to 19 and PosY within 0 to 5, inside the LCD limits of
        // 22 and 6. A position out of range would be corrected on paste, and Notes would no longer
        // be empty.
        hmi::PlaceElement(*screen, e, hmi::KindDynamicText, e % 20, e % 6);
        Element& el = screen->element(e);
        el.Text = longest;
        for (int v = 0; v < hmi::ValueTextCount; ++v) el.ValueTexts[static_cast<std::size_t>(v)] = longest;
        // The smallest int has the longest decimal form, 11 characters. It is written as a
        // subtraction because 2147483648 doesn't fit an int literal.
        el.Upper = -2147483647 - 1;
        el.Lower = -2147483647 - 1;
        numbers.push_back(e);
    }
    const std::unique_ptr<QMimeData> data = hmi::ElementsToMime(*screen, numbers);
    const qsizetype size = data->data(QString::fromLatin1(hmi::ElementsMimeType)).size();
    // The lower bound proves that the copy really is near the worst case: 48 elements of 257 texts
    // each make 12336 texts, at six bytes a character. The upper bound keeps MaxClipboardBytes
    // above what the editor itself can produce.
    EXPECT_GT(size, 15 * 1000 * 1000);
    EXPECT_LT(size, hmi::MaxClipboardBytes);
    QString why;
    const std::optional<ClipboardElements> clip = hmi::ElementsFromMime(*data, why);
    ASSERT_TRUE(clip) << why.toStdString();
    ASSERT_EQ(clip->Elements.size(), std::size_t(hmi::MaxElements));
    EXPECT_TRUE(clip->Notes().isEmpty());
    for (int e = 1; e <= hmi::MaxElements; ++e)
        EXPECT_TRUE(hmi::SameElement(clip->Elements[std::size_t(e - 1)], screen->element(e)));
}

// Bytes such as D7 D6 form one two-byte character, so cutting the third text to 1 character keeps
// 2 bytes. The return value tells whether the text was changed.
TEST(TypedText, CutsAtACharacterBound) {
    const struct {
        std::string text;
        int chars;
        std::string cut;
        bool changed;
    } cases[] = {
        {"abc", 5, "abc", false},
        {"abcdef", 3, "abc", true},
        {"\xD7\xD6\xD7\xD6x", 1, "\xD7\xD6", true},
        {"a\xD7\xD6", 2, "a\xD7\xD6", false},
        {"a\xD7", 1, "a", true},      // a lone lead byte after the cut goes
        {"ab\xD7", 3, "ab\xD7", false},  // and one at the end stays
    };
    for (const auto& c : cases) {
        // CutToCharacters works in place, so it gets a copy of the constant case.
        std::string text = c.text;
        EXPECT_EQ(hmi::CutToCharacters(text, c.chars), c.changed);
        EXPECT_EQ(text, c.cut);
    }
}

}  // namespace
