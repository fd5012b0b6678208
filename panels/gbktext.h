// Conversion between the model's code page 936 byte strings and the
// widgets' Unicode text.
#pragma once

#include <QString>
#include <string>

QString FromGbk(const std::string& bytes);
std::string ToGbk(const QString& text);
