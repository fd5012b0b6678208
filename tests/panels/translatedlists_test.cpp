// Lists of the program's own entries shown in another language: the entry
// chosen, typed in either language or loaded from an element is the same
// stored value as with the source texts.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <QUndoStack>

#include "panelfixture.h"
#include "panels/functionkeypanel.h"

namespace {

// Shows the key list's entries in English ("'ESC' 键" as "'ESC' key") and
// the screen saver's delays ("3分钟后" as "3 min"); every other text stays as
// it is.
class KeyListInEnglish : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        const QString text = QString::fromUtf8(source);
        const QString minutes = QStringLiteral("分钟后");
        if (qstrcmp(context, "TForm1") == 0 && text.endsWith(minutes))
            return text.chopped(minutes.size()) + QStringLiteral(" min");
        const QString key = QStringLiteral(" 键");
        if (qstrcmp(context, "FunctionKeyPanel") != 0 || !text.endsWith(key)) return QString();
        return text.chopped(key.size()) + QStringLiteral(" key");
    }
};

// The English list's entries, as the window shows them.
const char* const EnglishKeys[] = {"'ESC' key", "' ↑' key",  "' ↓' key",  "' ←' key",
                                   "' →' key",  "'SET' key", "'ENT' key", "'CLR' key"};

// Replaces the list's text as typing does (also with characters a key
// click cannot send).
void TypeIntoList(QComboBox* list, const QString& text) {
    list->lineEdit()->selectAll();
    list->lineEdit()->insert(text);
}

}  // namespace

class TranslatedListsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::installTranslator(&english_); }
    void cleanup() { QCoreApplication::removeTranslator(&english_); }

    void keyListShowsTheTranslatedEntriesInOrder() {
        PanelFixture rig(hmi::KindFunctionKey);
        QComboBox* list = rig.window.GroupBoxFun()->ComboBox4;
        QCOMPARE(list->count(), 8);
        for (int i = 0; i < list->count(); ++i) QCOMPARE(list->itemText(i), QString::fromUtf8(EnglishKeys[i]));
    }

    void chosenEntryStoresItsKey_data() {
        QTest::addColumn<int>("key");
        for (int key = 0; key < 8; ++key) QTest::newRow(EnglishKeys[key]) << key;
    }
    void chosenEntryStoresItsKey() {
        QFETCH(int, key);
        PanelFixture rig(hmi::KindFunctionKey);
        if (key == 0) rig.Edit(1, [](hmi::Element& el) { el.Key = 3; });  // so that choosing changes it
        Choose(rig.window.GroupBoxFun()->ComboBox4, key);
        QCOMPARE(rig.Element(1).Key, key);
    }

    void typedTextNamesAnEntryInEitherLanguage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::newRow("shown text") << "'ENT' key" << 6;
        QTest::newRow("shown text, other case") << "'clr' KEY" << 7;
        QTest::newRow("source text") << "'SET' 键" << 5;
        QTest::newRow("source text, other case") << "'esc' 键" << 0;
        QTest::newRow("neither") << "F1" << -1;
    }
    void typedTextNamesAnEntryInEitherLanguage() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        PanelFixture rig(hmi::KindFunctionKey);
        Choose(rig.window.GroupBoxFun()->ComboBox4, 2);
        TypeIntoList(rig.window.GroupBoxFun()->ComboBox4, typed);
        QCOMPARE(rig.Element(1).Key, key);
    }

    void loadingShowsTheTranslatedEntryAndStoresNothing() {
        PanelFixture rig(hmi::KindFunctionKey);
        rig.Edit(1, [](hmi::Element& el) { el.Key = 6; });
        const int steps = rig.window.document().undoStack().count();
        rig.Select(1);
        QCOMPARE(rig.window.GroupBoxFun()->ComboBox4->currentText(), QStringLiteral("'ENT' key"));
        QCOMPARE(rig.Element(1).Key, 6);
        QCOMPARE(rig.window.document().undoStack().count(), steps);
    }

    // The screen saver's list of the bottom row, typed in either language.
    void screenSaverDelayTypedInEitherLanguage() {
        PanelFixture rig(hmi::KindFunctionKey);
        QComboBox* list = rig.window.ComboBox11;
        QCOMPARE(list->itemText(3), QStringLiteral("3 min"));
        TypeIntoList(list, QStringLiteral("5分钟后"));
        QCOMPARE(rig.window.project().ScreenSaver, 4);
        TypeIntoList(list, QStringLiteral("10 MIN"));
        QCOMPARE(rig.window.project().ScreenSaver, 5);
    }

private:
    KeyListInEnglish english_;
};

QTEST_MAIN(TranslatedListsTest)
#include "translatedlists_test.moc"
