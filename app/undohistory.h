// The undo history of the project.
//
// The history keeps the state of the project as it last recorded it. Record()
// compares the project with that state and, when a user action changed
// something, pushes one step holding the header and the screens that differ,
// before and after, so a step costs a few screens, not the whole project.
// Steps named by what changed ("移动元素", "修改文本", ...). Keystrokes in one
// text field merge into one step until the field loses the focus or another
// step comes in between.
//
// The history also knows whether the project differs from what was last
// saved or opened (undoing back to that state counts as unchanged).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "model/project.h"
#include "model/projectcompare.h"

class QUndoStack;

class UndoHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int StepsKept = 200;

    explicit UndoHistory(hmi::Project& project, QObject* parent = nullptr);
    ~UndoHistory() override;

    QUndoStack& stack() { return *stack_; }

    // Pushes a step for what changed since the last recorded state; with a
    // merge key, joins the step before when that step came from the same key
    // and no other step or focus change came between. Returns true when the
    // history changed.
    bool Record(const void* mergeKey = nullptr);
    // Typing in a field ends: the next change of the same field is a step
    // of its own.
    void CloseMerge() { mergeOpen_ = false; }

    bool CanUndo() const;
    bool CanRedo() const;
    // Each first records what is pending, then restores the model and asks
    // showChange to show the screen and element the step changed.
    void Undo();
    void Redo();
    // Called after an undo or redo with the screen position (1..40, 0 for
    // none) and the element numbers the step changed, in ascending order.
    std::function<void(int screen, const std::vector<int>& elements)> showChange;

    // Takes the model as it is now without a step (what showing a screen
    // corrects on its way, or a file read back after a download).
    void Absorb();
    // The history is emptied; the project as it is now counts as saved
    // (opened, new, closed).
    void Reset();
    // The project as it is now has been written to its file.
    void MarkSaved();
    // Nothing counts as saved (a restored recovery copy).
    void ForgetSaved();

    bool IsModified() const { return modified_; }

signals:
    void modifiedChanged(bool modified);
    // A step was pushed or merged, or one was undone or redone.
    void projectChanged();

private:
    // Undoes (or redoes) the step before (after) the history's position and
    // shows what it changed.
    void Replay(bool undo);
    class Step;
    friend class Step;
    void updateModified();

    hmi::Project& project_;
    std::unique_ptr<hmi::Project> recorded_;  // the project as last recorded
    std::unique_ptr<hmi::Project> saved_;     // as last saved or opened; null: never
    QUndoStack* stack_ = nullptr;
    const void* lastMergeKey_ = nullptr;
    bool mergeOpen_ = false;
    bool modified_ = false;
};

// The name of a step, from what differs between the states before and after it.
QString StepName(const hmi::ProjectChange& change, const hmi::Project& before, const hmi::Project& after);
