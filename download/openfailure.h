// What the user is told when the download's port cannot be opened: what went
// wrong and what to do about it. The ...Text functions give the texts to
// translate; the ...Message ones their Chinese (UTF-8).
#pragma once

#include <string>

#include "download/serialport.h"
#include "text/uitext.h"

namespace hmi {

// `portName` is the port as the user chose it ("COM1", "/dev/ttyUSB0").
UiText OpenFailureText(const std::string& portName, const PortOpenFailure& failure);
std::string OpenFailureMessage(const std::string& portName, const PortOpenFailure& failure);

// The message when an open port stops working during a transfer.
UiText PortLostText(const std::string& portName, const std::string& reason);
std::string PortLostMessage(const std::string& portName, const std::string& reason);

// The message when the panel stopped answering (a block missed 21 times).
UiText NoAnswerText(const std::string& portName);
std::string NoAnswerMessage(const std::string& portName);

// The message when the port's line settings cannot be set.
UiText LineSettingsFailedText(const std::string& portName, const std::string& mode, const std::string& reason);

}  // namespace hmi
