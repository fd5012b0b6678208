/*
 * Turns each edit into a ProjectPatch holding the states before and after, and keeps it as a
 * command on a QUndoStack. The edit methods only read the project and build the patch; push drops
 * it if nothing changes, and otherwise hands it to the stack, which runs redo at once. Redo and
 * undo both lead to apply, which writes the patch, updates the modified flag and then emits the
 * signals. Replace is the exception: unless the project was read back, it overwrites the project
 * directly and clears the history. Merging of edits depends on the key, mergeOpen_ and
 * stepDropped_, which push and mergeWith share.
 */
#include "document/document.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>

#include "model/operations.h"
#include "model/projectextent.h"
#include "model/readcorrections.h"
#include "projectfile/writtenform.h"

// One step: a patch of the project, named for the user.
class Document::Edit : public QUndoCommand {
public:
    Edit(Document& document, const QString& name, ProjectPatch patch, MergeKey key)
        : QUndoCommand(name), document_(document), patch_(std::move(patch)), key_(key) {}

    // Qt offers a command for merging only when its id equals that of the step before and is not
    // -1. Edits without a key therefore stay apart, and the cast in mergeWith relies on id 1
    // belonging to Edit alone.
    int id() const override { return key_ ? 1 : -1; }

    // Qt has already run redo on the new command when it calls this, so only the history is left
    // to adjust. The step keeps its own before states and takes the later after states: moves from
    // 3 to 4 and from 4 to 5 become one step from 3 to 5.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const Edit*>(other);
        if (!document_.mergeOpen_ || next->key_ != key_ || !patch_.SameParts(next->patch_)) return false;
        patch_.TakeAfterStates(next->patch_);
        // Typing that ends where it began leaves no step behind, and the
        // step before it, which had ended, takes no further edits.
        if (patch_.ChangesNothing()) {
            // The stack removes an obsolete command once the merge returns. push reads
            // stepDropped_ afterwards, because it cannot otherwise tell that the step is gone.
            setObsolete(true);
            document_.stepDropped_ = true;
        }
        return true;
    }

    void redo() override { document_.apply(patch_, true); }
    void undo() override { document_.apply(patch_, false); }

    // The screen the step changed and its elements, for showing them.
    int position(bool undone) const {
        // A focus of 0 means none was set; the first element's screen is then used, then the first
        // screen with changed fields, and 0 for a step of the settings alone.
        if (undone && patch_.FocusBefore) return patch_.FocusBefore;
        if (!undone && patch_.FocusAfter) return patch_.FocusAfter;
        if (!patch_.Elements.empty()) return patch_.Elements.front().Position;
        if (!patch_.Screens.empty()) return patch_.Screens.front().Position;
        return 0;
    }
    QList<int> elements() const {
        QList<int> numbers;
        // A step may span several screens, but only one can be shown, so only elements on the
        // first one's screen are listed, without repeats.
        for (const ElementChange& e : patch_.Elements)
            if (e.Position == patch_.Elements.front().Position && !numbers.contains(e.Number)) numbers << e.Number;
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

private:
    Document& document_;
    ProjectPatch patch_;
    MergeKey key_;
};

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation files and leaves it as it is; the
// lookup happens where a name goes through tr().
const char* const PlaceName = QT_TRANSLATE_NOOP("Document", "放置元素");
const char* const RemoveName = QT_TRANSLATE_NOOP("Document", "删除元素");
const char* const MoveName = QT_TRANSLATE_NOOP("Document", "移动元素");
const char* const FieldsName = QT_TRANSLATE_NOOP("Document", "修改元素属性");
const char* const TextName = QT_TRANSLATE_NOOP("Document", "修改文本");
const char* const ScreenFieldsName = QT_TRANSLATE_NOOP("Document", "修改画面属性");
const char* const AddScreenName = QT_TRANSLATE_NOOP("Document", "新建画面");
const char* const DeleteScreenName = QT_TRANSLATE_NOOP("Document", "删除画面");
const char* const SettingsName = QT_TRANSLATE_NOOP("Document", "修改设置");
const char* const InsertScreenName = QT_TRANSLATE_NOOP("Document", "插入画面");
const char* const DuplicateScreenName = QT_TRANSLATE_NOOP("Document", "复制画面");
const char* const MoveScreenUpName = QT_TRANSLATE_NOOP("Document", "上移画面");
const char* const MoveScreenDownName = QT_TRANSLATE_NOOP("Document", "下移画面");
const char* const ReadBackName = QT_TRANSLATE_NOOP("Document", "下载读回");

}  // namespace

