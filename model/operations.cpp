/*
 * Changes the project model in place, freeing and filling slots of the fixed tables without ever
 * moving an element. Placing an element starts with AllocateElementNumber, whose result
 * PlaceElement takes as the slot; the kind's defaults follow from ApplyKindDefaults. Present alone
 * decides whether a slot is free.
 */
#include "model/operations.h"

namespace hmi {

bool IsElementKind(int kind) { return kind >= KindText && kind <= KindBarGraph; }

void ClearProject(Project& project) {
    project.ScreenCount = 0;
    for (Screen& screen : project.Screens) {
        // Only Present is reset, so the slot counts as free while its other fields stay behind.
        for (Element& element : screen.Elements) element.Present = 0;
        screen.ScreenNumber = 1;
        screen.Description.clear();
    }
}

int AllocateElementNumber(const Screen& screen) {
    for (int e = 1; e <= MaxElements; ++e)
        if (screen.element(e).Present == 0) return e;
    // Check for this 0 before calling PlaceElement: element(0) is out of range and throws.
    return 0;
}

void ApplyKindDefaults(Element& element, ElementKind kind) {
    switch (kind) {
    case KindText:
        element.Text = "\xCE\xC4\xD7\xD6\xB4\xAE";  // 文字串
        break;
    case KindDynamicText:
        // Only the text for value 0 is set; the other 255 keep what the slot holds, which is empty
        // after RemoveElement.
        element.ValueTexts[0] = "\xCE\xC4\xD7\xD6\xB4\xAE";
        element.DeviceType = 0;
        element.DeviceNumber = 0;
        element.HexBcd = 0;
        break;
    case KindLamp:
        element.Mode = 0;
        element.DeviceType = 0;
        element.DeviceNumber = 0;
        element.Width = 2;
        element.Height = 2;
        break;
    case KindRegister:
        element.DeviceType = 0;
        element.DeviceNumber = 0;
        element.RegisterCount = 0;
        element.Settable = 0;
        element.Encrypted = 0;
        element.LimitsOn = 0;
        element.Upper = 0;
        element.Lower = 0;
        element.Digits = 5;
        element.Decimals = 0;
        element.LeadingZeros = 0;
        element.Signed = 0;
        element.HexBcd = 0;
        break;
    case KindFunctionKey:
        element.KeyAction = 0;
        element.Key = 0;
        element.Mode = 0;
        break;
    case KindBarGraph:
        element.Width = 2;
        element.Height = 6;
        element.DeviceType = 0;
        element.DeviceNumber = 0;
        element.RegisterCount = 0;
        element.Signed = 0;
        element.HexBcd = 0;
        element.Upper = 65535;
        element.Lower = 0;
        break;
    case KindNone:
        break;
    }
}

void PlaceElement(Screen& screen, int e, ElementKind kind, int posX, int posY) {
    Element& element = screen.element(e);
    // Present holds the slot's own number rather than a plain flag, because PresentElement looks
    // the element up through it.
    element.Present = e;
    element.Kind = kind;
    element.PosX = posX;
    element.PosY = posY;
    ApplyKindDefaults(element, kind);
}

void RemoveElement(Screen& screen, int e) {
    Element& element = screen.element(e);
    element.Present = 0;
    element.Kind = KindNone;
    element.Mode = 0;
    element.DeviceType = 0;
    element.DeviceNumber = 0;
    element.Text.clear();
    // Drops this element's hold on the table; copies that share it keep their texts.
    element.ValueTexts.clear();
}

}  // namespace hmi
