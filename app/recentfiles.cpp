#include "app/recentfiles.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "projectfile/filename.h"

namespace {

const QString Key = QStringLiteral("RecentFiles");

// The whole path, its bytes kept (hmi::FileNameText).
QString Normalised(const QString& path) { return hmi::FileNameText(hmi::AbsoluteFileName(hmi::FileNameBytes(path))); }

// A name as the menu shows it: bytes that are no UTF-8 as U+FFFD, and "&"
// doubled, which would otherwise mark the next letter as the item's key.
QString MenuText(const QString& name) {
    return QString::fromUtf8(hmi::FileNameBytes(name)).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

RecentFiles::RecentFiles(QMenu* menu, std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), menu_(menu), open_(std::move(open)) {
    rebuildMenu();
}

QStringList RecentFiles::files() const {
    QStringList list = QSettings().value(Key).toStringList();
    while (list.size() > Kept) list.removeLast();
    return list;
}

void RecentFiles::Add(const QString& path) {
    QStringList list = files();
    const QString file = Normalised(path);
    list.removeAll(file);
    list.prepend(file);
    store(list);
}

void RecentFiles::Remove(const QString& path) {
    QStringList list = files();
    list.removeAll(Normalised(path));
    store(list);
}

void RecentFiles::store(const QStringList& files) {
    QStringList kept = files.mid(0, Kept);
    QSettings().setValue(Key, kept);
    rebuildMenu();
}

void RecentFiles::rebuildMenu() {
    // The item being chosen may be what asked for the rebuild: the old items
    // go once the event is over.
    for (QAction* old : menu_->actions()) {
        menu_->removeAction(old);
        old->deleteLater();
    }
    const QStringList list = files();
    int n = 0;
    for (const QString& file : list) {
        ++n;
        // "&1 name" lets the keyboard choose; the tip shows the whole path.
        QAction* item = menu_->addAction(QStringLiteral("&%1 %2").arg(n).arg(MenuText(QFileInfo(file).fileName())));
        item->setObjectName(QStringLiteral("RecentFile%1").arg(n));
        item->setData(file);
        item->setToolTip(QString::fromUtf8(hmi::FileNameBytes(file)));
        connect(item, &QAction::triggered, this, [this, file] { open_(file); });
    }
    menu_->setEnabled(!list.isEmpty());
}