Document::Document(QObject* parent)
    : QObject(parent), project_(std::make_unique<hmi::Project>()), saved_(std::make_unique<hmi::Project>()),
      stack_(new QUndoStack(this)) {
    qRegisterMetaType<Document::Origin>();
    // Qt accepts a limit only while the stack is empty, so it is set here. Past it, the oldest
    // steps are dropped.
    stack_->setUndoLimit(StepsKept);
}

Document::~Document() = default;

int Document::Replace(hmi::Project project, Origin origin) {
    // The project as it came is what its file holds; a restored copy
    // belongs to no saved state.
    saved_ = origin == Origin::Restored ? nullptr : std::make_unique<hmi::Project>(project);
    // Runs after saved_ has been copied, so a corrected value counts as a difference from the
    // file.
    const int corrected = hmi::CorrectForEditing(project);
    mergeOpen_ = false;
    lastKey_ = nullptr;
    if (origin == Origin::ReadBack) {
        // The history goes on, so what the file could not keep (a text past
        // 24 bytes, a -1 read back as 255) changes as a step of its own:
        // undo and redo then reach the read-back state, not the one before.
        ProjectPatch patch = ProjectPatch::Between(*project_, project);
        // Pushing runs apply, so the signals for single changes go out before projectReplaced.
        // saved_ is already the new state by then, which apply compares against.
        if (!patch.ChangesNothing()) stack_->push(new Edit(*this, tr(ReadBackName), std::move(patch), nullptr));
    } else {
        *project_ = std::move(project);
        stack_->clear();
    }
    // A full comparison is needed here: saved_ itself was replaced, so the flags kept for every
    // screen are out of date.
    updateModified(nullptr);
    emit projectReplaced(origin, corrected);
    emit changed();
    return corrected;
}

void Document::push(const QString& name, ProjectPatch patch, MergeKey key) {
    if (patch.ChangesNothing()) return;
    // A different source closes the open step, even if it edits the same parts.
    if (key != lastKey_) mergeOpen_ = false;
    // Cleared before the push and read after it, since mergeWith may set it in between.
    stepDropped_ = false;
    stack_->push(new Edit(*this, name, std::move(patch), key));  // applies it, maybe merged
    lastKey_ = key;
    // Left closed after a dropped step; otherwise the next edit with this key could merge into the
    // older step now on top.
    mergeOpen_ = key != nullptr && !stepDropped_;
}

void Document::apply(const ProjectPatch& patch, bool after) {
    const hmi::ProjectHeader headerBefore = hmi::HeaderOf(*project_);
    patch.Apply(*project_, after);
    const hmi::ProjectHeader headerAfter = hmi::HeaderOf(*project_);
    // Comes before the signals below, so that their receivers find IsModified up to date.
    // Rearranged screens change what stands at many positions, so everything is compared then.
    updateModified(patch.RearrangesScreens() ? nullptr : &patch);

    if (patch.RearrangesScreens()) emit screensRearranged();
    if (headerBefore.ScreenCount != headerAfter.ScreenCount) emit screenCountChanged();
    hmi::ProjectHeader settingsBefore = headerBefore;
    // The count is evened out so that it does not pass for a settings change: going from 5 to 6
    // screens alone emits screenCountChanged but not settingsChanged.
    settingsBefore.ScreenCount = headerAfter.ScreenCount;
    if (settingsBefore != headerAfter) emit settingsChanged();
    for (const ScreenFieldsChange& s : patch.Screens) emit screenChanged(s.Position);
    for (const ElementChange& e : patch.Elements) emit elementChanged(e.Position, e.Number);
    emit changed();
}

void Document::PlaceElement(int p, int e, hmi::ElementKind kind, int posX, int posY) {
    ElementChange change{p, e, element(p, e), element(p, e)};
    // The operation works on a whole screen, so it runs on a scratch one holding just this
    // element. The project stays untouched until the patch is pushed.
    hmi::Screen scratch;
    scratch.element(e) = change.Before;
    hmi::PlaceElement(scratch, e, kind, posX, posY);
    change.After = scratch.element(e);
    ProjectPatch patch;
    patch.Elements.push_back(std::move(change));
    push(tr(PlaceName), std::move(patch), nullptr);
}

