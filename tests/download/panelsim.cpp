/*
 * Plays the panel on the master side of a pseudo-terminal, on a thread of its own. Run takes bytes
 * no faster than the line would carry them and hands them to Feed, which gathers whole frames;
 * TakeFrame checks and stores each one, and Answer sends the reply or acts out the fault set for
 * it. The results are shared with the test's thread under mutex_. Faults are set before Start, and
 * the thread must have ended before PtyPair's destructor closes the descriptor.
 */
#include "panelsim.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

namespace hmi::test {

namespace {

int DigitValue(std::uint8_t d) {
    if (d >= '0' && d <= '9') return d - '0';
    if (d >= 'A' && d <= 'F') return d - 'A' + 10;
    return -1;
}

// The frame checksum, written out here on its own so that the panel does not
// share the sender's code.
std::uint16_t Crc(const std::uint8_t* data, std::size_t size) {
    std::uint16_t reg = 0xFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        reg ^= data[i];
        for (int k = 0; k < 8; ++k) reg = (reg & 1) ? (reg >> 1) ^ 0x8A34 : reg >> 1;
    }
    return reg;
}

// Reads upper-case hex only. The digits "1A" give 1 * 16 + 10 = 26; four digits reach 65535 at
// most, so -1 stays free to mean a bad digit.
int HexValue(const std::uint8_t* digits, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const int d = DigitValue(digits[i]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

}  // namespace

PtyPair::PtyPair() {
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        // Both stay -1, so ok() is false and the destructor closes nothing.
        master_ = slave_ = -1;
        return;
    }
    slavePath_ = name;
    termios raw{};
    // Raw mode keeps the terminal layer from echoing, line-buffering or altering the bytes. The
    // master is also made non-blocking, so a read or write cannot hang the panel's thread.
    for (int fd : {master_, slave_}) {
        ::tcgetattr(fd, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(fd, TCSANOW, &raw);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

void PtyPair::CloseMaster() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

PanelSim::PanelSim(int masterFd, std::function<void()> hangUp)
    : fd_(masterFd), hangUp_(std::move(hangUp)) {}

PanelSim::~PanelSim() { Stop(); }

void PanelSim::Start() { thread_ = std::thread([this] { Run(); }); }

void PanelSim::Stop() {
    // An idle Run notices this within about 20 ms, the limit of its poll. A second call finds no
    // thread left to join.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void PanelSim::Run() {
    bool idle = true;
    Clock::time_point nextDue;
    std::uint8_t buffer[256];
    while (!stop_ && !hungUp_) {
        if (idle) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
            // The first byte is whole one byte time after it started.
            nextDue = Clock::now() + ByteTime;
            idle = false;
        }
        std::this_thread::sleep_until(nextDue);
        const auto late = Clock::now() - nextDue;
        // The bytes the line would have brought by now: waking 3.5 ms late gives 1 + 3 = 4.
        const int due = 1 + static_cast<int>(late / ByteTime);
        const ssize_t n = ::read(fd_, buffer, static_cast<std::size_t>(std::min(due, 256)));
        if (n <= 0) {
            idle = true;
            continue;
        }
        // Moves on by the bytes read, not to the present time, so a late wake-up is caught up and
        // does not slow the pace.
        nextDue += ByteTime * n;
        for (ssize_t i = 0; i < n; ++i) Feed(buffer[i]);
        if (n < due) idle = true;  // the line went quiet
    }
}

void PanelSim::Feed(std::uint8_t byte) {
    // A valid frame holds 0x02 only at its start, since the rest is hex digits and a pass byte of
    // 0x08 or 0x06. So this byte starts a new frame even when one is unfinished.
    if (byte == 0x02) {
        if (!frame_.empty()) {
            std::lock_guard<std::mutex> lock(mutex_);
            problems_.push_back("frame cut after " + std::to_string(frame_.size()) + " bytes");
        }
        frame_.assign(1, byte);
        return;
    }
    if (frame_.empty()) return;  // line noise between frames
    frame_.push_back(byte);
    // 1 start byte, 128 data digits, 4 block number digits, 1 pass byte and 4 checksum digits make
    // 138.
    if (frame_.size() == 138) {
        TakeFrame();
        frame_.clear();
    }
}

void PanelSim::TakeFrame() {
    const std::uint8_t* f = frame_.data();
    std::string problem;
    std::array<std::uint8_t, 64> block{};
    for (int i = 0; i < 64 && problem.empty(); ++i) {
        const int value = HexValue(f + 1 + 2 * i, 2);
        if (value < 0) problem = "bad data digit";
        block[i] = static_cast<std::uint8_t>(value);
    }
    const int number = HexValue(f + 129, 4);
    const int crc = HexValue(f + 134, 4);
    if (number < 0) problem = "bad block number";
    if (f[133] != 0x08 && f[133] != 0x06) problem = "bad pass byte";
    // The checksum covers the 134 bytes before it. This check comes last, so its text replaces
    // that of an earlier problem.
    if (crc < 0 || crc != Crc(f, 134)) problem = "bad checksum";

    PanelFault fault = PanelFault::None;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!problem.empty()) {
            problems_.push_back(problem);
            // A bad frame gets no answer and is not counted, so fault numbers count valid frames
            // only.
            return;
        }
        const int pass = f[133] == 0x06 ? 1 : 0;
        // A block sent again overwrites its earlier copy, so repeats do not lengthen the image.
        blocks_[pass][number] = block;
        frameTimes_.push_back(Clock::now());
        const auto it = faults_.find(frames_);
        if (it != faults_.end()) fault = it->second;
        if (faultFrom_ >= 0 && frames_ >= faultFrom_) fault = faultFromKind_;
        ++frames_;
    }
    answer_ = {0x02, f[134], f[135], f[136], f[137]};
    // Called with the lock released: the HangUp case locks mutex_ itself and would deadlock
    // otherwise.
    Answer(fault);
}

void PanelSim::Answer(PanelFault fault) {
    std::vector<std::uint8_t> out(answer_.begin(), answer_.end());
    std::vector<std::uint8_t> later;  // sent 20 ms after the answer
    switch (fault) {
        case PanelFault::Silent: return;
        case PanelFault::HangUp: {
            std::lock_guard<std::mutex> lock(mutex_);
            hangUpTime_ = Clock::now();
            hungUp_ = true;
            // Runs with mutex_ held, so the callback must not call getters such as Problems, which
            // lock it too.
            if (hangUp_) hangUp_();
            return;
        }
        case PanelFault::StrayByte: out.push_back(0x35); break;
        case PanelFault::AnswerTwice: later = out; break;
        // The noise holds a 0x02 of its own, so the first 0x02 to come in is not the start of the
        // answer.
        case PanelFault::NoiseBefore: out.insert(out.begin(), {0x7F, 0x02, 0x31}); break;
        case PanelFault::WrongDigit: out[3] = out[3] == '0' ? '1' : '0'; break;
        case PanelFault::WrongFirstByte: out[0] = 0x03; break;
        case PanelFault::ExtraBytes: out.insert(out.end(), {0x02, 'Z', 'Z', 'Z', 'Z'}); break;
        case PanelFault::None: break;
    }
    // The answer is in at the PC once its last byte has had its time.
    std::this_thread::sleep_for(ByteTime * static_cast<int>(out.size()));
    auto send = [this](const std::vector<std::uint8_t>& bytes) {
        std::size_t done = 0;
        while (done < bytes.size() && !stop_) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            // The non-blocking master may take only part of the bytes or none; the rest is tried
            // again until Stop.
            if (n > 0) done += static_cast<std::size_t>(n);
        }
    };
    send(out);
    if (!later.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        send(later);
    }
}

PanelSim::Clock::time_point PanelSim::HangUpTime() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hangUpTime_;
}

std::vector<std::uint8_t> PanelSim::Image(bool verifyPass) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::uint8_t> image;
    int expected = 0;
    for (const auto& [number, block] : blocks_[verifyPass ? 1 : 0]) {
        // Blocks 0, 1 and 3 give 128 bytes.
        if (number != expected++) break;  // a gap: the image stops there
        image.insert(image.end(), block.begin(), block.end());
    }
    return image;
}

int PanelSim::FramesReceived() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

std::vector<std::string> PanelSim::Problems() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return problems_;
}

std::vector<PanelSim::Clock::time_point> PanelSim::FrameTimes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frameTimes_;
}

}  // namespace hmi::test
