// Finds the panel's answers in the bytes that come in. An answer is 0x02
// followed by four hexadecimal digits; bytes before such a start are line
// noise or the rest of an earlier answer and are dropped, so that one stray
// byte never shifts the answers after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "download/frame.h"

namespace hmi {

class AnswerReader {
public:
    enum class Verdict {
        None,   // no answer yet
        Right,  // 0x02 and the expected digits
        Wrong,  // another answer, or five bytes or more without one
    };

    // Forgets everything held and dropped (after a purge).
    void Clear();
    void Append(const std::uint8_t* data, std::size_t size);

    // Takes the next answer from what came in. An answer equal to `stale`
    // (the answer to the frame before, which a panel may send twice) is
    // dropped. Bytes after the answer taken stay for the next call.
    Verdict Take(const AnswerDigits& expected, const std::optional<AnswerDigits>& stale);

    std::size_t Held() const { return held_.size(); }

private:
    // Offset of the first byte that may start an answer: 0x02 followed by
    // hexadecimal digits as far as the bytes go.
    std::size_t AnswerStart() const;

    std::vector<std::uint8_t> held_;
    std::size_t dropped_ = 0;
};

}  // namespace hmi