void Document::RemoveElement(int p, int e) {
    ElementChange change{p, e, element(p, e), element(p, e)};
    hmi::Screen scratch;
    scratch.element(e) = change.Before;
    hmi::RemoveElement(scratch, e);
    change.After = scratch.element(e);
    ProjectPatch patch;
    patch.Elements.push_back(std::move(change));
    push(tr(RemoveName), std::move(patch), nullptr);
}

// Takes the cell as given: neither its range nor whether the slot is in use is checked here.
void Document::MoveElement(int p, int e, int posX, int posY, MergeKey key) {
    ElementChange change{p, e, element(p, e), element(p, e)};
    change.After.PosX = posX;
    change.After.PosY = posY;
    ProjectPatch patch;
    patch.Elements.push_back(std::move(change));
    push(tr(MoveName), std::move(patch), key);
}

void Document::ChangeElement(int p, int e, const hmi::Element& after, ElementEdit edit, MergeKey key) {
    const hmi::Element& before = element(p, e);
    // A change of the position alone is a move, whoever makes it.
    hmi::Element moved = before;
    moved.PosX = after.PosX;
    moved.PosY = after.PosY;
    const char* name = hmi::SameElement(moved, after) ? MoveName : edit == ElementEdit::Text ? TextName : FieldsName;
    ProjectPatch patch;
    patch.Elements.push_back({p, e, before, after});
    push(tr(name), std::move(patch), key);
}

void Document::ConfirmScreen(int p, const hmi::ScreenFields& fields) {
    ProjectPatch patch;
    patch.Screens.push_back({p, hmi::FieldsOf(screen(p)), fields});
    push(tr(ScreenFieldsName), std::move(patch), nullptr);
}

void Document::ChangeMany(const QString& name, const std::vector<ElementAfter>& elements,
                          const std::vector<ScreenFieldsAfter>& screens, MergeKey key) {
    // All before states are read from the project as it stands before the push, so the entries do
    // not build on one another.
    ProjectPatch patch;
    for (const ElementAfter& e : elements)
        patch.Elements.push_back({e.Position, e.Number, element(e.Position, e.Number), e.After});
    for (const ScreenFieldsAfter& s : screens)
        patch.Screens.push_back({s.Position, hmi::FieldsOf(screen(s.Position)), s.After});
    push(name, std::move(patch), key);
}

// The screen's number and its up and down links are not looked at, so a record with only those set
// still counts as unused.
bool Document::IsUnusedRecord(const hmi::Screen& screen) {
    if (!screen.Description.empty()) return false;
    for (const hmi::Element& element : screen.Elements)
        if (element.Present != 0) return false;
    return true;
}

int Document::NextScreenNumber() const {
    const int count = hmi::WrittenScreens(*project_);
    int highest = 0;
    // One bit more than MaxScreens, so numbers index it directly and bit 0 stays unused. A number
    // outside 1..MaxScreens marks nothing, though a larger one still raises `highest`.
    std::bitset<hmi::MaxScreens + 1> used;
    for (int q = 1; q <= count; ++q) {
        const int number = project_->screen(q).ScreenNumber;
        highest = std::max(highest, number);
        if (number >= 1 && number <= hmi::MaxScreens) used[static_cast<std::size_t>(number)] = true;
    }
    // Numbers 1, 2 and 5 give 6. Numbers 1, 2 and 40 would give 41, so the search below returns 3.
    if (highest + 1 <= hmi::MaxScreens) return highest + 1;
    for (int number = 1; number <= hmi::MaxScreens; ++number)
        if (!used[static_cast<std::size_t>(number)]) return number;
    return 0;
}

// Callers make sure the list is not full, as the record just past the end is needed. With 5
// screens and p = 3, the new screen is written to record 6 and moved to 3, the old 3 to 5 become 4
// to 6, and the count becomes 6. What record 6 held is kept in the patch for undo.
void Document::pushNewScreenAt(const QString& name, int p, hmi::Screen screen) {
    const int last = project_->ScreenCount + 1;
    ProjectPatch patch;
    patch.Records.push_back({last, project_->screen(last), std::move(screen)});
    patch.Moves.push_back({last, p});
    HeaderChange header{hmi::HeaderOf(*project_), hmi::HeaderOf(*project_)};
    ++header.After.ScreenCount;
    patch.Header.push_back(header);
    patch.FocusAfter = p;
    // After undo the list is one shorter: a screen inserted at 6 behind 5 others gives way to
    // screen 5.
    patch.FocusBefore = std::min(p, project_->ScreenCount);
    push(name, std::move(patch), nullptr);
}

