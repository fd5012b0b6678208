/*
 * Sends an image to the panel over a serial port, block by block, in a download pass and then a
 * verify pass, and checks the answers. Timers drive it as a state machine: PortStep opens the
 * port, SendStep writes a frame, then WakeStep or PollStep deals with the answer and leads back to
 * SendStep. The first WakeSends frames only wake the panel, and their answers are thrown away.
 * phase_ decides which step may act, so a late tick does no harm to another phase. A started
 * transfer ends with the port closed, phase_ Idle and one Finished call.
 */
#include "download/downloadlink.h"

#include "download/openfailure.h"
#include "download/statustexts.h"
#include "download/transferplan.h"

namespace hmi {

namespace {

const char* const LinkMode = "9600,N,8,1";

UiText Refusal(const char* source, std::vector<UiArg> args = {}) {
    return UiText{"DownloadMessages", source, std::move(args)};
}

StartResult Refused(UiText text) {
    // Taken before the return statement moves text away.
    std::string chinese = text.Chinese();
    return {false, std::move(chinese), std::move(text)};
}

}  // namespace

const char* const RunningRefusal =
    HMI_TRANSLATE_NOOP("DownloadMessages", "下载正在进行中，请等待它结束或先取消，再重新下载。");

PortTimeouts DownloadLink::LinkTimeouts() {
    PortTimeouts timeouts;
    timeouts.ReadInterval = 0;
    timeouts.ReadTotalMultiplier = 100;
    timeouts.ReadTotalConstant = 100;
    timeouts.WriteTotalMultiplier = 100;
    timeouts.WriteTotalConstant = 100;
    return timeouts;
}

DownloadLink::DownloadLink(SerialPort& port, LinkTimers& timers, const LinkClock& clock,
                           LinkObserver& observer)
    : port_(port), timers_(timers), clock_(clock), observer_(observer) {}

// Checks the request and arms the port step; a refusal leaves the state as it was. The port is
// opened later in PortStep, so a failure to open reaches the observer and not the caller.
StartResult DownloadLink::Start(const std::uint8_t* image, std::size_t imageSize,
                                int imageLength, const std::string& portName) {
    if (IsRunning()) {
        return Refused(Refusal(RunningRefusal));
    }
    if (imageLength <= 0) {
        return Refused(Refusal(
            HMI_TRANSLATE_NOOP("DownloadMessages", "工程没有可下载的数据（映像长度为 0），请先添加画面并保存。")));
    }
    if (imageLength > MaxImageLength) {
        return Refused(Refusal(HMI_TRANSLATE_NOOP("DownloadMessages", "下载映像过大（%1 字节），无法下载。"),
                               {std::to_string(imageLength)}));
    }
    // An empty name is caught here as well as one of blanks and tabs, since the search finds
    // nothing in either.
    if (portName.find_first_not_of(" \t") == std::string::npos) {
        return Refused(Refusal(
            HMI_TRANSLATE_NOOP("DownloadMessages", "没有选择串口，请在端口列表中选择或输入串口，再重新下载。")));
    }
    image_ = BlockBytesOfImage(image, imageSize, imageLength);
    imageLength_ = imageLength;
    portName_ = portName;
    blockIndex_ = 0;
    verifyPass_ = false;
    missCount_ = 0;
    wakeCount_ = 0;
    phase_ = Phase::Opening;
    ReportProgress();
    timers_.Arm(LinkStep::Port, PortStepMs);
    return {true, {}, {}};
}

StartResult DownloadLink::Start(const ImageBuffer& image, int imageLength,
                                const std::string& portName) {
    return Start(image.Bytes.data(), image.Bytes.size(), imageLength, portName);
}

// Does nothing when no transfer runs, so it can be called at any time. The port is closed and
// phase_ is Idle before the observer hears of it.
void DownloadLink::Cancel() {
    if (!IsRunning()) return;
    timers_.Stop(LinkStep::Port);
    timers_.Stop(LinkStep::Send);
    timers_.Stop(LinkStep::Wake);
    timers_.Stop(LinkStep::Poll);
    ClosePort();
    phase_ = Phase::Idle;
    observer_.StatusTextChanged(StatusText(CancelledText));
    observer_.Finished(LinkOutcome::Cancelled);
}

void DownloadLink::PortStep() {
    timers_.Stop(LinkStep::Port);
    if (phase_ != Phase::Opening) return;
    if (portOpen_) {
        port_.BytesWaiting();
        ClosePort();
    }
    PortOpenFailure failure;
    if (!port_.Open(portName_, failure)) {
        Fail(OpenFailureText(portName_, failure));
        return;
    }
    // Set before the line settings are tried, so that a failure there makes Fail close the port.
    // The old timeouts are saved first for the same reason: ClosePort writes them back.
    portOpen_ = true;
    std::string reason;
    savedTimeouts_ = port_.GetTimeouts();
    port_.SetTimeouts(LinkTimeouts());
    if (!port_.SetLineSettings(LinkMode, reason)) {
        Fail(LineSettingsFailedText(portName_, LinkMode, reason));
        return;
    }
    port_.Purge();
    answers_.Clear();
    staleAnswer_.reset();
    frameWritten_ = false;
    blockIndex_ = 0;
    verifyPass_ = false;
    missCount_ = 0;
    phase_ = Phase::Sending;
    timers_.Arm(LinkStep::Send, SendStepMs);
}

void DownloadLink::SendStep() {
    timers_.Stop(LinkStep::Send);
    if (phase_ != Phase::Sending || !portOpen_) return;
    if (EndIfPortLost()) return;
    // What is left of earlier answers goes before the frame does, so that
    // it is never taken for the answer to this one. A frame sent again after
    // a wrong answer waits until the one before is out.
    const std::int64_t now = clock_.NowMicros();
    // Before the line time is over, the step returns when it ends; after that it looks again every
    // millisecond until FrameOut agrees.
    if (frameWritten_ && !FrameOut(now)) {
        const std::int64_t lineDone = writeMicros_ + FrameLineMicros;
        timers_.Arm(LinkStep::Send, now < lineDone ? MillisUntil(now, lineDone) : 1);
        return;
    }
    port_.PurgeInput();
    answers_.Clear();
    const Frame frame = BuildFrame(image_.data() + static_cast<std::size_t>(blockIndex_) * BlockBytes,
                                   blockIndex_, verifyPass_);
    expectedAnswer_ = FrameAnswerDigits(frame);
    port_.Write(frame.data(), static_cast<int>(frame.size()));
    // FrameOut and the answer deadline in WakeStep both count from this moment.
    writeMicros_ = clock_.NowMicros();
    frameWritten_ = true;
    // Wake frames leave blockIndex_ alone, so the first block goes out repeatedly until wakeCount_
    // reaches WakeSends. Only then are answers judged.
    if (wakeCount_ < WakeSends) {
        phase_ = Phase::Waking;
        timers_.Arm(LinkStep::Wake, WakeStepMs);
    } else {
        phase_ = Phase::Waiting;
        timers_.Arm(LinkStep::Poll, PollStepMs);
    }
}

// The line time must pass even if the port reports its output drained. The grace time bounds the
// wait for a port that never reports it.
bool DownloadLink::FrameOut(std::int64_t now) {
    const std::int64_t lineDone = writeMicros_ + FrameLineMicros;
    if (now < lineDone) return false;
    return port_.OutputDrained() || now >= lineDone + DrainGraceMicros;
}

// Rounds up so that the timer does not fire before the deadline: 1500 microseconds give 2 ms. A
// deadline already past gives 1.
int DownloadLink::MillisUntil(std::int64_t now, std::int64_t deadline) {
    const std::int64_t ms = (deadline - now + 999) / 1000;
    return ms < 1 ? 1 : static_cast<int>(ms);
}

void DownloadLink::WakeStep() {
    timers_.Stop(LinkStep::Wake);
    if (phase_ != Phase::Waking) return;
    if (EndIfPortLost()) return;
    // The purge below would cut a frame still going out, and an answer that
    // comes in after it would be taken for the answer to the next frame: so
    // wait until the frame is out and the panel's answer is in or overdue.
    const std::int64_t now = clock_.NowMicros();
    const std::int64_t lineDone = writeMicros_ + FrameLineMicros;
    if (!FrameOut(now)) {
        timers_.Arm(LinkStep::Wake, now < lineDone ? MillisUntil(now, lineDone) : 1);
        return;
    }
    const std::int64_t answerDue = lineDone + WakeAnswerMicros;
    // Enough waiting bytes end the wait early, whatever they contain; a silent panel ends it at
    // answerDue. Neither counts as a miss.
    if (now < answerDue && port_.BytesWaiting() < static_cast<int>(AnswerBytes)) {
        timers_.Arm(LinkStep::Wake, MillisUntil(now, answerDue));
        return;
    }
    ++wakeCount_;
    frameWritten_ = false;  // out, as waited for above
    phase_ = Phase::Sending;
    timers_.Arm(LinkStep::Send, SendStepMs);
    port_.Purge();
    answers_.Clear();
}

// Does not arm itself again while waiting: it relies on the poll timer firing until AnswerTaken or
// an ending stops it.
void DownloadLink::PollStep() {
    if (phase_ != Phase::Waiting) {
        timers_.Stop(LinkStep::Poll);
        return;
    }
    if (EndIfPortLost()) return;
    if (!TakeAnswer()) {
        // No poll counts as a miss while the frame is still on its way out.
        if (FrameOut(clock_.NowMicros())) ++missCount_;
    }
    GiveUpAfterMisses();
}

// Handles an answer sooner than the next timer tick would. Unlike in PollStep, an incomplete
// answer is no miss here, since the rest of its bytes may still be coming.
void DownloadLink::DataArrived() {
    if (phase_ == Phase::Idle || phase_ == Phase::Opening) return;
    if (EndIfPortLost()) return;
    if (phase_ == Phase::Waking) {
        if (port_.BytesWaiting() >= static_cast<int>(AnswerBytes)) WakeStep();
        return;
    }
    if (phase_ != Phase::Waiting) return;
    if (TakeAnswer()) GiveUpAfterMisses();
}

bool DownloadLink::TakeAnswer() {
    const int waiting = port_.BytesWaiting();
    if (waiting > 0) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(waiting));
        const int got = port_.Read(bytes.data(), waiting);
        if (got > 0) answers_.Append(bytes.data(), static_cast<std::size_t>(got));
    }
    // Asked even when no new bytes came, because bytes held from an earlier call may decide the
    // verdict.
    const AnswerReader::Verdict verdict = answers_.Take(expectedAnswer_, staleAnswer_);
    if (verdict == AnswerReader::Verdict::None) return false;
    AnswerTaken(verdict);
    return true;
}

