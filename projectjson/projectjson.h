// The project model as JSON: what hmitool build reads and dump writes, and
// the text the editor's clipboard carries elements in.
//
// One object: ScreenCount, LinkType, ComPort, ScreenSaver, Buzzer and
// Screens, an array for positions 1.. in order. Each screen: ScreenNumber,
// UpScreen, DownScreen, Description and Elements; each element: "Number"
// (slot 1..48) and every Element field under its own name, ValueTexts as an
// object from "0".."255" to non-empty texts. Texts are strings in code page
// 936 or {"hex": "..."} for bytes that are not.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <optional>
#include <string>

#include "model/project.h"

namespace hmi {

// Everything: all 40 screens, every slot whose Present is set, all fields.
QJsonObject ProjectToJson(const Project& project);

// Sets the project (starting from its program-start state) from JSON text.
// Omitted keys leave 0 or empty (the settings their start values); fewer
// than 40 screens are allowed; an "ImageLength" key, as dump writes it, is
// ignored. Returns
// a one-line error naming the place and what is wrong: bad JSON, an unknown
// key, a wrong type, or a number outside what the file can carry.
std::optional<std::string> ProjectFromJson(const QByteArray& json, Project& project);

}  // namespace hmi
