// hmitool: JSON conversion of the model, and the tool's command line.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>

#include "asuser.h"
#include "projectjson/jsontext.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectwriter.h"
#include "projectjson/projectjson.h"
#include "runprogram.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// Goes through text rather than handing the object over, so the JSON is also written and parsed as
// it would be in a file.
QByteArray ToJsonText(const Project& project) {
    return QJsonDocument(ProjectToJson(project)).toJson(QJsonDocument::Compact);
}

// The program runs with `dir` as its working folder, so relative names in `args` refer to files
// there.
RunResult RunTool(const TempDir& dir, const std::vector<std::string>& args) {
    return RunProgram(HMITOOL_PATH, dir, args);
}

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before the tool is started. Binary mode keeps the bytes unchanged.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// TextFromJson returns an error or nothing, so EXPECT_FALSE means success. Bytes that are no
// complete code page 936 text become an object with a "hex" key, which lets any byte string make
// the trip both ways.
TEST(HmitoolJson, TextsAreCodePage936StringsOrHex) {
    // bytes -> JSON form
    struct Case { std::string bytes; QJsonValue json; };
    QJsonObject hex;
    hex.insert("hex", "41D6");
    const Case cases[] = {
        {"A\xD6\xD0", QJsonValue(QString::fromUtf8("A中"))},
        {"", QJsonValue(QString())},
        {"A\xD6", QJsonValue(hex)},  // a lead byte without its second byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToJson(c.bytes), c.json) << c.bytes;
        std::string back;
        EXPECT_FALSE(TextFromJson(c.json, back));
        EXPECT_EQ(back, c.bytes);
    }
    std::string ignored;
    // These must fail rather than lose data: a character code page 936 lacks, a value that is
    // neither string nor object, and hex with half a byte.
    EXPECT_TRUE(TextFromJson(QJsonValue(QString::fromUtf8("\xF0\x9F\x98\x80")), ignored));  // emoji
    EXPECT_TRUE(TextFromJson(QJsonValue(12), ignored));
    QJsonObject oddHex;
    oddHex.insert("hex", "ABC");
    EXPECT_TRUE(TextFromJson(oddHex, ignored));
}

TEST(HmitoolJson, RichProjectSurvivesJson) {
    TempDir fonts;
    WriteSyntheticFonts(fonts.Path());
    auto rich = RichProject();
    rich->screen(2).Description = "\xFF\xFE raw";  // not code page 936: travels as hex
    auto back = NewProject();
    ASSERT_FALSE(ProjectFromJson(ToJsonText(*rich), *back));
    // Both projects are written as files and compared byte by byte, which covers what the file
    // stores without listing the fields.
    Bytes a, b;
    ASSERT_FALSE(WriteProjectBytes(*rich, {fonts.Path()}, a));
    ASSERT_FALSE(WriteProjectBytes(*back, {fonts.Path()}, b));
    EXPECT_EQ(a, b);
    // Checked directly as well: the text that travelled as hex, and one value text that must come
    // back under the same index.
    EXPECT_EQ(back->screen(2).Description, "\xFF\xFE raw");
    EXPECT_EQ(back->screen(1).element(2).ValueTexts[7], "seven");
}

// A message gives the path down to the key, with array positions counted from 0, while the Number
// inside an element counts from 1. Each case holds one mistake, so the fragment can come from no
// other.
TEST(HmitoolJson, InputErrorsNameThePlace) {
    // JSON -> fragment of the message
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "must be an object"},
        {"{\"Screens\": [{\"Elements\": [{\"PosX\": 1}]}]}", "Screens[0].Elements[0]: missing key \"Number\""},
        {"{\"Screens\": [{\"Elements\": [{\"Number\": 49}]}]}", "Number: 49 is out of range 1..48"},
        {"{\"Screens\": [{\"Elements\": [{\"Number\": 2}, {\"Number\": 2}]}]}", "appears twice"},
        {"{\"Screens\": [{\"Elements\": [{\"Number\": 1, \"DeviceNumber\": 65536}]}]}", "DeviceNumber: 65536 is out of range"},
        {"{\"Screens\": [{\"Elements\": [{\"Number\": 1, \"ValueTexts\": {\"256\": \"x\"}}]}]}", "unknown key \"256\""},
        {"{\"Screens\": [{\"UpScreen\": 41}]}", "Screens[0].UpScreen: 41 is out of range 0..40"},
        {"{\"Buzzer\": 1}", "Buzzer: must be true or false"},
        {"{\"LinkType\": \"1\"}", "LinkType: must be an integer"},
    };
    for (const auto& [json, fragment] : cases) {
        auto project = NewProject();
        auto err = ProjectFromJson(QByteArray(json), *project);
        ASSERT_TRUE(err) << json;
        EXPECT_NE(err->find(fragment), std::string::npos) << *err;
    }
    // Builds 41 empty screens, with a comma before each but the first. A project has 40, so the
    // last one must be an error and not be dropped.
    std::string fortyOne = "{\"Screens\": [";
    for (int k = 0; k < 41; ++k) fortyOne += k ? ",{}" : "{}";
    auto project = NewProject();
    EXPECT_TRUE(ProjectFromJson(QByteArray::fromStdString(fortyOne + "]}"), *project));
}

