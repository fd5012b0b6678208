/*
 * Simulates a panel and its serial line in memory and steps a DownloadLink through simulated time.
 * RunOne picks the earliest event, an armed timer or an answer's arrival, moves the shared clock
 * there and calls the link, whose own calls to Arm and Write schedule later events. Write works
 * out the answer at once, but its bytes wait in arrivals_ until the clock reaches them and Deliver
 * moves them to input_.
 */
#include "linkrig.h"

#include <algorithm>
#include <limits>

namespace hmi::test {

namespace {
// Five answer bytes of ten bits each at 9600 baud: 50000000 / 9600 gives 5208 microseconds,
// rounded down.
constexpr std::int64_t AnswerLineMicros = 5 * 10 * 1000000 / 9600;
}

// Arming an armed step replaces its due time and so restarts the delay. With the clock at 1000000,
// a delay of 20 ms falls due at 1020000.
void FakeTimers::Arm(LinkStep step, int delayMs) {
    Entry& e = At(step);
    e.armed = true;
    e.due = clock_.now + std::int64_t{delayMs} * 1000;
    e.interval = delayMs;
}

bool FakeTimers::AnyArmed() const {
    return std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.armed; });
}

std::vector<std::uint8_t> RightAnswer(const Frame& frame) {
    return {FrameStart, frame[134], frame[135], frame[136], frame[137]};
}

bool FakePanelPort::Open(const std::string& name, PortOpenFailure& failure) {
    ops.push_back("open " + name);
    if (openFails) {
        failure = openFailure;
        failure.Reason = openReason;
        return false;
    }
    open = true;
    return true;
}

void FakePanelPort::SetTimeouts(const PortTimeouts& t) {
    timeouts = t;
    timeoutsSet.push_back(t);
}

bool FakePanelPort::SetLineSettings(const std::string& mode, std::string&) {
    ops.push_back("mode " + mode);
    return true;
}

void FakePanelPort::Purge() {
    ops.push_back("purge");
    purgeTimes.push_back(clock_.now);
    // Answers already due must reach input_ before it is cleared, or the next Deliver would bring
    // them back after the purge.
    Deliver();
    input_.clear();
    // A frame whose last bit is still on the line is cut: the panel never
    // sees it whole and does not answer it.
    if (!writeTimes.empty() && clock_.now < writeTimes.back() + DownloadLink::FrameLineMicros) {
        ++cutFrames;
        const std::int64_t answerAt = writeTimes.back() + DownloadLink::FrameLineMicros;
        for (auto it = arrivals_.begin(); it != arrivals_.end();) {
            // Write queued the cut frame's answer for AnswerLineMicros after answerAt, so it is
            // dropped here; bytes due by answerAt stay queued.
            it = it->first > answerAt ? arrivals_.erase(it) : std::next(it);
        }
    }
}

void FakePanelPort::PurgeInput() {
    ops.push_back("purge input");
    inputPurgeTimes.push_back(clock_.now);
    Deliver();
    input_.clear();
}

void FakePanelPort::Deliver() {
    while (!arrivals_.empty() && arrivals_.begin()->first <= clock_.now) {
        for (std::uint8_t b : arrivals_.begin()->second) input_.push_back(b);
        arrivals_.erase(arrivals_.begin());
    }
}

int FakePanelPort::BytesWaiting() {
    if (!open) return 0;
    Deliver();
    return static_cast<int>(input_.size());
}

int FakePanelPort::Read(std::uint8_t* buffer, int count) {
    ops.push_back("read");
    Deliver();
    int n = 0;
    for (; n < count && !input_.empty(); ++n) {
        buffer[n] = input_.front();
        input_.pop_front();
    }
    return n;
}

int FakePanelPort::Write(const std::uint8_t* data, int count) {
    ops.push_back("write");
    Frame frame{};
    std::copy_n(data, std::min<std::size_t>(static_cast<std::size_t>(count), frame.size()),
                frame.begin());
    frames.push_back(frame);
    writeTimes.push_back(clock_.now);
    // The responder runs at write time, and received_ counts the frame even if a later Purge cuts
    // it. An empty answer schedules nothing, which is how a silent panel is played.
    std::vector<std::uint8_t> answer = respond(frame, received_++);
    if (!answer.empty()) {
        arrivals_.emplace(clock_.now + DownloadLink::FrameLineMicros + AnswerLineMicros,
                          std::move(answer));
    }
    return count;
}

bool FakePanelPort::OutputDrained() {
    return writeTimes.empty() || clock_.now >= writeTimes.back() + drainAfterMicros;
}

bool FakePanelPort::Lost(std::string& reason) {
    if (!open || lostReason.empty()) return false;
    reason = lostReason;
    return true;
}

void FakePanelPort::Close() {
    ops.push_back("close");
    open = false;
}

std::optional<std::int64_t> FakePanelPort::NextArrival(std::int64_t after) const {
    // Strictly after, so a caller that passes the last time it handled is not given that arrival
    // again.
    auto it = arrivals_.upper_bound(after);
    if (it == arrivals_.end()) return std::nullopt;
    return it->first;
}

void FakePanelPort::InjectAt(std::int64_t at, std::vector<std::uint8_t> bytes) {
    arrivals_.emplace(at, std::move(bytes));
}

void FakePanelPort::Inject(const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t b : bytes) input_.push_back(b);
}

bool LinkRig::RunOne() {
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    int bestTimer = -1;
    for (int i = 0; i < 4; ++i) {
        const FakeTimers::Entry& e = timers.entries[i];
        // On equal due times the lower LinkStep value runs first.
        if (e.armed && e.due < best) {
            best = e.due;
            bestTimer = i;
        }
    }
    if (notifyInput) {
        const std::optional<std::int64_t> arrival = port.NextArrival(lastArrivalSeen_);
        // Input wins a tie with a timer. With no timer armed, best is the largest value, so a
        // pending arrival still runs.
        if (arrival && *arrival <= best) {
            clock.now = std::max(clock.now, *arrival);
            lastArrivalSeen_ = *arrival;
            link.DataArrived();
            return true;
        }
    }
    if (bestTimer < 0) return false;
    clock.now = std::max(clock.now, best);
    FakeTimers::Entry& e = timers.entries[bestTimer];
    const auto step = static_cast<LinkStep>(bestTimer);
    if (step == LinkStep::Poll) {
        // Counted from the old due time, not from now, and set before the step runs, so that
        // PollStep can still stop or re-arm it. The other entries keep their due time until the
        // link stops or re-arms them.
        e.due += std::int64_t{e.interval} * 1000;  // repeating
    }
    ++stepsRun[step];
    switch (step) {
        case LinkStep::Port: link.PortStep(); break;
        case LinkStep::Send: link.SendStep(); break;
        case LinkStep::Wake: link.WakeStep(); break;
        case LinkStep::Poll: link.PollStep(); break;
    }
    return true;
}

void LinkRig::Run(std::int64_t limitMicros) {
    // The limit is checked before each event, so the last one may carry the clock past end.
    const std::int64_t end = clock.now + limitMicros;
    while (link.IsRunning() && clock.now < end && RunOne()) {
    }
}

}  // namespace hmi::test
