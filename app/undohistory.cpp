/*
 * Turns edits already made to the project into undo steps by comparing it with a recorded copy.
 * Record builds a step from the differences, brings the copy up to date and pushes the step, which
 * may merge into the one before. Undo and redo write a step's states into both project and copy,
 * so the next comparison finds only new edits. A second copy, the saved state, is compared with
 * the recorded one to tell whether the project is modified.
 */
#include "app/undohistory.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <vector>

using hmi::ProjectChange;

// The tests run from the widest change to the narrowest and the first match wins: a count going
// from 3 to 4 gives "新建画面" even if settings changed too, and change.Kind matters only for elements
// on a single screen.
QString StepName(const ProjectChange& change, const hmi::Project& before, const hmi::Project& after) {
    if (change.ScreenCountChanged)
        return after.ScreenCount > before.ScreenCount ? QStringLiteral("新建画面") : QStringLiteral("删除画面");
    if (change.Screens.empty()) return QStringLiteral("修改设置");
    if (change.Screens.size() > 1 || change.SettingsChanged) return QStringLiteral("修改项目");
    if (change.Elements.empty()) return QStringLiteral("修改画面属性");
    switch (change.Kind) {
    case ProjectChange::ElementChange::Placed: return QStringLiteral("放置元素");
    case ProjectChange::ElementChange::Removed: return QStringLiteral("删除元素");
    case ProjectChange::ElementChange::Moved: return QStringLiteral("移动元素");
    case ProjectChange::ElementChange::Text: return QStringLiteral("修改文本");
    default: return QStringLiteral("修改元素属性");
    }
}

// One step: the header and the screens that differ, before and after.
class UndoHistory::Step : public QUndoCommand {
public:
    struct ScreenStates {
        int Position = 0;
        hmi::Screen Before;
        hmi::Screen After;
    };

    Step(UndoHistory& history, const QString& name, const void* mergeKey, int screen, std::vector<int> elements)
        : QUndoCommand(name), history_(history), mergeKey_(mergeKey), screen_(screen),
          elements_(std::move(elements)) {}

    hmi::ProjectHeader HeaderBefore;
    hmi::ProjectHeader HeaderAfter;
    std::vector<ScreenStates> Screens;

    // QUndoStack offers a merge only between equal ids other than -1, so a step without a key
    // stays separate. All keyed steps share id 1, which is why mergeWith compares the keys
    // themselves.
    int id() const override { return mergeKey_ ? 1 : -1; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const Step*>(other);
        if (next->mergeKey_ != mergeKey_ || !history_.mergeOpen_) return false;
        // Only the same screens, so the states before stay complete.
        if (next->Screens.size() != Screens.size()) return false;
        for (std::size_t i = 0; i < Screens.size(); ++i)
            if (next->Screens[i].Position != Screens[i].Position) return false;
        // The states before stay and only those after are replaced, so one undo goes back to the
        // start of the typing.
        HeaderAfter = next->HeaderAfter;
        // Joins the element numbers without duplicates: {2, 5} and {3, 5} become {2, 3, 5} once
        // sorted.
        for (int e : next->elements_)
            if (std::find(elements_.begin(), elements_.end(), e) == elements_.end()) elements_.push_back(e);
        std::sort(elements_.begin(), elements_.end());
        bool unchanged = true;
        for (std::size_t i = 0; i < Screens.size(); ++i) {
            Screens[i].After = next->Screens[i].After;
            unchanged = unchanged && hmi::SameScreen(Screens[i].Before, Screens[i].After);
        }
        // Typing that ends where it began leaves no step behind.
        setObsolete(unchanged && HeaderBefore == HeaderAfter);
        return true;
    }

    void undo() override { apply(false); }
    void redo() override {
        // The first redo comes from the push: the model is there already.
        if (pushed_) apply(true);
        pushed_ = true;
    }

    int screen() const { return screen_; }
    const std::vector<int>& elements() const { return elements_; }

private:
    // Writes the same states to the project and the recorded copy; if only the project were
    // written, the next Record would take the undo for a new edit.
    void apply(bool after) {
        hmi::Project& project = history_.project_;
        hmi::Project& recorded = *history_.recorded_;
        const hmi::ProjectHeader& header = after ? HeaderAfter : HeaderBefore;
        hmi::SetHeader(project, header);
        hmi::SetHeader(recorded, header);
        for (const ScreenStates& s : Screens) {
            const hmi::Screen& state = after ? s.After : s.Before;
            project.screen(s.Position) = state;
            recorded.screen(s.Position) = state;
        }
    }

