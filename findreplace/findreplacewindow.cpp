/*
 * Turns the dialog's input into searches and replacements over the whole project. Edits of the
 * search and reported project changes only mark the match list stale; Matches() alone fills it
 * again, so code that needs the list goes through that method. Step() moves from a remembered
 * place and shows what it finds through showMatch, while both replace buttons first get a plan and
 * then hand it to the document through Apply(). The owner has to report project changes with
 * ProjectChanged() or ProjectReplaced(), or the old list is taken for the current one.
 */
#include "findreplace/findreplacewindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "document/document.h"

namespace {

// RefusedList rows keep their place: screen position, element, value.
constexpr int PositionRole = Qt::UserRole;
constexpr int ElementRole = Qt::UserRole + 1;
constexpr int ValueRole = Qt::UserRole + 2;

// The searched text in the quotation marks of the window's language.
QString Quoted(const QString& text) { return QCoreApplication::translate("FindReplaceWindow", "“%1”").arg(text); }

// Two sentences of the status line in a row: run together in Chinese, with
// a space between them where the language wants one.
QString Sentences(const QString& first, const QString& second) {
    if (first.isEmpty()) return second;
    // The two-argument arg() fills both places in one pass, so a percent sign inside the first
    // sentence, say from the searched text, is not taken for a place of the second.
    return QCoreApplication::translate("FindReplaceWindow", "%1%2", "two sentences in a row").arg(first, second);
}

// A match after `anchor` in find's order: in a later text, or further on in
// the same one.
bool After(const hmi::TextMatch& m, const hmi::TextMatch& anchor) {
    if (m.Place != anchor.Place) return anchor.Place < m.Place;
    // Overlapping matches do not count as later: after an anchor at 4 of length 3, a match at 7
    // qualifies and one at 5 does not. An anchor of length 0 at 0 still lets a match at 0 through.
    return m.Range.Start >= anchor.Range.Start + anchor.Range.Length;
}

bool Before(const hmi::TextMatch& m, const hmi::TextMatch& anchor) {
    if (m.Place != anchor.Place) return m.Place < anchor.Place;
    // The mirror of After(): the match has to end where the anchor starts or sooner, so one at 1
    // of length 3 lies before an anchor at 4.
    return m.Range.Start + m.Range.Length <= anchor.Range.Start;
}

}  // namespace

