// The static text panel: the text field stores and draws the element's text.
#include <QLineEdit>
#include <QtTest>

#include "panelfixture.h"

namespace {

// One typed character, also one outside Latin-1.
void TypeChar(QLineEdit* edit, QChar c) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &release);
}

// Puts a text into STREDIT the way typing does (select all, then the keys).
void TypeText(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) TypeChar(edit, c);
}

}  // namespace

class StaticTextPanelTest : public QObject {
    Q_OBJECT
private slots:
    void typedTextIsStoredAndDrawn_data();
    void typedTextIsStoredAndDrawn();
    void longTextsDoNoHarm();
    void unencodableCharacterIsRefused();
    void otherKindIsNotWritten();
    void loadingShowsTextAndPositionWithoutRewritingBytes();
};

void StaticTextPanelTest::typedTextIsStoredAndDrawn_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");

    QTest::newRow("cleared") << QString() << QByteArray() << 0;
    QTest::newRow("two letters and one hanzi") << QStringLiteral("AB中") << QByteArray("AB\xD6\xD0") << 72;
    QTest::newRow("longer than one line")
        << QStringLiteral("0123456789中文0123456789AB")
        << QByteArray("0123456789\xD6\xD0\xCE\xC4" "0123456789AB") << 18 * 26;
}

void StaticTextPanelTest::typedTextIsStoredAndDrawn() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QFETCH(int, width);

    PanelFixture f(hmi::KindText, 3, 2);
    QCOMPARE(f.Visual()->width(), 108);  // "文字串"
    TypeText(f.Find<QLineEdit>("STREDIT"), typed);

    QCOMPARE(QByteArray::fromStdString(f.Element().Text), bytes);
    QCOMPARE(f.Visual()->size(), QSize(width, 36));
    QCOMPARE(f.Frame(), QRect(61, 51, width, 36));
    QCOMPARE(f.FrameRightLineX(), 61 + width);
    QVERIFY(f.messages.isEmpty());
}

void StaticTextPanelTest::longTextsDoNoHarm() {
    PanelFixture f(hmi::KindText);
    auto* edit = f.Find<QLineEdit>("STREDIT");

    // 150 double-byte characters: 300 bytes, all stored and drawn.
    const QString hanzi(150, QChar(0x4E2D));
    edit->setText(hanzi);
    QCOMPARE(f.Element().Text.size(), std::size_t(300));
    QCOMPARE(f.Visual()->width(), 18 * 300);

    // A huge paste is cut to the field's length; what stands is stored.
    edit->setText(QString(100000, QLatin1Char('x')));
    QCOMPARE(edit->text().size(), 200);
    QCOMPARE(f.Element().Text, std::string(200, 'x'));
    QCOMPARE(f.Visual()->width(), 18 * 200);
    QVERIFY(f.messages.isEmpty());
}

void StaticTextPanelTest::unencodableCharacterIsRefused() {
    PanelFixture f(hmi::KindText);
    auto* edit = f.Find<QLineEdit>("STREDIT");
    TypeText(edit, QStringLiteral("AB"));

    edit->setFocus();
    edit->setCursorPosition(1);
    TypeChar(edit, QChar(0xD55C));  // Hangul has no code in code page 936

    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.Element().Text, std::string("AB"));
    QCOMPARE(edit->text(), QStringLiteral("AB"));
    QCOMPARE(f.Visual()->width(), 36);

    // Typing goes on where the refused character was.
    TypeChar(edit, QLatin1Char('x'));
    QCOMPARE(f.Element().Text, std::string("AxB"));
    QCOMPARE(f.Visual()->width(), 54);
}

void StaticTextPanelTest::otherKindIsNotWritten() {
    PanelFixture f(hmi::KindText);
    f.Place(2, hmi::KindLamp, 5, 0);
    f.window.state().CurrentElement = 2;  // made current without loading its panel

    TypeText(f.Find<QLineEdit>("STREDIT"), QStringLiteral("XYZ"));
    QCOMPARE(f.Element(2).Text, std::string());
    QCOMPARE(f.Element(1).Text, std::string("\xCE\xC4\xD7\xD6\xB4\xAE"));
    QCOMPARE(f.Visual(2)->size(), QSize(36, 36));
}

void StaticTextPanelTest::loadingShowsTextAndPositionWithoutRewritingBytes() {
    PanelFixture f(hmi::KindText);
    f.Place(2, hmi::KindText, 4, 1);
    // Cut after 24 bytes by the file, the text ends in a lone lead byte.
    f.Edit(2, [&](hmi::Element& el) { el.Text = std::string("Hi\xD6"); });
    f.Select(2);

    QCOMPARE(f.Find<QLineEdit>("STREDIT")->text(), QStringLiteral("Hi"));
    QCOMPARE(f.Find<MaskEdit>("MaskEdit4")->text(), QString("32 "));
    QCOMPARE(f.Find<MaskEdit>("MaskEdit5")->text(), QString("8  "));
    QCOMPARE(f.Element(2).Text, std::string("Hi\xD6"));
    QCOMPARE(f.Visual(2)->width(), 54);

    // Loading the first text again draws it back at its own width.
    f.Select(1);
    QCOMPARE(f.Find<QLineEdit>("STREDIT")->text(), QStringLiteral("文字串"));
    QCOMPARE(f.Visual(1)->width(), 108);
    QCOMPARE(f.Frame().width(), 108);
}

QTEST_MAIN(StaticTextPanelTest)
#include "statictextpanel_test.moc"
