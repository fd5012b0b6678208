// Mechanisms shared by the numeric fields of the property panels: a masked
// edit paired with an up-down button that is not bound to it.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "panels/updown.h"

class MaskEdit;
class PanelHost;

// Blank guard, run on every key press before the key acts: an empty or
// all-blank field becomes `fill` ("0"; the screen-number fields use "1").
// The field then counts as edited by the user, whose key it was.
void ApplyBlankGuard(MaskEdit* edit, const QString& fill = QStringLiteral("0"));

// Commit on hover of one group box. Every field is read first (its text cut
// at the first blank among its first maxChars characters, converted); only
// when all of them convert are the values taken, in the order given: a
// field with an up-down button puts the value into the button, which keeps
// it within its range, and the button's position is stored; a field
// without bounds stores the value as read. Only a field the user has edited
// since the program last set it stores anything, so a value shown from the
// model is never written back changed (clamped or re-read).
class HoverCommit {
public:
    HoverCommit& Bounded(const MaskEdit* edit, UpDown* upDown, int* target, int maxChars = 5);
    HoverCommit& Unbounded(const MaskEdit* edit, int* target, int maxChars);

    // Throws ConversionError when a field does not convert; then nothing
    // is stored and no button moves. Returns whether a stored value
    // changed.
    bool Run();

private:
    struct Field {
        const MaskEdit* edit;
        UpDown* upDown;  // nullptr: no bounds
        int* target;
        int maxChars;
    };
    std::vector<Field> fields_;
};

// The step of a numeric field after its up-down button moved: the field
// shows the new position, which is returned.
int ShowStep(MaskEdit* edit, const UpDown* upDown);

// The step button of an unbounded value (limits, scale values): one up or
// down from `value` (staying within the 32-bit range), shown in the field.
// The button's own position is put back to 4000 whenever it leaves
// 10..8990, so it never reaches the ends of its range where it would stop
// reporting clicks.
int StepUnbounded(int value, UpDown::Direction direction, MaskEdit* edit, UpDown* upDown);

// Runs an event's work; a ConversionError ends the event and is reported
// through the host's message box instead of escaping the event loop.
void RunGuarded(PanelHost& host, const std::function<void()>& work);
