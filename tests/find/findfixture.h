// Small projects for the find and replace tests, texts written in UTF-8 and
// stored as the model stores them (code page 936).
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "model/operations.h"
#include "model/project.h"
#include "text/gbkencode.h"

namespace findtest {

inline std::string Gbk(const char* utf8) { return EncodeGbk(QString::fromUtf8(utf8)).value(); }

// Projects are large fixed tables; keep them on the heap.
inline std::unique_ptr<hmi::Project> Screens(int count) {
    auto project = std::make_unique<hmi::Project>();
    project->ScreenCount = count;
    for (int p = 1; p <= hmi::MaxScreens; ++p) project->screen(p).ScreenNumber = p;
    return project;
}

inline hmi::Element& Place(hmi::Project& project, int p, int e, hmi::ElementKind kind) {
    hmi::PlaceElement(project.screen(p), e, kind, 0, e % 7);
    return project.screen(p).element(e);
}

}  // namespace findtest
