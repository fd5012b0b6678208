// An in-memory panel, port, clock and timer set that drive a DownloadLink in
// simulated time: no test waits on the wall clock.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "download/downloadlink.h"

namespace hmi::test {

class FakeClock : public LinkClock {
public:
    std::int64_t NowMicros() const override { return now; }
    std::int64_t now = 1000000;
};

class FakeTimers : public LinkTimers {
public:
    explicit FakeTimers(const FakeClock& clock) : clock_(clock) {}
    void Arm(LinkStep step, int delayMs) override;
    void Stop(LinkStep step) override { At(step).armed = false; }

    struct Entry {
        bool armed = false;
        std::int64_t due = 0;
        int interval = 0;
    };
    Entry& At(LinkStep step) { return entries[static_cast<int>(step)]; }
    bool Armed(LinkStep step) const { return entries[static_cast<int>(step)].armed; }
    bool AnyArmed() const;

    std::array<Entry, 4> entries;

private:
    const FakeClock& clock_;
};

// What the panel sends back for the n-th frame it received (n from 0).
using Responder = std::function<std::vector<std::uint8_t>(const Frame& frame, int n)>;

// 0x02 and the frame's checksum digits.
std::vector<std::uint8_t> RightAnswer(const Frame& frame);

// A port with a panel behind it. A frame written at time t reaches the panel
// at t + its line time (unless a purge cut it before), and the panel's answer
// is in the input buffer 5 byte times later.
class FakePanelPort : public SerialPort {
public:
    explicit FakePanelPort(const FakeClock& clock) : clock_(clock) {}

    bool Open(const std::string& name, PortOpenFailure& failure) override;
    PortTimeouts GetTimeouts() override { return timeouts; }
    void SetTimeouts(const PortTimeouts& t) override;
    bool SetLineSettings(const std::string& mode, std::string& reason) override;
    void Purge() override;
    void PurgeInput() override;
    int BytesWaiting() override;
    int Read(std::uint8_t* buffer, int count) override;
    int Write(const std::uint8_t* data, int count) override;
    bool OutputDrained() override;
    bool Lost(std::string& reason) override;
    void Close() override;

    // Earliest time after `after` at which answer bytes come in, if any.
    std::optional<std::int64_t> NextArrival(std::int64_t after) const;
    // Puts bytes into the input buffer at once, or at time `at`.
    void Inject(const std::vector<std::uint8_t>& bytes);
    void InjectAt(std::int64_t at, std::vector<std::uint8_t> bytes);

    // Settings of the fake.
    Responder respond = [](const Frame& f, int) { return RightAnswer(f); };
    bool openFails = false;
    std::string openReason = "No such file or directory";
    PortOpenFailure openFailure;  // what a failed open reports; Reason from openReason
    std::string lostReason;       // non-empty: the port has stopped working
    std::int64_t drainAfterMicros = 0;  // output reported drained this long after a write
    PortTimeouts timeouts;              // what the port had before it was opened

    // What happened.
    std::vector<std::string> ops;  // "open NAME", "mode ...", "purge", "write", "read", "close"
    std::vector<Frame> frames;     // every frame written, in order
    std::vector<std::int64_t> writeTimes;
    std::vector<std::int64_t> purgeTimes;
    std::vector<std::int64_t> inputPurgeTimes;
    std::vector<PortTimeouts> timeoutsSet;
    int cutFrames = 0;  // frames a purge aborted before they were out
    bool open = false;

private:
    void Deliver();

    const FakeClock& clock_;
    std::deque<std::uint8_t> input_;
    std::multimap<std::int64_t, std::vector<std::uint8_t>> arrivals_;
    int received_ = 0;
};

// Runs a link's timers and input notifications in time order.
class LinkRig : public LinkObserver {
public:
    LinkRig() : timers(clock), port(clock), link(port, timers, clock, *this) {}

    void StatusChanged(const std::string& text) override { statuses.push_back(text); }
    void ProgressChanged(int done, int total) override { progress.push_back({done, total}); }
    void ErrorReported(const std::string& message) override { errors.push_back(message); }
    void Finished(LinkOutcome o) override { outcome = o; }

    // Runs until the link is idle, or for at most `limitMicros` of simulated time.
    void Run(std::int64_t limitMicros = 600000000);
    // Runs the next due timer or input notification; false when none is left.
    bool RunOne();

    FakeClock clock;
    FakeTimers timers;
    FakePanelPort port;
    DownloadLink link;
    bool notifyInput = true;  // deliver DataArrived when answer bytes come in

    std::vector<std::string> statuses;
    std::vector<std::pair<int, int>> progress;
    std::vector<std::string> errors;
    std::optional<LinkOutcome> outcome;
    std::map<LinkStep, int> stepsRun;

private:
    std::int64_t lastArrivalSeen_ = 0;
};

}  // namespace hmi::test
