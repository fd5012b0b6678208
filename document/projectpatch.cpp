/*
 * Compares, merges and replays the before and after states of a project change. Between collects
 * the differences of two projects, and Apply writes either side of them into a project. SameParts
 * has to be true before TakeAfterStates runs, because that method pairs the parts of two patches
 * by index alone.
 */
#include "document/projectpatch.h"

#include <algorithm>

// An empty patch counts as changing nothing. Moves are judged singly, so 1 to 2 followed by 2 to 1
// still counts as a change.
bool ProjectPatch::ChangesNothing() const {
    for (const ScreenMove& m : Moves)
        if (m.From != m.To) return false;
    for (const ScreenRecordChange& r : Records)
        if (!hmi::SameScreen(r.Before, r.After)) return false;
    for (const HeaderChange& h : Header)
        if (h.Before != h.After) return false;
    for (const ScreenFieldsChange& s : Screens)
        if (s.Before != s.After) return false;
    for (const ElementChange& e : Elements)
        if (!hmi::SameElement(e.Before, e.After)) return false;
    return true;
}

bool ProjectPatch::SameParts(const ProjectPatch& other) const {
    // TakeAfterStates copies no records or moves, so a patch holding either can't be merged.
    if (RearrangesScreens() || other.RearrangesScreens()) return false;
    if (Header.size() != other.Header.size() || Screens.size() != other.Screens.size() ||
        Elements.size() != other.Elements.size())
        return false;
    for (std::size_t i = 0; i < Screens.size(); ++i)
        if (Screens[i].Position != other.Screens[i].Position) return false;
    for (std::size_t i = 0; i < Elements.size(); ++i)
        if (Elements[i].Position != other.Elements[i].Position || Elements[i].Number != other.Elements[i].Number)
            return false;
    return true;
}

void ProjectPatch::TakeAfterStates(const ProjectPatch& later) {
    for (std::size_t i = 0; i < Header.size(); ++i) Header[i].After = later.Header[i].After;
    for (std::size_t i = 0; i < Screens.size(); ++i) Screens[i].After = later.Screens[i].After;
    for (std::size_t i = 0; i < Elements.size(); ++i) Elements[i].After = later.Elements[i].After;
}

// Positions and numbers are walked in ascending order, so two patches of the same parts list them
// alike, as SameParts needs. Records and Moves stay empty.
ProjectPatch ProjectPatch::Between(const hmi::Project& before, const hmi::Project& after) {
    ProjectPatch patch;
    if (hmi::HeaderOf(before) != hmi::HeaderOf(after)) patch.Header.push_back({hmi::HeaderOf(before), hmi::HeaderOf(after)});
    for (int p = 1; p <= hmi::MaxScreens; ++p) {
        const hmi::Screen& from = before.screen(p);
        const hmi::Screen& to = after.screen(p);
        if (hmi::FieldsOf(from) != hmi::FieldsOf(to)) patch.Screens.push_back({p, hmi::FieldsOf(from), hmi::FieldsOf(to)});
        for (int e = 1; e <= hmi::MaxElements; ++e)
            if (!hmi::SameElement(from.element(e), to.element(e)))
                patch.Elements.push_back({p, e, from.element(e), to.element(e)});
    }
    return patch;
}

namespace {

// Positions count from 1. With A B C D, moving 2 to 4 gives A C D B, and moving 4 to 2 gives A D B
// C.
void MoveRecord(hmi::Project& project, int from, int to) {
    auto first = project.Screens.begin();
    if (from < to)
        std::rotate(first + (from - 1), first + from, first + to);
    else if (from > to)
        std::rotate(first + (to - 1), first + (from - 1), first + from);
}

}  // namespace

void ProjectPatch::Apply(hmi::Project& project, bool after) const {
    if (after) {
        for (const ScreenRecordChange& r : Records) project.screen(r.Position) = r.After;
        for (const ScreenMove& m : Moves) MoveRecord(project, m.From, m.To);
    }
    for (const HeaderChange& h : Header) hmi::SetHeader(project, after ? h.After : h.Before);
    for (const ScreenFieldsChange& s : Screens) hmi::SetFields(project.screen(s.Position), after ? s.After : s.Before);
    for (const ElementChange& e : Elements)
        project.screen(e.Position).element(e.Number) = after ? e.After : e.Before;
    // Undo runs the moves last to first with their ends swapped: 1 to 3, then 2 to 5, is undone as
    // 5 to 2, then 3 to 1. Records follow, since their positions are those before the moves.
    if (!after) {
        for (auto m = Moves.rbegin(); m != Moves.rend(); ++m) MoveRecord(project, m->To, m->From);
        for (const ScreenRecordChange& r : Records) project.screen(r.Position) = r.Before;
    }
}
