// The project check: what would go wrong on the panel, found in the editor.
//
// Screen links that lead nowhere, screen numbers used twice, elements that run
// past the LCD or overlap, characters the font files have no glyph for,
// elements of no kind and devices the panel does not have, values the
// project file cannot keep as entered, and a file too large for the panel's
// image.
#pragma once

#include <string>
#include <vector>

#include "model/project.h"
#include "projectfile/fontset.h"
#include "projectfile/lostvalues.h"
#include "text/uitext.h"

namespace hmi {

enum class ProblemKind {
    ScreenLink,             // UpScreen, DownScreen or a jump target names no screen number
    DuplicateScreenNumber,  // two screens share a ScreenNumber
    PastLcdEdge,            // a text, readout or picture runs past the right or bottom edge
    Overlap,                // two elements cover the same dots
    MissingGlyph,           // a character the font files have no glyph for
    FontFileMissing,        // a font file the texts need was not found
    UnkeepableValue,        // the file cannot keep the value as entered
    ImageTooLarge,          // the file would not fit the panel's image
    LostOnReading,          // the file read held a value that did not read back as written
    MissingHighWord,        // a 32-bit value at the last word of its kind has no high word
    InvalidKind,            // an element whose Kind is none of the six kinds
    InvalidDevice,          // a device type or number that names no device of the panel
};

struct ProjectProblem {
    ProblemKind Kind;
    int Position = 0;  // screen position 1..40; 0 for the project as a whole
    int Element = 0;   // element number 1..48; 0 for the screen itself
    std::string Message;  // UTF-8 Chinese, for hmitool and the logs
    UiText Text{};        // the same for the editor to translate
};

// Image bytes the panel takes: everything of the file before its end lines.
constexpr std::size_t PanelImageBytes = 300000;

// Every problem of the screens 1..ScreenCount and of the project, in screen
// and element order. Characters are checked against the loaded fonts; a font
// that the texts need and that is not loaded (empty) is one problem of its
// own instead of one per character.
std::vector<ProjectProblem> CheckProject(const Project& project, const FontSet& fonts);

// The same check in parts, so that a change is checked again only where it
// was made: the problems of screen position p (which also depend on the
// screen numbers of the project, for links and numbers used twice), those of
// the project as a whole (settings, and the size of a file of fileBytes),
// and the whole list put together from them as CheckProject gives it.
std::vector<ProjectProblem> CheckScreen(const Project& project, int p, const FontSet& fonts);
std::vector<ProjectProblem> CheckProjectWide(const Project& project, std::size_t fileBytes, const FontSet& fonts);
std::vector<ProjectProblem> MergeProblems(const std::vector<ProjectProblem>& projectWide,
                                          const std::vector<std::vector<ProjectProblem>>& screens);

// A value the file cannot keep (ValuesLostInFile) as a problem of kind
// UnkeepableValue, or, found by the reader in a file, of kind LostOnReading.
ProjectProblem LostValueProblem(const LostValue& lost);
// The values a reader found lost in the file just read, as problems, put
// before the problems of the project read from it.
std::vector<ProjectProblem> WithLostOnReading(const std::vector<LostValue>& foundInFile,
                                              std::vector<ProjectProblem> problems);

// The message to show: Text, or Message as it is for a problem made without
// one. Where it is, and the whole line, in check/problemplace.h.
UiText ProblemText(const ProjectProblem& problem);

}  // namespace hmi
