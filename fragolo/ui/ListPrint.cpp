/*
 * Turns records into a table and paints it over as many pages as it needs. LibraryTable fills the
 * table from a library; PaintTable measures each row with rowHeight, splits the rows into pages by
 * those heights, and then hands the stored heights to paintRow. Both row helpers must agree on
 * font, padding and the blank column, or a text no longer fits the height reserved for it. Apart
 * from the column widths, which are shares of the page, the layout is built from the height of one
 * body line, so it follows the printer's resolution.
 */
#include "ui/ListPrint.h"
#include "library/QuestionLibrary.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {
// Heights and gaps in multiples of a line of the body font.
constexpr double kCellPadding = 0.25;
constexpr double kWritingLines = 2.2; // a test sheet's row leaves room to write

// Worked out once in PaintTable and then only read. The two column lists run in parallel, one
// entry for each relative width of the table.
struct Layout
{
    QFont body;
    QFont bold;
    QFont heading;
    double line = 0;
    QRectF page;
    QList<double> columnLefts;
    QList<double> columnWidths;
};

// Height of the tallest wrapped cell plus padding above and below. `bold` also means the heading
// row, which gets no writing line even on a test sheet. The font stays set on the painter
// afterwards.
double rowHeight(QPainter &painter, const Layout &layout, const QStringList &cells, bool blankLast, bool bold)
{
    painter.setFont(bold ? layout.bold : layout.body);
    double height = layout.line;
    for (qsizetype c = 0; c < layout.columnWidths.size(); ++c) {
        if (blankLast && !bold && c == layout.columnWidths.size() - 1)
            continue;
        // The huge height lets the text wrap as far as it needs; the width is the one paintRow
        // leaves after padding both sides. A row with fewer cells than columns counts as having
        // empty ones, because value() returns an empty string past the end.
        const QRectF cell(0, 0, layout.columnWidths[c] - 2 * kCellPadding * layout.line, 1e6);
        height = std::max(height, painter.boundingRect(cell, Qt::TextWordWrap, cells.value(c)).height());
    }
    height += 2 * kCellPadding * layout.line;
    // A one-line question needs 1 + 2 * 0.25 = 1.5 lines and is raised to 2.2; a two-line one
    // already needs 2.5 and stays.
    if (blankLast && !bold)
        height = std::max(height, kWritingLines * layout.line);
    return height;
}

void paintRow(QPainter &painter, const Layout &layout, const QStringList &cells, double top, double height,
              bool blankLast, bool bold)
{
    painter.setFont(bold ? layout.bold : layout.body);
    const double pad = kCellPadding * layout.line;
    for (qsizetype c = 0; c < layout.columnWidths.size(); ++c) {
        const QRectF cell(layout.columnLefts[c], top, layout.columnWidths[c], height);
        if (blankLast && !bold && c == layout.columnWidths.size() - 1) {
            // Width 0 gives a pen one device pixel wide at any resolution.
            painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
            const double y = cell.bottom() - pad;
            painter.drawLine(QPointF(cell.left() + pad, y), QPointF(cell.right() - pad, y));
            painter.setPen(Qt::black);
            continue;
        }
        painter.drawText(cell.adjusted(pad, pad, -pad, -pad), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                         cells.value(c));
    }
    // This also leaves a black pen behind for the next texts, since drawText takes its colour from
    // the pen.
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(QPointF(layout.page.left(), top + height), QPointF(layout.page.right(), top + height));
}
} // namespace

