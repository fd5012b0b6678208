// The largest project the editor keeps: 40 screens of 48 elements, texts and
// dynamic texts in turn, each with a 24-byte text and 16 value texts, and a
// description on every screen. Benchmarks measure on it.
#pragma once

#include <string>

#include "model/operations.h"
#include "model/project.h"

inline std::string Text24(int seed) {
    std::string text = "\xCE\xC4\xD7\xD6 value ";
    while (text.size() < 24) text.push_back(static_cast<char>('A' + (seed++ % 26)));
    return text;
}

inline hmi::Project FullProject() {
    hmi::Project project;
    project.ScreenCount = hmi::MaxScreens;
    for (int p = 1; p <= hmi::MaxScreens; ++p) {
        hmi::Screen& screen = project.screen(p);
        screen.ScreenNumber = p;
        screen.UpScreen = p;
        screen.DownScreen = p;
        screen.Description = Text24(p);
        for (int e = 1; e <= hmi::MaxElements; ++e) {
            hmi::PlaceElement(screen, e, e % 2 ? hmi::KindDynamicText : hmi::KindText, (e * 3) % 23, (e * 5) % 7);
            hmi::Element& el = screen.element(e);
            el.Text = Text24(p + e);
            for (int v = 0; v < 16; ++v) el.ValueTexts[static_cast<std::size_t>(v)] = Text24(p * e + v);
        }
    }
    return project;
}
