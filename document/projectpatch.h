// One change of the project as the undo history keeps it: the parts of the
// project record it touches, each before and after. Applying the after
// states is the change, applying the before states takes it back.
#pragma once

#include <vector>

#include "model/project.h"
#include "model/projectcompare.h"

struct ElementChange {
    int Position = 0;  // screen position 1..40
    int Number = 0;    // element number 1..48
    hmi::Element Before;
    hmi::Element After;
};

struct ScreenFieldsChange {
    int Position = 0;
    hmi::ScreenFields Before;
    hmi::ScreenFields After;
};

struct HeaderChange {
    hmi::ProjectHeader Before;
    hmi::ProjectHeader After;
};

struct ProjectPatch {
    std::vector<HeaderChange> Header;  // none or one
    std::vector<ScreenFieldsChange> Screens;
    std::vector<ElementChange> Elements;

    // Every part's after state equals its before state.
    bool ChangesNothing() const;
    // Both patches touch the same parts, so one can take the other's after
    // states and stay complete.
    bool SameParts(const ProjectPatch& other) const;
    // Takes the after states of a later patch of the same parts.
    void TakeAfterStates(const ProjectPatch& later);

    // Writes the after (or before) states into the project.
    void Apply(hmi::Project& project, bool after) const;
};
