// The list of the project check: one row per problem with its screen (named
// as the check names it: its number, with its list position where the two
// differ), element number and message, in a dock beside the window. A
// double-click on a row asks to show that screen and select that element.
#pragma once

#include <QDockWidget>
#include <vector>

#include "check/problemplace.h"

class QTableWidget;

class ProblemList : public QDockWidget {
    Q_OBJECT
public:
    explicit ProblemList(QWidget* parent = nullptr);

    // Fills the rows, naming the screens of `project`; the title says how
    // many there are.
    void SetProblems(const std::vector<hmi::ProjectProblem>& problems, const hmi::Project& project);
    QTableWidget* table() const { return table_; }

signals:
    // position 1..40 (0: the project), element 1..48 (0: the screen itself).
    void problemActivated(int position, int element);

private:
    QTableWidget* table_;
    int minimumScreenWidth_ = 0;  // the screen column's heading
    std::vector<hmi::ProjectProblem> problems_;
};
