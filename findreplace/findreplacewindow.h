// 编辑 → 查找 / 替换: one non-modal window (FindReplace) that goes through
// the static texts, value texts and screen descriptions of every screen
// with the core of find/, and hands each replacement to the document as
// one step.
//
// Controls: FindText, ReplaceText (the replace row is hidden for 查找),
// MatchCase (区分大小写), WholeWord (全字匹配), FindNext (下一个),
// FindPrevious (上一个), ReplaceOne (替换), ReplaceAll (全部替换), the
// status line FindStatus (wrapped, not found, how many replaced) and
// RefusedList, one row per text that 全部替换 refused.
//
// The window never keeps a match past a change of the project: the
// document's every change makes it find the matches again before it next
// uses them, and a match shown before counts only while the project still
// holds it at the same place.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "find/projectsearch.h"
#include "find/textreplace.h"

class Document;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FindReplaceWindow : public QDialog {
    Q_OBJECT
public:
    explicit FindReplaceWindow(Document& document, QWidget* parent = nullptr);

    // Shows the window without the replace row (查找) or with it (替换), the
    // search text selected for typing over.
    void ShowFind();
    void ShowReplace();
    bool IsReplaceShown() const;

    void FindNextClick();
    void FindPreviousClick();
    // Replaces the match shown and goes to the next; without one shown,
    // goes to the next match only.
    void ReplaceOneClick();
    // Every match replaced, as one step (全部替换).
    void ReplaceAllClick();

    // The document changed: the matches are found again when next needed.
    void ProjectChanged();
    // A whole other project came in: nothing found before means anything.
    void ProjectReplaced();

    // The match shown last, while the project as it is now still holds it.
    std::optional<hmi::TextMatch> ShownMatch();

    // Shows a match in the editor: its screen and element, the value's row
    // or the description's text (a range of length 0 for a refused text).
    std::function<void(const hmi::TextMatch&)> showMatch;
    // The screen position the editor shows, 0 for none. After the user has
    // gone to another screen, the next search starts there.
    std::function<int()> currentScreen;

    QLineEdit* FindText = nullptr;
    QLineEdit* ReplaceText = nullptr;
    QCheckBox* MatchCase = nullptr;
    QCheckBox* WholeWord = nullptr;
    QPushButton* FindNext = nullptr;
    QPushButton* FindPrevious = nullptr;
    QPushButton* ReplaceOne = nullptr;
    QPushButton* ReplaceAll = nullptr;
    QLabel* FindStatus = nullptr;
    QListWidget* RefusedList = nullptr;

private:
    void ShowWithReplace(bool replace);
    void SearchChanged();
    hmi::MatchOptions Options() const;
    // The matches in the project as it is now.
    const std::vector<hmi::TextMatch>& Matches();
    // Goes to the next (or previous) match and shows it; `done` is put
    // before what the status line says then.
    void Step(bool forward, const QString& done = QString());
    void Apply(const hmi::ReplacePlan& plan, const QString& stepName);
    void ShowRefused(const std::vector<hmi::RefusedText>& refused);
    void Say(const QString& text);

    Document& document_;
    QLabel* replaceLabel_ = nullptr;
    std::vector<hmi::TextMatch> matches_;
    bool stale_ = true;
    // Where the next search starts: the match shown last, or the text a
    // replacement put in. A place and a range, never an index into the
    // matches, so it stays meaningful whatever changes.
    std::optional<hmi::TextMatch> cursor_;
    std::optional<hmi::TextMatch> shown_;
};