void DownloadLink::AnswerTaken(AnswerReader::Verdict verdict) {
    timers_.Stop(LinkStep::Poll);
    phase_ = Phase::Sending;
    if (verdict == AnswerReader::Verdict::Right) {
        frameWritten_ = false;  // answered, so wholly out: the next frame need not wait
        missCount_ = 0;
        // Remembered so that a repeat of this answer is dropped while the next frame waits for its
        // own.
        staleAnswer_ = expectedAnswer_;
        const int percentage = BlockPercentage(blockIndex_, imageLength_);
        observer_.StatusTextChanged(verifyPass_ ? VerifyRunningStatus(percentage)
                                                : DownloadRunningStatus(percentage));
        ++blockIndex_;
        ReportProgress();
        // With 130 bytes, index 2 gives 128 and a third block follows; index 3 gives 192 and the
        // pass is over. The product is 64 bits wide so that it can't overflow an int.
        if (static_cast<std::int64_t>(blockIndex_) * 64 < imageLength_) {
            timers_.Arm(LinkStep::Send, SendStepMs);
        } else if (!verifyPass_) {
            observer_.StatusTextChanged(StatusText(DownloadDoneText));
            verifyPass_ = true;
            blockIndex_ = 0;
            timers_.Arm(LinkStep::Send, SendStepMs);
        } else {
            observer_.StatusTextChanged(StatusText(VerifyDoneText));
            ClosePort();
            phase_ = Phase::Idle;
            observer_.Finished(LinkOutcome::Verified);
        }
        return;
    }
    // A wrong answer: the same block goes out again.
    timers_.Arm(LinkStep::Send, SendStepMs);
    // Wrong answers and silent polls share one count, which a right answer sets back to 0.
    ++missCount_;
}

