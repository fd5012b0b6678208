// hmitool devices through the built executable, on the device fixture
// written as a project file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devicefixture.h"
#include "devices/devicetable.h"
#include "devices/devicetableexport.h"
#include "projectfile/projectwriter.h"
#include "runprogram.h"
#include "testsupport.h"

using namespace hmi;
using namespace hmi::test;

namespace {

// Gives each test a temporary directory of its own with the device fixture saved as p.hmi, and
// runs hmitool on it. File names in the arguments, such as p.hmi or missing.hmi, are relative to
// that directory.
struct DevicesRun {
    TempDir dir;

    DevicesRun() { WriteFileBytes(dir.File("p.hmi"), WriteProjectBytesWithoutGlyphs(*DeviceFixture())); }
    RunResult Run(const std::vector<std::string>& args) { return RunProgram(HMITOOL_PATH, dir, args); }
};

}  // namespace

// The expected text is built from the fixture's table by joining the columns with plain commas.
// That works without quoting because the notes contain only the full-width comma; a fixture text
// with a comma, quote or line end would need CsvField here.
TEST(HmitoolDevices, CsvHasTheTableColumnsWithoutByteOrderMark) {
    DevicesRun run;
    const RunResult result = run.Run({"devices", "p.hmi", "--csv"});
    EXPECT_EQ(result.status, 0) << result.err;
    std::string expected = "地址,画面,位置,元件,类型,用途,说明\n";
    for (const std::vector<std::string>& line : DeviceFixtureTable()) {
        for (std::size_t c = 0; c < line.size(); ++c) expected += (c ? "," : "") + line[c];
        expected += "\n";
    }
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.err, "");
}

TEST(HmitoolDevices, PlainTextIsTheAlignedTable) {
    DevicesRun run;
    const RunResult result = run.Run({"devices", "p.hmi"});
    EXPECT_EQ(result.status, 0) << result.err;
    // This comparison only shows that the command prints what DeviceTableText returns. The two
    // literal lines below pin the layout itself, so a change to it can't pass unnoticed.
    EXPECT_EQ(result.out, DeviceTableText(DeviceRows(*DeviceFixture())));
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "地址    画面  位置  元件  类型      用途    说明");
    EXPECT_NE(result.out.find("\nCV9000     3     2     4  棒状图    显示    32位\n"), std::string::npos);
}

// Status 2 stands for a wrong command line, status 1 for a file that can't be read as a project.
// Standard output stays empty in both, so a script that captures it never takes an error for a
// table.
TEST(HmitoolDevices, BadArgumentsExitTwoAndUnreadableFilesOne) {
    DevicesRun run;
    WriteFileBytes(run.dir.File("bad.hmi"), Bytes{'n', 'o'});
    struct Case {
        std::vector<std::string> Args;
        int Status;
    };
    const Case cases[] = {
        {{"devices"}, 2},
        {{"devices", "--csv"}, 2},
        {{"devices", "p.hmi", "p.hmi"}, 2},
        {{"devices", "p.hmi", "--json"}, 2},
        {{"devices", "p.hmi", "--csv", "--csv"}, 2},
        {{"devices", "missing.hmi"}, 1},
        {{"devices", "bad.hmi", "--csv"}, 1},  // not a project file: the editor refuses it too
        {{"devices", "."}, 1},
    };
    for (const Case& c : cases) {
        const RunResult result = run.Run(c.Args);
        EXPECT_EQ(result.status, c.Status) << c.Args.back();
        EXPECT_EQ(result.out, "") << c.Args.back();
        // One line on stderr that names the command or the file.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    const RunResult usage = run.Run({"--help"});
    EXPECT_NE(usage.out.find("hmitool devices FILE.hmi [--csv]"), std::string::npos);
}
