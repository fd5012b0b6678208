// Remembers whether the preview shows the LCD's dots, between runs
// (QSettings of organisation "HmiEditor", application "hmi-editor").
#pragma once

namespace dotviewsetting {

bool Load();
void Save(bool on);

}  // namespace dotviewsetting
