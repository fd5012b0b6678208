/*
 * Compares project records field by field and copies their header and screen fields in and out.
 * SameProject works downwards through SameHeader, SameScreen and SameElement and stops at the
 * first difference. The whole tables are compared, so values left in free slots or in screens past
 * ScreenCount count as differences too.
 */
#include "model/projectcompare.h"

namespace hmi {

namespace {

bool SamePosition(const Element& a, const Element& b) { return a.PosX == b.PosX && a.PosY == b.PosY; }

// Comparing ValueTexts is quick when both elements share one table; otherwise all 256 texts are
// compared.
bool SameTexts(const Element& a, const Element& b) { return a.Text == b.Text && a.ValueTexts == b.ValueTexts; }

// Every field but the position and the texts.
bool SameOtherFields(const Element& a, const Element& b) {
    // The fields are listed by hand: a field added to Element must be added here too, or elements
    // differing only in it would compare as equal.
    return a.Present == b.Present && a.Kind == b.Kind && a.Mode == b.Mode && a.DeviceType == b.DeviceType &&
           a.DeviceNumber == b.DeviceNumber && a.RegisterCount == b.RegisterCount && a.Settable == b.Settable &&
           a.Encrypted == b.Encrypted && a.LimitsOn == b.LimitsOn && a.Upper == b.Upper && a.Lower == b.Lower &&
           a.Digits == b.Digits && a.Decimals == b.Decimals && a.LeadingZeros == b.LeadingZeros &&
           a.Signed == b.Signed && a.HexBcd == b.HexBcd && a.Key == b.Key && a.KeyAction == b.KeyAction &&
           a.TargetScreen == b.TargetScreen && a.KeyEncrypted == b.KeyEncrypted && a.Width == b.Width &&
           a.Height == b.Height;
}

bool SameScreenFields(const Screen& a, const Screen& b) {
    return a.ScreenNumber == b.ScreenNumber && a.UpScreen == b.UpScreen && a.DownScreen == b.DownScreen &&
           a.Description == b.Description;
}

}  // namespace

bool SameElement(const Element& a, const Element& b) {
    // The texts come last, so they are looked at only when all the numbers match.
    return SameOtherFields(a, b) && SamePosition(a, b) && SameTexts(a, b);
}

bool SameScreen(const Screen& a, const Screen& b) {
    if (!SameScreenFields(a, b)) return false;
    for (std::size_t i = 0; i < a.Elements.size(); ++i)
        if (!SameElement(a.Elements[i], b.Elements[i])) return false;
    return true;
}

bool SameHeader(const Project& a, const Project& b) { return HeaderOf(a) == HeaderOf(b); }

bool SameProject(const Project& a, const Project& b) {
    if (!SameHeader(a, b)) return false;
    for (std::size_t i = 0; i < a.Screens.size(); ++i)
        if (!SameScreen(a.Screens[i], b.Screens[i])) return false;
    return true;
}

ProjectHeader HeaderOf(const Project& project) {
    // Filled by position, so the order must follow the declaration of ProjectHeader; swapping two
    // of the integers would still compile.
    return {project.ScreenCount, project.LinkType, project.ComPort, project.ScreenSaver, project.Buzzer};
}

void SetHeader(Project& project, const ProjectHeader& header) {
    project.ScreenCount = header.ScreenCount;
    project.LinkType = header.LinkType;
    project.ComPort = header.ComPort;
    project.ScreenSaver = header.ScreenSaver;
    project.Buzzer = header.Buzzer;
}

ScreenFields FieldsOf(const Screen& screen) {
    // Also filled by position, in the declaration order of ScreenFields.
    return {screen.ScreenNumber, screen.UpScreen, screen.DownScreen, screen.Description};
}

void SetFields(Screen& screen, const ScreenFields& fields) {
    screen.ScreenNumber = fields.ScreenNumber;
    screen.UpScreen = fields.UpScreen;
    screen.DownScreen = fields.DownScreen;
    screen.Description = fields.Description;
}

}  // namespace hmi
