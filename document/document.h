// The one owner of the project while the editor runs.
//
// The document hands the project out read-only; every change is a named
// edit on it that pushes one command onto its undo stack, so undo and redo
// reach every state the project passed through. Typing into one field and
// dragging merge into the step before them until EndMerge (a field left, a
// drag released, a save). After each change the document says what changed
// (an element, a screen's own fields, the screen count, the settings), so
// that views redraw only that.
//
// The document also knows whether the project differs from what was last
// saved or opened: whether a save now would write other bytes.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <bitset>
#include <memory>
#include <utility>

#include "document/projectpatch.h"
#include "model/project.h"
#include "model/projectcompare.h"

class QUndoStack;

class Document : public QObject {
    Q_OBJECT
public:
    static constexpr int StepsKept = 200;

    // Identifies where a merging edit comes from (a text field, a drag):
    // edits merge only with the step before from the same source and of
    // the same parts. nullptr: never merges.
    using MergeKey = const void*;

    // How a whole project came in. Opened: read from a file, a new history.
    // New: made empty (新建, 关闭), a new history. ReadBack: the file a
    // download just wrote, read back; the history stays, and what the file
    // changed (texts cut to 24 bytes, ...) is one step 下载读回. Restored: a
    // recovery copy, a new history, and it counts as never saved.
    enum class Origin { New, Opened, ReadBack, Restored };

    // What an element edit is named after.
    enum class ElementEdit { Fields, Text };

    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    const hmi::Project& project() const { return *project_; }
    const hmi::Screen& screen(int position) const { return project_->screen(position); }
    const hmi::Element& element(int position, int number) const {
        return project_->screen(position).element(number);
    }
    QUndoStack& undoStack() { return *stack_; }

    // --- a whole project in place of the one before (no undo step) ---

    // Values the editor cannot show are corrected first (see
    // CorrectForEditing); returns how many. The project as it came counts
    // as saved (but after Restored), so corrections leave it changed.
    int Replace(hmi::Project project, Origin origin);

    // --- named edits, one undo step each ---

    // Slot e of screen p becomes an element of the kind at the cell.
    void PlaceElement(int p, int e, hmi::ElementKind kind, int posX, int posY);
    void RemoveElement(int p, int e);
    // Drags merge under their key until EndMerge.
    void MoveElement(int p, int e, int posX, int posY, MergeKey key = nullptr);
    // A property panel's commit: element e of screen p becomes `after`.
    // Nothing happens when it equals the element as it is.
    void ChangeElement(int p, int e, const hmi::Element& after, ElementEdit edit, MergeKey key = nullptr);
    // Runs `change` on a copy of the element and commits the copy as
    // ChangeElement does. When `change` throws, nothing is committed.
    template <typename Change>
    void EditElement(int p, int e, ElementEdit edit, Change&& change, MergeKey key = nullptr) {
        hmi::Element after = element(p, e);
        std::forward<Change>(change)(after);
        ChangeElement(p, e, after, edit, key);
    }
    // 确定 of the screen panel.
    void ConfirmScreen(int p, const hmi::ScreenFields& fields);

