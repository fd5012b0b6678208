/*
 * Shows a laid-out report as a column of page images in a dialog with a toolbar. The dialog lays
 * the report out for the printer and shares the resulting pages with its scrolling view, which
 * turns page numbers into scroll positions and back. Scrolling calls back into the dialog so that
 * the page label follows. Zooming only changes the pixel width the images are made at, while
 * turning the paper changes the printer's set-up and needs a new layout.
 */
#include "app/reportpreview.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <list>
#include <utility>

namespace {

constexpr int PageGap = 12;      // pixels between pages and around them
// Must stay at least 1: image() trims the list to this length and then returns its front entry.
constexpr int KeptPages = 6;     // page images kept for scrolling back
constexpr int MinPageWidth = 200;
constexpr int MaxPageWidth = 2400;

}  // namespace

// The pages one below the other, each as wide as pageWidth_. A page is made
// into an image when it first comes into view; the last KeptPages images
// are kept.
class ReportPreviewView : public QAbstractScrollArea {
public:
    explicit ReportPreviewView(QWidget* parent) : QAbstractScrollArea(parent) {
        setObjectName(QStringLiteral("PreviewPages"));
        viewport()->setBackgroundRole(QPalette::Dark);
        viewport()->setAutoFillBackground(true);
        verticalScrollBar()->setSingleStep(40);
    }

    void setPages(std::shared_ptr<const hmi::report::ReportPages> pages) {
        pages_ = std::move(pages);
        kept_.clear();
        updateScrollBars();
        viewport()->update();
    }

    int pageWidth() const { return pageWidth_; }
    // The current page is read before the width changes, because the scroll value is in pixels and
    // would mean another page at the new size. The kept images go too, since they are looked up by
    // page number alone and would be drawn at the old width.
    void setPageWidth(int width) {
        const int top = currentPage();
        pageWidth_ = std::clamp(width, MinPageWidth, MaxPageWidth);
        kept_.clear();
        updateScrollBars();
        showPage(top);
    }

    // The height follows the paper's proportions: paper of 600 by 900 points shown 620 pixels wide
    // is 930 pixels high. It is 0 without pages.
    int pageHeight() const {
        if (!pages_) return 0;
        const QSizeF paper = pages_->Layout().fullRect(QPageLayout::Point).size();
        return paper.width() > 0 ? qRound(pageWidth_ * paper.height() / paper.width()) : 0;
    }
    int pageStep() const { return pageHeight() + PageGap; }

    // The page lying a third of a page height below the top gap counts as current. With pages 930
    // high the step is 942, so page 2 takes over at scroll value 620: (620 + 12 + 310) / 942 + 1 =
    // 2. Returns 0 when there is no page.
    int currentPage() const {
        if (!pages_ || pages_->Count() == 0 || pageStep() <= 0) return 0;
        const int middle = verticalScrollBar()->value() + PageGap + pageHeight() / 3;
        return std::clamp(middle / pageStep() + 1, 1, pages_->Count());
    }

    // Numbers outside the report are clamped, so stepping back from page 1 stays there. The scroll
    // value leaves the gap visible above the page.
    void showPage(int n) {
        if (!pages_ || pageStep() <= 0) return;
        verticalScrollBar()->setValue((std::clamp(n, 1, std::max(1, pages_->Count())) - 1) * pageStep());
        viewport()->update();
    }

    int drawn() const { return drawn_; }
    int kept() const { return static_cast<int>(kept_.size()); }

    std::function<void()> scrolled;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(viewport());
        if (!pages_ || pageStep() <= 0) return;
        const int top = verticalScrollBar()->value();
        const int x = std::max(PageGap, (viewport()->width() - pageWidth_) / 2) - horizontalScrollBar()->value();
        const QRect shown = event->rect();
        // Starts at the page under the top of the strip to repaint, so pages above it are never
        // made into images. With a step of 942, scroll value 1900 gives 1888 / 942 = 2, the third
        // page, drawn from y = -4.
        const int first = std::max(0, (top + shown.top() - PageGap) / pageStep());
        for (int index = first; index < pages_->Count(); ++index) {
            const int y = PageGap + index * pageStep() - top;
            if (y > shown.bottom()) break;
            const QRect page(x, y, pageWidth_, pageHeight());
            painter.fillRect(page.translated(3, 3), QColor(0, 0, 0, 60));
            painter.drawImage(page.topLeft(), image(index + 1));
        }
    }

    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        updateScrollBars();
    }

    // Also runs when a changed range moves the scroll value, so the callback can come in the
    // middle of setPages() or setPageWidth().
    void scrollContentsBy(int, int) override {
        viewport()->update();
        if (scrolled) scrolled();
    }

