// The transfer steps against an in-memory panel in simulated time.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "download/hexdigits.h"
#include "download/statustexts.h"
#include "download/transferplan.h"
#include "linkrig.h"

namespace hmi::test {
namespace {

// The i / 64 term keeps blocks apart. With i * 7 alone the bytes repeat every 256, so block 4
// would equal block 0; with it, block 4 starts with 1792 + 4, which is 4 as a byte, and block 0
// with 0. A frame carrying the wrong block's data therefore shows. The 48 bytes of 0xEE fill up a
// last block that is only partly image.
std::vector<std::uint8_t> PatternImage(int length) {
    std::vector<std::uint8_t> image(static_cast<std::size_t>(length) + 48, 0xEE);
    for (int i = 0; i < length; ++i) image[i] = static_cast<std::uint8_t>(i * 7 + i / 64);
    return image;
}

// ASSERT_TRUE leaves only this helper, not the test that called it. After a refused start the test
// runs on and its own checks fail too, so the message printed here is the one to read first.
void Start(LinkRig& rig, const std::vector<std::uint8_t>& image, int length,
           const std::string& port = "COM1") {
    const StartResult result = rig.link.Start(image.data(), image.size(), length, port);
    ASSERT_TRUE(result.Started) << result.Message;
}

// Bytes 129 to 132 hold the block number as four hex digits, highest first: the digits 0, 0, 1, 9
// give 1 * 16 + 9 = 25.
int BlockOf(const Frame& f) {
    int n = 0;
    for (int i = 129; i < 133; ++i) n = n * 16 + HexDigitValue(f[i]);
    return n;
}

// Block numbers of the frames written, with 'v' for verify-pass frames.
std::vector<std::string> FrameList(const FakePanelPort& port) {
    std::vector<std::string> out;
    // Any value of byte 133 other than VerifyPassByte is listed as 'd', so this list does not
    // prove the download pass byte itself; the comparisons with BuildFrame do that.
    for (const Frame& f : port.frames) {
        out.push_back((f[133] == VerifyPassByte ? "v" : "d") + std::to_string(BlockOf(f)));
    }
    return out;
}

// 1600 bytes are exactly 25 blocks, so each block is worth 4 percent and the running texts go from
// 0 to 96. There is no text for 100: the done text of the pass takes its place.
TEST(DownloadLinkTest, WholeTransferOf1600Bytes) {
    LinkRig rig;
    // A value unlike the link's own makes it visible whether closing really puts the earlier
    // time-outs back.
    rig.port.timeouts.ReadTotalConstant = 1234;  // what the port had before
    const PortTimeouts before = rig.port.timeouts;
    const std::vector<std::uint8_t> image = PatternImage(1600);
    Start(rig, image, 1600);
    rig.Run();

    std::vector<std::string> expected;
    for (int p = 0; p <= 96; p += 4) expected.push_back(DownloadRunningText(p));
    expected.push_back(DownloadDoneText);
    for (int p = 0; p <= 96; p += 4) expected.push_back(VerifyRunningText(p));
    expected.push_back(VerifyDoneText);
    EXPECT_EQ(rig.statuses, expected);
    EXPECT_EQ(rig.outcome, LinkOutcome::Verified);
    EXPECT_FALSE(rig.link.IsRunning());
    EXPECT_FALSE(rig.port.open);
    EXPECT_FALSE(rig.timers.AnyArmed());

    // Four sends of block 0 (three wake-ups), then each block once per pass,
    // carrying the image.
    ASSERT_EQ(rig.port.frames.size(), 3u + 25u + 25u);
    // The first three frames are wake-up sends of block 0. From index 3 the blocks count up and
    // wrap at 25: index 27 is block 24, the last of the download pass, and index 28 is (28 - 3) %
    // 25 = 0, the first of the verify pass.
    for (std::size_t i = 0; i < rig.port.frames.size(); ++i) {
        const Frame& f = rig.port.frames[i];
        const int block = i < 3 ? 0 : static_cast<int>((i - 3) % 25);
        const bool verify = i >= 28;
        ASSERT_EQ(f, BuildFrame(image.data() + block * 64, block, verify)) << i;
    }
    // Time-outs: the link's while open, the earlier ones put back at closing.
    ASSERT_EQ(rig.port.timeoutsSet.size(), 2u);
    EXPECT_EQ(rig.port.timeoutsSet[0], DownloadLink::LinkTimeouts());
    EXPECT_EQ(rig.port.timeoutsSet[1], before);
    EXPECT_EQ(rig.port.ops.front(), "open COM1");
    EXPECT_EQ(rig.port.ops[1], "mode 9600,N,8,1");
    EXPECT_EQ(rig.port.ops.back(), "close");
    // Both passes share one scale of 2 * 25 blocks, so the bar does not fall back to zero when
    // verifying begins.
    EXPECT_EQ(rig.progress.front(), std::make_pair(0, 50));
    EXPECT_EQ(rig.progress.back(), std::make_pair(50, 50));
}

// 1616 = 25 * 64 + 16, so the last block is only a quarter image and has to be counted and sent in
// both passes like a full one.
TEST(DownloadLinkTest, LastBlockAndVerifyAfterOddLength) {
    LinkRig rig;
    const std::vector<std::uint8_t> image = PatternImage(1616);
    Start(rig, image, 1616);
    rig.Run();
    EXPECT_EQ(rig.outcome, LinkOutcome::Verified);
    ASSERT_EQ(rig.port.frames.size(), 3u + 26u + 26u);
    // Block 25 holds 16 image bytes and 48 bytes of the end lines.
    EXPECT_EQ(rig.port.frames[3 + 25], BuildFrame(image.data() + 25 * 64, 25, false));
    // The percentage is rounded down: 25 * 64 * 100 / 1616 = 99.01 gives 99.
    EXPECT_EQ(rig.statuses[25], DownloadRunningText(99));
}

TEST(DownloadLinkTest, WakeUpSendsArePurgedOnlyOnceTheFrameIsOut) {
    // A driver that reports drained late, and one that reports it at once
    // (as a pty or USB adapter does): no purge may come before the frame's
    // line time, nor before the drain.
    for (std::int64_t drainAfter : {std::int64_t{0}, std::int64_t{300000}}) {
        LinkRig rig;
        // A frame of 138 bytes at 10 bits each takes 143750 microseconds at 9600 baud. With a
        // drain time of 0 the line time is the later limit, with 300000 the drain is, so each run
        // tests one of the two conditions.
        rig.port.drainAfterMicros = drainAfter;
        const std::vector<std::uint8_t> image = PatternImage(128);
        Start(rig, image, 128);
        rig.Run();
        EXPECT_EQ(rig.outcome, LinkOutcome::Verified);
        EXPECT_EQ(rig.link.WakeCount(), 3);
        EXPECT_EQ(rig.port.cutFrames, 0);

        const std::vector<std::string> frames = FrameList(rig.port);
        // The first three d0 are the wake-up sends and the fourth is the one whose answer counts.
        // Two blocks then follow once per pass.
        const std::vector<std::string> expected = {"d0", "d0", "d0", "d0", "d1", "v0", "v1"};
        EXPECT_EQ(frames, expected);
        // A purge at opening and one after each of the first three sends.
        std::vector<std::string> sequence;
        // Only full purges and writes are kept. After the fourth write no "purge" may follow,
        // since it could cut a frame or drop the answer the link is waiting for; clearing leftover
        // input is recorded separately, in inputPurgeTimes.
        for (const std::string& op : rig.port.ops) {
            if (op == "purge" || op == "write") sequence.push_back(op);
        }
        const std::vector<std::string> expectedSeq = {"purge", "write", "purge", "write", "purge",
                                                      "write", "purge", "write", "write",
                                                      "write", "write"};
        EXPECT_EQ(sequence, expectedSeq);
        ASSERT_EQ(rig.port.purgeTimes.size(), 4u);
        // purgeTimes[0] is the purge at opening, before anything was written, so the purge that
        // belongs to write i is at i + 1.
        for (int i = 0; i < 3; ++i) {
            const std::int64_t sinceWrite = rig.port.purgeTimes[i + 1] - rig.port.writeTimes[i];
            EXPECT_GE(sinceWrite, DownloadLink::FrameLineMicros);
            EXPECT_GE(sinceWrite, drainAfter);
        }
    }
}

TEST(DownloadLinkTest, WakeUpAnswersNeverReachTheRealSend) {
    // The answers to the wake-up sends equal the answer to the fourth send;
    // one of them left in the input buffer would be taken for it, and every
    // block after would be answered by the answer to the block before.
    LinkRig rig;
    const std::vector<std::uint8_t> image = PatternImage(640);
    Start(rig, image, 640);
    rig.Run();
    EXPECT_EQ(rig.outcome, LinkOutcome::Verified);
    // The exact count is what shows the fault: an answer taken for the wrong block would make the
    // link send blocks again and add frames.
    EXPECT_EQ(rig.port.frames.size(), 3u + 10u + 10u);
}

// Silence and wrong answers both count as misses, but only a wrong answer sends the block again.
// Here the fourth d0 stays the last frame while the polls count up to 21. The result must be the
// same whether or not the rig reports input as it comes in.
TEST(DownloadLinkTest, SilentPanelIsGivenUpAfter21Polls) {
    for (bool notify : {true, false}) {
        LinkRig rig;
        rig.notifyInput = notify;
        rig.port.respond = [](const Frame&, int) { return std::vector<std::uint8_t>{}; };
        const std::vector<std::uint8_t> image = PatternImage(1600);
        Start(rig, image, 1600);
        rig.Run();

        EXPECT_EQ(rig.port.frames.size(), 4u);
        EXPECT_EQ(FrameList(rig.port), (std::vector<std::string>{"d0", "d0", "d0", "d0"}));
        EXPECT_EQ(rig.link.MissCount(), 21);
        // No running text appears, because the first one is due only with the answer to block 0.
        EXPECT_EQ(rig.statuses, std::vector<std::string>{LinkFailedText});
        EXPECT_EQ(rig.outcome, LinkOutcome::Failed);
        EXPECT_FALSE(rig.port.open);
        EXPECT_EQ(rig.port.ops.back(), "close");
        EXPECT_FALSE(rig.timers.AnyArmed());
        // The link gives no error text for a silent panel, only the failed status and outcome. The
        // window side has to add a message of its own.
        EXPECT_TRUE(rig.errors.empty());
        // 21 counted polls 80 ms apart, the first once the frame is out.
        const std::int64_t sinceLastSend = rig.clock.now - rig.port.writeTimes.back();
        // 21 counted polls span 20 intervals, and the first of them comes up to one interval after
        // the frame is out. With a line time of 143.75 ms the poll at 80 ms is not counted, the
        // one at 160 ms is the first, and the 21st falls at 1760 ms, between the bounds of 1743.75
        // and 1823.75 ms.
        EXPECT_GE(sinceLastSend, DownloadLink::FrameLineMicros + 20 * 80000);
        EXPECT_LE(sinceLastSend, DownloadLink::FrameLineMicros + 21 * 80000);
    }
}

TEST(DownloadLinkTest, WrongAnswerSendsTheBlockAgain) {
    const struct {
        const char* name;
        int byte;          // which answer byte is spoiled
        std::uint8_t value;
    } cases[] = {{"first byte not 0x02", 0, 0x03},
                 {"first byte 0x00", 0, 0x00},
                 {"one wrong digit", 3, 0x5A},
                 {"last digit", 4, 0x30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        int missesSeen = -1;
        // n counts frames from 0, so 0 to 2 are the wake-up sends, 3 is the real send of block 0
        // and 4 is block 1. Its repeat is n == 5, and at that moment the miss must already be
        // counted.
        rig.port.respond = [&](const Frame& f, int n) {
            std::vector<std::uint8_t> answer = RightAnswer(f);
            // The right answer may happen to hold the chosen value already, for example the digit
            // 0x30. Adding 1 then makes sure that the byte is wrong.
            if (n == 4) answer[c.byte] = answer[c.byte] == c.value ? c.value + 1 : c.value;
            if (n == 5) missesSeen = rig.link.MissCount();
            return answer;
        };
        const std::vector<std::uint8_t> image = PatternImage(192);
        Start(rig, image, 192);
        rig.Run();
        EXPECT_EQ(rig.outcome, LinkOutcome::Verified);
        EXPECT_EQ(FrameList(rig.port), (std::vector<std::string>{"d0", "d0", "d0", "d0", "d1",
                                                                  "d1", "d2", "v0", "v1", "v2"}));
        EXPECT_EQ(missesSeen, 1);
        // A right answer sets the count back to 0, so misses do not add up over the blocks of a
        // long transfer.
        EXPECT_EQ(rig.link.MissCount(), 0);
    }
}

// The limit lies between 20 and 21 misses in a row. With 20 wrong answers, frames 3 to 22 fail and
// frame 23 is answered rightly; with 21, the last wrong answer ends the transfer and no further
// frame goes out.
TEST(DownloadLinkTest, MissesUpToTwentyAreForgivenByARightAnswer) {
    const struct {
        int wrongAnswers;
        bool verified;
    } cases[] = {{20, true}, {21, false}};
    for (const auto& c : cases) {
        LinkRig rig;
        int missesBeforeRight = -1;
        rig.port.respond = [&](const Frame& f, int n) {
            std::vector<std::uint8_t> answer = RightAnswer(f);
            // Frames 3.. are block 0's real sends: wrong answers first.
            if (n >= 3 && n < 3 + c.wrongAnswers) answer[2] ^= 0x01;
            if (n == 3 + c.wrongAnswers) missesBeforeRight = rig.link.MissCount();
            return answer;
        };
        const std::vector<std::uint8_t> image = PatternImage(128);
        Start(rig, image, 128);
        // The count is back at 0 only after the right answer to frame 23, so the loop stops as
        // soon as the link moves on to block 1, before later blocks could hide a wrong count.
        if (c.verified) {
            // Stop right after the answer that follows the misses.
            while (rig.link.IsRunning() && rig.link.BlockIndex() == 0 && rig.RunOne()) {
            }
            EXPECT_EQ(missesBeforeRight, 20);
            EXPECT_EQ(rig.link.MissCount(), 0);
            EXPECT_EQ(rig.link.BlockIndex(), 1);
        }
        rig.Run();
        EXPECT_EQ(rig.outcome, c.verified ? LinkOutcome::Verified : LinkOutcome::Failed);
        // Verified: 3 wake-up sends, 20 failed sends of block 0, then 2 blocks in each of the 2
        // passes, 27 in all. Failed: 3 + 21 = 24.
        EXPECT_EQ(rig.port.frames.size(),
                  c.verified ? 3u + 20u + 2u + 2u : 3u + 21u);
    }
}

TEST(DownloadLinkTest, TwentyEmptyPollsThenAnAnswer) {
    LinkRig rig;
    // Without reports of input only the polls can find the answer, so the count reaches exactly 20
    // and the next poll decides.
    rig.notifyInput = false;
    rig.port.respond = [](const Frame& f, int n) {
        return n == 3 ? std::vector<std::uint8_t>{} : RightAnswer(f);
    };
    const std::vector<std::uint8_t> image = PatternImage(128);
    Start(rig, image, 128);
    while (rig.link.MissCount() < 20 && rig.RunOne()) {
    }
    ASSERT_EQ(rig.link.MissCount(), 20);
    ASSERT_TRUE(rig.timers.Armed(LinkStep::Poll));
    // Were this answer missing, the next poll would be the 21st miss and end the transfer. The
    // poll therefore has to look at the input before it counts a miss.
    rig.port.Inject(RightAnswer(rig.port.frames.back()));
    rig.RunOne();
    EXPECT_EQ(rig.link.MissCount(), 0);
    EXPECT_EQ(rig.link.BlockIndex(), 1);
    rig.Run();
    EXPECT_EQ(rig.outcome, LinkOutcome::Verified);
}

TEST(DownloadLinkTest, StrayBytesAndExtraAnswersNeverFailOrRepeatABlock) {
    // What the line adds to the answer to frame 4 (block 1 of the download
    // pass): every case must go through with each block sent once a pass.
    constexpr std::int64_t AnswerMicros = 5 * 10 * 1000000 / 9600;
    const struct {
        const char* name;
        std::vector<std::uint8_t> before;  // comes in with the answer, ahead of it
        std::vector<std::uint8_t> after;   // comes in with the answer, behind it
        bool lateCopy;                     // the answer again, while the next frame goes out
        bool earlyNoise;                   // three bytes of noise while the frame goes out
    } cases[] = {
        {"one stray byte after an answer", {}, {0x55}, false, false},
        {"a stray 0x02 after an answer", {}, {0x02}, false, false},
        {"a whole extra answer at once", {}, {}, false, false},
        {"a whole extra answer, late", {}, {}, true, false},
        {"noise before the answer", {0x37, 0x02, 0x41}, {}, false, false},
        {"noise on its own before the answer", {}, {}, false, true},
        {"0x02 and non-digits after an answer", {}, {0x02, 'Z', 'Z', 'Z', 'Z'}, false, false},
        {"stray digits and a start", {0x30, 0x02}, {0x46, 0x46}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        // The extra answer depends on the frame and cannot stand in the table, so the case is
        // recognised by its name. Renaming it in the table alone would turn this into a run
        // without any stray bytes.
        const bool wholeExtra = std::string(c.name) == "a whole extra answer at once";
        rig.port.respond = [&](const Frame& f, int n) {
            std::vector<std::uint8_t> answer = RightAnswer(f);
            if (n != 4) return answer;
            const std::int64_t answered =
                rig.clock.now + DownloadLink::FrameLineMicros + AnswerMicros;
            // The next frame goes out 10 ms after the answer and takes about 144 ms, so a copy 60
            // ms after the answer lands while that frame is on the line. The purge before the send
            // comes too early to remove it; the link has to cope with it when it reads.
            if (c.lateCopy) rig.port.InjectAt(answered + 60000, answer);
            if (c.earlyNoise) rig.port.InjectAt(rig.clock.now + 50000, {0x13, 0x02, 0x7F});
            std::vector<std::uint8_t> line = c.before;
            line.insert(line.end(), answer.begin(), answer.end());
            if (wholeExtra) line.insert(line.end(), answer.begin(), answer.end());
            line.insert(line.end(), c.after.begin(), c.after.end());
            return line;
        };
        const std::vector<std::uint8_t> image = PatternImage(192);
        Start(rig, image, 192);
        rig.Run();
        EXPECT_EQ(rig.outcome, LinkOutcome::Verified);
        EXPECT_EQ(FrameList(rig.port), (std::vector<std::string>{"d0", "d0", "d0", "d0", "d1",
                                                                  "d2", "v0", "v1", "v2"}));
        EXPECT_EQ(rig.port.cutFrames, 0);
        // Leftover input is purged before every send, never while a frame is
        // still on the line.
        EXPECT_EQ(rig.port.inputPurgeTimes.size(), rig.port.frames.size());
        for (std::int64_t at : rig.port.inputPurgeTimes) {
            // lower_bound finds the first send at or after the purge, so the element before it is
            // the last frame already on its way. A purge at the very time of its own send finds
            // that send, not the one before. The first purge has no earlier frame and is skipped.
            const auto sent = std::lower_bound(rig.port.writeTimes.begin(),
                                               rig.port.writeTimes.end(), at);
            if (sent != rig.port.writeTimes.begin()) {
                EXPECT_GE(at - *(sent - 1), DownloadLink::FrameLineMicros);
            }
        }
    }
}

TEST(DownloadLinkTest, FiveBytesWithoutAnAnswerAreAWrongAnswer) {
    // No 0x02 followed by four digits anywhere: the block goes out again
    // rather than after 21 polls, but only once the frame before is out,
    // also when the bytes come in while it is still on the line.
    for (std::int64_t noiseAfter : {std::int64_t{150000}, std::int64_t{50000}}) {
        SCOPED_TRACE(noiseAfter);
        LinkRig rig;
        rig.port.respond = [&](const Frame& f, int n) {
            if (n != 4) return RightAnswer(f);
            // These six bytes are the only reply to frame 4. At 150 ms they come in just after the
            // frame is out, at 50 ms in the middle of it.
            rig.port.InjectAt(rig.clock.now + noiseAfter, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
            return std::vector<std::uint8_t>{};
        };
        const std::vector<std::uint8_t> image = PatternImage(128);
        Start(rig, image, 128);
        while (rig.port.frames.size() < 6 && rig.RunOne()) {
        }
        EXPECT_EQ(FrameList(rig.port),
                  (std::vector<std::string>{"d0", "d0", "d0", "d0", "d1", "d1"}));
        EXPECT_EQ(rig.link.MissCount(), 1);
        EXPECT_GE(rig.port.writeTimes[5] - rig.port.writeTimes[4], DownloadLink::FrameLineMicros);
        // The later of the two moments, noise in or frame out, starts the 10 ms pause of the send
        // step: at most 150 + 10 = 160 ms for the late noise and 143.75 + 10 = 153.75 ms for the
        // early one.
        EXPECT_LE(rig.port.writeTimes[5] - rig.port.writeTimes[4],
                  std::max(noiseAfter, DownloadLink::FrameLineMicros) + SendStepMs * 1000);
        rig.Run();
        EXPECT_EQ(rig.outcome, LinkOutcome::Verified);
    }
}

TEST(DownloadLinkTest, PortLostMidTransferEndsAtOnce) {
    // The adapter unplugged while waiting for an answer, and while a
    // wake-up send waits.
    for (std::size_t framesBefore : {std::size_t{2}, std::size_t{6}}) {
        SCOPED_TRACE(framesBefore);
        LinkRig rig;
        const std::vector<std::uint8_t> image = PatternImage(640);
        Start(rig, image, 640, "/dev/ttyUSB0");
        while (rig.port.frames.size() < framesBefore && rig.RunOne()) {
        }
        rig.port.lostReason = "Input/output error";
        const std::int64_t lostAt = rig.clock.now;
        rig.link.DataArrived();  // the port reports its failure as input does
        EXPECT_FALSE(rig.link.IsRunning());
        EXPECT_EQ(rig.outcome, LinkOutcome::Failed);
        EXPECT_EQ(rig.statuses.back(), LinkFailedText);
        ASSERT_EQ(rig.errors.size(), 1u);
        EXPECT_NE(rig.errors[0].find("/dev/ttyUSB0"), std::string::npos);
        EXPECT_NE(rig.errors[0].find("Input/output error"), std::string::npos);
        EXPECT_FALSE(rig.port.open);
        EXPECT_FALSE(rig.timers.AnyArmed());
        // The clock has not moved: the failure is taken from the port at once, not found by
        // counting 21 silent polls.
        EXPECT_EQ(rig.clock.now, lostAt);
        EXPECT_EQ(rig.port.frames.size(), framesBefore);
    }
}

TEST(DownloadLinkTest, AnswerIsTakenWhenItComesInNotAtTheNextPoll) {
    // Also with a driver that reports its output drained late: an answered
    // frame is out, and the next one does not wait for the driver.
    for (std::int64_t drainAfter : {std::int64_t{0}, std::int64_t{300000}}) {
        SCOPED_TRACE(drainAfter);
        LinkRig rig;
        rig.port.drainAfterMicros = drainAfter;
        const std::vector<std::uint8_t> image = PatternImage(640);
        Start(rig, image, 640);
        rig.Run();
        ASSERT_EQ(rig.outcome, LinkOutcome::Verified);
        // From one real send to the next: the frame, the answer and the send
        // step's 10 ms pause, not the next 80 ms poll.
        const std::int64_t answerMicros = 5 * 10 * 1000000 / 9600;
        // Starts at the fourth frame because the wake-up sends before it keep their own, slower
        // pace. An interval is 143750 + 5208 + 10000 = 158958 microseconds; waiting for the poll
        // at 160 ms would make it 170000. The step from the last download frame to the first
        // verify frame must keep the same pace.
        for (std::size_t i = 3; i + 1 < rig.port.writeTimes.size(); ++i) {
            EXPECT_EQ(rig.port.writeTimes[i + 1] - rig.port.writeTimes[i],
                      DownloadLink::FrameLineMicros + answerMicros + SendStepMs * 1000)
                << i;
        }
    }
}

// A refusal must leave no trace: no timer armed, no status shown and the port not touched. The
// buffer has just 64 bytes, so the case that is too large also needs the length checked before any
// image byte is read.
TEST(DownloadLinkTest, RefusedStarts) {
    const struct {
        const char* name;
        int length;
        const char* port;
        const char* messagePart;
    } cases[] = {{"empty image", 0, "COM1", "映像长度为 0"},
                 {"negative length", -16, "COM1", "映像长度为 0"},
                 {"too large", MaxImageLength + 16, "COM1", "过大"},
                 {"no port", 64, "", "没有选择串口"},
                 {"blank port", 64, "  ", "没有选择串口"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        const std::vector<std::uint8_t> image(64, 0);
        const StartResult result = rig.link.Start(image.data(), image.size(), c.length, c.port);
        EXPECT_FALSE(result.Started);
        EXPECT_NE(result.Message.find(c.messagePart), std::string::npos) << result.Message;
        EXPECT_FALSE(rig.link.IsRunning());
        EXPECT_FALSE(rig.timers.AnyArmed());
        EXPECT_TRUE(rig.port.ops.empty());
        EXPECT_TRUE(rig.statuses.empty());
    }
}

TEST(DownloadLinkTest, StartWhileRunningIsRefused) {
    LinkRig rig;
    const std::vector<std::uint8_t> image = PatternImage(640);
    Start(rig, image, 640);
    for (int i = 0; i < 12; ++i) rig.RunOne();
    ASSERT_TRUE(rig.link.IsRunning());
    const int block = rig.link.BlockIndex();
    // The second start uses another port name, so the counts of "open" below would show it if the
    // refused call had replaced the port of the running transfer.
    const StartResult again = rig.link.Start(image.data(), image.size(), 640, "COM2");
    EXPECT_FALSE(again.Started);
    EXPECT_NE(again.Message.find("下载正在进行"), std::string::npos);
    EXPECT_EQ(rig.link.BlockIndex(), block);
    rig.Run();
    EXPECT_EQ(rig.outcome, LinkOutcome::Verified);
    EXPECT_EQ(std::count(rig.port.ops.begin(), rig.port.ops.end(), "open COM1"), 1);
    EXPECT_EQ(std::count(rig.port.ops.begin(), rig.port.ops.end(), "open COM2"), 0);
    // Once idle, a new download starts.
    EXPECT_TRUE(rig.link.Start(image.data(), image.size(), 640, "COM2").Started);
}

// Start() itself succeeds here, since the port is opened only in the port step. That step must
// then end everything at once, with one error text that names the port and says what can be done.
TEST(DownloadLinkTest, PortThatCannotBeOpenedEndsTheDownloadAtOnce) {
    PortOpenFailure denied;
    denied.Kind = PortOpenError::PermissionDenied;
    denied.Device = "/dev/ttyUSB7";
    denied.Group = "dialout";
    denied.User = "ana";
    PortOpenFailure busy;
    busy.Kind = PortOpenError::Busy;
    busy.Device = "/dev/ttyS1";
    PortOpenFailure missing;
    missing.Kind = PortOpenError::NotFound;
    missing.Device = "/dev/ttyUSB7";
    missing.Found = {{"/dev/ttyACM0", "USB Serial", 0x2341, 0x0043}, {"/dev/ttyS0", "", -1, -1}};
    // Copied after missing is filled in, so the two differ only in the emptied list of ports,
    // which calls for a different text.
    PortOpenFailure nothingFound = missing;
    nothingFound.Found.clear();
    const struct {
        const char* name;
        std::string port;
        PortOpenFailure failure;
        const char* reason;
        std::vector<std::string> parts;  // the message names all of these
    } cases[] = {
        {"permission denied", "/dev/ttyUSB7", denied, "Permission denied",
         {"/dev/ttyUSB7", "Permission denied", "dialout", "sudo usermod -aG dialout ana",
          "重新登录"}},
        {"busy", "COM2", busy, "Device or resource busy",
         {"COM2", "/dev/ttyS1", "Device or resource busy", "另一个程序"}},
        {"no such device", "/dev/ttyUSB7", missing, "No such file or directory",
         {"/dev/ttyUSB7", "没有这个设备", "/dev/ttyACM0  (USB Serial)", "/dev/ttyS0"}},
        {"no such device, none found", "/dev/ttyUSB7", nothingFound, "No such file or directory",
         {"没有这个设备", "没有找到任何串口"}},
    };
    // For the busy port the chosen name COM2 and the device /dev/ttyS1 differ, and the message has
    // to name both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkRig rig;
        rig.port.openFails = true;
        rig.port.openFailure = c.failure;
        rig.port.openReason = c.reason;
        const std::vector<std::uint8_t> image = PatternImage(640);
        Start(rig, image, 640, c.port);
        ASSERT_TRUE(rig.RunOne());  // the port step
        EXPECT_FALSE(rig.link.IsRunning());
        EXPECT_EQ(rig.statuses, std::vector<std::string>{LinkFailedText});
        ASSERT_EQ(rig.errors.size(), 1u);
        for (const std::string& part : c.parts) {
            EXPECT_NE(rig.errors[0].find(part), std::string::npos) << part << "\n" << rig.errors[0];
        }
        EXPECT_EQ(rig.outcome, LinkOutcome::Failed);
        EXPECT_TRUE(rig.port.frames.empty());
        EXPECT_FALSE(rig.timers.AnyArmed());
        // A port that never opened must not be closed either, so the failed open stays the only
        // operation.
        EXPECT_EQ(rig.port.ops, std::vector<std::string>{"open " + c.port});
    }
}

TEST(DownloadLinkTest, CancelStopsTheTransferAndClosesThePort) {
    // Cancel in each phase: opening, waking, sending, waiting.
    for (int stepsBefore : {0, 3, 4, 12, 13, 14}) {
        SCOPED_TRACE(stepsBefore);
        LinkRig rig;
        const std::vector<std::uint8_t> image = PatternImage(640);
        Start(rig, image, 640);
        for (int i = 0; i < stepsBefore; ++i) rig.RunOne();
        const std::size_t framesBefore = rig.port.frames.size();
        // Has to be read before Cancel(), which closes the port. With 0 steps the port was never
        // opened, and no "close" is expected.
        const bool wasOpen = rig.port.open;
        rig.link.Cancel();
        EXPECT_FALSE(rig.link.IsRunning());
        EXPECT_FALSE(rig.timers.AnyArmed());
        EXPECT_FALSE(rig.port.open);
        EXPECT_EQ(rig.outcome, LinkOutcome::Cancelled);
        EXPECT_EQ(rig.statuses.back(), CancelledText);
        if (wasOpen) {
            EXPECT_EQ(rig.port.ops.back(), "close");
        }
        // Nothing more happens, whatever fires late.
        rig.link.SendStep();
        rig.link.PollStep();
        rig.link.WakeStep();
        rig.link.PortStep();
        rig.link.DataArrived();
        EXPECT_EQ(rig.port.frames.size(), framesBefore);
        EXPECT_FALSE(rig.timers.AnyArmed());
    }
}

// Uses the overload that takes an ImageBuffer. 144 = 2 * 64 + 16 gives three blocks, the last
// reaching 48 bytes past the length into the buffer.
TEST(DownloadLinkTest, SendsTheImageBufferItIsGiven) {
    LinkRig rig;
    ImageBuffer buffer;
    for (std::size_t i = 0; i < buffer.Bytes.size(); ++i) {
        // The whole buffer is filled, also past the length, and the blocks differ: they start with
        // 0, 64 / 3 = 21 and 128 / 3 = 42.
        buffer.Bytes[i] = static_cast<std::uint8_t>(i / 3);
    }
    ASSERT_TRUE(rig.link.Start(buffer, 144, "COM1").Started);
    rig.Run();
    EXPECT_EQ(rig.outcome, LinkOutcome::Verified);
    ASSERT_EQ(rig.port.frames.size(), 3u + 3u + 3u);
    // Frames 3 to 5 are the download pass and 6 to 8 the verify pass; both must carry the same
    // bytes and differ in the pass flag.
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(rig.port.frames[3 + b], BuildFrame(buffer.Bytes.data() + 64 * b, b, false));
        EXPECT_EQ(rig.port.frames[6 + b], BuildFrame(buffer.Bytes.data() + 64 * b, b, true));
    }
}

}  // namespace
}  // namespace hmi::test
