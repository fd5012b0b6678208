#include "report/pageflow.h"

#include <QColor>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <functional>
#include <variant>
#include <vector>

#include "report/dotdrawing.h"
#include "report/reporttext.h"
#include "report/textbox.h"

namespace hmi::report {

namespace {

// Font families in order of preference: a CJK font Debian installs, then
// those of other systems. The report prints in the first one found alone:
// no other font of the system stands in for a character it lacks (TextBox
// prints such a character as an empty box), so the PDF embeds that font only.
QFont ReportFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Source Han Sans SC"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("SimHei"), QStringLiteral("SimSun")});
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

const QColor RuleColour(0x80, 0x80, 0x80);
const QColor HeaderFill(0xE6, 0xE6, 0xE6);

using PaintStep = std::function<void(QPainter&)>;

}  // namespace

namespace flow {

// A page's drawing in three layers, each in one go: the fills of heading
// rows, the rules of every table cell in one pen, then texts and dots in
// the order laid out. Nothing of one layer overlaps another's but a cell's
// rule its fill, which the rule is drawn over; fewer pen changes keep the
// PDF's page contents short.
struct Page {
    std::vector<QRectF> Fills;
    std::vector<QRectF> Rules;
    // A table cell's text, kept without a closure of its own: a report
    // holds tens of thousands of them while it is previewed.
    struct CellText {
        TextBox Box;
        QPointF TopLeft;
    };
    std::vector<std::variant<PaintStep, CellText>> Steps;
    bool Empty() const { return Fills.empty() && Rules.empty() && Steps.empty(); }
    // A finished page keeps no room to grow.
    void Shrink() {
        Fills.shrink_to_fit();
        Rules.shrink_to_fit();
        Steps.shrink_to_fit();
    }
};

class Flow {
public:
    explicit Flow(const QPaintDevice& device)
        : dpi_(device.logicalDpiY()),
          width_(device.width()),
          footerTop_(device.height() - Mm(8)),
          bottom_(footerTop_ - Mm(3)),
          title_(ReportFont(20, true), &device),
          heading_(ReportFont(13, true), &device),
          minor_(ReportFont(10.5, true), &device),
          body_(ReportFont(9.5), &device),
          cell_(ReportFont(8.5), &device),
          cellHeader_(ReportFont(8.5, true), &device),
          footer_(ReportFont(8), &device) {
        pages_.emplace_back();
    }

    void Lay(const Blocks& blocks) {
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const Block* next = i + 1 < blocks.size() ? &blocks[i + 1] : nullptr;
            std::visit([&](const auto& block) { LayBlock(block, next); }, blocks[i]);
        }
    }

    const std::vector<Page>& Pages() const { return pages_; }

    // After the last block: the measured texts are no longer needed.
    void Settle() {
        pages_.back().Shrink();
        pages_.shrink_to_fit();
        for (TextStyle* style : {&title_, &heading_, &minor_, &body_, &cell_, &cellHeader_, &footer_})
            style->Known.clear();
    }

