// The window of the tests of the user's work: its file and recovery
// dialogs answered by the test, and the steps they repeat.
#pragma once

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

#include "formdriver.h"
#include "recovery/recoverystore.h"

using Answer = TForm1::RecoveryAnswer;

// A window with its dialogs answered by the test.
struct Editor : FormDriver {
    QString saveAnswer;  // "" cancels the save dialog
    QString openAnswer;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    int asked = 0;
    std::function<Answer(const QString&)> realQuestion;  // the window's own box

    explicit Editor(const QString& recoveryFolder) {
        w.FontSearchPath = {HMI_FONT_DIR};
        w.SetRecoveryFolder(recoveryFolder);
        realQuestion = w.askRestoreRecovery;
        w.askSaveFileName = [this] { return saveAnswer; };
        w.askOpenFileName = [this] { return openAnswer; };
        w.askUnsavedChanges = [this] {
            ++asked;
            return answer;
        };
        w.askRestoreRecovery = [](const QString&) { return Answer::Delete; };
    }
    // New, one screen with a lamp: a changed project.
    void changedProject() {
        newProject();
        addScreen();
        place("SpeedButton2", QPoint(0, 0));
    }
    void save(const QString& path) {
        saveAnswer = path;
        w.N8Click();
        w.Timer1Timer();
    }
    // The recovery step, and its copy on the disk.
    void writeCopy() {
        w.RecoveryTimerTimer();
        w.recovery().WaitForWrites();
    }
};

inline QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

inline QByteArray ReadAllOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
