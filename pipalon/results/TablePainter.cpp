#include "results/TablePainter.h"
#include "model/ResultRows.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>

namespace {

constexpr int kThickPen = 4;
constexpr int kThinPen = 1;
// The page number stands this far below the frame.
constexpr int kPageNumberGap = 5;

void drawTextAt(QPainter &painter, int x, int top, const QString &text)
{
    // Positions are the top of the text, as on a printer canvas; Qt draws at the baseline.
    painter.drawText(x, top + painter.fontMetrics().ascent(), text);
}

} // namespace

QFont tablePrintFont(const QString &family)
{
    // The 8 is a point size, so text widths in pixels change with the device's resolution and have
    // to be measured on each one.
    QFont font(family, 8);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

TablePrintLayout layoutTableOnPage(QPainter &painter, const QSize &page, const PrintedTable &table)
{
    painter.setFont(tablePrintFont(table.fontFamily));
    const QFontMetrics metrics = painter.fontMetrics();
    TablePrintSizes sizes;
    sizes.pageWidth = page.width();
    sizes.pageHeight = page.height();
    sizes.letterM = metrics.horizontalAdvance(QLatin1Char('M'));
    sizes.captionWidth = table.columns.isEmpty()
                             ? 0
                             : metrics.horizontalAdvance(table.columns[0].value(ResultRow::Element));
    for (int col = 1; col < table.columns.size(); ++col) {
        for (int row = ResultRow::PipeTag; row <= ResultRow::Option; ++row)
            sizes.widestCell = qMax(sizes.widestCell,
                                    metrics.horizontalAdvance(table.columns[col].value(row)));
    }
    sizes.elementColumns = table.elementColumns();
    return LayoutTablePrint(sizes);
}

void paintTablePage(QPainter &painter, const QRect &pageRect, const TablePrintLayout &l,
                    const PrintedTable &table, int page)
{
    painter.save();
    painter.translate(pageRect.topLeft());
    painter.setBrush(Qt::NoBrush);

    const QPen thick(Qt::black, kThickPen);
    const QPen thin(Qt::black, kThinPen);
    const int underTitle = l.top + l.lineHeight;
    const int aboveFooter = l.bottom - l.lineHeight;

    painter.setPen(thick);
    painter.drawRect(l.left, l.top, l.right - l.left, l.bottom - l.top);
    painter.drawLine(l.left, underTitle, l.right, underTitle);
    painter.drawLine(l.left, aboveFooter, l.right, aboveFooter);
    painter.setPen(thin);
    for (int j = 2; j <= 25; ++j)
        painter.drawLine(l.left, l.lineTop(j), l.right, l.lineTop(j));
    painter.setPen(thick);
    const int captionEdge = l.left + l.captionColumn;
    painter.drawLine(captionEdge, underTitle, captionEdge, aboveFooter);
    painter.setPen(thin);
    for (int i = 1; i < l.columnsPerPage; ++i)
        painter.drawLine(l.slotLeft(i), underTitle, l.slotLeft(i), aboveFooter);

    painter.setPen(Qt::black);
    const int textLeft = l.left + l.inset;
    drawTextAt(painter, textLeft, l.textTop(0), PrintTitleText(table.caption));
    const QStringList captions = table.columns.value(0);
    for (int row = 0; row < 25; ++row)
        drawTextAt(painter, textLeft, l.textTop(row + 1), captions.value(row));

    for (int slot = 0; slot < l.columnsPerPage; ++slot) {
        const int col = l.columnAt(page, slot);
        if (col == 0)
            break;
        const QStringList &cells = table.columns[col];
        for (int row = 0; row < 25; ++row)
            drawTextAt(painter, l.slotLeft(slot) + l.inset, l.textTop(row + 1), cells.value(row));
    }

    drawTextAt(painter, captionEdge + l.inset, l.textTop(kPrintedLines - 1),
               PrintFooterText(l.pages, table.sumText));
    drawTextAt(painter, textLeft, l.bottom + kPageNumberGap, PrintPageNumberText(page, l.pages));
    painter.restore();
}

bool printTable(QPrinter &printer, const PrintedTable &table, PageProgress *progress)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the top left corner of the printable area.
    const QSize page(printer.width(), printer.height());
    const TablePrintLayout layout = layoutTableOnPage(painter, page, table);
    if (progress)
        progress->pages = layout.pages;
    for (int p = 1; p <= layout.pages; ++p) {
        if (progress && progress->cancel) {
            progress->cancelled = true;
            printer.abort();
            painter.end();
            return false;
        }
        paintTablePage(painter, QRect(QPoint(0, 0), page), layout, table, p);
        if (progress)
            progress->done = p;
        if (p < layout.pages)
            printer.newPage();
    }
    return painter.end();
}

std::function<QString(int)> PageProgressText(const PageProgress &progress, const QString &starting)
{
    return [&progress, starting](int done) {
        const int pages = progress.pages;
        return pages > 0 ? PrintPageNumberText(qMin(done + 1, pages), pages) : starting;
    };
}