TEST(HmitoolCommand, BuildThenDumpThenBuildAgain) {
    TempDir dir;
    // Both characters of the text get dots of their own, so the comparison of the files covers
    // their glyph lines too.
    WriteSyntheticFonts(dir.Path(), {{0x41 * 16, 0xFF}}, {{160928, 0x81}});
    WriteText(dir.File("p.json"),
              "{\"ScreenCount\": 1, \"Buzzer\": true, \"Screens\": [{\"ScreenNumber\": 1, "
              "\"Description\": \"\xE4\xB8\xBB\", \"Elements\": [{\"Number\": 1, \"Present\": 1, "
              "\"Kind\": 1, \"Text\": \"A\xE4\xB8\xAD\"}, {\"Number\": 3, \"Present\": 3, \"Kind\": 4, "
              "\"DeviceType\": -1, \"Upper\": -5}]}]}");
    RunResult r = RunTool(dir, {"build", "p.json", "-o", "p.hmi", "--fonts", dir.Path()});
    ASSERT_EQ(r.status, 0) << r.err;

    // The same project made without JSON. Its texts are given in code page 936 while the JSON
    // above has UTF-8, so equal bytes prove the conversion: E4 B8 BB must become D6 F7.
    auto expected = NewProject();
    expected->ScreenCount = 1;
    expected->Buzzer = true;
    expected->screen(1).ScreenNumber = 1;
    expected->screen(1).Description = "\xD6\xF7";  // 主
    Place(*expected, 1, 1, KindText).Text = "A\xD6\xD0";
    Element& reg = Place(*expected, 1, 3, KindRegister);
    reg.DeviceType = -1;
    reg.Upper = -5;
    Bytes bytes;
    ASSERT_FALSE(WriteProjectBytes(*expected, {dir.Path()}, bytes));
    EXPECT_EQ(ReadFileBytes(dir.File("p.hmi")), bytes);

    r = RunTool(dir, {"dump", "p.hmi"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject dumped = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    // ImageLength leaves out the first 48 bytes of the file.
    EXPECT_EQ(dumped.value("ImageLength").toInt(), static_cast<int>(bytes.size()) - 48);
    // ScreenCount is 1, yet dump lists all 40 screens. Elements are listed only where there is
    // something to show, so the one numbered 3 is second in its array.
    EXPECT_EQ(dumped.value("Screens").toArray().size(), 40);
    const QJsonObject element = dumped.value("Screens").toArray().at(0).toObject()
                                    .value("Elements").toArray().at(1).toObject();
    EXPECT_EQ(element.value("Number").toInt(), 3);
    // The -1 comes back as 255 because the file does not keep the sign of DeviceType. Upper does
    // keep its sign.
    EXPECT_EQ(element.value("DeviceType").toInt(), 255);
    EXPECT_EQ(element.value("Upper").toInt(), -5);

    // The dump is used as input unchanged. 255 has to be written just as -1 was, or the second
    // file would differ from the first.
    WriteText(dir.File("d.json"), r.out);
    r = RunTool(dir, {"build", "d.json", "-o", "again.hmi", "--fonts", dir.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFileBytes(dir.File("again.hmi")), bytes);
}

TEST(HmitoolCommand, FontsFromTheWorkingDirectory) {
    TempDir dir;
    WriteSyntheticFonts(dir.Path());
    WriteText(dir.File("p.json"), "{\"ScreenCount\": 1, \"Screens\": [{\"Elements\": "
                                  "[{\"Number\": 1, \"Present\": 1, \"Kind\": 1, \"Text\": \"x\"}]}]}");
    // No --fonts here: the fonts lie in the working folder and must be found there. The 0xB0 line
    // searched for below is the header of the glyph of x, which shows that glyphs were written.
    const RunResult r = RunTool(dir, {"build", "p.json", "-o", "p.hmi"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_GE(FindLine(ReadFileBytes(dir.File("p.hmi")), {0xB0, 1, 'x', 0xB0}), 0);
}

TEST(HmitoolCommand, FailuresExitNonZeroWithOneLine) {
    TempDir dir;
    WriteSyntheticFonts(dir.Path());
    // The text makes the build need glyphs, so a folder without fonts is an error for this
    // project.
    const std::string textProject = "{\"ScreenCount\": 1, \"Screens\": [{\"Elements\": "
                                    "[{\"Number\": 1, \"Present\": 1, \"Kind\": 1, \"Text\": \"x\"}]}]}";
    // input JSON, arguments after "build" -> fragment of stderr
    struct Case { std::string json; std::vector<std::string> args; std::string fragment; };
    const std::string fonts = dir.Path();
    const Case cases[] = {
        {"{\"ScreenCount\": ", {"in.json", "-o", "out.hmi", "--fonts", fonts}, "bad JSON"},
        {"{\"ComPort\": 8}", {"in.json", "-o", "out.hmi", "--fonts", fonts}, "ComPort: 8 is out of range"},
        {"{\"Colour\": 1}", {"in.json", "-o", "out.hmi", "--fonts", fonts}, "unknown key \"Colour\""},
        {textProject, {"in.json", "-o", "out.hmi", "--fonts", dir.File("nofonts")}, "nofonts/asc16: No such file"},
        {textProject, {"in.json", "-o", dir.File("nofolder/out.hmi"), "--fonts", fonts}, "nofolder/out.hmi: No such file"},
        {"{}", {"missing.json", "-o", "out.hmi"}, "missing.json"},
    };
    for (const Case& c : cases) {
        // in.json is written anew for each case, also for the one that names another input, so a
        // leftover from the case before cannot decide the result.
        WriteText(dir.File("in.json"), c.json);
        std::vector<std::string> args{"build"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = RunTool(dir, args);
        EXPECT_NE(r.status, 0) << c.json;
        EXPECT_NE(r.err.find(c.fragment), std::string::npos) << r.err;
        // One newline means one line: the error is neither repeated nor followed by a usage text.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // Holds across the whole loop, because no case may create out.hmi; a file left by one
        // would fail the ones after it.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.hmi"))) << c.json;
    }
    const RunResult missing = RunTool(dir, {"dump", "nothing.hmi"});
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.err.find("nothing.hmi: No such file"), std::string::npos);
    EXPECT_NE(RunTool(dir, {"frobnicate"}).status, 0);
    // build without -o has no place to write to.
    EXPECT_NE(RunTool(dir, {"build", "in.json"}).status, 0);
}

TEST(HmitoolCommand, WhatIsNoProjectFileIsRefused) {
    TempDir dir;
    WriteText(dir.File("p.json"), "{\"ScreenCount\": 1}");
    // Opening a pipe for reading waits until someone writes to it, and nobody does here. The tool
    // has to refuse it by its type; otherwise this test would hang.
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0644), 0);
    WriteText(dir.File("huge"), "");
    // 100 MiB in size but with hardly any disk space used, to reach the size limit without writing
    // the data. /dev/zero is the opposite case: it reports no size and never ends.
    std::filesystem::resize_file(dir.File("huge"), std::uintmax_t{100} * 1024 * 1024);  // sparse
    // command and arguments -> the path stderr names
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"dump", "/dev/zero"}, "/dev/zero"},
        {{"dump", dir.File("pipe")}, dir.File("pipe")},
        {{"dump", dir.Path()}, dir.Path()},
        {{"dump", dir.File("huge")}, dir.File("huge")},
        {{"build", "/dev/zero", "-o", "out.hmi"}, "/dev/zero"},
        {{"build", dir.File("pipe"), "-o", "out.hmi"}, dir.File("pipe")},
        {{"build", dir.File("huge"), "-o", "out.hmi"}, dir.File("huge")},
        {{"build", "p.json", "-o", dir.File("pipe")}, dir.File("pipe")},
        {{"build", "p.json", "-o", dir.Path()}, dir.Path()},
    };
    for (const auto& [args, named] : cases) {
        const RunResult r = RunTool(dir, args);
        EXPECT_NE(r.status, 0) << args[1];
        // rfind from position 0 can match only at the start, so the message must begin with the
        // program and the path.
        EXPECT_EQ(r.err.rfind("hmitool: " + named + ": ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.hmi")));
    }
    // build was told to write to the pipe. Saving by renaming a new file over it would have left a
    // regular file in its place.
    EXPECT_EQ(std::filesystem::status(dir.File("pipe")).type(), std::filesystem::file_type::fifo);
}