    // Page n (1..Pages().size()) with its footer.
    void PaintPage(QPainter& painter, int n, const QString& name, int pageCount) const {
        const Page& page = pages_[static_cast<std::size_t>(n - 1)];
        for (const QRectF& fill : page.Fills) painter.fillRect(fill, HeaderFill);
        if (!page.Rules.empty()) {
            painter.setPen(QPen(RuleColour, Mm(0.15)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRects(page.Rules.data(), static_cast<int>(page.Rules.size()));
        }
        painter.setPen(Qt::black);
        for (const auto& step : page.Steps) {
            if (const auto* cell = std::get_if<Page::CellText>(&step))
                cell->Box.Draw(painter, cell->TopLeft);
            else
                std::get<PaintStep>(step)(painter);
        }
        PaintFooter(painter, name, n, pageCount);
    }

    void PaintFooter(QPainter& painter, const QString& name, int page, int pageCount) const {
        painter.setPen(QPen(RuleColour, Mm(0.2)));
        painter.drawLine(QPointF(0, footerTop_), QPointF(width_, footerTop_));
        painter.setPen(Qt::black);
        painter.setFont(footer_.Font);
        const double baseline = footerTop_ + Mm(1.5) + footer_.Metrics.ascent();
        const QString number = Report::tr("第 %1 页 / 共 %2 页").arg(page).arg(pageCount);
        const double numberWidth = footer_.Metrics.horizontalAdvance(number);
        const QString shownName = footer_.Metrics.elidedText(PrintableText(name, footer_.Metrics), Qt::ElideMiddle,
                                                             std::max(0.0, width_ - numberWidth - Mm(10)));
        painter.drawText(QPointF(0, baseline), shownName);
        painter.drawText(QPointF(width_ - numberWidth, baseline), number);
    }

private:
    double Mm(double mm) const { return mm * dpi_ / 25.4; }
    bool PageEmpty() const { return pages_.back().Empty(); }
    void NewPage() {
        pages_.back().Shrink();
        pages_.emplace_back();
        y_ = 0;
    }
    void Put(PaintStep step) { pages_.back().Steps.push_back(std::move(step)); }
    // A page that goes on with the section of the page before names it.
    void ContinuePage() {
        NewPage();
        if (section_.isEmpty()) return;
        const TextBox box(section_ + Report::tr("（续）"), minor_, width_);
        Put([box](QPainter& p) {
            p.setPen(Qt::black);
            box.Draw(p, QPointF(0, 0));
        });
        y_ = box.Height() + Mm(2.5);
    }
    // Room for `height` more, on this page or else a new one.
    void MakeRoom(double height) {
        if (!PageEmpty() && y_ + height > bottom_) ContinuePage();
    }
    // Space before a block, dropped at the top of a page.
    void Space(double mm) {
        if (!PageEmpty()) y_ += Mm(mm);
    }

    void LayBlock(const Title& title, const Block*) {
        const TextBox box(title.Text, title_, width_);
        Put([box, y = y_](QPainter& p) { box.Draw(p, QPointF(0, y)); });
        y_ += box.Height() + Mm(8);
    }

    void LayBlock(const Heading& heading, const Block* next) {
        if (heading.NewPage && !PageEmpty()) NewPage();
        const TextStyle& style = heading.Level == 1 ? heading_ : minor_;
        const TextBox box(heading.Text, style, width_);
        const double before = PageEmpty() ? 0 : Mm(heading.Level == 1 ? 6 : 4);
        const double after = Mm(2.5);
        // The heading goes with the start of what follows it.
        const double start = next ? StartHeight(*next) : 0;
        MakeRoom(before + box.Height() + after + start);
        if (heading.Level == 1) section_ = heading.Text;  // names the pages it goes on over
        Space(heading.Level == 1 ? 6 : 4);
        Put([box, y = y_](QPainter& p) {
            p.setPen(Qt::black);
            box.Draw(p, QPointF(0, y));
        });
        y_ += box.Height() + after;
    }

    void LayBlock(const Paragraph& paragraph, const Block*) {
        const TextBox box(paragraph.Text, body_, width_);
        MakeRoom(box.Height());
        Put([box, y = y_](QPainter& p) {
            p.setPen(Qt::black);
            box.Draw(p, QPointF(0, y));
        });
        y_ += box.Height() + Mm(1.2);
    }

    double LcdScale() const { return std::min(Mm(LcdDotMillimetres), width_ / LcdDotColumns); }
    double LcdHeight(const LcdPicture& lcd) const { return lcd.Dots.Height() * LcdScale(); }

    void LayBlock(const LcdPicture& lcd, const Block*) {
        Space(1.5);
        MakeRoom(LcdHeight(lcd));
        const QRectF area(0, y_, lcd.Dots.Width() * LcdScale(), LcdHeight(lcd));
        Put([dots = lcd.Dots, area](QPainter& p) { DrawDots(p, dots, area); });
        y_ += area.height() + Mm(5);
    }

    // A table row: its cells laid out in the column widths.
    struct Row {
        std::vector<TextBox> Cells;
        double Height = 0;
    };

    std::vector<double> ColumnWidths(const Table& table) const {
        double total = 0;
        for (double w : table.Widths) total += w;
        std::vector<double> widths;
        for (double w : table.Widths) widths.push_back(total > 0 ? width_ * w / total : 0);
        return widths;
    }

    Row MeasureRow(const QStringList& cells, const std::vector<double>& widths, const TextStyle& style) const {
        Row row;
        const double pad = Mm(1.2);
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QString text = c < static_cast<std::size_t>(cells.size()) ? cells[static_cast<int>(c)] : QString();
            row.Cells.emplace_back(text, style, std::max(0.0, widths[c] - 2 * pad));
            row.Height = std::max(row.Height, row.Cells.back().Height());
        }
        row.Height = std::max(row.Height, style.Metrics.height()) + 2 * Mm(0.8);
        return row;
    }

    void PutRow(const Row& row, const std::vector<double>& widths, bool header) {
        Page& page = pages_.back();
        double x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, y_, widths[c], row.Height);
            if (header) page.Fills.push_back(cell);
            page.Rules.push_back(cell);
            // The pen is black for texts all through the page's last layer.
            if (!row.Cells[c].Empty()) page.Steps.emplace_back(Page::CellText{row.Cells[c], QPointF(x + Mm(1.2), y_ + Mm(0.8))});
            x += widths[c];
        }
        y_ += row.Height;
    }

