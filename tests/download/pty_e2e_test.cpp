// The real port layer over a pseudo-terminal, against the panel simulator
// that reads the line at 9600 baud. Runs in real time: small images only.
#include <gtest/gtest.h>

#include <QSerialPort>

#include "download/statustexts.h"
#include "download/transferplan.h"
#include "panelsim.h"
#include "ptyrun.h"

namespace hmi::test {
namespace {

// The 48 bytes of 0xEE lie past the image's length. The pattern wraps at 256 (i = 20 gives 265,
// stored as 9), and the first three blocks start with 5, 69 and 133, so swapped blocks would show.
std::vector<std::uint8_t> SmallImage(int length) {
    std::vector<std::uint8_t> image(static_cast<std::size_t>(length) + 48, 0xEE);
    for (int i = 0; i < length; ++i) image[i] = static_cast<std::uint8_t>(i * 13 + 5);
    return image;
}

TEST(PtyEndToEndTest, PanelReceivesExactlyTheImageInBothPasses) {
    const struct {
        const char* name;
        // Frames 0 to 2 are the wake-ups and 3 to 5 are blocks 0 to 2 of the download pass, so 4
        // and 5 hit blocks 1 and 2, and 6 is the first frame of the verify pass.
        int frame;  // the panel's frame number the fault applies to; -1 none
        PanelFault fault;
        int resends;  // frames sent again because of it
    } cases[] = {{"clean", -1, PanelFault::None, 0},
                 {"wrong checksum digit", 4, PanelFault::WrongDigit, 1},
                 {"wrong first byte", 5, PanelFault::WrongFirstByte, 1},
                 {"extra bytes after an answer", 4, PanelFault::ExtraBytes, 0},
                 {"one stray byte after an answer", 4, PanelFault::StrayByte, 0},
                 {"a whole extra answer", 5, PanelFault::AnswerTwice, 0},
                 {"line noise before an answer", 6, PanelFault::NoiseBefore, 0}};
    // 176 - 128 leaves 48 image bytes for the last block, so 16 of its bytes are not from the
    // image's length.
    const int length = 176;  // three blocks, the last one partly end-line bytes
    const std::vector<std::uint8_t> image = SmallImage(length);
    const std::vector<std::uint8_t> expected = BlockBytesOfImage(image.data(), image.size(), length);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyPair pty;
        ASSERT_TRUE(pty.ok());
        // Declared after pty, so it is destroyed first: its thread has ended before the
        // descriptors close, even when an assertion leaves the test early.
        PanelSim panel(pty.master());
        if (c.frame >= 0) panel.SetFault(c.frame, c.fault);
        panel.Start();
        const PtyRunResult run = RunLinkOnEventLoop(image, length, pty.slavePath());
        // Joins the panel's thread, so the results below no longer change.
        panel.Stop();

        EXPECT_EQ(run.outcome, LinkOutcome::Verified);
        EXPECT_TRUE(run.errors.empty());
        ASSERT_FALSE(run.statuses.empty());
        EXPECT_EQ(run.statuses.back(), VerifyDoneText);
        EXPECT_TRUE(run.portClosed);
        EXPECT_EQ(panel.Image(false), expected);
        EXPECT_EQ(panel.Image(true), expected);
        EXPECT_EQ(panel.Problems(), std::vector<std::string>{});  // no frame cut or spoiled
        // Three wake-up sends of block 0, then three blocks in each pass,
        // plus the frames a faulty answer makes go out again.
        EXPECT_EQ(panel.FramesReceived(), 3 + 3 + 3 + c.resends);
    }
}

TEST(PtyEndToEndTest, SilentPanelEndsInFailure) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    PanelSim panel(pty.master());
    panel.SetFaultFrom(4, PanelFault::Silent);  // answers the wake-ups and block 0 only
    panel.Start();
    const std::vector<std::uint8_t> image = SmallImage(176);
    const PtyRunResult run = RunLinkOnEventLoop(image, 176, pty.slavePath());
    panel.Stop();
    EXPECT_EQ(run.outcome, LinkOutcome::Failed);
    EXPECT_EQ(run.statuses, (std::vector<std::string>{DownloadRunningText(0), LinkFailedText}));
    EXPECT_TRUE(run.portClosed);
    // Frames 0 to 3 were answered and frame 4 was not. A total of 5 shows that the link did not
    // send again after the silence, unlike after a wrong answer.
    EXPECT_EQ(panel.FramesReceived(), 5);
}

TEST(PtyEndToEndTest, OtherSideClosingMidTransferEndsCleanly) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    // Runs on the panel's thread while the link is still running on the test's event loop.
    PanelSim panel(pty.master(), [&pty] { pty.CloseMaster(); });
    // 320 bytes make five blocks. Frame 5 is block 2, so the line closes in the middle of the
    // download pass.
    panel.SetFault(5, PanelFault::HangUp);
    panel.Start();
    const PtyRunResult run = RunLinkOnEventLoop(SmallImage(320), 320, pty.slavePath(), 10000);
    panel.Stop();
    EXPECT_EQ(run.outcome, LinkOutcome::Failed);
    ASSERT_FALSE(run.statuses.empty());
    EXPECT_EQ(run.statuses.back(), LinkFailedText);
    EXPECT_TRUE(run.portClosed);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_NE(run.errors[0].find(pty.slavePath()), std::string::npos) << run.errors[0];
    const auto hungUp = panel.HangUpTime();
    // Still the epoch if the fault never took effect, which would make the time check below
    // meaningless.
    ASSERT_NE(hungUp, PanelSim::Clock::time_point{});
    // Both times come from steady_clock, so they can be subtracted. The last status is the failure
    // text checked above.
    EXPECT_LT(run.statusTimes.back() - hungUp, std::chrono::seconds(2));
}

TEST(PtyEndToEndTest, PortHeldByAnotherProgramIsReportedBusy) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    // The holder below is created before RunLinkOnEventLoop, which would otherwise be the one to
    // make the application.
    EnsureCoreApplication();
    // Stays open for the whole run, so the link's own open must fail. No panel is needed, since no
    // frame should go out.
    QSerialPort holder(QString::fromStdString(pty.slavePath()));
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();
    const PtyRunResult run = RunLinkOnEventLoop(SmallImage(64), 64, pty.slavePath(), 5000);
    EXPECT_EQ(run.outcome, LinkOutcome::Failed);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_NE(run.errors[0].find(pty.slavePath()), std::string::npos);
    EXPECT_NE(run.errors[0].find("另一个程序"), std::string::npos) << run.errors[0];
}

TEST(PtyEndToEndTest, PortThatCannotBeOpenedNamesThePortAndTheReason) {
    const PtyRunResult run =
        RunLinkOnEventLoop(SmallImage(64), 64, "/dev/no-such-serial-port", 5000);
    // The outcome is set only in the observer's Finished, so this shows that the failed open was
    // reported there and not just as a refused start.
    EXPECT_EQ(run.outcome, LinkOutcome::Failed);
    // No running text comes before the failure, because the port never opened.
    EXPECT_EQ(run.statuses, std::vector<std::string>{LinkFailedText});
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_NE(run.errors[0].find("/dev/no-such-serial-port"), std::string::npos);
    EXPECT_NE(run.errors[0].find("No such file or directory"), std::string::npos) << run.errors[0];
    EXPECT_NE(run.errors[0].find("没有这个设备"), std::string::npos) << run.errors[0];
}

}  // namespace
}  // namespace hmi::test
