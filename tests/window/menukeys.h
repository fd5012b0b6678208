// What is wrong with the access keys of a menu bar: a title or item without
// one, or two items of one menu with the same.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// The letter after the one "&" that is no "&&", lower case; null for none.
inline QChar AccessKeyOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

inline void CollectMenuKeyFaults(const QList<QAction*>& items, const QString& where, QStringList& faults) {
    QHash<QChar, QString> taken;
    for (QAction* a : items) {
        if (a->isSeparator()) continue;
        const QChar key = AccessKeyOf(a->text());
        if (key.isNull()) faults << where + QStringLiteral(" › ") + a->text() + QStringLiteral(": no access key");
        else if (taken.contains(key))
            faults << where + QStringLiteral(" › ") + a->text() + QStringLiteral(": key shared with ") + taken[key];
        else taken.insert(key, a->text());
        if (QMenu* menu = a->menu()) CollectMenuKeyFaults(menu->actions(), where + QStringLiteral(" › ") + a->text(), faults);
    }
}

inline QStringList MenuKeyFaults(QMenuBar* bar) {
    QStringList faults;
    CollectMenuKeyFaults(bar->actions(), QStringLiteral("menu bar"), faults);
    return faults;
}
