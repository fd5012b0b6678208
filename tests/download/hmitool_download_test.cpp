// "hmitool download" as a separate process on a pseudo-terminal, with the
// panel simulator on the other side.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "download/statustexts.h"
#include "download/transferplan.h"
#include "model/project.h"
#include "panelsim.h"
#include "projectfile/projectwriter.h"
#include "ptyrun.h"
#include "statusline.h"

namespace hmi::test {
namespace {

// An exitCode of -1 means that the tool gave no exit code of its own: it did not start, ran past
// the time limit or crashed.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Standard output goes to stdoutFile when one is given.
ToolRun RunTool(const QStringList& arguments, const QString& stdoutFile = QString()) {
    QProcess process;
    if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
    process.start(QStringLiteral(HMITOOL_PATH), arguments);
    ToolRun run;
    // The limit is two minutes. After the kill, the second wait lets the process end before the
    // QProcess object is destroyed, and the caller gets the default result with empty texts.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // QProcess has a meaningful exit code only after a normal exit, so a crash is reported as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Stays empty when the output was redirected to a file.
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
    // 128 bytes are exactly two 64-byte blocks, which gives the progress steps 0 and 50 %.
    bytes.resize(128);
    // The 48 bytes of 0xEE are the end lines. They mark where the project ends and are not part of
    // the image, so the 176-byte file still sends 128 bytes.
    bytes.insert(bytes.end(), 48, 0xEE);
    return bytes;
}

// Gives each test its own temporary directory with the small project file in it. The directory
// goes away with dir_, so file_ is valid only during the test.
class HmitoolDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        ASSERT_TRUE(dir_.isValid());
        file_ = dir_.filePath("small.hmi").toStdString();
        bytes_ = SmallProjectFile();
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the tool opens the file.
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
    // The simulator works on the master side while the tool opens the slave path. Since pty is
    // declared first, it is destroyed after the panel that uses its master side.
    PanelSim panel(pty.master());
    panel.Start();
    const ToolRun run = RunTool({"download", QString::fromStdString(file_), "--port",
                                 QString::fromStdString(pty.slavePath())});
    panel.Stop();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Output goes to a pipe here, not a terminal, so each status stands on its own line. Block 0
    // shows 0 % and block 1 shows 64 / 128 = 50 %, and the verify pass repeats the same steps.
    const std::string expectedOut = DownloadRunningText(0) + "\n" + DownloadRunningText(50) +
                                    "\n" + DownloadDoneText + "\n" + VerifyRunningText(0) +
                                    "\n" + VerifyRunningText(50) + "\n" + VerifyDoneText + "\n";
    EXPECT_EQ(run.out, expectedOut);
    const std::vector<std::uint8_t> sent(bytes_.begin(), bytes_.begin() + 128);
    // Image(false) holds what arrived in the download pass and Image(true) what arrived in the
    // verify pass. Both must equal the file without its end lines.
    EXPECT_EQ(panel.Image(false), sent);
    EXPECT_EQ(panel.Image(true), sent);
}

// The panel confirms the verify pass, but the status lines were lost: the
// run does not pass for a success.
TEST_F(HmitoolDownloadTest, StatusLinesThatCannotBeWrittenFailTheRun) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    PanelSim panel(pty.master());
    panel.Start();
    // Writes to /dev/full fail with ENOSPC, the error whose text is expected below.
    const ToolRun run = RunTool({"download", QString::fromStdString(file_), "--port",
                                 QString::fromStdString(pty.slavePath())},
                                QStringLiteral("/dev/full"));
    panel.Stop();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "hmitool: 写入标准输出失败：" + std::string(std::strerror(ENOSPC)) + "\n");
    // The full image in the verify pass shows that the transfer itself went through, so the exit
    // code 1 comes from the lost output alone.
    EXPECT_EQ(panel.Image(true), std::vector<std::uint8_t>(bytes_.begin(), bytes_.begin() + 128));
}