FindReplaceWindow::FindReplaceWindow(Document& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName(QStringLiteral("FindReplace"));
    setModal(false);

    auto* findLabel = new QLabel(tr("查找内容："), this);
    FindText = new QLineEdit(this);
    FindText->setObjectName(QStringLiteral("FindText"));
    findLabel->setBuddy(FindText);
    replaceLabel_ = new QLabel(tr("替换为："), this);
    ReplaceText = new QLineEdit(this);
    ReplaceText->setObjectName(QStringLiteral("ReplaceText"));
    replaceLabel_->setBuddy(ReplaceText);

    MatchCase = new QCheckBox(tr("区分大小写"), this);
    MatchCase->setObjectName(QStringLiteral("MatchCase"));
    WholeWord = new QCheckBox(tr("全字匹配"), this);
    WholeWord->setObjectName(QStringLiteral("WholeWord"));
    WholeWord->setToolTip(tr("英文字母和数字不与前后的字母、数字相连"));

    // Takes the pointer by reference, because it fills the window's own member with the new
    // button.
    const auto button = [this](QPushButton*& b, const char* name, const QString& caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default unless told otherwise, and one that has the
        // focus would then take Enter away from FindNext.
        b->setAutoDefault(false);
    };
    button(FindNext, "FindNext", tr("下一个"));
    button(FindPrevious, "FindPrevious", tr("上一个"));
    button(ReplaceOne, "ReplaceOne", tr("替换"));
    button(ReplaceAll, "ReplaceAll", tr("全部替换"));
    FindNext->setDefault(true);  // Enter in the fields finds the next

    FindStatus = new QLabel(this);
    FindStatus->setObjectName(QStringLiteral("FindStatus"));
    FindStatus->setWordWrap(true);
    RefusedList = new QListWidget(this);
    RefusedList->setObjectName(QStringLiteral("RefusedList"));
    RefusedList->hide();

    auto* options = new QHBoxLayout;
    options->addWidget(MatchCase);
    options->addWidget(WholeWord);
    options->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(FindText, 0, 1);
    grid->addWidget(FindNext, 0, 2);
    grid->addWidget(replaceLabel_, 1, 0);
    grid->addWidget(ReplaceText, 1, 1);
    grid->addWidget(FindPrevious, 1, 2);
    grid->addLayout(options, 2, 1);
    grid->addWidget(ReplaceOne, 2, 2);
    grid->addWidget(ReplaceAll, 3, 2);
    grid->addWidget(FindStatus, 4, 0, 1, 3);
    grid->addWidget(RefusedList, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    resize(520, 160);

    // These three inputs decide what matches, so each one makes the list stale. textChanged also
    // fires when code sets the text, not only on typing. ReplaceText is not among them, as it is
    // read when a replacement is planned.
    connect(FindText, &QLineEdit::textChanged, this, &FindReplaceWindow::SearchChanged);
    connect(MatchCase, &QCheckBox::toggled, this, &FindReplaceWindow::SearchChanged);
    connect(WholeWord, &QCheckBox::toggled, this, &FindReplaceWindow::SearchChanged);
    connect(FindNext, &QPushButton::clicked, this, &FindReplaceWindow::FindNextClick);
    connect(FindPrevious, &QPushButton::clicked, this, &FindReplaceWindow::FindPreviousClick);
    connect(ReplaceOne, &QPushButton::clicked, this, &FindReplaceWindow::ReplaceOneClick);
    connect(ReplaceAll, &QPushButton::clicked, this, &FindReplaceWindow::ReplaceAllClick);
    // The place is put together again from the three roles ShowRefused() stored, so a row needs no
    // link to the plan it came from. cursor_ is not moved by this.
    connect(RefusedList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const hmi::TextPlace place{item->data(PositionRole).toInt(), item->data(ElementRole).toInt(),
                                   item->data(ValueRole).toInt()};
        if (showMatch) showMatch(hmi::TextMatch{place, {0, 0}});
    });
}

void FindReplaceWindow::ShowFind() { ShowWithReplace(false); }
void FindReplaceWindow::ShowReplace() { ShowWithReplace(true); }
// isHidden() tells the field's own state, so the answer holds while the window itself is closed;
// isVisible() would then be false.
bool FindReplaceWindow::IsReplaceShown() const { return !ReplaceText->isHidden(); }

void FindReplaceWindow::ShowWithReplace(bool replace) {
    setWindowTitle(replace ? tr("替换") : tr("查找"));
    for (QWidget* part : {static_cast<QWidget*>(replaceLabel_), static_cast<QWidget*>(ReplaceText),
                          static_cast<QWidget*>(ReplaceOne), static_cast<QWidget*>(ReplaceAll)})
        part->setVisible(replace);
    // The rows are hidden, not removed. Going back to replace does not bring the list up again;
    // the next ReplaceAllClick() with refusals does.
    if (!replace) RefusedList->hide();
    show();
    raise();
    activateWindow();
    FindText->setFocus(Qt::ShortcutFocusReason);
    FindText->selectAll();
}

hmi::MatchOptions FindReplaceWindow::Options() const {
    return hmi::MatchOptions{MatchCase->isChecked(), WholeWord->isChecked()};
}

// cursor_ is kept on purpose of continuity: a changed search goes on from the place reached, not
// from the top.
void FindReplaceWindow::SearchChanged() {
    stale_ = true;
    shown_.reset();  // a match of the search before is no match to replace
}

// Only a mark, so a run of changes costs no search. Whether shown_ still holds is settled by the
// next call of Matches().
void FindReplaceWindow::ProjectChanged() { stale_ = true; }

void FindReplaceWindow::ProjectReplaced() {
    stale_ = true;
    // A place in the former project means nothing in the new one; without a cursor the next step
    // starts at the screen shown.
    cursor_.reset();
    shown_.reset();
    RefusedList->clear();
    RefusedList->hide();
    Say(QString());
}

