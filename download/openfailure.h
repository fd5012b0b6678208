// What the user is told when the download's port cannot be opened: what went
// wrong and what to do about it (UTF-8).
#pragma once

#include <string>

#include "download/serialport.h"

namespace hmi {

// `portName` is the port as the user chose it ("COM1", "/dev/ttyUSB0").
std::string OpenFailureMessage(const std::string& portName, const PortOpenFailure& failure);

// The message when an open port stops working during a transfer.
std::string PortLostMessage(const std::string& portName, const std::string& reason);

// The message when the panel stopped answering (a block missed 21 times).
std::string NoAnswerMessage(const std::string& portName);

}  // namespace hmi
