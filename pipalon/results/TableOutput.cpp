/*
 * Computes the geometry and texts of the printed table and reads typed integers, without touching
 * a painter or widget. LayoutTablePrint turns measured pixel sizes into a TablePrintLayout, whose
 * columnAt then tells which table column belongs in each slot of a page.
 */
#include "results/TableOutput.h"

#include "engine/NumberText.h"

#include <cmath>
#include <limits>

// With 10 element columns and 4 a page, page 3 slot 1 gives 2 * 4 + 1 + 1 = 10, and slot 2 gives
// 11, hence 0. Zero can mean "empty" because column 0 holds the captions.
int TablePrintLayout::columnAt(int page, int slot) const
{
    if (page < 1 || slot < 0 || slot >= columnsPerPage)
        return 0;
    const int column = (page - 1) * columnsPerPage + slot + 1;
    return column <= elementColumns ? column : 0;
}

TablePrintLayout LayoutTablePrint(const TablePrintSizes &sizes)
{
    const int W = sizes.pageWidth;
    const int H = sizes.pageHeight;
    TablePrintLayout layout;
    layout.top = RoundHalfEven(H * 0.095);
    layout.left = RoundHalfEven(W * 0.034);
    layout.right = W - layout.left;
    layout.bottom = H - layout.top;
    layout.lineHeight = RoundHalfEven(double(H - 2 * layout.top) / kPrintedLines);
    layout.inset = RoundHalfEven(sizes.letterM / 2.0);
    layout.textDrop = RoundHalfEven(layout.lineHeight / 4.0);
    layout.captionColumn = sizes.captionWidth + sizes.letterM;
    layout.columnWidth = sizes.widestCell + sizes.letterM;
    const int room = W - 2 * layout.left - layout.captionColumn;
    // A column wider than the room beside the captions still gets a page of its own (its texts
    // may then run past the frame) rather than no page at all.
    layout.columnsPerPage = layout.columnWidth > 0 ? qMax(1, room / layout.columnWidth) : 1;
    // The columns share the whole room: 2400 pixels with a needed width of 250 hold 9 columns,
    // each printed 267 wide.
    layout.slotWidth = RoundHalfEven(double(qMax(room, 0)) / layout.columnsPerPage);
    layout.elementColumns = qMax(sizes.elementColumns, 0);
    // Rounds up: 20 columns at 9 a page give 28 / 9 = 3 pages, and no columns give 0.
    layout.pages = (layout.elementColumns + layout.columnsPerPage - 1) / layout.columnsPerPage;
    return layout;
}

QString PrintTitleText(const QString &caption)
{
    return QStringLiteral("Pipalon Version 3.0 für Windows - ") + caption;
}

QString PrintFooterText(int pages, const QString &sumText)
{
    return QStringLiteral("Gesamtdruckverlust (Seite 1 bis %1) = ").arg(pages) + sumText;
}

QString PrintPageNumberText(int page, int pages)
{
    return QStringLiteral("Seite %1 von %2").arg(page).arg(pages);
}

QString TableClipboardText(const QList<QStringList> &columns, int rowCount, const QString &sumCaption,
                           const QString &sumText)
{
    return TableClipboardText(
        int(columns.size()), rowCount, [&columns](int col, int row) { return columns[col].value(row); },
        sumCaption, sumText);
}

std::optional<int> ReadInteger(const QString &text)
{
    int pos = 0;
    while (pos < text.size() && text.at(pos) == QLatin1Char(' '))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == QLatin1Char('-') || text.at(pos) == QLatin1Char('+'))) {
        negative = text.at(pos) == QLatin1Char('-');
        ++pos;
    }
    if (pos == text.size())
        return std::nullopt;
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        const QChar ch = text.at(pos);
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (ch.unicode() - '0');
        // Stopping here keeps value * 10 from overflowing. One more than the int maximum still
        // passes, because "-2147483648" is a valid int; without the minus sign the check after the
        // loop rejects it.
        if (value > std::numeric_limits<int>::max() + 1LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}