const std::vector<hmi::TextMatch>& FindReplaceWindow::Matches() {
    if (stale_) {
        matches_ = hmi::FindInProject(document_.project(), FindText->text(), Options());
        stale_ = false;
        // The check has to follow the new search, as it looks for the shown match in the fresh
        // list. The reference returned stays the same member, but iterators into it last only
        // until the next search.
        if (shown_ && std::find(matches_.begin(), matches_.end(), *shown_) == matches_.end()) shown_.reset();
    }
    return matches_;
}

std::optional<hmi::TextMatch> FindReplaceWindow::ShownMatch() {
    // Called for its effect: if the list is stale, this searches again and drops shown_ when the
    // project no longer holds it.
    Matches();
    return shown_;
}

void FindReplaceWindow::Say(const QString& text) { FindStatus->setText(text); }

void FindReplaceWindow::FindNextClick() { Step(true); }
void FindReplaceWindow::FindPreviousClick() { Step(false); }

void FindReplaceWindow::Step(bool forward, const QString& done) {
    if (FindText->text().isEmpty()) {
        Say(Sentences(done, tr("请输入查找内容。")));
        return;
    }
    const std::vector<hmi::TextMatch>& all = Matches();
    if (all.empty()) {
        // Only the shown match goes; cursor_ stays for a later search.
        shown_.reset();
        Say(Sentences(done, tr("未找到%1。").arg(Quoted(FindText->text()))));
        return;
    }
    // From the match shown last while the editor still shows its screen,
    // else from the start (or, going back, the end) of the screen shown.
    const int screen = currentScreen ? currentScreen() : 0;
    // The two made-up anchors below serve for comparing only and have empty ranges: one at the
    // front of the screen's texts, the other past its last element. A cursor on another screen is
    // passed over, unless no currentScreen is set.
    hmi::TextMatch anchor;
    if (cursor_ && (!currentScreen || cursor_->Place.Position == screen)) anchor = *cursor_;
    else if (forward) anchor = hmi::TextMatch{{screen, 0, -2}, {0, 0}};
    else anchor = hmi::TextMatch{{screen, hmi::MaxElements + 1, 0}, {0, 0}};

    std::vector<hmi::TextMatch>::const_iterator found;
    bool wrapped = false;
    if (forward) {
        found = std::find_if(all.begin(), all.end(), [&](const hmi::TextMatch& m) { return After(m, anchor); });
        if (found == all.end()) {
            // The list is not empty here, so begin() is a match. With a single match under the
            // cursor, the search wraps round and finds that one again.
            found = all.begin();
            wrapped = true;
        }
    } else {
        // Walking backwards, the first hit is the nearest match before the anchor.
        const auto back = std::find_if(all.rbegin(), all.rend(), [&](const hmi::TextMatch& m) { return Before(m, anchor); });
        wrapped = back == all.rend();
        // base() of a reverse iterator points one past its element. With five matches and a hit at
        // index 2, base() is index 3 and std::prev gives index 2 again.
        found = wrapped ? all.end() - 1 : std::prev(back.base());
    }
    shown_ = cursor_ = *found;
    // showMatch must not bring about a new search, since `found` and `all` are still read below.
    if (showMatch) showMatch(*found);
    QString text = done;
    if (wrapped)
        text = Sentences(text, forward ? tr("已查到项目末尾，从第一个画面继续。")
                                       : tr("已查到项目开头，从最后一个画面继续。"));
    // Counted from 1: index 2 of five reads as 3 of 5. The place name is filled in last, so a
    // percent sign in it stays as it is.
    text = Sentences(text, tr("第 %1 处，共 %2 处：%3")
                               .arg(found - all.begin() + 1)
                               .arg(all.size())
                               .arg(hmi::PlaceName(found->Place)));
    Say(text);
}

