#include "projectfile/keptdescription.h"

#include <algorithm>
#include <cstdint>

#include "projectfile/linewriter.h"

namespace hmi {

bool DescriptionIsKept(const std::string& description) {
    constexpr std::size_t FillRun = 4;  // what the reader takes for the end
    return description.size() < FillRun ||
           !std::all_of(description.begin(), description.begin() + FillRun,
                        [](char c) { return static_cast<std::uint8_t>(c) == FillByte; });
}

}  // namespace hmi
