// The report's own texts (headings, labels, names) in the installed
// language: Report::tr("…"). hmitool installs no translation, so its report
// stays Chinese.
#pragma once

#include <QCoreApplication>

namespace hmi::report {

struct Report {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

}  // namespace hmi::report
