// 文件 → 最近打开: the last eight project files opened or saved, newest first,
// kept in the user's settings (QSettings) from run to run.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;

class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int Kept = 8;

    // Fills `menu` with one item per file; choosing one calls `open`.
    RecentFiles(QMenu* menu, std::function<void(const QString&)> open, QObject* parent = nullptr);

    QStringList files() const;
    void Add(const QString& path);     // to the top, once
    void Remove(const QString& path);

private:
    void store(const QStringList& files);
    void rebuildMenu();

    QMenu* menu_;
    std::function<void(const QString&)> open_;
};
