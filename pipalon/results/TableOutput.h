// The pure half of the results table's output commands: the page layout of the printed table,
// the clipboard text of the table and the reading of a column width.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

// Text lines of a printed page: the title line, the 25 table rows and the footer line.
constexpr int kPrintedLines = 27;

// Sizes the layout is made from, all in pixels of the output device.
struct TablePrintSizes
{
    int pageWidth = 0;      // printable width W
    int pageHeight = 0;     // printable height H
    int letterM = 0;        // width of the letter "M" in the printing font
    int captionWidth = 0;   // width of the caption of row 7
    int widestCell = 0;     // widest text of rows 6 to 12 over all element columns
    int elementColumns = 0; // number of element columns to print
};

// Where everything of a printed page goes; pixel positions relative to the printable area.
struct TablePrintLayout
{
    int top = 0;            // a: top and bottom margin
    int left = 0;           // c: left and right margin
    int right = 0;          // W - c
    int bottom = 0;         // H - a
    int lineHeight = 0;     // h
    int inset = 0;          // text inset from the left edge of its column
    int textDrop = 0;       // text top below the top of its line
    int captionColumn = 0;  // L
    int columnWidth = 0;    // w: what one element column needs
    int columnsPerPage = 0; // k
    int slotWidth = 0;      // printed width of one element column
    int pages = 0;          // p
    int elementColumns = 0;

    // Top of text line `line` (0 the title line, r + 1 table row r, 26 the footer line).
    int lineTop(int line) const { return top + line * lineHeight; }
    // Top of the text in that line.
    int textTop(int line) const { return lineTop(line) + textDrop; }
    // Left edge of element column slot `slot` (0-based) on a page.
    int slotLeft(int slot) const { return left + captionColumn + slot * slotWidth; }
    // The table column (1-based element column) printed in `slot` of page `page` (1-based);
    // 0 when the slot stays empty.
    int columnAt(int page, int slot) const;
};

TablePrintLayout LayoutTablePrint(const TablePrintSizes &sizes);

QString PrintTitleText(const QString &caption);
QString PrintFooterText(int pages, const QString &sumText);
QString PrintPageNumberText(int page, int pages);

// The table as tab-separated text: rows 0..24 of the given columns (caption column first), each
// row ended by CR LF, then the sum caption and the sum text with no line break after them.
// `columns` holds the texts of each column by row: the form the format's tests write their tables
// in; the window copies through the overload below that reads its cells in place.
QString TableClipboardText(const QList<QStringList> &columns, int rowCount, const QString &sumCaption,
                           const QString &sumText);
namespace TableClipboardDetail {

// Writes the text when `rowLength(row)` gives the summed length of row `row`'s texts over the
// columns; nullopt, with nothing written past the text, when any of them does not.
template <class Cell, class RowLength>
std::optional<QString> WriteSized(int columnCount, int rowCount, const Cell &cell, const RowLength &rowLength,
                                  const QString &sumCaption, const QString &sumText)
{
    // Kept for the 10,000-column copy: one string sized exactly beforehand, each text written
    // straight to its place, so no row is built apart and copied again and nothing grows; and the
    // texts read once in the order the table holds them, column by column, each going to its row's
    // write position, as a large table's texts do not fit the processor's cache. Asking for the
    // memory ahead by hand gained nothing measurable on top of this and went.
    std::vector<qsizetype> cursor(std::size_t(rowCount), 0);
    std::vector<qsizetype> rowEnd(std::size_t(rowCount), 0);
    // A row: its texts, a tab between two of them, CR LF.
    const qsizetype tabs = qMax(0, columnCount - 1);
    qsizetype length = 0;
    for (int row = 0; row < rowCount; ++row) {
        const qsizetype texts = rowLength(row);
        if (texts < 0)
            return std::nullopt;
        cursor[std::size_t(row)] = length;
        rowEnd[std::size_t(row)] = length + texts + tabs;
        length = rowEnd[std::size_t(row)] + 2;
    }
    QString text(length + sumCaption.size() + sumText.size(), Qt::Uninitialized);
    QChar *const out = text.data();
    bool fits = true;
    for (int col = 0; col < columnCount; ++col) {
        const qsizetype tab = col > 0 ? 1 : 0;
        for (int row = 0; row < rowCount; ++row) {
            const auto &value = cell(col, row);
            qsizetype &at = cursor[std::size_t(row)];
            if (tab + value.size() > rowEnd[std::size_t(row)] - at) {
                fits = false;
                continue;
            }
            if (tab)
                out[at++] = QLatin1Char('\t');
            at = std::copy(value.cbegin(), value.cend(), out + at) - out;
        }
    }
    for (int row = 0; row < rowCount && fits; ++row)
        fits = cursor[std::size_t(row)] == rowEnd[std::size_t(row)];
    if (!fits)
        return std::nullopt;
    for (const qsizetype at : rowEnd) {
        out[at] = QLatin1Char('\r');
        out[at + 1] = QLatin1Char('\n');
    }
    std::copy(sumText.cbegin(), sumText.cend(),
              std::copy(sumCaption.cbegin(), sumCaption.cend(), out + length));
    return text;
}

} // namespace TableClipboardDetail

// The same for `columnCount` columns whose texts `cell(col, row)` gives.
template <class Cell>
QString TableClipboardText(int columnCount, int rowCount, const Cell &cell, const QString &sumCaption,
                           const QString &sumText)
{
    columnCount = qMax(0, columnCount);
    rowCount = qMax(0, rowCount);
    std::vector<qsizetype> lengths(std::size_t(rowCount), 0);
    for (int col = 0; col < columnCount; ++col) {
        for (int row = 0; row < rowCount; ++row)
            lengths[std::size_t(row)] += cell(col, row).size();
    }
    return *TableClipboardDetail::WriteSized(
        columnCount, rowCount, cell, [&lengths](int row) { return lengths[std::size_t(row)]; }, sumCaption,
        sumText);
}

// The same when the summed length of each row's texts over the columns is kept by the table, as
// `rowLength(row)`: the texts are then read only once. Lengths that do not match the texts are
// counted again from them.
template <class Cell, class RowLength>
QString TableClipboardText(int columnCount, int rowCount, const Cell &cell, const RowLength &rowLength,
                           const QString &sumCaption, const QString &sumText)
{
    columnCount = qMax(0, columnCount);
    rowCount = qMax(0, rowCount);
    if (std::optional<QString> text = TableClipboardDetail::WriteSized(columnCount, rowCount, cell, rowLength,
                                                                       sumCaption, sumText))
        return *std::move(text);
    return TableClipboardText(columnCount, rowCount, cell, sumCaption, sumText);
}

// A column width typed as a decimal integer: leading blanks, an optional sign and digits, nothing
// after them. nullopt when the text is no integer.
std::optional<int> ReadInteger(const QString &text);
// Widths the table can take.
constexpr int kMinColumnWidth = 1;
constexpr int kMaxColumnWidth = 32767;
