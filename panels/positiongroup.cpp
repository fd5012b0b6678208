#include "panels/positiongroup.h"

#include <QFont>
#include <QLabel>

#include "panels/hovergroupbox.h"
#include "panels/maskedit.h"
#include "panels/panelhost.h"
#include "panels/updown.h"

PositionGroup::PositionGroup(QWidget* panel, PanelHost& host, const PositionGroupNames& names,
                             QPoint place, bool syncOnUpDownHover)
    : QObject(panel), host_(host) {
    group_ = new HoverGroupBox(QStringLiteral("坐标"), panel);
    group_->setObjectName(names.group);
    group_->setGeometry(place.x(), place.y(), 97, 81);

    QFont bold = group_->font();
    bold.setBold(true);
    auto* xLabel = new QLabel(QStringLiteral("X :"), group_);
    xLabel->setFont(bold);
    xLabel->move(8, 20);
    auto* yLabel = new QLabel(QStringLiteral("Y :"), group_);
    yLabel->setFont(bold);
    yLabel->move(8, 50);

    xEdit_ = new MaskEdit(3, MaskEdit::Accept::Digits, group_);
    xEdit_->setObjectName(names.xEdit);
    xEdit_->setGeometry(40, 16, 27, 21);
    yEdit_ = new MaskEdit(3, MaskEdit::Accept::Digits, group_);
    yEdit_->setObjectName(names.yEdit);
    yEdit_->setGeometry(40, 48, 27, 21);

    xUpDown_ = new UpDown(group_);
    xUpDown_->setObjectName(names.xUpDown);
    xUpDown_->setGeometry(72, 16, 17, 21);
    xUpDown_->setRange(0, 22);
    yUpDown_ = new UpDown(group_);
    yUpDown_->setObjectName(names.yUpDown);
    yUpDown_->setGeometry(72, 48, 17, 21);
    yUpDown_->setRange(0, 6);

    connect(xEdit_, &MaskEdit::keyPressed, this, [this] { XKeyPress(); });
    connect(yEdit_, &MaskEdit::keyPressed, this, [this] { YKeyPress(); });
    connect(xEdit_, &MaskEdit::keyReleased, this, &PositionGroup::XKeyUp);
    connect(yEdit_, &MaskEdit::keyReleased, this, &PositionGroup::YKeyUp);
    connect(xUpDown_, &UpDown::clicked, this, [this] { XUpDownClick(); });
    connect(yUpDown_, &UpDown::clicked, this, [this] { YUpDownClick(); });
    connect(group_, &HoverGroupBox::mouseMoved, this, &PositionGroup::Synchronise);
    if (syncOnUpDownHover) {
        connect(xUpDown_, &UpDown::mouseMoved, this, &PositionGroup::Synchronise);
        connect(yUpDown_, &UpDown::mouseMoved, this, &PositionGroup::Synchronise);
    }
}

void PositionGroup::ShowPosition(int posX, int posY) {
    xEdit_->setText(QString::number(posX * 8));
    yEdit_->setText(QString::number(posY * 8));
}

// The behaviour of the handlers below comes with the position-field work.
void PositionGroup::XKeyPress() {}
void PositionGroup::YKeyPress() {}
void PositionGroup::XKeyUp(int) {}
void PositionGroup::YKeyUp(int) {}
void PositionGroup::XUpDownClick() {}
void PositionGroup::YUpDownClick() {}
void PositionGroup::Synchronise() {}
