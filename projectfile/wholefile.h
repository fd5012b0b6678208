// Reads a whole file into memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hmi {

// On failure returns the system's reason and leaves bytes untouched.
std::optional<std::string> ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace hmi
