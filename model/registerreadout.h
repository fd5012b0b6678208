// The sample readout a register element shows on the preview.
#pragma once

#include <string>
#include <vector>

#include "model/project.h"

namespace hmi {

// Brings Digits into 1..10 and not below Decimals, in that order (so a
// Decimals above 10 wins). Returns true when Digits changed.
bool NormaliseDigits(Element& element);

// One character per LCD cell, left to right: an optional "-", the integer
// digits (a lone "0" when every digit is a decimal), "." and the decimals.
// Digits count 1, 2, 3, ... modulo 10 and run on across the point.
std::vector<char> RegisterReadoutCells(int digits, int decimals, bool isSigned);

// The readout a register element shows: its Digits normalised as
// NormaliseDigits would (without changing the element), and both values
// taken within 255 either way, beyond all a project file can hold, so that no
// stored value asks for an endless readout.
std::vector<char> ShownReadoutCells(const Element& element);

// Number of cells of the readout: what RegisterReadoutCells returns, counted.
int RegisterReadoutCellCount(int digits, int decimals, bool isSigned);

}  // namespace hmi
