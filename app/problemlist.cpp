#include "app/problemlist.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

#include "text/translated.h"

namespace {
constexpr int MessageColumn = 2;
}  // namespace

ProblemList::ProblemList(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("ProblemDock"));
    setWindowTitle(tr("检查项目"));
    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QStringLiteral("ProblemTable"));
    table_->setHorizontalHeaderLabels({tr("画面"), tr("元件"), tr("问题")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The number columns are narrow, yet wide enough for their headings in
    // every language.
    for (int column : {0, 1})
        table_->setColumnWidth(column, std::max(40, table_->horizontalHeader()->sectionSizeHint(column)));
    minimumScreenWidth_ = table_->columnWidth(0);
    table_->horizontalHeader()->setStretchLastSection(true);
    // A message longer than its column wraps onto more lines of its row
    // instead of being cut, however narrow the dock.
    table_->setWordWrap(true);
    table_->setTextElideMode(Qt::ElideNone);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setWidget(table_);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row < 0 || row >= static_cast<int>(problems_.size())) return;
        const hmi::ProjectProblem& p = problems_[static_cast<std::size_t>(row)];
        emit problemActivated(p.Position, p.Element);
    });
}

void ProblemList::SetProblems(const std::vector<hmi::ProjectProblem>& problems, const hmi::Project& project) {
    problems_ = problems;
    table_->setRowCount(static_cast<int>(problems.size()));
    auto number = [](int n) { return new QTableWidgetItem(n > 0 ? QString::number(n) : QString()); };
    for (int row = 0; row < table_->rowCount(); ++row) {
        const hmi::ProjectProblem& p = problems_[static_cast<std::size_t>(row)];
        const QString screen = p.Position > 0 ? hmi::Translated(hmi::ScreenLabel(project, p.Position)) : QString();
        table_->setItem(row, 0, new QTableWidgetItem(screen));
        table_->setItem(row, 1, number(p.Element));
        table_->setItem(row, MessageColumn, new QTableWidgetItem(hmi::Translated(hmi::ProblemText(p))));
    }
    // A screen named with its list position widens its column, which
    // otherwise keeps to its heading's width.
    table_->resizeColumnToContents(0);
    table_->setColumnWidth(0, std::max(minimumScreenWidth_, table_->columnWidth(0)));
    setWindowTitle(problems.empty() ? tr("检查项目：没有问题")
                                    : tr("检查项目：%n 个问题", nullptr, static_cast<int>(problems.size())));
}