private:
    // The reference points into kept_ and is good only until the entry is dropped, so the caller
    // draws it before asking for another page.
    const QImage& image(int n) {
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it->first != n) continue;
            // Splicing relinks the node without copying the image.
            kept_.splice(kept_.begin(), kept_, it);  // most recently shown first
            return kept_.front().second;
        }
        kept_.emplace_front(n, pages_->PageImage(n, pageWidth_));
        ++drawn_;
        while (static_cast<int>(kept_.size()) > KeptPages) kept_.pop_back();
        return kept_.front().second;
    }

    // Has to run after each change of pages, page width or view size. For 3 pages with a step of
    // 942 in a view 1200 high, reaching the end needs only 2838 - 1200 = 1638, but the range goes
    // to 1884 so that page 3 can reach the top.
    void updateScrollBars() {
        const int count = pages_ ? pages_->Count() : 0;
        const int total = count * pageStep() + PageGap;
        verticalScrollBar()->setPageStep(viewport()->height());
        // Any page can be scrolled to the top of the view, the last one too.
        verticalScrollBar()->setRange(0, std::max({0, total - viewport()->height(), (count - 1) * pageStep()}));
        const int wide = pageWidth_ + 2 * PageGap;
        horizontalScrollBar()->setPageStep(viewport()->width());
        horizontalScrollBar()->setRange(0, std::max(0, wide - viewport()->width()));
    }

    std::shared_ptr<const hmi::report::ReportPages> pages_;
    int pageWidth_ = 620;
    std::list<std::pair<int, QImage>> kept_;
    int drawn_ = 0;
};

ReportPreview::ReportPreview(QPrinter& printer, const hmi::report::ReportSource& source, QWidget* parent)
    : QDialog(parent), printer_(printer), source_(source) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(tr("打印预览"));
    auto* bar = new QToolBar(this);
    const auto add = [&](const char* name, const QString& text, std::function<void()> run) {
        QAction* action = bar->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
        return action;
    };
    // The actions read print and view_ when triggered, not now: the view is made further down, and
    // the owner sets print after construction.
    add("PreviewPrintAction", tr("打印…"), [this] {
        if (print) print();
    });
    bar->addSeparator();
    add("PreviewPreviousAction", tr("上一页"), [this] { showPage(currentPage() - 1); });
    add("PreviewNextAction", tr("下一页"), [this] { showPage(currentPage() + 1); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("PreviewPageLabel"));
    bar->addWidget(pageLabel_);
    bar->addSeparator();
    add("PreviewZoomInAction", tr("放大"), [this] { view_->setPageWidth(view_->pageWidth() * 5 / 4); });
    add("PreviewZoomOutAction", tr("缩小"), [this] { view_->setPageWidth(view_->pageWidth() * 4 / 5); });
    bar->addSeparator();
    add("PreviewPortraitAction", tr("纵向"), [this] { setOrientation(QPageLayout::Portrait); });
    add("PreviewLandscapeAction", tr("横向"), [this] { setOrientation(QPageLayout::Landscape); });

    view_ = new ReportPreviewView(this);
    view_->scrolled = [this] { updatePageLabel(); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(view_, 1);
    resize(760, 900);
    layOut();
}

ReportPreview::~ReportPreview() = default;

// pages_ is replaced before the view gets the pages, because setPages() can move the scroll bar
// and so run updatePageLabel(), which counts pages_.
void ReportPreview::layOut() {
    pages_ = std::make_shared<const hmi::report::ReportPages>(source_, printer_);
    view_->setPages(pages_);
    view_->showPage(1);
    updatePageLabel();
}

void ReportPreview::setOrientation(QPageLayout::Orientation orientation) {
    // Choosing the present orientation again must not lay out anew, which would also jump back to
    // page 1.
    if (printer_.pageLayout().orientation() == orientation) return;
    printer_.setPageOrientation(orientation);  // kept for the run, as the print dialog's set-up is
    layOut();
}

void ReportPreview::updatePageLabel() {
    pageLabel_->setText(tr("第 %1 页 / 共 %2 页").arg(currentPage()).arg(pageCount()));
}

int ReportPreview::pageCount() const { return pages_ ? pages_->Count() : 0; }
int ReportPreview::currentPage() const { return view_->currentPage(); }
void ReportPreview::showPage(int n) {
    view_->showPage(n);
    // Needed here because the scrolled callback stays silent when the scroll value does not
    // change.
    updatePageLabel();
}
int ReportPreview::pagesDrawn() const { return view_->drawn(); }
int ReportPreview::pagesKept() const { return view_->kept(); }
