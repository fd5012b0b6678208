#include "tools/fontbuilder/gbtable.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace hmi::fontbuilder {

namespace {

class Converter {
public:
    explicit Converter(const char* from)
        : cd_(iconv_open("UTF-32BE", from)), openError_(Ok() ? 0 : errno) {}
    ~Converter() {
        if (Ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    int OpenError() const { return openError_; }

    // The one character the two bytes make, or 0 when they make none or more
    // than one.
    char32_t Decode(int h, int l) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        char in[2] = {static_cast<char>(h), static_cast<char>(l)};
        char out[8] = {};
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = sizeof in;
        std::size_t outLeft = sizeof out;
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return 0;
        if (inLeft != 0 || outLeft != sizeof out - 4) return 0;
        const auto* u = reinterpret_cast<const unsigned char*>(out);
        return (char32_t{u[0]} << 24) | (char32_t{u[1]} << 16) | (char32_t{u[2]} << 8) | u[3];
    }

private:
    iconv_t cd_;
    int openError_;
};

bool IsPrivateUse(char32_t c) { return c >= 0xE000 && c <= 0xF8FF; }

}  // namespace

std::vector<char32_t> BuildGbTable(std::string& error) {
    Converter gb2312("GB2312");
    Converter gbk("GBK");
    for (const Converter* c : {&gb2312, &gbk}) {
        if (!c->Ok()) {
            error = std::string("iconv cannot convert from ") + (c == &gb2312 ? "GB2312" : "GBK") +
                    ": " + std::strerror(c->OpenError());
            return {};
        }
    }
    std::vector<char32_t> table(GbCodeCount, 0);
    for (int h = GbFirstByte; h < GbFirstByte + GbRows; ++h) {
        for (int l = GbFirstByte; l < GbFirstByte + GbCells; ++l) {
            char32_t c = gb2312.Decode(h, l);
            if (c == 0) c = gbk.Decode(h, l);
            if (IsPrivateUse(c)) c = 0;
            table[GbIndex(h, l)] = c;
        }
    }
    return table;
}

}  // namespace hmi::fontbuilder
