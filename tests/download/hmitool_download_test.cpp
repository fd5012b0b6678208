// "hmitool download" as a separate process on a pseudo-terminal, with the
// panel simulator on the other side.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "download/statustexts.h"
#include "download/transferplan.h"
#include "model/project.h"
#include "panelsim.h"
#include "projectfile/projectwriter.h"
#include "ptyrun.h"

namespace hmi::test {
namespace {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolRun RunTool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(HMITOOL_PATH), arguments);
    ToolRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// A project file cut down to its first 128 bytes and the end lines, so that
// the transfer takes two blocks a pass.
std::vector<std::uint8_t> SmallProjectFile() {
    auto project = std::make_unique<Project>();
    project->ScreenCount = 1;
    project->screen(1).ScreenNumber = 1;
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(WriteProjectBytes(*project, std::vector<std::string>{}, bytes));
    bytes.resize(128);
    bytes.insert(bytes.end(), 48, 0xEE);
    return bytes;
}

class HmitoolDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        ASSERT_TRUE(dir_.isValid());
        file_ = dir_.filePath("small.hmi").toStdString();
        bytes_ = SmallProjectFile();
        std::ofstream(file_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes_.data()),
                   static_cast<std::streamsize>(bytes_.size()));
    }

    QTemporaryDir dir_;
    std::string file_;
    std::vector<std::uint8_t> bytes_;
};

TEST_F(HmitoolDownloadTest, SendsTheFileAndExitsZeroAfterTheVerifyPass) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    PanelSim panel(pty.master());
    panel.Start();
    const ToolRun run = RunTool({"download", QString::fromStdString(file_), "--port",
                                 QString::fromStdString(pty.slavePath())});
    panel.Stop();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string expectedOut = DownloadRunningText(0) + "\n" + DownloadRunningText(50) +
                                    "\n" + DownloadDoneText + "\n" + VerifyRunningText(0) +
                                    "\n" + VerifyRunningText(50) + "\n" + VerifyDoneText + "\n";
    EXPECT_EQ(run.out, expectedOut);
    const std::vector<std::uint8_t> sent(bytes_.begin(), bytes_.begin() + 128);
    EXPECT_EQ(panel.Image(false), sent);
    EXPECT_EQ(panel.Image(true), sent);
}

TEST_F(HmitoolDownloadTest, SilentPanelFailsWithNonZeroExit) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    PanelSim panel(pty.master());
    panel.SetFaultFrom(0, PanelFault::Silent);
    panel.Start();
    const ToolRun run = RunTool({"download", QString::fromStdString(file_), "--port",
                                 QString::fromStdString(pty.slavePath())});
    panel.Stop();
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string(LinkFailedText) + "\n");
}

TEST_F(HmitoolDownloadTest, RefusalsAndBadArguments) {
    const std::string empty = dir_.filePath("empty.hmi").toStdString();
    std::ofstream(empty, std::ios::binary) << std::string(48, '\xEE');
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        const char* errPart;
    } cases[] = {
        {"no port", {"download", QString::fromStdString(file_)}, 2, "usage"},
        {"no file", {"download", "--port", "COM1"}, 2, "usage"},
        {"missing file", {"download", dir_.filePath("none.hmi"), "--port", "COM1"}, 1,
         "none.hmi"},
        {"empty image", {"download", QString::fromStdString(empty), "--port", "COM1"}, 1,
         "映像长度为 0"},
        {"port that does not exist",
         {"download", QString::fromStdString(file_), "--port", "/dev/no-such-port"}, 1,
         "/dev/no-such-port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.errPart), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace hmi::test
