// Field-by-field comparison of project records, and the parts of a project
// record the undo history keeps before and after a step.
#pragma once

#include <string>

#include "model/project.h"

namespace hmi {

bool SameElement(const Element& a, const Element& b);
bool SameScreen(const Screen& a, const Screen& b);
// ScreenCount and the four settings.
bool SameHeader(const Project& a, const Project& b);
bool SameProject(const Project& a, const Project& b);

// The header fields and screens of a project, copied in and out as a whole.
struct ProjectHeader {
    std::int32_t ScreenCount = 0;
    std::int32_t LinkType = 0;
    std::int32_t ComPort = 0;
    std::int32_t ScreenSaver = 0;
    bool Buzzer = false;

    bool operator==(const ProjectHeader& other) const {
        return ScreenCount == other.ScreenCount && LinkType == other.LinkType && ComPort == other.ComPort &&
               ScreenSaver == other.ScreenSaver && Buzzer == other.Buzzer;
    }
    bool operator!=(const ProjectHeader& other) const { return !(*this == other); }
};
ProjectHeader HeaderOf(const Project& project);
void SetHeader(Project& project, const ProjectHeader& header);

// The fields of a screen record beside its elements: what 确定 of the
// screen panel stores.
struct ScreenFields {
    std::int32_t ScreenNumber = 0;
    std::int32_t UpScreen = 0;
    std::int32_t DownScreen = 0;
    std::string Description;

    bool operator==(const ScreenFields& other) const {
        return ScreenNumber == other.ScreenNumber && UpScreen == other.UpScreen &&
               DownScreen == other.DownScreen && Description == other.Description;
    }
    bool operator!=(const ScreenFields& other) const { return !(*this == other); }
};
ScreenFields FieldsOf(const Screen& screen);
void SetFields(Screen& screen, const ScreenFields& fields);

}  // namespace hmi
