// Which screen descriptions the project file can keep.
#pragma once

#include <string>

namespace hmi {

// A description line whose text starts with four fill bytes (0xC0 0xC0 0xC0
// 0xC0, "览览" in code page 936) reads back as the end of the descriptions:
// that description and every one after it would be lost on opening. Every
// other description is kept (its first 24 bytes, as every text).
bool DescriptionIsKept(const std::string& description);

}  // namespace hmi
