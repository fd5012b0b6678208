/*
 * Converts the project model to a JSON tree and back, driven by tables that pair each key with a
 * member and, for most, its range. Reading goes down from project to screen to element, and each
 * level hands on a "where" text that names the place for messages. A bad value throws JsonError
 * from any depth, and ProjectFromJson turns it into its returned error text. Reading fills the
 * caller's project in place, so the project must be in its start state beforehand.
 */
#include "projectjson/projectjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <cmath>

#include "projectjson/jsontext.h"

namespace hmi {

namespace {

// An integer field of an element and the values the file can carry for it.
struct IntField {
    // Serves as the JSON key in both directions and as the last part of the place in an error
    // message.
    const char* Name;
    std::int32_t Element::*Member;
    long long Min;
    long long Max;
};

constexpr long long Int32Min = -2147483648LL;
constexpr long long Int32Max = 2147483647LL;

// One row here makes a field known to the key check, the reader and the writer at once. A member
// without a row is neither written nor accepted, unless it is handled by hand as Text and
// ValueTexts are.
const IntField ElementFields[] = {
    {"Present", &Element::Present, 0, MaxElements},
    {"Kind", &Element::Kind, 0, 255},
    {"PosX", &Element::PosX, 0, 255},
    {"PosY", &Element::PosY, 0, 255},
    {"Mode", &Element::Mode, 0, 255},
    {"DeviceType", &Element::DeviceType, -1, 255},  // -1: no device chosen
    {"DeviceNumber", &Element::DeviceNumber, 0, 65535},
    {"RegisterCount", &Element::RegisterCount, 0, 255},
    {"Settable", &Element::Settable, 0, 255},
    {"Encrypted", &Element::Encrypted, 0, 255},
    {"LimitsOn", &Element::LimitsOn, 0, 255},
    {"Upper", &Element::Upper, Int32Min, Int32Max},
    {"Lower", &Element::Lower, Int32Min, Int32Max},
    {"Digits", &Element::Digits, 0, 255},
    {"Decimals", &Element::Decimals, 0, 255},
    {"LeadingZeros", &Element::LeadingZeros, 0, 255},
    {"Signed", &Element::Signed, 0, 255},
    {"HexBcd", &Element::HexBcd, 0, 255},
    {"Key", &Element::Key, 0, 255},
    {"KeyAction", &Element::KeyAction, 0, 255},
    {"TargetScreen", &Element::TargetScreen, 0, 255},
    {"KeyEncrypted", &Element::KeyEncrypted, 0, 255},
    {"Width", &Element::Width, 0, 255},
    {"Height", &Element::Height, 0, 255},
};

struct ScreenField {
    const char* Name;
    std::int32_t Screen::*Member;
};

// Screen values the file carries are 0..40; others are left out of the file.
const ScreenField ScreenFields[] = {
    {"ScreenNumber", &Screen::ScreenNumber},
    {"UpScreen", &Screen::UpScreen},
    {"DownScreen", &Screen::DownScreen},
};

struct SettingField {
    const char* Name;
    std::int32_t Project::*Member;
    long long Min;
    long long Max;
};

// The lower limit -1 has to be accepted for the three choices, since ProjectToJson writes the
// members as they are.
const SettingField SettingFields[] = {
    {"ScreenCount", &Project::ScreenCount, 0, MaxScreens},
    {"LinkType", &Project::LinkType, -1, 1},  // -1: no entry chosen
    {"ComPort", &Project::ComPort, -1, 7},
    {"ScreenSaver", &Project::ScreenSaver, -1, 10},
};

// Thrown inside the conversion; carries the one-line message.
struct JsonError {
    // Reads as place, colon, reason, for example "Screens[0].UpScreen: must be an integer".
    std::string Message;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw JsonError{where + ": " + what};
}

// Refuses a misspelt key, which would otherwise count as omitted and silently leave its field at
// the default.
void CheckKeys(const QJsonObject& object, const QSet<QString>& known, const std::string& where) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key())) Fail(where, "unknown key \"" + it.key().toStdString() + "\"");
}

