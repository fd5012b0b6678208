// Mechanisms shared by the numeric fields of the property panels: a masked
// edit paired with an up-down button that is not bound to it.
#pragma once

#include <QString>
#include <functional>

#include "panels/updown.h"

class MaskEdit;
class PanelHost;

// Blank guard, run on every key press before the key acts: an empty or
// all-blank field becomes `fill` ("0"; the screen-number fields use "1").
void ApplyBlankGuard(MaskEdit* edit, const QString& fill = QStringLiteral("0"));

// Commit on hover: the text cut at its first blank among its first maxChars
// characters, converted, put into the up-down button (which keeps it within
// its range); returns the button's resulting position. Throws
// ConversionError when the text is not a number.
int CommitOnHover(const MaskEdit* edit, UpDown* upDown, int maxChars = 5);

// A value typed into a field that has no bounds (limits, scale values): the
// text cut at its first blank among its first maxChars characters,
// converted. Throws ConversionError.
int ReadUnboundedValue(const MaskEdit* edit, int maxChars);

// The step of a numeric field after its up-down button moved: the field
// shows the new position, which is returned.
int ShowStep(MaskEdit* edit, const UpDown* upDown);

// The step button of an unbounded value (limits, scale values): one up or
// down from `value` (staying within the 32-bit range), shown in the field. The button's own position is put
// back to 4000 whenever it leaves 10..8990, so it never reaches the ends of
// its range where it would stop reporting clicks.
int StepUnbounded(int value, UpDown::Direction direction, MaskEdit* edit, UpDown* upDown);

// Runs an event's work; a ConversionError ends the event and is reported
// through the host's message box instead of escaping the event loop.
void RunGuarded(PanelHost& host, const std::function<void()>& work);
