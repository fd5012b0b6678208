/*
 * Builds the proposed name as text only; nothing here checks whether such a file exists.
 */
#include "app/exportnames.h"

#include <QDir>
#include <QFileInfo>

QString ProposedExportPath(const QString& projectFile, const QString& untitled, const QString& tail,
                           const QString& extension) {
    const QFileInfo project(projectFile);
    // Only the last suffix is dropped: a.b.hmi gives a.b.
    QString name = projectFile.isEmpty() ? untitled : project.completeBaseName();
    if (!tail.isEmpty()) name += QLatin1Char('-') + tail;
    name += QLatin1Char('.') + extension;
    return projectFile.isEmpty() ? name : project.dir().filePath(name);
}
