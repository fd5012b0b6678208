// The four deferred steps of the download link and the timers that run them.
// The window maps them onto its timers: port step Timer4 (20 ms, once), send
// step Timer3 (10 ms, once), wake step Timer6 (100 ms, once) and poll step
// Timer2 (80 ms, repeating until stopped).
#pragma once

namespace hmi {

enum class LinkStep { Port, Send, Wake, Poll };

constexpr int PortStepMs = 20;
constexpr int SendStepMs = 10;
constexpr int WakeStepMs = 100;
constexpr int PollStepMs = 80;

class LinkTimers {
public:
    virtual ~LinkTimers() = default;
    // Starts (or restarts) the step's timer to fire after `delayMs`; the poll
    // timer keeps firing every `delayMs` until stopped.
    virtual void Arm(LinkStep step, int delayMs) = 0;
    virtual void Stop(LinkStep step) = 0;
};

}  // namespace hmi
