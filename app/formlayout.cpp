#include "app/formlayout.h"

#include <QWidget>
#include <algorithm>

FormLayout::FormLayout(QWidget* container, QSize opening)
    : QLayout(container), opening_([opening] { return opening; }) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

FormLayout::~FormLayout() {
    for (Region& region : regions_) delete region.item;
}

void FormLayout::addRegion(QWidget* widget, QRect place, int anchors) {
    addChildWidget(widget);
    regions_.push_back({new QWidgetItem(widget), place, anchors});
    // Placed at once, so that a window that is never shown (or not yet)
    // has every control where the form puts it, and a region added to a
    // grown window (a panel made when first needed) stands where the others
    // of its anchors stand.
    widget->setGeometry(placed(regions_.back()));
    invalidate();
}

QRect FormLayout::placed(const Region& region) const {
    const int dw = growth_.width(), dh = growth_.height();
    QRect place = region.place;
    if (region.anchors & GrowWidth) place.setWidth(place.width() + dw);
    if (region.anchors & GrowHeight) place.setHeight(place.height() + dh);
    if (region.anchors & FollowRight) place.translate(dw, 0);
    if (region.anchors & FollowCentre) place.translate(dw / 2, 0);
    if (region.anchors & FollowBottom) place.translate(0, dh);
    return place;
}

void FormLayout::setOpeningSize(std::function<QSize()> opening) {
    opening_ = std::move(opening);
    invalidate();
}

void FormLayout::addItem(QLayoutItem* item) {
    // Only regions have places; anything else stays where it was put.
    regions_.push_back({item, item->geometry(), Fixed});
}

QLayoutItem* FormLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? regions_[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* FormLayout::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = regions_[static_cast<std::size_t>(index)].item;
    regions_.erase(regions_.begin() + index);
    return item;
}

int FormLayout::count() const { return static_cast<int>(regions_.size()); }

QSize FormLayout::minimumSize() const {
    QRect bounds;
    for (const Region& region : regions_) bounds |= region.place;
    return QSize(std::max(0, bounds.right() + 1), std::max(0, bounds.bottom() + 1));
}

QSize FormLayout::sizeHint() const { return minimumSize().expandedTo(opening_()); }

Qt::Orientations FormLayout::expandingDirections() const { return Qt::Horizontal | Qt::Vertical; }

void FormLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    // Places count from the container's corner, whatever margins it keeps
    // for a frame or a title (a group box's).
    const QSize size = parentWidget() ? parentWidget()->size() : rect.size();
    const QSize opening = opening_();
    growth_ = QSize(std::max(0, size.width() - opening.width()), std::max(0, size.height() - opening.height()));
    for (const Region& region : regions_) {
        const QRect place = placed(region);
        // Straight to the widget: a layout item would leave hidden widgets
        // (the six panels not shown) where they were.
        if (QWidget* widget = region.item->widget()) {
            widget->setGeometry(place);
        } else {
            region.item->setGeometry(place);
        }
    }
}