// Returns `absent` for a missing key alone. A key that is there with null is not a number and
// fails.
std::int32_t IntValue(const QJsonObject& object, const char* key, long long min, long long max,
                      const std::string& where, std::int32_t absent) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return absent;
    const std::string place = where + "." + key;
    if (!value.isDouble()) Fail(place, "must be an integer");
    const double d = value.toDouble();
    // JSON numbers arrive as doubles, so 3.0 is taken as 3 while 3.5 is refused.
    if (d != std::floor(d)) Fail(place, "must be an integer");
    // The range must be checked before the cast below, because converting a double that does not
    // fit int32 is undefined. With limits 0..255, 300 fails with "300 is out of range 0..255".
    if (d < static_cast<double>(min) || d > static_cast<double>(max))
        Fail(place, QString::number(d, 'g', 17).toStdString() + " is out of range " +
                        std::to_string(min) + ".." + std::to_string(max));
    return static_cast<std::int32_t>(d);
}

// A missing key gives an empty text, which matches the writer leaving out empty value texts.
std::string TextValue(const QJsonObject& object, const char* key, const std::string& where) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return {};
    std::string bytes;
    if (auto err = TextFromJson(value, bytes)) Fail(where + "." + key, *err);
    return bytes;
}

QJsonObject ObjectAt(const QJsonValue& value, const std::string& where) {
    if (!value.isObject()) Fail(where, "must be an object");
    return value.toObject();
}

QJsonArray ArrayAt(const QJsonObject& object, const char* key, const std::string& where) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return {};
    if (!value.isArray()) Fail(where + "." + key, "must be an array");
    return value.toArray();
}

// Fills the slot given by "Number", not by the place in the array, so elements may come in any
// order and slots may be skipped. Omitted integer fields become 0, Present among them: an element
// listed without it would not be written again by ProjectToJson.
void ElementFromJson(const QJsonObject& object, Screen& screen, QSet<int>& seen, const std::string& where) {
    QSet<QString> known{"Number", "Text", "ValueTexts"};
    for (const IntField& f : ElementFields) known.insert(f.Name);
    CheckKeys(object, known, where);
    // Tested apart because IntValue would return its default of 0 for a missing key, and slots
    // start at 1.
    if (!object.contains("Number")) Fail(where, "missing key \"Number\"");
    const int number = IntValue(object, "Number", 1, MaxElements, where, 0);
    // A second element for the same slot would overwrite the first, so it is refused.
    if (seen.contains(number)) Fail(where + ".Number", std::to_string(number) + " appears twice");
    seen.insert(number);

    Element& element = screen.element(number);
    for (const IntField& f : ElementFields)
        element.*f.Member = IntValue(object, f.Name, f.Min, f.Max, where, 0);
    element.Text = TextValue(object, "Text", where);

    const QJsonValue texts = object.value("ValueTexts");
    if (texts.isUndefined()) return;
    const std::string place = where + ".ValueTexts";
    const QJsonObject map = ObjectAt(texts, place);
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool ok = false;
        const int v = it.key().toInt(&ok);
        // Converting the number back and comparing refuses spellings such as "007" or "+7". Both
        // parse as 7, and two keys could then name the same value.
        if (!ok || v < 0 || v >= ValueTextCount || QString::number(v) != it.key())
            Fail(place, "unknown key \"" + it.key().toStdString() + "\" (expected \"0\"..\"255\")");
        // The pair is wrapped in an object of its own so that TextValue can read it and name the
        // place, as in "ValueTexts.7".
        QJsonObject one;
        one.insert(it.key(), it.value());
        element.ValueTexts[static_cast<std::size_t>(v)] = TextValue(one, it.key().toUtf8().constData(), place);
    }
}

