// The file an export's dialog proposes: beside the project file and named
// after it, so that p.hmi exports as p.pdf, p-画面3.png and p-地址表.csv.
#pragma once

#include <QString>

// projectFile is the open project's file ("" before it has one, when the
// proposal is the bare name "未命名" gives); tail is what follows the
// project's name after a "-" ("" for none); extension has no dot.
QString ProposedExportPath(const QString& projectFile, const QString& untitled, const QString& tail,
                           const QString& extension);
