// A file's name between the system's bytes and QString: every byte string
// comes back as it was, also bytes that are no UTF-8 (a GBK name).
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "projectfile/filename.h"
#include "projectfile/readfile.h"
#include "projectfile/savefile.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

TEST(FileName, BytesComeBackAsTheyWere) {
    // bytes -> the QString's code units
    const struct {
        std::string Bytes;
        std::u16string Text;
    } cases[] = {
        {"plain.hmi", u"plain.hmi"},
        {"\xE7\x94\xBB\xE9\x9D\xA2.hmi", u"画面.hmi"},               // UTF-8 stays text
        {"\xF0\x9F\x98\x80", u"\U0001F600"},                      // beyond the BMP
        {"out\xCE\xC2.hmi", u"out\xDCCE\xDCC2.hmi"},              // GBK 温: no UTF-8
        {"\xE7\x94", u"\xDCE7\xDC94"},                            // a cut-off character
        {"\xC0\xAF", u"\xDCC0\xDCAF"},                            // an overlong '/'
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},                  // a surrogate's bytes
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},        // past U+10FFFF
        {"\xFF\xFE/x", u"\xDCFF\xDCFE/x"},
    };
    for (const auto& c : cases) {
        const QString text = FileNameText(c.Bytes);
        EXPECT_EQ(text, QString::fromStdU16String(c.Text)) << c.Bytes;
        EXPECT_EQ(FileNameBytes(text), c.Bytes) << c.Bytes;
    }
    // Every byte after every byte, and after a lead byte.
    for (int a = 0; a < 256; ++a)
        for (int b = 1; b < 256; ++b) {
            const std::string bytes{static_cast<char>(a ? a : 'x'), static_cast<char>(b), '\xE4', static_cast<char>(b)};
            ASSERT_EQ(FileNameBytes(FileNameText(bytes)), bytes) << a << " " << b;
        }
    // A QString that is text gives its UTF-8.
    EXPECT_EQ(FileNameBytes(QStringLiteral("项目/画面.hmi")), "\xE9\xA1\xB9\xE7\x9B\xAE/\xE7\x94\xBB\xE9\x9D\xA2.hmi");
}

TEST(FileName, AWholePathKeepsTheBytesOfARelativeName) {
    const std::string relative = "sub/../out\xCE\xC2.hmi";
    const std::string whole = AbsoluteFileName(relative);
    EXPECT_EQ(whole, FileNameBytes(QDir::currentPath()) + "/out\xCE\xC2.hmi");
    EXPECT_EQ(AbsoluteFileName("/tmp/./a/../p.hmi"), "/tmp/p.hmi");
}

// Saved and read under its own bytes, and no other file made.
TEST(FileName, AFileWhoseNameIsNoUtf8IsSavedAndReadUnderThatName) {
    TempDir dir;
    const std::string path = dir.File("out\xCE\xC2.hmi");
    ASSERT_FALSE(SaveFileContents(path, {1, 2, 3}));
    ASSERT_FALSE(SaveFileContents(path, {4, 5}));  // replaced through a new file
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"out\xCE\xC2.hmi"});
    std::vector<std::uint8_t> bytes;
    ASSERT_FALSE(ReadRegularFile(path, bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{4, 5}));
    EXPECT_TRUE(FileExists(path));
    EXPECT_FALSE(FileExists(dir.File("out.hmi")));
}
