// Small builders for the controls of the property panels, so each panel
// file only says where its controls go and what they are called.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include "panels/maskedit.h"

class QCheckBox;
class QObject;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class UpDown;

// A drop-down list whose edit field also accepts typed text; no entry is
// chosen at first.
QComboBox* MakeChoiceList(QWidget* parent, const char* name, const QStringList& entries, QRect place);

// The same for a list of the program's own entries, shown in the window's
// language: `sources` are the untranslated entries of `context`, marked for
// translation where the list is made. Each entry keeps its source text.
QComboBox* MakeChoiceList(QWidget* parent, const char* name, const char* context,
                          std::initializer_list<const char*> sources, QRect place);

// Adds the program's own entries to `list` in the window's language, each
// keeping its source text, as the list above does.
void AddTranslatedChoices(QComboBox* list, const char* context, std::initializer_list<const char*> sources);

// The position of the entry the list's text names (any letter case), or -1
// when the text names none. A translated entry is named by its shown text
// or by its source text.
int ChosenEntry(const QComboBox* list);

// Shows entry `index` without running any handler; an index outside the list
// shows no entry.
void ShowChoice(QComboBox* list, int index);

// Calls `change` when the user picks an entry or types into the list's edit
// field. Setting the list while its signals are blocked calls nothing.
void OnChoiceChange(QComboBox* list, QObject* context, const std::function<void()>& change);

MaskEdit* MakeField(QWidget* parent, const char* name, int positions, MaskEdit::Accept accept, QRect place);
UpDown* MakeUpDown(QWidget* parent, const char* name, int minimum, int maximum, QPoint at);
QLabel* MakeLabel(QWidget* parent, const QString& caption, QPoint at, bool bold = false);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QPoint at);
QRadioButton* MakeRadioButton(QWidget* parent, const char* name, const QString& caption, QPoint at);

// Sets a check box or radio button without running its handler.
void SetCheckedQuietly(QCheckBox* box, bool checked);
void SetCheckedQuietly(QRadioButton* chosen, QRadioButton* other);

// Puts a text field back to the text it held before a refused input, the
// cursor where that input began.
void PutBackText(QLineEdit* field, const QString& accepted, const QString& refused);

// Enter on the main keyboard or the keypad.
bool IsEnterKey(int key);

