// The main window's client area: the regions of the form at their places
// (FormLayout), in a scroll area that scrolls once the window is smaller
// than the form. Growing the window grows the preview (its zoom follows
// "适合窗口") and the screen list's height; the tools move right with the
// edge, and the property panels and the bottom row keep their size below
// the preview.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

#include "app/formlayout.h"
#include "app/portcombobox.h"
#include "app/screenpanel.h"
#include "app/tform1.h"
#include "app/windowstatus.h"
#include "canvas/lcdpreview.h"
#include "canvas/previewscroll.h"
#include "panels/bargraphpanel.h"
#include "panels/dynamictextpanel.h"
#include "panels/functionkeypanel.h"
#include "panels/lamppanel.h"
#include "panels/registerpanel.h"
#include "panels/statictextpanel.h"

namespace {

using Anchor = FormLayout::Anchor;

// The window's outer size when it opens; the form's places hold up to it.
const QSize OpeningWindow(845, 599);
const QRect PanelPlace(224, 216, 601, 305);

}  // namespace

QWidget* TForm1::createClient() {
    auto* scroll = ClientScroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ClientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("Client"));
    clientLayout_ = new FormLayout(client, OpeningWindow);
    // The client area the window has at its opening size: all of it but the
    // menu bar and the status bar.
    clientLayout_->setOpeningSize([this] {
        const int status = statusBar()->isVisibleTo(this) ? statusBar()->height() : 0;
        return OpeningWindow - QSize(0, menuBar()->height() + status);
    });
    scroll->setWidget(client);
    setCentralWidget(scroll);
    // Smaller, the form scrolls; the window itself keeps a usable size.
    setMinimumSize(400, 300);

    ToolBar1 = new QToolBar(client);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    clientLayout_->addRegion(ToolBar1, QRect(0, 0, 837, 25), Anchor::GrowWidth);
    return client;
}

void TForm1::createScreenList(QWidget* client) {
    GroupBox1 = new QGroupBox(tr("画面"), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    clientLayout_->addRegion(GroupBox1, QRect(0, 32, 217, 489), Anchor::GrowHeight);
    auto* inside = new FormLayout(GroupBox1, QSize(217, 489));

    // Rows and columns come once the headers are hidden: a table measures
    // its visible headers' sections whenever their count changes.
    StringGrid1 = new QTableWidget(GroupBox1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    StringGrid1->setColumnCount(2);
    StringGrid1->setRowCount(1);
    StringGrid1->setShowGrid(true);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    inside->addRegion(StringGrid1, QRect(8, 16, 201, 433), Anchor::GrowHeight);

    BitBtn1 = new QPushButton(tr("新建"), GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    inside->addRegion(BitBtn1, QRect(32, 456, 49, 25), Anchor::FollowBottom);
    BitBtn2 = new QPushButton(tr("删除"), GroupBox1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    inside->addRegion(BitBtn2, QRect(128, 456, 49, 25), Anchor::FollowBottom);
}

void TForm1::createPreview(QWidget* client) {
    // The preview frame is the scroll area's widget; its own place in the
    // client is the scroll area's.
    GroupBox2 = new QGroupBox(tr("屏幕"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->resize(449, 169);
    canvas_ = new LcdPreview(GroupBox2, *document_, state_);
    PreviewArea = new PreviewScroll(GroupBox2, *canvas_, client);
    clientLayout_->addRegion(PreviewArea, QRect(224, 32, 449, 169), Anchor::GrowWidth | Anchor::GrowHeight);
}

void TForm1::createPanels(QWidget* client) {
    // The screen panel is made now; the element panels when first needed.
    GroupBoxPAGE = new ScreenPanel(*this, client);
    GroupBoxPAGE->hide();
    clientLayout_->addRegion(GroupBoxPAGE, PanelPlace, Anchor::FollowBottom | Anchor::FollowCentre);
}

ElementPanel* TForm1::createElementPanel(int kind) {
    QWidget* client = clientLayout_->parentWidget();
    ElementPanel* panel = nullptr;
    switch (kind) {
    case hmi::KindText: panel = new StaticTextPanel(*this, client); break;
    case hmi::KindDynamicText: panel = new DynamicTextPanel(*this, client); break;
    case hmi::KindLamp: panel = new LampPanel(*this, client); break;
    case hmi::KindRegister: panel = new RegisterPanel(*this, client); break;
    case hmi::KindFunctionKey: panel = new FunctionKeyPanel(*this, client); break;
    case hmi::KindBarGraph: panel = new BarGraphPanel(*this, client); break;
    default: return nullptr;
    }
    // Every panel shares the screen panel's place below the preview.
    panel->hide();
    clientLayout_->addRegion(panel, PanelPlace, Anchor::FollowBottom | Anchor::FollowCentre);
    return panel;
}

void TForm1::createBottomRow(QWidget* client) {
    Label21 = new QLabel(client);
    Label21->setObjectName(QStringLiteral("Label21"));
    clientLayout_->addRegion(Label21, QRect(8, 528, 206, 16), Anchor::FollowBottom);

    CheckBox7 = new QCheckBox(tr("蜂鸣器"), client);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    clientLayout_->addRegion(CheckBox7, QRect(392, 520, 80, 25), Anchor::FollowBottom | Anchor::FollowCentre);

    // The link-type list is 10 pixels wider than on the form, so that
    // "RS232<->PLC" shows whole; the lists and their label move 10 pixels
    // left to keep the row flush with the panel's right edge.
    Label22 = new QLabel(tr("屏幕保护      "), client);
    Label22->setObjectName(QStringLiteral("Label22"));
    clientLayout_->addRegion(Label22, QRect(QPoint(470, 524), Label22->sizeHint()),
                             Anchor::FollowBottom | Anchor::FollowCentre);

    auto makeList = [this](QComboBox* list, const char* name, int x, int width) {
        list->setObjectName(QString::fromLatin1(name));
        list->setEditable(true);  // the edit field also accepts typed text
        list->setInsertPolicy(QComboBox::NoInsert);
        clientLayout_->addRegion(list, QRect(x, 520, width, 25), Anchor::FollowBottom | Anchor::FollowCentre);
    };
    makeList(ComboBox11 = new QComboBox(client), "ComboBox11", 542, 81);
    makeList(ComboBox9 = new PortComboBox(client), "ComboBox9", 630, 81);
    makeList(ComboBox10 = new QComboBox(client), "ComboBox10", 718, 107);

    Edit1 = new QLineEdit(client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();
    Edit2 = new QLineEdit(client);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    clientLayout_->addRegion(Edit2, QRect(217, 488, 0, 21), Anchor::FollowBottom);
}

void TForm1::createStatusBar() {
    status_ = new WindowStatus(statusBar(), *canvas_);
}