TEST(HmitoolCommand, ChinesePathsBuildAndDump) {
    TempDir dir;
    const std::string folder = dir.File("项目");
    std::filesystem::create_directory(std::filesystem::u8path(folder));
    // The project has no text, so the test folder needs no font files. File names are UTF-8 as
    // given, and the description goes to code page 936 in the file and back to UTF-8 in the dump.
    WriteText(folder + "/画面.json", "{\"ScreenCount\": 1, \"Screens\": [{\"Description\": \"\xE4\xB8\xBB\"}]}");
    RunResult r = RunTool(dir, {"build", folder + "/画面.json", "-o", folder + "/画面.hmi"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunTool(dir, {"dump", folder + "/画面.hmi"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject dumped = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    EXPECT_EQ(dumped.value("Screens").toArray().at(0).toObject().value("Description").toString(),
              QStringLiteral("主"));
}

// The folder takes no new file, but the p.hmi in it can be written. The tool then has to overwrite
// it in place, which succeeds with status 0 and a warning on stderr.
TEST(HmitoolCommand, BuildIntoAReadOnlyFolderSaysTheSaveWasNotAtomic) {
    TempDir top;
    const std::string folder = top.File("ro");
    std::filesystem::create_directory(folder);
    WriteText(folder + "/p.json", "{\"ScreenCount\": 1}");
    WriteText(folder + "/p.hmi", "earlier");
    // The order matters: the files are made first, then handed over, and the folder loses its
    // write permission last. After that nothing could be created in it.
    HandOverToOrdinaryUser(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Permission bits do not stop root, so a run as root would save in the normal way and print no
    // warning. The tool is therefore started from a process of an ordinary user, and its output
    // comes back as a string.
    const std::optional<std::string> result = RunAsOrdinaryUser([&] {
        const std::string command = "'" HMITOOL_PATH "' build '" + folder + "/p.json' -o '" + folder +
                                    "/p.hmi' 2>&1";
        std::string output;
        // popen reads standard output only, hence the 2>&1 in the command. The status is put in
        // front after the output has been read to its end, so success with a warning reads "0
        // hmitool: ...". If popen fails, the string stays empty and the check below fails.
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
            output = std::to_string(WEXITSTATUS(pclose(pipe))) + " " + output;
        }
        return output;
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rfind("0 hmitool: " + folder + "/p.hmi: ", 0), 0u) << *result;
    EXPECT_NE(result->find("不是原子保存"), std::string::npos) << *result;
    // A complete file in place of the seven bytes of "earlier": 48 bytes and then 100 lines of 16.
    EXPECT_EQ(ReadFileBytes(folder + "/p.hmi").size(), 1648u);
}

// 0xC0 is 192 and also the byte that fills unfinished lines; 49344 is 0xC0C0, and 览 is C0 C0 in
// code page 936. The other cases are an empty slot that still has a width and a slot whose Present
// names another element. build must name the screen and the element instead of writing them.
TEST(HmitoolCommand, BuildRefusesValuesTheFileCannotKeep) {
    TempDir dir;
    WriteSyntheticFonts(dir.Path());
    // The second screen's fields and elements -> what stderr names.
    struct Case { std::string screen; std::string named; };
    const Case cases[] = {
        {"\"Description\": \"\xE8\xA7\x88\xE8\xA7\x88\"", "画面 2：画面描述以 C0 C0 C0 C0"},  // 览览
        {"\"Elements\": [{\"Number\": 3, \"Present\": 3, \"Kind\": 5, \"KeyAction\": 1, \"TargetScreen\": 192}]",
         "画面 2 元件 3：跳转至画面 192"},
        {"\"Elements\": [{\"Number\": 7, \"Present\": 7, \"Kind\": 3, \"Mode\": 192}]", "画面 2 元件 7：模式 192"},
        {"\"Elements\": [{\"Number\": 9, \"Present\": 0, \"Width\": 192}]", "画面 2 元件 9：空元件位的宽度仍为 192"},
        {"\"Elements\": [{\"Number\": 4, \"Present\": 6, \"Kind\": 1}]", "画面 2 元件 4：元件位 4 的元件号为 6"},
        {"\"Elements\": [{\"Number\": 5, \"Present\": 5, \"Kind\": 4, \"DeviceNumber\": 49344}]",
         "画面 2 元件 5：软元件号 49344"},
        {"\"Elements\": [{\"Number\": 2, \"Present\": 2, \"Kind\": 2, \"ValueTexts\": {\"7\": {\"hex\": \"00C0C0C0\"}}}]",
         "画面 2 元件 2：值 7 的文本"},
    };
    for (const Case& c : cases) {
        WriteText(dir.File("in.json"), "{\"ScreenCount\": 2, \"Screens\": [{\"ScreenNumber\": 1}, {\"ScreenNumber\": 2, " +
                                           c.screen + "}]}");
        // An earlier output has to survive the refusal, so its content is compared and not just
        // its existence.
        WriteText(dir.File("out.hmi"), "earlier");
        const RunResult r = RunTool(dir, {"build", "in.json", "-o", "out.hmi", "--fonts", dir.Path()});
        EXPECT_EQ(r.status, 1) << c.screen;
        EXPECT_NE(r.err.find("hmitool: in.json: " + c.named), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("out.hmi not written"), std::string::npos) << r.err;
        EXPECT_EQ(ReadFileBytes(dir.File("out.hmi")), Bytes({'e', 'a', 'r', 'l', 'i', 'e', 'r'})) << c.screen;
    }
    // The same values one off are written.
    WriteText(dir.File("in.json"), "{\"ScreenCount\": 1, \"Screens\": [{\"Description\": \"\xE8\xA7\x88\", \"Elements\": "
                                   "[{\"Number\": 3, \"Present\": 3, \"Kind\": 5, \"TargetScreen\": 191}]}]}");
    // The limits from the other side: a single 览 gives only two C0 bytes, and 191 is one below
    // 192.
    const RunResult ok = RunTool(dir, {"build", "in.json", "-o", "out.hmi", "--fonts", dir.Path()});
    EXPECT_EQ(ok.status, 0) << ok.err;
}

TEST(HmitoolCommand, WhatIsNoProjectIsRefusedAndDumpShowsAProjectAsItIs) {
    TempDir dir;
    WriteText(dir.File("notes.txt"), "Line one of a text file, not a project.\nLine two.\n");
    for (const char* command : {"dump", "check", "simulate", "render", "devices"}) {
        std::vector<std::string> args{command, "notes.txt"};
        // render needs an output name; without it the command would fail over its arguments and
        // never look at the file.
        if (std::string(command) == "render") args.insert(args.end(), {"-o", "x.png"});
        const RunResult r = RunTool(dir, args);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find("notes.txt: 这不是项目文件"), std::string::npos) << command << ": " << r.err;
        EXPECT_EQ(r.out, "") << command;
    }

    // A file of another program with values the editor corrects on opening:
    // dump shows them as the file holds them.
    auto project = NewProject();
    project->ScreenCount = 1;
    Element& reg = Place(*project, 1, 2, KindRegister);
    reg.PosX = 200;
    reg.Digits = 0;
    // Slot 5 is a copy of element 2 and keeps that number in Present. In the dump, Number is the
    // slot and Present the stored value, so the second entry must show 5 and 2.
    project->screen(1).element(5) = reg;
    project->screen(1).element(5).Present = 2;  // slot 5 names element 2 and gives it the same values
    Bytes bytes;
    ASSERT_FALSE(WriteProjectBytes(*project, {}, bytes));
    WriteFileBytes(dir.File("other.hmi"), bytes);
    const RunResult r = RunTool(dir, {"dump", "other.hmi"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonArray elements = QJsonDocument::fromJson(QByteArray::fromStdString(r.out))
                                    .object().value("Screens").toArray().at(0).toObject().value("Elements").toArray();
    // Both slots are listed: dump neither merges the two nor drops the one with the foreign
    // number.
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements.at(0).toObject().value("PosX").toInt(), 200);
    EXPECT_EQ(elements.at(0).toObject().value("Digits").toInt(), 0);
    EXPECT_EQ(elements.at(1).toObject().value("Number").toInt(), 5);
    EXPECT_EQ(elements.at(1).toObject().value("Present").toInt(), 2);
}
