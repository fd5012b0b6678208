// The tags of the one-byte element sections and the fields they carry.
#pragma once

#include <cstdint>

#include "model/project.h"

namespace hmi {

struct OneByteField {
    std::uint8_t Tag;
    std::int32_t Element::*Field;
};

// In file order. The block writes them in three groups (see projectwriter).
constexpr OneByteField OneByteFields[] = {
    {0x80, &Element::Present},      {0x81, &Element::Kind},
    {0x82, &Element::Mode},         {0x83, &Element::DeviceType},
    {0x88, &Element::RegisterCount},
    {0x89, &Element::Settable},     {0x90, &Element::Encrypted},
    {0x91, &Element::LimitsOn},
    {0x94, &Element::Digits},       {0x95, &Element::Decimals},
    {0x96, &Element::LeadingZeros}, {0x97, &Element::Signed},
    {0x98, &Element::HexBcd},       {0x99, &Element::KeyEncrypted},
    {0x9A, &Element::KeyAction},    {0x9B, &Element::TargetScreen},
    {0x9C, &Element::Key},          {0x9D, &Element::PosX},
    {0x9E, &Element::PosY},         {0x9F, &Element::Height},
    {0xA0, &Element::Width},
};

// The field a one-byte section tag carries, or nullptr for any other tag.
inline std::int32_t Element::*OneByteFieldOf(std::uint8_t tag) {
    for (const OneByteField& f : OneByteFields)
        if (f.Tag == tag) return f.Field;
    return nullptr;
}

}  // namespace hmi
