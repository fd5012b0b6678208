// A window with one screen whose element is current and loaded into its
// panel, set up through the model so that the panels are tested on their
// own; plus the pointer and keyboard moves the panel tests make.
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include "app/tform1.h"
#include "canvas/lcdpreview.h"
#include "model/operations.h"
#include "panels/elementpanel.h"
#include "panels/hovergroupbox.h"
#include "panels/maskedit.h"

struct CurrentElementRig {
    TForm1 window;
    QStringList errors;  // texts of the message boxes shown

    explicit CurrentElementRig(hmi::ElementKind kind, int posX = 0, int posY = 0) {
        window.messageSink = [this](const QString&, const QString& text) { errors << text; };
        window.project().ScreenCount = 1;
        window.state().CurrentScreen = 1;
        window.show();
        Place(1, kind, posX, posY);
        Select(1);
    }

    hmi::Element& Element(int e = 1) { return window.project().screen(1).element(e); }

    // A further element of the screen, not selected.
    void Place(int e, hmi::ElementKind kind, int posX = 0, int posY = 0) {
        hmi::PlaceElement(window.project().screen(1), e, kind, posX, posY);
    }

    // Makes element e current and loads it as selecting it on the preview does.
    void Select(int e) {
        const int kind = Element(e).Kind;
        window.state().CurrentElement = e;
        window.canvas().ShowElementVisual(e);
        window.ShowPanel(kind);
        window.panelForKind(kind)->LoadElement(e);
        window.canvas().SetSelectionFrame(e);
    }
};

// The pointer moving over a group box (its own area, not a child control).
inline void HoverOver(QWidget* group) {
    const QPointF inside(2, 2);
    QMouseEvent move(QEvent::MouseMove, inside, group->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(group, &move);
}

// Replaces a field's text by typing: select all, then the keys.
inline void TypeInto(MaskEdit* edit, const QString& keys) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, keys);
}

// Picks entry `index` of a drop-down list with the keyboard, as a user does.
inline void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index - 1);
    QTest::keyClick(list, Qt::Key_Down);
}
