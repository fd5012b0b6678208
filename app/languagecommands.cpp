// 视图 → 语言: 中文 (ViewLanguageChinese) and English (ViewLanguageEnglish).
// The window never installs a translation itself: program start does, so a
// new choice takes effect when the program starts again, which the window
// offers at once.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QProcess>

#include "app/tform1.h"

void TForm1::wireLanguage() {
    QMenu* view = findChild<QMenu*>(QStringLiteral("ViewMenu"));
    view->addSeparator();
    QMenu* languages = view->addMenu(tr("语言"));
    languages->setObjectName(QStringLiteral("ViewLanguageMenu"));
    // Each language names itself, in every language.
    ViewLanguageChinese = addMenuAction(languages, "ViewLanguageChinese", QStringLiteral("中文"));
    ViewLanguageEnglish = addMenuAction(languages, "ViewLanguageEnglish", QStringLiteral("English"));
    auto* group = new QActionGroup(this);
    for (QAction* action : {ViewLanguageChinese, ViewLanguageEnglish}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    using translations::Language;
    (translations::Installed() == Language::English ? ViewLanguageEnglish : ViewLanguageChinese)->setChecked(true);
    connect(ViewLanguageChinese, &QAction::triggered, this, [this] { ChooseLanguage(Language::Chinese); });
    connect(ViewLanguageEnglish, &QAction::triggered, this, [this] { ChooseLanguage(Language::English); });

    askRestartForLanguage = [this] {
        const QString question = tr("新的语言在程序重新启动后生效。现在重新启动吗？");
        return QMessageBox::question(this, tr("语言"), question) == QMessageBox::Yes;
    };
    restartProgram = [](const QString& file) {
        QStringList arguments;
        // After "--", a file name that begins with "-" is never an option.
        if (!file.isEmpty()) arguments << QStringLiteral("--") << file;
        QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
        QCoreApplication::quit();
    };
}

void TForm1::ChooseLanguage(translations::Language language) {
    (language == translations::Language::English ? ViewLanguageEnglish : ViewLanguageChinese)->setChecked(true);
    // An explicit choice is always remembered, even one that names the
    // language running now: that may have come from --lang for this run only.
    if (rememberLanguage) rememberLanguage(language);
    // Back to the language running now: nothing to restart for.
    if (language == translations::Installed()) return;
    if (!askRestartForLanguage || !askRestartForLanguage()) return;
    // The normal close path: a cancel in the unsaved-changes question keeps
    // the program running. The file is read after it, as saving may name it.
    if (!close()) return;
    if (restartProgram) restartProgram(QString::fromUtf8(state_.FileName.c_str()));
}