void ScreenFromJson(const QJsonObject& object, Screen& screen, const std::string& where) {
    CheckKeys(object, {"ScreenNumber", "UpScreen", "DownScreen", "Description", "Elements"}, where);
    for (const ScreenField& f : ScreenFields)
        screen.*f.Member = IntValue(object, f.Name, 0, MaxScreens, where, 0);
    screen.Description = TextValue(object, "Description", where);
    const QJsonArray elements = ArrayAt(object, "Elements", where);
    // Lives for one screen, so the same slot number may be used again on the next.
    QSet<int> seen;
    for (int k = 0; k < elements.size(); ++k) {
        const std::string place = where + ".Elements[" + std::to_string(k) + "]";
        ElementFromJson(ObjectAt(elements.at(k), place), screen, seen, place);
    }
}

}  // namespace

QJsonObject ProjectToJson(const Project& project) {
    QJsonObject root;
    for (const SettingField& f : SettingFields) root.insert(f.Name, project.*f.Member);
    root.insert("Buzzer", project.Buzzer);
    QJsonArray screens;
    // Screens are written without a position key: the order in the array is the position, so even
    // empty screens must be written to keep later ones in place.
    for (int p = 1; p <= MaxScreens; ++p) {
        const Screen& screen = project.screen(p);
        QJsonObject s;
        for (const ScreenField& f : ScreenFields) s.insert(f.Name, screen.*f.Member);
        s.insert("Description", TextToJson(screen.Description));
        QJsonArray elements;
        for (int e = 1; e <= MaxElements; ++e) {
            const Element& element = screen.element(e);
            // Slots left out here need no entry when read back, since each element carries its own
            // number.
            if (element.Present == 0) continue;
            QJsonObject el;
            el.insert("Number", e);
            for (const IntField& f : ElementFields) el.insert(f.Name, element.*f.Member);
            el.insert("Text", TextToJson(element.Text));
            QJsonObject texts;
            for (int v = 0; v < ValueTextCount; ++v) {
                const std::string& text = element.ValueTexts[static_cast<std::size_t>(v)];
                if (!text.empty()) texts.insert(QString::number(v), TextToJson(text));
            }
            el.insert("ValueTexts", texts);
            elements.append(el);
        }
        s.insert("Elements", elements);
        screens.append(s);
    }
    root.insert("Screens", screens);
    return root;
}

// Fields read before a failure have already been stored, so after an error the project is a
// mixture of old and new values.
std::optional<std::string> ProjectFromJson(const QByteArray& json, Project& project) {
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return "bad JSON at offset " + std::to_string(parseError.offset) + ": " +
               parseError.errorString().toStdString();
    if (!doc.isObject()) return std::string("bad JSON: the document must be an object");
    try {
        const QJsonObject root = doc.object();
        const std::string where = "project";
        // "ImageLength" is what dump adds; it follows from the file and is ignored.
        CheckKeys(root, {"ScreenCount", "LinkType", "ComPort", "ScreenSaver", "Buzzer", "Screens", "ImageLength"},
                  where);
        // The current value is passed as the default, so an omitted setting keeps what the project
        // came with.
        for (const SettingField& f : SettingFields)
            project.*f.Member = IntValue(root, f.Name, f.Min, f.Max, where, project.*f.Member);
        const QJsonValue buzzer = root.value("Buzzer");
        if (!buzzer.isUndefined() && !buzzer.isBool()) Fail(where + ".Buzzer", "must be true or false");
        project.Buzzer = buzzer.toBool(false);
        const QJsonArray screens = ArrayAt(root, "Screens", where);
        // Checked before the loop, which would otherwise ask for a screen position beyond the
        // last.
        if (screens.size() > MaxScreens)
            Fail(where + ".Screens", std::to_string(screens.size()) + " screens, at most 40");
        // Array index 0 is position 1, while messages keep the index: an error in the third screen
        // names Screens[2].
        for (int k = 0; k < screens.size(); ++k) {
            const std::string place = "Screens[" + std::to_string(k) + "]";
            ScreenFromJson(ObjectAt(screens.at(k), place), project.screen(k + 1), place);
        }
    } catch (const JsonError& err) {
        return err.Message;
    }
    return std::nullopt;
}

}  // namespace hmi
