// The report as a flow of blocks: what it says, before it is laid out on
// pages. Built from the project by reportcontent.h, laid out and painted by
// pageflow.h.
#pragma once

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "lcd/dotpicture.h"

namespace hmi::report {

// The large heading of the title page.
struct Title {
    QString Text;
};

// A section's heading; a section may start on a page of its own. A heading
// never stands alone at the foot of a page: it goes with the start of what
// follows it.
struct Heading {
    QString Text;
    bool NewPage = false;
    int Level = 1;  // 1 a section, 2 a part of one
};

// A line of text, wrapped at the page's width.
struct Paragraph {
    QString Text;
};

// A table of wrapped cells. A table longer than a page goes on over the next
// pages, its heading row repeated at the top of each.
struct Table {
    std::vector<double> Widths;  // relative widths of the columns
    QStringList Header;          // empty: a table without a heading row
    std::vector<QStringList> Rows;
};

// The 192 x 64 dots of a screen's LCD.
struct LcdPicture {
    DotPicture Dots;
};

using Block = std::variant<Title, Heading, Paragraph, Table, LcdPicture>;
using Blocks = std::vector<Block>;

}  // namespace hmi::report
