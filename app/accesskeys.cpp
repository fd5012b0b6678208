/*
 * Puts access key marks into menu texts from one fixed table of letters by object name. ApplyAll
 * walks the bar and hands each entry but the separators to Apply, which finds the letter through
 * KeyFor and lets WithAccessKey place the "&". No action is remembered, so one whose text is set
 * anew needs Apply again, as the undo and redo actions do. Object names must be set before the
 * walk, since an entry whose name is not in the table keeps its text as it is.
 */
#include "app/accesskeys.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace accesskeys {

namespace {

// The letters, chosen to fit the English words too.
const QHash<QString, QChar>& Keys() {
    // A letter may recur in different menus, as D does for N11 and ScreenDuplicate. A new row has
    // to be checked against its own menu and against the context menus that share its action.
    static const QHash<QString, QChar> keys = {
        // the menu bar
        {QStringLiteral("FileMenu"), u'F'},
        {QStringLiteral("EditMenu"), u'E'},
        {QStringLiteral("ViewMenu"), u'V'},
        {QStringLiteral("ToolsMenu"), u'T'},
        {QStringLiteral("N4"), u'A'},  // 关于
        // 文件
        {QStringLiteral("N5"), u'N'},
        {QStringLiteral("N6"), u'O'},
        {QStringLiteral("RecentMenu"), u'R'},
        {QStringLiteral("N8"), u'S'},
        {QStringLiteral("N7"), u'C'},
        {QStringLiteral("N9"), u'A'},
        {QStringLiteral("ExportPictureAction"), u'E'},
        {QStringLiteral("ExportPdfAction"), u'F'},
        {QStringLiteral("PrintPreviewAction"), u'V'},
        {QStringLiteral("PrintAction"), u'P'},
        {QStringLiteral("N11"), u'D'},
        {QStringLiteral("CancelDownloadAction"), u'L'},
        {QStringLiteral("N10"), u'X'},
        // 编辑
        {QStringLiteral("EditUndo"), u'U'},
        {QStringLiteral("EditRedo"), u'R'},
        {QStringLiteral("EditCut"), u'T'},
        {QStringLiteral("EditCopy"), u'C'},
        {QStringLiteral("EditPaste"), u'P'},
        {QStringLiteral("EditSelectAll"), u'A'},
        {QStringLiteral("EditFind"), u'F'},
        {QStringLiteral("EditReplace"), u'E'},
        {QStringLiteral("ScreenMenu"), u'S'},
        // the visuals' context menu, beside 剪切 / 复制 / 粘贴
        {QStringLiteral("ElementDelete"), u'D'},
        {QStringLiteral("ElementProperties"), u'R'},
        // 编辑 → 画面
        {QStringLiteral("ScreenInsert"), u'I'},
        {QStringLiteral("ScreenDuplicate"), u'D'},
        {QStringLiteral("ScreenMoveUp"), u'U'},
        {QStringLiteral("ScreenMoveDown"), u'W'},
        {QStringLiteral("ScreenDelete"), u'L'},
        // 视图
        {QStringLiteral("ViewZoomIn"), u'I'},
        {QStringLiteral("ViewZoomOut"), u'O'},
        {QStringLiteral("ViewZoomFit"), u'W'},
        {QStringLiteral("DotViewAction"), u'D'},
        {QStringLiteral("ViewLanguageMenu"), u'L'},
        {QStringLiteral("ViewLanguageChinese"), u'C'},
        {QStringLiteral("ViewLanguageEnglish"), u'E'},
        // 工具
        {QStringLiteral("N12"), u'A'},
        {QStringLiteral("CheckProjectAction"), u'C'},
        {QStringLiteral("SimulateAction"), u'S'},
        {QStringLiteral("DeviceListAction"), u'D'},
    };
    return keys;
}

// Looks at pairs of characters, so "&File" has a key and "R&&D" has none. A lone "&" at the very
// end marks nothing and is not counted.
bool HasAccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return true;
        ++i;  // "&&" is an ampersand shown
    }
    return false;
}

// The entry that opens a submenu is an action the QMenu makes for itself; the name in the table is
// the menu's.
QString NameOf(QAction* action) {
    if (QMenu* menu = action->menu()) return menu->objectName();
    return action->objectName();
}

}  // namespace

QString WithAccessKey(const QString& text, QChar key) {
    if (key.isNull() || HasAccessKey(text)) return text;
    const QChar upper = key.toUpper();
    // A word that starts with the letter, else the letter anywhere.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Finds the A of "As" in "Save As", not the one inside "Save", giving "Save &As".
        const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
        if (wordStart && text[i].toUpper() == upper) return QString(text).insert(i, u'&');
    }
    // "Exit" with X has no word starting so and becomes "E&xit". The ASCII test is needed because
    // some other letters, such as the dotless i, have an ASCII capital.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].toUpper() == upper && text[i].unicode() < 0x80) return QString(text).insert(i, u'&');
    // "文件…" has the key before its dots: 文件(&F)…
    const QString dots = QStringLiteral("…");
    if (text.endsWith(dots)) return text.chopped(dots.size()) + QStringLiteral("(&%1)").arg(upper) + dots;
    // The arg() works on the suffix alone, so a "%1" within the text itself stays untouched.
    return text + QStringLiteral("(&%1)").arg(upper);
}

// QHash::value gives a default QChar for an unknown name, which is the null one Apply tests for.
QChar KeyFor(const QString& objectName) { return Keys().value(objectName); }

void Apply(QAction* action) {
    const QChar key = KeyFor(NameOf(action));
    if (!key.isNull()) action->setText(WithAccessKey(action->text(), key));
}

void ApplyAll(QMenuBar* bar) {
    QList<QAction*> pending = bar->actions();
    // The list grows while it is worked off: a menu's entries join the end once its title is done,
    // so submenus of any depth are reached. Entries added to a menu after this call are not
    // covered.
    while (!pending.isEmpty()) {
        QAction* action = pending.takeFirst();
        if (action->isSeparator()) continue;
        Apply(action);
        if (QMenu* menu = action->menu()) pending += menu->actions();
    }
}

}  // namespace accesskeys