TEST_F(HmitoolDownloadTest, ProjectLargerThanTheImageIsRefusedWithoutOpeningThePort) {
    // The end lines lie past the first 300,001 bytes: the image would hold
    // only the first 64,000 bytes of the file.
    const std::string big = dir_.filePath("big.hmi").toStdString();
    std::vector<std::uint8_t> bytes(310000, 0x00);
    bytes.insert(bytes.end(), 48, 0xEE);
    std::ofstream(big, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    PanelSim panel(pty.master());
    panel.Start();
    const ToolRun run = RunTool({"download", QString::fromStdString(big), "--port",
                                 QString::fromStdString(pty.slavePath())});
    panel.Stop();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("过大"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("big.hmi"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    // The simulator was listening all the time, so zero frames shows that the refusal came before
    // any block was sent.
    EXPECT_EQ(panel.FramesReceived(), 0);
    EXPECT_EQ(panel.Problems(), std::vector<std::string>{});
}

// The first 100 bytes of a project, without its end lines: the panel would
// get a part of a project and take it for all of it.
TEST_F(HmitoolDownloadTest, AFileCutShortIsRefusedWithoutOpeningThePort) {
    const std::string cut = dir_.filePath("cut.hmi").toStdString();
    // 100 bytes stop short of the 0xEE lines that begin at byte 128, so no project end can be
    // found.
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(bytes_.data()), 100);
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    PanelSim panel(pty.master());
    panel.Start();
    const ToolRun run = RunTool({"download", QString::fromStdString(cut), "--port",
                                 QString::fromStdString(pty.slavePath())});
    panel.Stop();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cut.hmi"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("项目文件不完整"), std::string::npos) << run.err;
    // The message must also say that nothing was downloaded, so the user knows the panel was left
    // as it was.
    EXPECT_NE(run.err.find("没有下载"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(panel.FramesReceived(), 0);
}

TEST(HmitoolCommandLineTest, HelpPortsAndUnknownCommands) {
    EnsureCoreApplication();
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const ToolRun run = RunTool({help});
        EXPECT_EQ(run.exitCode, 0);
        for (const char* command : {"hmitool build", "hmitool dump", "hmitool download",
                                    "hmitool ports"}) {
            EXPECT_NE(run.out.find(command), std::string::npos) << command;
        }
    }
    for (const char* version : {"--version", "-v"}) {
        const ToolRun run = RunTool({version});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "hmitool " HMI_EDITOR_VERSION "\n");
    }
    // The error has to name the command that was not understood.
    const ToolRun unknown = RunTool({"flash"});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_NE(unknown.err.find("flash"), std::string::npos);

    // Whatever ports this machine has, one line each, device first.
    const ToolRun ports = RunTool({"ports"});
    EXPECT_EQ(ports.exitCode, 0) << ports.err;
    std::size_t start = 0;
    // With no ports the output is empty and the loop does not run. A last line without a newline
    // must stop the test, because npos + 1 wraps to 0 and the scan would start over without end.
    while (start < ports.out.size()) {
        const std::size_t end = ports.out.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(ports.out.compare(start, 5, "/dev/"), 0) << ports.out.substr(start, end - start);
        start = end + 1;
    }
    EXPECT_NE(RunTool({"ports", "extra"}).exitCode, 0);
}

// On a terminal, a carriage return goes back to the line start and "\x1b[K" erases what a longer
// earlier text left behind; Finish then adds the one newline. Elsewhere each text already ends its
// own line, so Finish adds nothing.
TEST(HmitoolStatusLineTest, RewritesOneLineOnATerminalAndPrintsLinesElsewhere) {
    for (bool terminal : {true, false}) {
        SCOPED_TRACE(terminal);
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        tool::StatusLine line(out, terminal);
        line.Show("a 0 %");
        line.Show("a 50 %");
        line.Finish();
        line.Finish();  // a second end adds nothing
        // A stream open for both writing and reading must be repositioned before the first read
        // that follows a write.
        std::rewind(out);
        std::string text;
        // c is an int so that EOF stays distinct from a 0xFF byte.
        for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
        std::fclose(out);
        EXPECT_EQ(text, terminal ? "\ra 0 %\x1b[K\ra 50 %\x1b[K\n" : "a 0 %\na 50 %\n");
    }
}

TEST_F(HmitoolDownloadTest, SilentPanelFailsWithNonZeroExit) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    PanelSim panel(pty.master());
    // The fault is set before Start, so the panel gives no answer from the very first block.
    panel.SetFaultFrom(0, PanelFault::Silent);
    panel.Start();
    const ToolRun run = RunTool({"download", QString::fromStdString(file_), "--port",
                                 QString::fromStdString(pty.slavePath())});
    panel.Stop();
    EXPECT_NE(run.exitCode, 0);
    // The 0 % line of a working run is absent here: the failure text is the whole output.
    EXPECT_EQ(run.out, std::string(LinkFailedText) + "\n");
}

TEST_F(HmitoolDownloadTest, RefusalsAndBadArguments) {
    const std::string empty = dir_.filePath("empty.hmi").toStdString();
    // The file consists of end lines alone, so the image in front of them has length 0.
    std::ofstream(empty, std::ios::binary) << std::string(48, '\xEE');
    // Exit code 2 stands for a wrong command line, answered with the usage text, and 1 for a run
    // that failed. In the missing-file and empty-image cases the expected message concerns the
    // file, not the port COM1.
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
