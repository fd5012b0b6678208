// Drives the main window in widget tests: finds controls by objectName and
// sends them mouse and key events, and collects the message boxes.
#pragma once

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "app/screenpanel.h"
#include "app/tform1.h"
#include "canvas/lcdpreview.h"
#include "model/project.h"
#include "model/projectcompare.h"
#include "panels/maskedit.h"
#include "panels/updown.h"

class FormDriver {
public:
    TForm1 w;
    QStringList messages;

    FormDriver() {
        w.messageSink = [this](const QString&, const QString& text) { messages << text; };
        w.askUnsavedChanges = [] { return QMessageBox::Discard; };
    }

    template <typename T = QWidget>
    T* find(const char* name) {
        T* control = w.findChild<T*>(QString::fromLatin1(name));
        if (!control) qFatal("control %s not found", name);
        return control;
    }

    hmi::EditorState& state() { return w.state(); }
    const hmi::Screen& screen(int p) { return w.project().screen(p); }
    const hmi::Element& element(int e) { return w.project().screen(w.state().CurrentScreen).element(e); }

    // The project as if opened from a file, screen 1 shown (when it has one).
    void load(hmi::Project project) {
        w.document().Replace(std::move(project), Document::Origin::Opened);
        w.SelectScreenRow(1, true);
    }
    // 确定 of the screen panel for screen p with these values.
    void confirmScreen(int p, int number, int up, int down, const std::string& description) {
        w.document().ConfirmScreen(p, {number, up, down, description});
    }
    // The screen's own fields changed as 确定 would store them.
    template <typename Change>
    void editScreen(int p, Change&& change) {
        hmi::ScreenFields fields = hmi::FieldsOf(screen(p));
        change(fields);
        w.document().ConfirmScreen(p, fields);
    }
    // An edit of element e of screen p through the document, as a panel
    // makes one.
    template <typename Change>
    void editElement(int p, int e, Change&& change) {
        w.document().EditElement(p, e, Document::ElementEdit::Fields, std::forward<Change>(change));
    }
    QLabel* visual(int e) { return find<QLabel>(QStringLiteral("Led%1").arg(e).toLatin1().constData()); }
    QLabel* image() { return find<QLabel>("Image1"); }
    QTableWidget* grid() { return find<QTableWidget>("StringGrid1"); }
    ScreenPanel* screenPanel() { return find<ScreenPanel>("GroupBoxPAGE"); }

    bool shown(const QWidget* control) { return control->isVisibleTo(&w); }
    bool shown(const char* name) { return shown(find(name)); }

    // The objectName of the one property panel shown, "" when none is.
    QString visiblePanel() {
        QString result;
        for (const char* name : {"GroupBoxSTR", "GroupBoxDTSTR", "GroupBoxLed", "GroupBoxD", "GroupBoxFun",
                                 "GroupBoxBANG", "GroupBoxPAGE"}) {
            // An element panel not made yet is not shown either.
            const QWidget* panel = w.findChild<QWidget*>(QString::fromLatin1(name));
            if (!panel || !shown(panel)) continue;
            if (!result.isEmpty()) return QStringLiteral("more than one");
            result = QString::fromLatin1(name);
        }
        return result;
    }

    // The rectangle the selection frame surrounds: top-left from line1,
    // width from line1, height from line3.
    QRect frame() {
        const QWidget* top = find("line1");
        const QWidget* left = find("line3");
        return QRect(top->x(), top->y(), top->width(), left->height());
    }
    bool frameHidden() {
        for (const char* name : {"line1", "line2", "line3", "line4"})
            if (find(name)->y() < find("GroupBox2")->height()) return false;
        return true;
    }

    // --- commands ---
    void newProject() { w.N5Click(); }
    void addScreen() { QTest::mouseClick(find<QPushButton>("BitBtn1"), Qt::LeftButton); }
    void deleteScreen() { QTest::mouseClick(find<QPushButton>("BitBtn2"), Qt::LeftButton); }
    void confirm() { QTest::mouseClick(screenPanel()->BitBtn3, Qt::LeftButton); }
    void clickRow(int row) {
        QTableWidget* list = grid();
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Arms a tool by pressing its button ("SpeedButton1" .. "SpeedButton6").
    void arm(const char* button) {
        auto* b = find<QToolButton>(button);
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    // Press and release on the LCD picture at a point relative to it.
    void clickImage(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        send(image(), QEvent::MouseButtonPress, button, button, at);
        send(image(), QEvent::MouseButtonRelease, button, Qt::NoButton, at);
    }
    // Arms `button` and clicks the LCD picture: one placement.
    void place(const char* button, QPoint at) {
        arm(button);
        clickImage(at);
    }
    void pressVisual(int e, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        send(visual(e), QEvent::MouseButtonPress, button, button, at, modifiers);
    }
    // With the left button held, moves the pointer to a point of the preview
    // frame; the event goes to visual e, relative to where it now is.
    void dragVisualTo(int e, QPoint inFrame) {
        send(visual(e), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, inFrame - visual(e)->pos());
    }
    void releaseVisual(int e, QPoint at) {
        send(visual(e), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
    }
    // The pointer crossing a group box's own area.
    static void hover(QWidget* group) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), group->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(group, &move);
    }
    void pressDelete() { QTest::keyClick(find("Edit2"), Qt::Key_Delete); }

    static void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                     QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, modifiers);
        QCoreApplication::sendEvent(target, &event);
    }
};