bool Document::InsertScreen(int p) {
    // p may be one past the last screen, which appends.
    if (project_->ScreenCount >= hmi::MaxScreens || p < 1 || p > project_->ScreenCount + 1) return false;
    hmi::Screen screen;
    const int number = NextScreenNumber();
    screen.ScreenNumber = number;
    screen.UpScreen = number;
    screen.DownScreen = number;
    pushNewScreenAt(tr(InsertScreenName), p, std::move(screen));
    return true;
}

bool Document::DuplicateScreen(int p) {
    if (project_->ScreenCount >= hmi::MaxScreens || p < 1 || p > project_->ScreenCount) return false;
    // The up and down links are copied unchanged; only the number is new.
    hmi::Screen copy = project_->screen(p);
    copy.ScreenNumber = NextScreenNumber();
    pushNewScreenAt(tr(DuplicateScreenName), p + 1, std::move(copy));
    return true;
}

bool Document::MoveScreen(int p, int direction) {
    // The target is checked along with p, so moving the first screen up (to 0) or the last one
    // down returns false without a step.
    const int to = p + (direction < 0 ? -1 : 1);
    if (p < 1 || p > project_->ScreenCount || to < 1 || to > project_->ScreenCount) return false;
    ProjectPatch patch;
    patch.Moves.push_back({p, to});
    patch.FocusAfter = to;
    patch.FocusBefore = p;
    push(direction < 0 ? MoveScreenUpName : MoveScreenDownName, std::move(patch), nullptr);
    return true;
}

bool Document::DeleteScreenAt(int p) {
    const int count = project_->ScreenCount;
    if (p < 1 || p > count) return false;
    ProjectPatch patch;
    // The record moves to the last row before the count drops. Of 5 screens, deleting 2 puts it at
    // 5 and the old 3 to 5 at 2 to 4; with the count at 4 it lies just past the end, where
    // AddScreen finds it.
    patch.Moves.push_back({p, count});
    HeaderChange header{hmi::HeaderOf(*project_), hmi::HeaderOf(*project_)};
    --header.After.ScreenCount;
    patch.Header.push_back(header);
    // Deleting the last row shows the one above it. With a single screen this is 0, which counts
    // as no focus, and replay falls back to the new count.
    patch.FocusAfter = std::min(p, count - 1);
    patch.FocusBefore = p;
    push(tr(DeleteScreenName), std::move(patch), nullptr);
    return true;
}

void Document::RemoveElements(int p, const std::vector<int>& numbers, const QString& name) {
    ProjectPatch patch;
    for (int e : numbers) {
        if (element(p, e).Present == 0) continue;  // nothing there to remove
        ElementChange change{p, e, element(p, e), element(p, e)};
        hmi::Screen scratch;
        scratch.element(e) = change.Before;
        hmi::RemoveElement(scratch, e);
        change.After = scratch.element(e);
        patch.Elements.push_back(std::move(change));
    }
    // If all the slots were free the patch is empty, and push adds no step.
    push(name.isEmpty() ? tr(RemoveName) : name, std::move(patch), nullptr);
}

// Offsets are added to the current position, unlike MoveElement, which takes the target cell. The
// results are not limited to the screen here. Steps of a drag merge only while they cover the same
// elements.
void Document::MoveElements(int p, const std::vector<int>& numbers, int dx, int dy, MergeKey key) {
    ProjectPatch patch;
    for (int e : numbers) {
        if (element(p, e).Present == 0) continue;  // a free slot has no place
        ElementChange change{p, e, element(p, e), element(p, e)};
        change.After.PosX += dx;
        change.After.PosY += dy;
        patch.Elements.push_back(std::move(change));
    }
    push(tr(MoveName), std::move(patch), key);
}

bool Document::AddScreen() {
    if (project_->ScreenCount >= hmi::MaxScreens) return false;
    HeaderChange change{hmi::HeaderOf(*project_), hmi::HeaderOf(*project_)};
    ++change.After.ScreenCount;
    ProjectPatch patch;
    patch.Header.push_back(change);
    // A record that holds a deleted screen brings it back as it was; an
    // unused one (after 新建, 打开 or at start) becomes a screen with a
    // number of its own, its ↑ and ↓ leading to itself, so no number or link
    // of an earlier project lives on in it.
    const int p = change.After.ScreenCount;
    if (IsUnusedRecord(project_->screen(p))) {
        const int number = NextScreenNumber();
        const hmi::ScreenFields before = hmi::FieldsOf(project_->screen(p));
        patch.Screens.push_back({p, before, {number, number, number, before.Description}});
    }
    // Undone, the last screen left is shown, as for any step at the end.
    patch.FocusAfter = p;
    // Without this, undoing a step that numbered the record would fall back to its position p,
    // which is then past the end.
    patch.FocusBefore = project_->ScreenCount;
    push(tr(AddScreenName), std::move(patch), nullptr);
    return true;
}

