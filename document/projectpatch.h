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

// A whole screen record, elements and all.
struct ScreenRecordChange {
    int Position = 0;
    hmi::Screen Before;
    hmi::Screen After;
};

// The record at From goes to To; the records between move up or down by one.
struct ScreenMove {
    int From = 0;
    int To = 0;
};

// The after states are written in this order, and the before states in the
// reverse one: records, moves, header, screen fields, elements. (Positions
// of records are those before the moves; of the rest, those after them.)
struct ProjectPatch {
    std::vector<ScreenRecordChange> Records;
    std::vector<ScreenMove> Moves;
    std::vector<HeaderChange> Header;  // none or one
    std::vector<ScreenFieldsChange> Screens;
    std::vector<ElementChange> Elements;
    // The screen to show after the step and after its undo, when the step
    // says (0: the first screen it changed).
    int FocusAfter = 0;
    int FocusBefore = 0;

    // Every part's after state equals its before state.
    bool ChangesNothing() const;
    // Both patches touch the same parts, so one can take the other's after
    // states and stay complete.
    bool SameParts(const ProjectPatch& other) const;
    // Takes the after states of a later patch of the same parts.
    void TakeAfterStates(const ProjectPatch& later);

    // The parts in which `after` differs from `before`: the header, the
    // screen fields and the elements of every screen position.
    static ProjectPatch Between(const hmi::Project& before, const hmi::Project& after);

    // Writes the after (or before) states into the project.
    void Apply(hmi::Project& project, bool after) const;
    // The step moves or replaces whole screen records.
    bool RearrangesScreens() const { return !Records.empty() || !Moves.empty(); }
};
