/*
 * Builds the texts that say where a problem is, as translatable messages with numbered arguments.
 * A screen whose number equals its position is named by that alone; otherwise both are given.
 * ProblemLineText nests the place and the problem's own text in one message, and ProblemLine turns
 * that into a Chinese string.
 */
#include "check/problemplace.h"

namespace hmi {

namespace {

UiText Msg(const char* source, std::vector<UiArg> args = {}) {
    return UiText{"ProjectCheck", source, std::move(args)};
}

std::string Str(int v) { return std::to_string(v); }

int ScreenNumberAt(const Project& project, int p) {
    // A position outside 1..MaxScreens stands for its own number, so no screen is looked up and
    // the short form is used.
    return p >= 1 && p <= MaxScreens ? project.screen(p).ScreenNumber : p;
}

}  // namespace

UiText ScreenLabel(const Project& project, int p) {
    const int number = ScreenNumberAt(project, p);
    if (number == p) return PlainText(Str(number));
    // Number 7 at position 3 gives "7（位置 3）".
    return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1（位置 %2）"), {Str(number), Str(p)});
}

UiText ProblemPlace(const ProjectProblem& problem, const Project& project) {
    const int p = problem.Position, e = problem.Element;
    // Position 0 means the whole project; below, element 0 means the screen itself.
    if (p == 0) return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "项目"));
    const int number = ScreenNumberAt(project, p);
    if (number == p) {
        if (e == 0) return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "画面 %1"), {Str(p)});
        return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "画面 %1 元件 %2"), {Str(p), Str(e)});
    }
    if (e == 0) return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "画面 %1（位置 %2）"), {Str(number), Str(p)});
    return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "画面 %1（位置 %2）元件 %3"), {Str(number), Str(p), Str(e)});
}

UiText ProblemLineText(const ProjectProblem& problem, const Project& project) {
    return Msg(HMI_TRANSLATE_NOOP("ProjectCheck", "%1：%2"), {ProblemPlace(problem, project), ProblemText(problem)});
}

std::string ProblemLine(const ProjectProblem& problem, const Project& project) {
    return ProblemLineText(problem, project).Chinese();
}

}  // namespace hmi