    void LayBlock(const Table& table, const Block*) {
        const std::vector<double> widths = ColumnWidths(table);
        const bool hasHeader = !table.Header.isEmpty();
        const Row header = hasHeader ? MeasureRow(table.Header, widths, cellHeader_) : Row{};
        Space(1);
        bool headerOnPage = false;
        for (const QStringList& cells : table.Rows) {
            const Row row = MeasureRow(cells, widths, cell_);
            const double needed = row.Height + (headerOnPage ? 0 : header.Height);
            if (!PageEmpty() && y_ + needed > bottom_) {
                ContinuePage();
                headerOnPage = false;
            }
            if (hasHeader && !headerOnPage) PutRow(header, widths, true);
            headerOnPage = true;
            PutRow(row, widths, false);
        }
        y_ += Mm(4);
    }

    // What must stand on the page below a heading: the start of its block.
    double StartHeight(const Block& block) const {
        if (const auto* table = std::get_if<Table>(&block)) {
            if (table->Rows.empty()) return 0;
            const std::vector<double> widths = ColumnWidths(*table);
            const double header = table->Header.isEmpty() ? 0 : MeasureRow(table->Header, widths, cellHeader_).Height;
            return Mm(1) + header + MeasureRow(table->Rows.front(), widths, cell_).Height;
        }
        if (const auto* paragraph = std::get_if<Paragraph>(&block)) return TextBox(paragraph->Text, body_, width_).Height();
        if (const auto* lcd = std::get_if<LcdPicture>(&block)) return Mm(1.5) + LcdHeight(*lcd);
        return 0;
    }

    double dpi_;
    double width_;
    double footerTop_;
    double bottom_;
    TextStyle title_, heading_, minor_, body_, cell_, cellHeader_, footer_;
    std::vector<Page> pages_;
    double y_ = 0;
    QString section_;  // the heading of the section being laid out
};

}  // namespace flow

LaidOutPages::LaidOutPages(const Blocks& blocks, const QString& footer, const QPaintDevice& device)
    : flow_(std::make_unique<flow::Flow>(device)), footer_(footer), width_(device.width()), height_(device.height()) {
    flow_->Lay(blocks);
    flow_->Settle();
}

LaidOutPages::~LaidOutPages() = default;

int LaidOutPages::Count() const { return static_cast<int>(flow_->Pages().size()); }

void LaidOutPages::Paint(QPainter& painter, int n) const {
    if (n >= 1 && n <= Count()) flow_->PaintPage(painter, n, footer_, Count());
}

std::optional<int> PaintBlocks(const Blocks& blocks, const QString& footer, QPagedPaintDevice& device,
                               const QPageRanges& pages) {
    const LaidOutPages laid(blocks, footer, device);
    const int pageCount = laid.Count();

    QPainter painter;
    if (!painter.begin(&device)) return std::nullopt;
    bool first = true;
    for (int n = 1; n <= pageCount; ++n) {
        if (!pages.isEmpty() && !pages.contains(n)) continue;
        if (!first && !device.newPage()) return std::nullopt;
        first = false;
        laid.Paint(painter, n);
    }
    if (!painter.end()) return std::nullopt;
    return pageCount;
}

}  // namespace hmi::report