    UndoHistory& history_;
    const void* mergeKey_;
    int screen_;
    std::vector<int> elements_;
    bool pushed_ = false;
};

UndoHistory::UndoHistory(hmi::Project& project, QObject* parent)
    : QObject(parent), project_(project), recorded_(std::make_unique<hmi::Project>(project)),
      saved_(std::make_unique<hmi::Project>(project)), stack_(new QUndoStack(this)) {
    // QUndoStack accepts a limit only while it is empty, so it is set here, before any push.
    stack_->setUndoLimit(StepsKept);
}

UndoHistory::~UndoHistory() = default;

bool UndoHistory::Record(const void* mergeKey) {
    const ProjectChange change = hmi::CompareProjects(*recorded_, project_);
    if (!change.Any()) return false;

    const int screen = change.Screens.empty() ? 0 : change.Screens.front();
    auto* step = new Step(*this, StepName(change, *recorded_, project_), mergeKey, screen, change.Elements);
    step->HeaderBefore = hmi::HeaderOf(*recorded_);
    step->HeaderAfter = hmi::HeaderOf(project_);
    step->Screens.reserve(change.Screens.size());
    for (int p : change.Screens) {
        // The state before is read from the recorded copy, so it must be stored before the next
        // line overwrites that copy.
        step->Screens.push_back({p, recorded_->screen(p), project_.screen(p)});
        recorded_->screen(p) = project_.screen(p);
    }
    hmi::SetHeader(*recorded_, step->HeaderAfter);

    // Must precede the push, because mergeWith reads mergeOpen_ during it. Two edits in a row with
    // the same key merge; a different key in between closes the merge.
    if (mergeKey != lastMergeKey_) mergeOpen_ = false;
    // The stack owns the step from here and may delete it at once, so it is not used afterwards.
    stack_->push(step);  // may merge into the step before, or drop both when they cancel out
    lastMergeKey_ = mergeKey;
    mergeOpen_ = mergeKey != nullptr;
    updateModified();
    emit projectChanged();
    return true;
}

bool UndoHistory::CanUndo() const { return stack_->canUndo(); }
bool UndoHistory::CanRedo() const { return stack_->canRedo(); }

void UndoHistory::Undo() { Replay(true); }
void UndoHistory::Redo() { Replay(false); }

void UndoHistory::Replay(bool undo) {
    // A pending edit becomes a step first. Undo then takes back that edit; for redo, the push has
    // discarded the undone steps, so the check below returns.
    Record();
    if (undo ? !stack_->canUndo() : !stack_->canRedo()) return;
    // The index counts the steps in effect: at 3, undo takes command 2 and redo takes command 3.
    const int index = undo ? stack_->index() - 1 : stack_->index();
    const auto* step = static_cast<const Step*>(stack_->command(index));
    const int screen = step->screen();
    const std::vector<int> elements = step->elements();
    if (undo) stack_->undo();
    else stack_->redo();
    mergeOpen_ = false;
    if (showChange) showChange(screen, elements);
    // Takes in whatever showChange altered in the project. Left pending, it would become a step at
    // the next Record and discard the steps that can still be redone.
    Absorb();
    updateModified();
    emit projectChanged();
}

void UndoHistory::Absorb() {
    const ProjectChange change = hmi::CompareProjects(*recorded_, project_);
    for (int p : change.Screens) recorded_->screen(p) = project_.screen(p);
    hmi::SetHeader(*recorded_, hmi::HeaderOf(project_));
}

void UndoHistory::Reset() {
    stack_->clear();
    *recorded_ = project_;
    saved_ = std::make_unique<hmi::Project>(project_);
    mergeOpen_ = false;
    lastMergeKey_ = nullptr;
    updateModified();
}

void UndoHistory::MarkSaved() {
    // Brings the recorded copy level with the project, so the saved state copied from it includes
    // edits still pending.
    Record();
    saved_ = std::make_unique<hmi::Project>(*recorded_);
    stack_->setClean();  // typing goes on in a new step after a save
    mergeOpen_ = false;
    updateModified();
}

void UndoHistory::ForgetSaved() {
    saved_.reset();
    updateModified();
}

// Compares contents rather than stack positions, so retyping the saved text also counts as
// unmodified. A null saved state counts as modified, and the signal goes out only when the answer
// flips.
void UndoHistory::updateModified() {
    const bool modified = !saved_ || !hmi::SameProject(*saved_, *recorded_);
    if (modified == modified_) return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}
