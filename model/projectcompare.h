// Field-by-field comparison of project records, and what differs between
// two states of a project: the undo history records a step only when a user
// action changed something, and names the step after what changed.
#pragma once

#include <vector>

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
};
ProjectHeader HeaderOf(const Project& project);
void SetHeader(Project& project, const ProjectHeader& header);

// What tells two states of a project apart.
struct ProjectChange {
    enum class ElementChange {
        None,
        Placed,    // Present went from 0 to set
        Removed,   // Present went from set to 0
        Moved,     // only PosX or PosY differ
        Text,      // only Text or ValueTexts differ
        Fields,    // other fields
    };

    bool HeaderChanged = false;
    bool ScreenCountChanged = false;
    bool SettingsChanged = false;
    std::vector<int> Screens;  // positions 1..40 whose records differ
    // For a change within one screen: its screen fields (number, up, down,
    // description) differ, and the elements that differ with how.
    bool ScreenFieldsChanged = false;
    std::vector<int> Elements;
    ElementChange Kind = ElementChange::None;  // of the first element in Elements

    bool Any() const { return HeaderChanged || !Screens.empty(); }
};

ProjectChange CompareProjects(const Project& before, const Project& after);

}  // namespace hmi
