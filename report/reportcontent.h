// What the project's report says, page section by page section: a title
// page (file, date, screen count, settings, image size and the problems of
// the project check), one section per screen (its links, its LCD dots from
// lcd/ and its elements), the screens' links and the device table.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "model/project.h"
#include "projectfile/fontset.h"
#include "projectfile/lostvalues.h"
#include "report/reportblocks.h"

namespace hmi::report {

struct ReportSource {
    const Project& Model;
    const FontSet& Fonts;  // the dots and the check; a font not loaded shows empty boxes
    QString FileName;      // the project file's path; "" for a project without a file
    QDateTime Date;        // when the report is made
    bool Unsaved = false;  // the project differs from its file
    // What the reader found in the file the project was read from (values
    // that did not read back as written, a file cut short): the check lists
    // them first, as hmitool check and the window's problem list do.
    std::vector<LostValue> LostOnReading{};
};

Blocks BuildReport(const ReportSource& source);

// The footer's name of the project: the file's name without its folder, or
// "未命名" for a project without a file.
QString ReportFileLabel(const QString& fileName);

}  // namespace hmi::report