void FindReplaceWindow::ReplaceOneClick() {
    // A copy, so it outlives any reset of shown_ while the document changes.
    const std::optional<hmi::TextMatch> match = ShownMatch();
    // With nothing shown, as after an edit of the search, the first click only finds and the
    // second replaces.
    if (!match) {
        Step(true);
        return;
    }
    const QString replacement = ReplaceText->text();
    const hmi::ReplacePlan plan = hmi::PlanReplaceMatch(document_.project(), *match, replacement);
    // A refusal leaves shown_ and cursor_ alone, so the match stays current and FindNext can pass
    // over it.
    if (!plan.Refused.empty()) {
        Say(tr("%1未替换：%2。")
                .arg(hmi::PlaceName(match->Place), hmi::RefusalReason(plan.Refused.front().Why)));
        return;
    }
    Apply(plan, tr("替换"));
    // Go on after the text put in, so that a replacement that holds the
    // search text is not found again.
    cursor_ = hmi::TextMatch{match->Place, {match->Range.Start, static_cast<int>(replacement.size())}};
    // The match has been replaced; Step() sets a new one or leaves none. If the match was at 4 and
    // the replacement has four characters, the step takes matches in that text from 8 on.
    shown_.reset();
    // The message travels with the call because Step() writes the whole status line and would
    // overwrite one set before.
    Step(true, tr("已替换 1 处。"));
}

void FindReplaceWindow::ReplaceAllClick() {
    const QString pattern = FindText->text();
    if (pattern.isEmpty()) {
        Say(tr("请输入查找内容。"));
        return;
    }
    // Planned from the project itself, not from matches_, so a stale list does no harm here.
    const hmi::ReplacePlan plan =
        hmi::PlanReplaceAll(document_.project(), pattern, ReplaceText->text(), Options());
    Apply(plan, tr("全部替换"));
    shown_.reset();
    // Called with an empty list too, which clears and hides the rows of an earlier run.
    ShowRefused(plan.Refused);
    // Nothing replaced alone does not mean nothing found: every match may have been refused, and
    // then the list tells why.
    if (plan.MatchesReplaced == 0 && plan.Refused.empty()) {
        Say(tr("未找到%1。").arg(Quoted(pattern)));
        return;
    }
    if (plan.Refused.empty())
        Say(tr("全部替换：%1 个文本已替换（共 %2 处）。").arg(plan.TextsChanged).arg(plan.MatchesReplaced));
    else
        Say(tr("全部替换：%1 个文本已替换（共 %2 处）；%3 个文本未替换（见下表）。")
                .arg(plan.TextsChanged)
                .arg(plan.MatchesReplaced)
                .arg(plan.Refused.size()));
}

void FindReplaceWindow::Apply(const hmi::ReplacePlan& plan, const QString& stepName) {
    // An empty plan must not leave an empty step in the document.
    if (plan.Elements.empty() && plan.Screens.empty()) return;
    std::vector<Document::ElementAfter> elements;
    elements.reserve(plan.Elements.size());
    for (const auto& e : plan.Elements) elements.push_back(Document::ElementAfter{e.Position, e.Number, e.After});
    std::vector<Document::ScreenFieldsAfter> screens;
    screens.reserve(plan.Screens.size());
    for (const auto& s : plan.Screens) screens.push_back(Document::ScreenFieldsAfter{s.Position, s.After});
    // All changes go in one call to make one step. ReplaceOneClick() needs ProjectChanged() to
    // have been called by the time this returns, or it would step through the old list.
    document_.ChangeMany(stepName, elements, screens);
}

void FindReplaceWindow::ShowRefused(const std::vector<hmi::RefusedText>& refused) {
    RefusedList->clear();
    for (const hmi::RefusedText& r : refused) {
        // Given the list as parent, the item is added to it and owned by it; clear() above deletes
        // the earlier ones.
        auto* item = new QListWidgetItem(
            tr("%1（%2 处）：%3").arg(hmi::PlaceName(r.Place)).arg(r.Matches).arg(hmi::RefusalReason(r.Why)),
            RefusedList);
        item->setData(PositionRole, r.Place.Position);
        item->setData(ElementRole, r.Place.Element);
        item->setData(ValueRole, r.Place.Value);
    }
    RefusedList->setVisible(!refused.empty());
}
