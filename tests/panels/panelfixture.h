// A shown window with one screen and element 1 of a kind current and loaded
// into its panel, set up through the model, plus the pointer, keyboard and
// button moves the panel tests make.
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include "app/tform1.h"
#include "canvas/lcdpreview.h"
#include "model/operations.h"
#include "panels/elementpanel.h"
#include "panels/hovergroupbox.h"
#include "panels/maskedit.h"
#include "panels/updown.h"

struct PanelFixture {
    TForm1 window;
    QStringList messages;  // texts of the message boxes shown

    explicit PanelFixture(hmi::ElementKind kind, int posX = 0, int posY = 0) {
        window.messageSink = [this](const QString&, const QString& text) { messages << text; };
        window.askUnsavedChanges = [] { return QMessageBox::Discard; };
        hmi::Project project;
        project.ScreenCount = 1;
        hmi::PlaceElement(project.screen(1), 1, kind, posX, posY);
        window.show();
        window.document().Replace(std::move(project), Document::Origin::Opened);
        window.SelectScreenRow(1, true);
        Select(1);
    }

    const hmi::Element& Element(int e = 1) { return window.project().screen(1).element(e); }

    // Changes element e through the document, as an edit elsewhere would.
    template <typename Change>
    void Edit(int e, Change&& change) {
        window.document().EditElement(1, e, Document::ElementEdit::Fields, std::forward<Change>(change));
    }

    // A further element of the screen, not selected.
    void Place(int e, hmi::ElementKind kind, int posX = 0, int posY = 0) {
        window.document().PlaceElement(1, e, kind, posX, posY);
    }

    // Makes element e current and loads it as selecting it on the preview does.
    void Select(int e) {
        window.state().CurrentElement = e;
        window.PresentElement(e);
    }

    template <typename T = QWidget>
    T* Find(const char* name) {
        T* w = window.findChild<T*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }

    QLabel* Visual(int e = 1) { return window.canvas().visual(e); }

    // The selection frame as the rectangle its four lines enclose.
    QRect Frame() {
        LcdPreview& c = window.canvas();
        return QRect(c.frameLine(1)->x(), c.frameLine(1)->y(), c.frameLine(1)->width(),
                     c.frameLine(3)->height());
    }
    int FrameRightLineX() { return window.canvas().frameLine(4)->x(); }
};

// The pointer moving over a widget's own area.
inline void HoverOver(QWidget* widget) {
    const QPointF inside(1, 1);
    QMouseEvent move(QEvent::MouseMove, inside, widget->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Blanks a field with the keyboard (select all, Backspace) and types keys
// from its first position.
inline void TypeInto(MaskEdit* edit, const QString& keys) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, keys);
}

inline void PressEnter(QWidget* edit) { QTest::keyClick(edit, Qt::Key_Return); }

inline void ClickUp(UpDown* upDown) { QTest::mouseClick(upDown->upButton(), Qt::LeftButton); }
inline void ClickDown(UpDown* upDown) { QTest::mouseClick(upDown->downButton(), Qt::LeftButton); }

// Picks entry `index` of a drop-down list with the keyboard, as a user does.
inline void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index - 1);
    QTest::keyClick(list, Qt::Key_Down);
}
