// The window's size, position and maximised state between runs: the first
// run opens at 845 x 599, a later one where the window was left, and a
// place that lies off every screen comes back onto one (on a screen of
// 1920 x 1080).
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "app/tform1.h"
#include "app/windowplace.h"

class WindowPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunOpensAtTheFormSize() {
        TForm1 w;
        w.RestoreWindowPlace(QByteArray());
        QCOMPARE(w.size(), QSize(845, 599));
    }

    // Closing saves the place; a new window takes it before it is shown.
    void placeIsRemembered_data() {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void placeIsRemembered() {
        QFETCH(bool, maximized);
        const QRect normal(200, 150, 1000, 700);
        QByteArray saved;
        {
            TForm1 first;
            first.rememberWindowPlace = [&](const QByteArray& place) { saved = place; };
            first.setGeometry(normal);
            if (maximized) first.setWindowState(Qt::WindowMaximized);
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            first.close();
        }
        QVERIFY(!saved.isEmpty());
        TForm1 second;
        second.RestoreWindowPlace(saved);
        QCOMPARE(second.isMaximized(), maximized);
        if (maximized) {
            QCOMPARE(second.normalGeometry().size(), normal.size());
        } else {
            QCOMPARE(second.size(), normal.size());
            second.show();
            QVERIFY(QTest::qWaitForWindowExposed(&second));
            QCOMPARE(second.geometry(), normal);
        }
    }

    // A place saved on a screen that is no longer there.
    void offScreenPlaceComesBack() {
        QByteArray saved;
        {
            TForm1 first;
            first.setGeometry(QRect(5000, 3000, 900, 650));
            saved = first.WindowPlace();
        }
        TForm1 second;
        second.RestoreWindowPlace(saved);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(second.geometry()),
                 qPrintable(QStringLiteral("at %1,%2").arg(second.geometry().x()).arg(second.geometry().y())));
        QCOMPARE(second.size(), QSize(900, 650));
    }

    void ontoScreens_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("placed");
        const QRect home(100, 100, 800, 600);
        QTest::newRow("on the left screen") << home << home;
        QTest::newRow("on the right screen") << QRect(2000, 50, 800, 600) << QRect(2000, 50, 800, 600);
        QTest::newRow("partly off, title held") << QRect(1800, 900, 800, 600) << QRect(1800, 900, 800, 600);
        QTest::newRow("title above the screen") << QRect(300, -700, 800, 600) << QRect(300, 0, 800, 600);
        QTest::newRow("far right, nearest screen") << QRect(6000, 100, 800, 600) << QRect(2720, 100, 800, 600);
        QTest::newRow("left of everything") << QRect(-3000, 500, 800, 600) << QRect(0, 480, 800, 600);
        QTest::newRow("too large, shrunk") << QRect(-5000, -5000, 3000, 2000) << QRect(0, 0, 1920, 1080);
        QTest::newRow("title across both screens") << QRect(1900, 10, 800, 600) << QRect(1900, 10, 800, 600);
        QTest::newRow("only a corner of the title on screen") << QRect(-760, 1070, 800, 600)
                                                              << QRect(0, 480, 800, 600);
        QTest::newRow("below the second screen") << QRect(2500, 1500, 800, 600) << QRect(2500, 600, 800, 600);
    }
    void ontoScreens() {
        QFETCH(QRect, frame);
        QFETCH(QRect, placed);
        // A screen of 1920 x 1080 and one of 1600 x 1200 to its right.
        const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1600, 1200)};
        QCOMPARE(windowplace::OntoScreens(frame, screens), placed);
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "windowplace_test.moc"
