// The serial transfer of a download image to the panel: opens the port,
// sends the image block by block in 138-byte frames, waits for the panel's
// 5-byte answer to each, sends a block again after a wrong answer, gives up
// after 21 misses, and sends the whole image a second time as a verify pass.
//
// Everything runs from four deferred steps (see linktimers.h) that the owner
// calls when their timers fire, plus DataArrived() when the port reports
// input, so that an answer is taken as soon as it is complete.
//
// Answers are found by their start (0x02 and four hexadecimal digits), so a
// stray byte on the line costs nothing; input left over from an earlier
// answer is purged before each frame goes out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "download/answerreader.h"
#include "download/frame.h"
#include "download/linkclock.h"
#include "download/linktimers.h"
#include "download/serialport.h"
#include "projectfile/imagebuffer.h"
#include "text/uitext.h"

namespace hmi {

enum class LinkOutcome { Verified, Failed, Cancelled };

class LinkObserver {
public:
    virtual ~LinkObserver() = default;
    // The status line's new text (UTF-8).
    virtual void StatusChanged(const std::string& text) = 0;
    // Frames answered so far out of both passes' frames.
    virtual void ProgressChanged(int framesDone, int framesTotal) = 0;
    // A failure the user must be told about beyond the status line (UTF-8).
    virtual void ErrorReported(const std::string& message) = 0;
    // The link reports through these two; an observer that shows texts in
    // the chosen language takes them, any other gets their Chinese.
    virtual void StatusTextChanged(const UiText& text) { StatusChanged(text.Chinese()); }
    virtual void ErrorTextReported(const UiText& message) { ErrorReported(message.Chinese()); }
    // The transfer is over; the port is closed.
    virtual void Finished(LinkOutcome outcome) = 0;
};

struct StartResult {
    bool Started = false;
    std::string Message;  // why the download was refused (UTF-8 Chinese); empty when started
    UiText Text{};        // the same, to translate
};

// Why a download is refused while one runs.
extern const char* const RunningRefusal;

class DownloadLink {
public:
    // The link's port time-outs while the port is open.
    static PortTimeouts LinkTimeouts();
    // A frame's time on the line: 138 bytes x 10 bits at 9600 baud.
    static constexpr std::int64_t FrameLineMicros = 143750;
    // How long a wake-up send waits, once its frame is out, for the panel's
    // answer before the purge throws away whatever came back.
    static constexpr std::int64_t WakeAnswerMicros = WakeStepMs * 1000;
    // A port that never reports its output drained is taken as drained this
    // long after the frame's line time.
    static constexpr std::int64_t DrainGraceMicros = 1000000;
    static constexpr int MaxMisses = 20;
    static constexpr int WakeSends = 3;

    DownloadLink(SerialPort& port, LinkTimers& timers, const LinkClock& clock,
                 LinkObserver& observer);

    // Takes a copy of the image's blocks and arms the port step. Refused while
    // a transfer runs, and for an image length of 0 or less or above
    // MaxImageLength. `portName` is opened as the port layer maps it.
    StartResult Start(const std::uint8_t* image, std::size_t imageSize, int imageLength,
                      const std::string& portName);
    StartResult Start(const ImageBuffer& image, int imageLength, const std::string& portName);
    // Stops the transfer at once: all four timers stop, the port closes and
    // the status line says the download was cancelled.
    void Cancel();
    bool IsRunning() const { return phase_ != Phase::Idle; }

    void PortStep();
    void SendStep();
    void WakeStep();
    void PollStep();
    // The port has received bytes, or has reported a failure.
    void DataArrived();

    int BlockIndex() const { return blockIndex_; }
    bool VerifyPass() const { return verifyPass_; }
    int MissCount() const { return missCount_; }
    int WakeCount() const { return wakeCount_; }
    const AnswerDigits& ExpectedAnswer() const { return expectedAnswer_; }
    int ImageLength() const { return imageLength_; }
    bool PortOpen() const { return portOpen_; }

private:
    enum class Phase { Idle, Opening, Sending, Waking, Waiting };

    // The frame last written has had its time on the line and the port says
    // its output is drained (or the drain grace has run out).
    bool FrameOut(std::int64_t now);
    // Milliseconds until `deadline`, at least 1.
    static int MillisUntil(std::int64_t now, std::int64_t deadline);
    // Takes what came in and acts on an answer found in it; false when
    // there was none yet.
    bool TakeAnswer();
    void AnswerTaken(AnswerReader::Verdict verdict);
    // Ends the transfer when the port has stopped working; true then.
    bool EndIfPortLost();
    void GiveUpAfterMisses();
    void Fail(const UiText& message);
    void ClosePort();
    void ReportProgress();

    SerialPort& port_;
    LinkTimers& timers_;
    const LinkClock& clock_;
    LinkObserver& observer_;

    Phase phase_ = Phase::Idle;
    bool portOpen_ = false;
    PortTimeouts savedTimeouts_;
    std::vector<std::uint8_t> image_;
    int imageLength_ = 0;
    std::string portName_;
    int blockIndex_ = 0;
    bool verifyPass_ = false;
    int missCount_ = 0;
    int wakeCount_ = 0;
    AnswerDigits expectedAnswer_{};
    std::optional<AnswerDigits> staleAnswer_;  // the answer to the frame before
    AnswerReader answers_;
    bool frameWritten_ = false;
    std::int64_t writeMicros_ = 0;
};

}  // namespace hmi
