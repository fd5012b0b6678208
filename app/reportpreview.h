// 打印预览: the report's pages one below the other, laid out once for the
// printer's page set-up and drawn as they come into view. Only the pages
// shown are made into images, and only a few of those are kept, so a report
// of thousands of pages opens at once and takes little memory.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "report/report.h"

class QLabel;
class QPrinter;
class ReportPreviewView;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    // The source's project and fonts must outlive the preview.
    ReportPreview(QPrinter& printer, const hmi::report::ReportSource& source, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int pageCount() const;
    // The page at the top of the view (1..pageCount()).
    int currentPage() const;
    void showPage(int n);
    // Pages made into images since the preview opened.
    int pagesDrawn() const;
    // Pages whose images are kept now.
    int pagesKept() const;

    // 打印… from the preview; the window prints on its printer.
    std::function<void()> print;

private:
    void layOut();
    void setOrientation(QPageLayout::Orientation orientation);
    void updatePageLabel();

    QPrinter& printer_;
    hmi::report::ReportSource source_;
    std::shared_ptr<const hmi::report::ReportPages> pages_;
    ReportPreviewView* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};