// Also returns false when a further page cannot be started. A table without rows still gives one
// page with its headings.
bool PaintTable(QPagedPaintDevice &printer, const PrintedTable &table)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    Layout layout;
    layout.body = QFont(QStringLiteral("DejaVu Sans"), 10);
    layout.bold = layout.body;
    layout.bold.setBold(true);
    layout.heading = QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
    // The font must be set before its metrics are read; the painter measures it for the printer,
    // so the line height is in the printer's own units.
    painter.setFont(layout.body);
    layout.line = painter.fontMetrics().height();
    layout.page = QRectF(0, 0, printer.width(), printer.height());
    int total = 0;
    for (int width : table.widths)
        total += width;
    double left = layout.page.left();
    for (int width : table.widths) {
        // Widths of 3 and 1 on a page 1000 units wide give columns of 750 and 250, starting at 0
        // and 750. The lower bound of 1 avoids a division by zero when all the widths are 0.
        layout.columnLefts.append(left);
        layout.columnWidths.append(layout.page.width() * width / std::max(1, total));
        left += layout.columnWidths.constLast();
    }

    // The pages first, so that each can say how many there are.
    const double headerHeight = 2.6 * layout.line;
    const double footerHeight = 1.6 * layout.line;
    painter.setFont(layout.body);
    // Includes a gap of 0.6 lines below the text; without a subtitle neither takes any room.
    const double subtitleHeight = table.subtitle.isEmpty()
                                      ? 0
                                      : painter.boundingRect(QRectF(0, 0, layout.page.width(), 1e6),
                                                             Qt::TextWordWrap, table.subtitle)
                                                .height()
                                            + 0.6 * layout.line;
    const double headingsHeight = rowHeight(painter, layout, table.headings, table.blankLastColumn, true);
    QList<double> heights;
    for (const QStringList &row : table.rows)
        heights.append(rowHeight(painter, layout, row, table.blankLastColumn, false));
    QList<QPair<qsizetype, qsizetype>> pages; // first row and end of each page
    qsizetype row = 0;
    // The body runs once even without rows, which yields the single page {0, 0}.
    do {
        // Only the first page gives up room for the subtitle. With room for 10 and rows of height
        // 4, two rows fit, 2 is left over, and the third row opens the next page.
        double room = layout.page.height() - headerHeight - footerHeight - headingsHeight
                      - (pages.isEmpty() ? subtitleHeight : 0);
        const qsizetype first = row;
        // At least one row a page, however tall.
        while (row < heights.size() && (row == first || heights[row] <= room)) {
            room -= heights[row];
            ++row;
        }
        pages.append({first, row});
    } while (row < heights.size());

    for (qsizetype p = 0; p < pages.size(); ++p) {
        // begin() has already opened the first page, so only the later ones are asked for.
        if (p > 0 && !printer.newPage())
            return false;
        painter.setPen(Qt::black);
        painter.setFont(layout.heading);
        const QRectF head(layout.page.left(), layout.page.top(), layout.page.width(), headerHeight);
        painter.drawText(head, Qt::AlignLeft | Qt::AlignTop, table.title);
        painter.setFont(layout.body);
        painter.drawText(head, Qt::AlignRight | Qt::AlignTop, table.libraryName);
        painter.drawLine(QPointF(head.left(), head.bottom() - 0.5 * layout.line),
                         QPointF(head.right(), head.bottom() - 0.5 * layout.line));
        double top = head.bottom();
        if (p == 0 && !table.subtitle.isEmpty()) {
            painter.drawText(QRectF(layout.page.left(), top, layout.page.width(), subtitleHeight),
                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, table.subtitle);
            top += subtitleHeight;
        }
        paintRow(painter, layout, table.headings, top, headingsHeight, table.blankLastColumn, true);
        top += headingsHeight;
        for (qsizetype r = pages[p].first; r < pages[p].second; ++r) {
            paintRow(painter, layout, table.rows[r], top, heights[r], table.blankLastColumn, false);
            top += heights[r];
        }
        painter.setFont(layout.body);
        painter.drawText(QRectF(layout.page.left(), layout.page.bottom() - footerHeight, layout.page.width(),
                                footerHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages.size()));
    }
    // Ending the painter completes the output, so its result decides whether the print succeeded.
    return painter.end();
}

PrintedTable LibraryTable(const QuestionLibrary &library, const QString &libraryPath, bool testSheet)
{
    PrintedTable table;
    table.title = testSheet ? QStringLiteral("Testblatt") : QStringLiteral("Wortliste");
    table.libraryName = QFileInfo(libraryPath).fileName();
    table.subtitle = library.generalQuestion;
    table.headings = {QStringLiteral("Frage"), QStringLiteral("Antwort")};
    table.widths = {1, 1};
    table.blankLastColumn = testSheet;
    // Record positions count from 1 up to and including count.
    for (int position = 1; position <= library.count; ++position) {
        const QString record = library.record(position);
        // On a test sheet the answer never enters the table, so it cannot be printed whatever the
        // painting does with the last column.
        table.rows.append({QuestionPart(record), testSheet ? QString() : AnswerPart(record)});
    }
    return table;
}