    // Several elements and screens changed at once, as one step named
    // `name` (全部替换, 粘贴, ...): each listed element and screen takes the
    // state given. Nothing happens when none of them changes.
    struct ElementAfter {
        int Position = 0;
        int Number = 0;
        hmi::Element After;
    };
    struct ScreenFieldsAfter {
        int Position = 0;
        hmi::ScreenFields After;
    };
    void ChangeMany(const QString& name, const std::vector<ElementAfter>& elements,
                    const std::vector<ScreenFieldsAfter>& screens = {}, MergeKey key = nullptr);
    // A screen at the end of the list, or the last one away; false when the
    // list is full or empty. The screen added is the record past the end:
    // a deleted screen comes back as it was, an unused record (no element,
    // no description) is numbered as a copy would be, ↑ and ↓ leading to
    // itself.
    bool AddScreen();
    bool DeleteScreen();
    // Screens anywhere in the list. Each keeps every other screen as it is;
    // screen links are numbers, so they go on pointing at the same screens.
    // Insert: an empty screen before position p (1..ScreenCount + 1),
    // numbered as a copy would be, its ↑ and ↓ leading to itself.
    bool InsertScreen(int p);
    // A copy of screen p right after it, numbered one above the highest
    // number in use, or the lowest free number in 1..40 when that passes 40.
    bool DuplicateScreen(int p);
    // Screen p one row up or down (direction -1 or +1).
    bool MoveScreen(int p, int direction);
    // Screen p out of the list; its record is kept past the end, as 删除
    // keeps the last one.
    bool DeleteScreenAt(int p);
    // The number a new or copied screen gets (see DuplicateScreen); 0 when
    // no number in 1..40 is free.
    int NextScreenNumber() const;
    // The record holds no screen the user made: no element, no description.
    static bool IsUnusedRecord(const hmi::Screen& screen);

    // Elements of screen p removed (删除元素) or moved by whole cells as one
    // block (移动元素; drags merge under their key). Free slots among the
    // numbers are left alone.
    void RemoveElements(int p, const std::vector<int>& numbers, const QString& name = QString());
    void MoveElements(int p, const std::vector<int>& numbers, int dx, int dy, MergeKey key = nullptr);

    // The settings of the bottom row (ScreenCount of `settings` is ignored).
    void ChangeSettings(const hmi::ProjectHeader& settings, MergeKey key = nullptr);

    // The edit under way (typing in a field, a drag) has ended: the next
    // edit is a step of its own.
    void EndMerge() { mergeOpen_ = false; }

    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;

    // The project as it is now is what its file holds (it was just saved).
    void MarkSaved();
    // A save now would write other bytes than the last save or open.
    bool IsModified() const { return modified_; }

signals:
    // Element `number` of screen `position` changed in any way (placed,
    // removed, moved, a field or a text).
    void elementChanged(int position, int number);
    // The number, up and down screens or the description of a screen.
    void screenChanged(int position);
    // Screens were added or removed at the end of the list.
    void screenCountChanged();
    // Screen records moved, were inserted or removed in the list: every row
    // and the screen shown may be another now.
    void screensRearranged();
    // One of the four settings of the bottom row.
    void settingsChanged();
    // A whole project came in; `corrected` values were put right on the way.
    void projectReplaced(Document::Origin origin, int corrected);
    // After an undo or redo: the screen and the elements the step changed,
    // for the window to show them (the last screen for a step that added or
    // removed screens at the end, the screen a screen command names, 0 for a
    // step of the settings alone).
    void stepReplayed(int position, const QList<int>& elements);
    // Any change of the project (a step, its undo or redo, a replacement).
    void changed();
    void modifiedChanged(bool modified);

private:
    class Edit;
    friend class Edit;

    void push(const QString& name, ProjectPatch patch, MergeKey key);
    // A screen record placed at position p, the screens from p on moving
    // down one row (the list grows by one).
    void pushNewScreenAt(const QString& name, int p, hmi::Screen screen);
    // Writes a patch's after (or before) states and tells what changed.
    void apply(const ProjectPatch& patch, bool after);
    void replay(bool undo);
    void updateModified(const ProjectPatch* touched);
    void setModified(bool modified);

    std::unique_ptr<hmi::Project> project_;
    // As last saved or opened; null: never saved.
    std::unique_ptr<hmi::Project> saved_;
    // Screen positions whose blocks would differ from the saved file's, and
    // whether the parts of the whole project would.
    std::bitset<hmi::MaxScreens + 1> screensDiffer_;
    bool projectPartsDiffer_ = false;
    bool modified_ = false;
    QUndoStack* stack_ = nullptr;
    MergeKey lastKey_ = nullptr;
    bool mergeOpen_ = false;
    // The push under way merged into a step that then changed nothing, so
    // the step went from the history.
    bool stepDropped_ = false;
};

Q_DECLARE_METATYPE(Document::Origin)