// On true the transfer has already ended and the observer has been told, so callers must return at
// once.
bool DownloadLink::EndIfPortLost() {
    std::string reason;
    if (!portOpen_ || !port_.Lost(reason)) return false;
    timers_.Stop(LinkStep::Send);
    timers_.Stop(LinkStep::Wake);
    timers_.Stop(LinkStep::Poll);
    Fail(PortLostText(portName_, reason));
    return true;
}

void DownloadLink::GiveUpAfterMisses() {
    // MaxMisses misses are still tolerated; the next one ends the transfer. No error text is
    // reported on this path, so the observer has only the Failed outcome to go by.
    if (missCount_ <= MaxMisses || phase_ == Phase::Idle) return;
    timers_.Stop(LinkStep::Poll);
    timers_.Stop(LinkStep::Send);
    observer_.StatusTextChanged(StatusText(LinkFailedText));
    ClosePort();
    phase_ = Phase::Idle;
    observer_.Finished(LinkOutcome::Failed);
}

// The port is closed and phase_ is Idle before the error goes out, because an observer that opens
// a message box lets timer steps in, and these must find nothing to do. Finished comes last, after
// the error text.
void DownloadLink::Fail(const UiText& message) {
    observer_.StatusTextChanged(StatusText(LinkFailedText));
    ClosePort();
    phase_ = Phase::Idle;
    observer_.ErrorTextReported(message);
    observer_.Finished(LinkOutcome::Failed);
}

void DownloadLink::ClosePort() {
    if (!portOpen_) return;
    // The saved timeouts go back while the port is still open.
    port_.SetTimeouts(savedTimeouts_);
    port_.Close();
    portOpen_ = false;
}

// Both passes share one scale: with 3 blocks the download runs from 0 to 3 of 6 and the verify
// pass from 3 to 6, so progress does not jump back between them.
void DownloadLink::ReportProgress() {
    const int blocks = BlockCount(imageLength_);
    observer_.ProgressChanged((verifyPass_ ? blocks : 0) + blockIndex_, 2 * blocks);
}

}  // namespace hmi
