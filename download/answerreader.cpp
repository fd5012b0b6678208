/*
 * Sorts incoming serial bytes into verdicts on the expected answer. Append gathers bytes, and Take
 * cuts off noise and judges the next answer; dropped_ carries the noise count from one call to the
 * next.
 */
#include "download/answerreader.h"

#include <algorithm>

#include "download/hexdigits.h"

namespace hmi {

void AnswerReader::Clear() {
    held_.clear();
    dropped_ = 0;
}

void AnswerReader::Append(const std::uint8_t* data, std::size_t size) {
    held_.insert(held_.end(), data, data + size);
}

// A start cut short by the end of the bytes qualifies too, so a half-received answer is kept.
// Without a start the result is the held size, and Take drops everything.
std::size_t AnswerReader::AnswerStart() const {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (held_[i] != FrameStart) continue;
        const std::size_t end = std::min(held_.size(), i + AnswerBytes);
        bool digits = true;
        for (std::size_t k = i + 1; k < end && digits; ++k) digits = HexDigitValue(held_[k]) >= 0;
        if (digits) return i;
    }
    return held_.size();
}

AnswerReader::Verdict AnswerReader::Take(const AnswerDigits& expected,
                                         const std::optional<AnswerDigits>& stale) {
    for (;;) {
        const std::size_t start = AnswerStart();
        dropped_ += start;
        held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(start));
        // Noise adds up over calls: three bytes now and two in the next call make five, which is
        // Wrong.
        if (held_.size() < AnswerBytes) {
            // Five bytes without an answer in them answer the frame wrongly,
            // as five wrong bytes always have.
            if (dropped_ < AnswerBytes) return Verdict::None;
            dropped_ = 0;
            return Verdict::Wrong;
        }
        AnswerDigits digits{};
        std::copy_n(held_.begin() + 1, digits.size(), digits.begin());
        held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(AnswerBytes));
        dropped_ = 0;
        // The expected digits are compared before the stale ones, because two successive frames
        // may have the same answer.
        if (digits == expected) return Verdict::Right;
        if (stale && digits == *stale) continue;
        return Verdict::Wrong;
    }
}

}  // namespace hmi
