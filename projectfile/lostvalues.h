// Values the project file cannot keep as entered.
//
// The reader takes a fill byte (0xC0) for the end of a section's line, four
// of them for the end of a record or of the descriptions, and stores a
// slot's values through the element its Present names. A value whose bytes
// look like such an end, or a slot that names another element, makes that
// value and often the values after it read back as something else. The
// writer writes these bytes all the same (the format is fixed), so whoever
// writes a file refuses or reports them first: hmitool build refuses them,
// the project check lists them, and the reader notes where a file from
// another program holds them, and where a file was cut short.
#pragma once

#include <cstdint>
#include <vector>

#include "model/project.h"

namespace hmi {

enum class LossCause {
    // A one-byte field whose low 8 bits are 0xC0: the reader ends the line's
    // values there, and the later values of the section land on the wrong
    // slots (free slots are written too).
    FillByteInSection,
    // A ScreenNumber, UpScreen or DownScreen outside 0..40 is left out of
    // its section: every later position reads its neighbour's value.
    ScreenValueLeftOut,
    // A description that starts with C0 C0 C0 C0 (览览) reads as the end of
    // the descriptions: it and the descriptions after it come back wrong.
    DescriptionAsEnd,
    // A Present that is neither 0 nor the slot's own number: the slot's
    // values are stored on another element, or dropped.
    SlotNamesOther,
    // A value text whose first four bytes are 00 C0 C0 C0: its record is
    // taken for the end of the section and the lines after it are misread.
    ValueTextAsEnd,
    // A DeviceNumber whose two bytes are C0 C0, or an Upper or Lower whose
    // four bytes are all C0: read as the end of the record, the value is lost.
    RecordValueAsEnd,
    // Noted by the reader only: a project file that ends before its
    // settings line (Tag 0xA4) or before its end lines (Tag 0xEE), cut short
    // inside or after the block of Position; Value is the file's size. What
    // came after the cut is missing.
    FileEndsEarly,
};

struct LostValue {
    LossCause Cause = LossCause::FillByteInSection;
    int Position = 0;       // screen position 1..40
    int Element = 0;        // slot 1..48; 0 for a field of the screen itself
    std::uint8_t Tag = 0;   // the tag of the value's section or record
    std::int32_t Value = 0; // the value as entered (a one-byte field, Present, a number)
    int Index = 0;          // ValueTextAsEnd: the value 0..255 whose text it is
    bool FreeSlot = false;  // the slot holds no element: only its left-over fields are written
    bool FoundInFile = false;  // noted by the reader in a file's bytes, not in a model
};

// The values of screen position p (its numbers, its description and its 48
// slots) that the file cannot keep as entered, in that order.
std::vector<LostValue> ValuesLostInFile(const Project& project, int p);
// Those of the screens 1..ScreenCount, in screen order.
std::vector<LostValue> ValuesLostInFile(const Project& project);

}  // namespace hmi