// Only the count changes; the record stays in place with its contents, which is how AddScreen can
// bring it back. No focus is set, so replay shows the last screen.
bool Document::DeleteScreen() {
    if (project_->ScreenCount <= 0) return false;
    HeaderChange change{hmi::HeaderOf(*project_), hmi::HeaderOf(*project_)};
    --change.After.ScreenCount;
    ProjectPatch patch;
    patch.Header.push_back(change);
    push(tr(DeleteScreenName), std::move(patch), nullptr);
    return true;
}

void Document::ChangeSettings(const hmi::ProjectHeader& settings, MergeKey key) {
    HeaderChange change{hmi::HeaderOf(*project_), settings};
    change.After.ScreenCount = change.Before.ScreenCount;
    ProjectPatch patch;
    patch.Header.push_back(change);
    push(tr(SettingsName), std::move(patch), key);
}

bool Document::CanUndo() const { return stack_->canUndo(); }
bool Document::CanRedo() const { return stack_->canRedo(); }

void Document::Undo() { replay(true); }
void Document::Redo() { replay(false); }

void Document::replay(bool undo) {
    // Closed first, so that an edit made after an undo does not merge into the step then on top.
    EndMerge();
    if (undo ? !stack_->canUndo() : !stack_->canRedo()) return;
    // index() is the step a redo would run, so the one to undo lies just below it. The cast
    // expects Edit commands alone on this stack. Position and count are taken before the stack
    // moves, as the comparison below needs the old count.
    const auto* step = static_cast<const Edit*>(stack_->command(undo ? stack_->index() - 1 : stack_->index()));
    int position = step->position(undo);
    const QList<int> elements = step->elements();
    const int count = project_->ScreenCount;
    if (undo)
        stack_->undo();
    else
        stack_->redo();
    // A step that added or removed screens at the end shows the last one.
    if (project_->ScreenCount != count && !position) position = project_->ScreenCount;
    emit stepReplayed(position, elements);
}

void Document::MarkSaved() {
    // Copied before updateModified runs, which then compares the project with its own copy.
    saved_ = std::make_unique<hmi::Project>(*project_);
    stack_->setClean();  // typing goes on in a new step after a save
    EndMerge();
    updateModified(nullptr);
}

// Compares only what a step touched with the saved state: a step costs a
// comparison of its own screens, not of the whole project.
void Document::updateModified(const ProjectPatch* touched) {
    // With no saved state to compare with, the project counts as modified until MarkSaved or a
    // Replace supplies one.
    if (!saved_) {
        setModified(true);
        return;
    }
    if (!touched) {
        projectPartsDiffer_ = !hmi::SameWrittenProjectParts(*saved_, *project_);
        for (int p = 1; p <= hmi::MaxScreens; ++p)
            screensDiffer_[p] = !hmi::SameWrittenScreen(saved_->screen(p), project_->screen(p));
    } else {
        // Changes to the header or to a screen's own fields are checked in the project-wide parts;
        // the flags per screen are renewed only for element changes.
        if (!touched->Header.empty() || !touched->Screens.empty())
            projectPartsDiffer_ = !hmi::SameWrittenProjectParts(*saved_, *project_);
        int last = 0;
        for (const ElementChange& e : touched->Elements) {
            // Neighbouring changes on one screen share a single comparison: ten elements moved
            // together on screen 3 cost one.
            if (e.Position == last) continue;
            last = e.Position;
            screensDiffer_[e.Position] = !hmi::SameWrittenScreen(saved_->screen(e.Position), project_->screen(e.Position));
        }
    }
    bool modified = projectPartsDiffer_;
    // Flags of untouched screens carry over from earlier calls, so undoing one step does not hide
    // differences left by others. Records past the written ones are not asked, so a difference
    // there does not count.
    for (int p = 1; !modified && p <= hmi::WrittenScreens(*project_); ++p) modified = screensDiffer_[p];
    setModified(modified);
}

void Document::setModified(bool modified) {
    if (modified == modified_) return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}
