// The access keys of the menu bar: every menu title and item has its own
// letter (文件(&F), 新建(&N); in English the letter is marked in the word,
// "&File", "&New"), none shared by two items of one menu.
#pragma once

#include <QChar>
#include <QString>

class QAction;
class QMenuBar;

namespace accesskeys {

// The text with the access key `key`: an English word that holds the letter
// gets it marked, at the start of a word where one starts with it; a text
// without it (Chinese) gets "(&K)" after it. A text that has an access key
// already keeps it.
QString WithAccessKey(const QString& text, QChar key);

// The key of the command or menu named so, or a null QChar.
QChar KeyFor(const QString& objectName);

// Gives an action its key from the table, by its name (a menu's title by
// the menu's name); for texts set again as the window runs (撤销 …).
void Apply(QAction* action);

// Gives every title and item in the bar, and in its submenus, its key.
void ApplyAll(QMenuBar* bar);

}  // namespace accesskeys
