// A panel of our own on the master side of a pseudo-terminal: reads the line
// at the pace of 9600 baud (10 bits a byte), checks every frame, puts the
// image together for each pass and answers 0x02 and the frame's checksum
// digits, or misbehaves on request.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hmi::test {

enum class PanelFault {
    None,
    Silent,          // no answer
    WrongDigit,      // one checksum digit wrong
    WrongFirstByte,  // 0x03 in place of 0x02
    ExtraBytes,      // a right answer followed by five stray bytes
    StrayByte,       // a right answer followed by one stray byte
    AnswerTwice,     // a right answer, and the same again a little later
    NoiseBefore,     // a few bytes of line noise, then a right answer
    HangUp,          // closes the line instead of answering
};

// A pseudo-terminal pair in raw mode. The slave stays open for the pair's
// life so the master never sees a hang-up while the port layer reopens it.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;
    bool ok() const { return master_ >= 0; }
    int master() const { return master_; }
    // Closes the master side: the port on the slave side sees a hang-up.
    void CloseMaster();
    const std::string& slavePath() const { return slavePath_; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

class PanelSim {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds ByteTime{1041667};  // 10 bits at 9600 baud

    // `hangUp` closes the line for PanelFault::HangUp.
    explicit PanelSim(int masterFd, std::function<void()> hangUp = {});
    ~PanelSim();

    // Faults by the number of the whole frame received (from 0), and one
    // applied to every frame from `from` on.
    void SetFault(int frameNumber, PanelFault fault) { faults_[frameNumber] = fault; }
    void SetFaultFrom(int from, PanelFault fault) {
        faultFrom_ = from;
        faultFromKind_ = fault;
    }

    void Start();
    void Stop();

    // What came in (valid after Stop, or while the PC side is quiet).
    std::vector<std::uint8_t> Image(bool verifyPass) const;
    int FramesReceived() const;
    std::vector<std::string> Problems() const;
    // When each valid frame's last byte came in.
    std::vector<Clock::time_point> FrameTimes() const;
    // When the line was closed (PanelFault::HangUp); epoch when it was not.
    Clock::time_point HangUpTime() const;

private:
    void Run();
    void Feed(std::uint8_t byte);
    void TakeFrame();
    void Answer(PanelFault fault);

    int fd_;
    std::function<void()> hangUp_;
    bool hungUp_ = false;
    Clock::time_point hangUpTime_{};
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::map<int, PanelFault> faults_;
    int faultFrom_ = -1;
    PanelFault faultFromKind_ = PanelFault::None;

    std::vector<std::uint8_t> frame_;
    mutable std::mutex mutex_;
    std::map<int, std::array<std::uint8_t, 64>> blocks_[2];
    std::array<std::uint8_t, 5> answer_{};
    int frames_ = 0;
    std::vector<std::string> problems_;
    std::vector<Clock::time_point> frameTimes_;
};

}  // namespace hmi::test
