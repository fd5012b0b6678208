// How the check names where a problem is, the same in hmitool check, the
// window's problem list and the report: a screen by its screen number, the
// number the report's sections and the screen list show, with its list
// position added where the two differ.
#pragma once

#include <string>

#include "check/projectcheck.h"
#include "model/project.h"
#include "text/uitext.h"

namespace hmi {

// Screen position p: "7" when it is numbered 7 and stands at position 7,
// else "7（位置 2）".
UiText ScreenLabel(const Project& project, int p);
// "画面 7 元件 1", "画面 7（位置 2）", or "项目" for the project as a whole.
UiText ProblemPlace(const ProjectProblem& problem, const Project& project);
// "画面 7（位置 2）元件 1：message", "画面 7：message" or "项目：message";
// ProblemLine gives it in Chinese.
UiText ProblemLineText(const ProjectProblem& problem, const Project& project);
std::string ProblemLine(const ProjectProblem& problem, const Project& project);

}  // namespace hmi
