// Room for every caption of the property panels: the text of each label,
// check box and radio button ends before the next control to its right and
// inside its group, in Chinese and, when the English translation has been
// built beside the tests, in English. (Each control sizes itself to its
// text, so only its neighbours can cut it.)
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

#include "app/tform1.h"

namespace {

const char* const Panels[] = {"GroupBoxSTR", "GroupBoxLed", "GroupBoxD", "GroupBoxFun", "GroupBoxBANG", "GroupBoxDTSTR"};

// Where the caption's text lies, in the parent's coordinates.
QRect CaptionRect(QWidget* w, const QString& text) {
    int start = 0;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = text;
        const bool box = qobject_cast<QCheckBox*>(b) != nullptr;
        start = b->style()->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b).x();
    }
    return QRect(w->x(), w->y(), start + w->fontMetrics().horizontalAdvance(text), w->height());
}

// The captions under `root` that run into a neighbour or out of their group.
QStringList Crowded(QWidget* root) {
    QStringList crowded;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) text = static_cast<QAbstractButton*>(w)->text();
        if (text.isEmpty() || !w->isVisibleTo(root)) continue;
        QWidget* parent = w->parentWidget();
        const QRect caption = CaptionRect(w, text);
        if (caption.right() >= parent->width())
            crowded << QStringLiteral("\"%1\" ends at %2 of %3 in %4").arg(text).arg(caption.right()).arg(parent->width()).arg(parent->objectName());
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != w && other->isVisibleTo(root) && other->x() > w->x() && other->geometry().intersects(caption))
                crowded << QStringLiteral("\"%1\" runs into %2").arg(text, other->objectName());
        }
    }
    return crowded;
}

}  // namespace

class PanelRoomTest : public QObject {
    Q_OBJECT
private slots:
    void captionsHaveRoom_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << QString();
        QTest::newRow("English") << QStringLiteral("en");
    }

    void captionsHaveRoom() {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
            if (!translator.load(QStringLiteral("hmi-editor_") + language, folder))
                QSKIP("the translation is not built beside the tests");
            QCoreApplication::installTranslator(&translator);
        }
        QStringList crowded;
        {
            TForm1 w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            for (int kind = hmi::KindText; kind <= hmi::KindBarGraph; ++kind) {
                w.ShowPanel(kind);
                QCoreApplication::processEvents();
                for (const char* name : Panels) {
                    auto* panel = w.findChild<QWidget*>(QString::fromLatin1(name));
                    if (panel && panel->isVisible()) crowded << Crowded(panel);
                }
            }
            // The function key's jump group shares the coil group's place.
            w.ShowPanel(hmi::KindFunctionKey);
            w.findChild<QWidget*>(QStringLiteral("GroupBox14"))->hide();
            w.findChild<QWidget*>(QStringLiteral("GroupBox4"))->show();
            crowded << Crowded(w.findChild<QWidget*>(QStringLiteral("GroupBoxFun")));
        }
        QCoreApplication::removeTranslator(&translator);
        crowded.removeDuplicates();
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PanelRoomTest)
#include "panelroom_test.moc"
