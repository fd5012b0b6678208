// The layout of the main window's client area (and of the screen list's
// group box): every region keeps the place the form gives it while its
// container is no larger than at the opening size, and beyond that it grows
// with the container or moves with its right or bottom edge, as its anchors
// say. Below the opening size nothing moves; the container's minimum is the
// regions' bounding box, so a scroll area around it scrolls instead of
// cutting controls off.
//
// A small layout of its own rather than Qt's boxes and grids: those space
// and size their items from the style and the fonts, so they cannot put each
// control on the form's pixel at the opening size; this one adds the
// container's growth to the opening places, so the opening geometry holds to
// the pixel on every platform and the window can still grow.
#pragma once

#include <QLayout>
#include <QRect>
#include <functional>
#include <vector>

class FormLayout : public QLayout {
public:
    enum Anchor {
        Fixed = 0,
        GrowWidth = 1,     // wider by the container's growth in width
        GrowHeight = 2,    // taller by its growth in height
        FollowRight = 4,   // moved right by its growth in width
        FollowBottom = 8,  // moved down by its growth in height
        FollowCentre = 16, // moved right by half its growth in width
    };

    // Lays out `container`, whose opening size is `opening`.
    FormLayout(QWidget* container, QSize opening);
    ~FormLayout() override;

    // Puts `widget` at `place` (container pixels at the opening size) with
    // `anchors` (a combination of Anchor). A hidden widget is placed too.
    void addRegion(QWidget* widget, QRect place, int anchors);
    // The size the container's growth is measured from, asked at each
    // layout (the window's client area depends on its menu bar and status
    // bar); by default the opening size.
    void setOpeningSize(std::function<QSize()> opening);
    // The growth beyond the opening size at which the regions stand now.
    QSize growth() const { return growth_; }

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Region {
        QLayoutItem* item;
        QRect place;
        int anchors;
    };
    // Where a region stands at the present growth.
    QRect placed(const Region& region) const;
    std::vector<Region> regions_;
    std::function<QSize()> opening_;
    QSize growth_{0, 0};
};
