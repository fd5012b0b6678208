#include "document/projectpatch.h"

bool ProjectPatch::ChangesNothing() const {
    for (const HeaderChange& h : Header)
        if (h.Before != h.After) return false;
    for (const ScreenFieldsChange& s : Screens)
        if (s.Before != s.After) return false;
    for (const ElementChange& e : Elements)
        if (!hmi::SameElement(e.Before, e.After)) return false;
    return true;
}

bool ProjectPatch::SameParts(const ProjectPatch& other) const {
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

void ProjectPatch::Apply(hmi::Project& project, bool after) const {
    for (const HeaderChange& h : Header) hmi::SetHeader(project, after ? h.After : h.Before);
    for (const ScreenFieldsChange& s : Screens) hmi::SetFields(project.screen(s.Position), after ? s.After : s.Before);
    for (const ElementChange& e : Elements)
        project.screen(e.Position).element(e.Number) = after ? e.After : e.Before;
}
