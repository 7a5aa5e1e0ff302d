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
    int top = 0;             // a: top and bottom margin
    int left = 0;            // c: left and right margin
    int right = 0;           // W - c
    int bottom = 0;          // H - a
    int lineHeight = 0;      // h
    int inset = 0;           // text inset from the left edge of its column
    int textDrop = 0;        // text top below the top of its line
    int captionColumn = 0;   // L
    int columnWidth = 0;     // w: what one element column needs
    int columnsPerPage = 0;  // k
    int slotWidth = 0;       // printed width of one element column
    int pages = 0;           // p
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
// `columns` holds the texts of each column by row.
QString TableClipboardText(const QList<QStringList> &columns, int rowCount, const QString &sumCaption,
                           const QString &sumText);
// The same for `columnCount` columns whose texts `cell(col, row)` gives.
template <class Cell>
QString TableClipboardText(int columnCount, int rowCount, const Cell &cell, const QString &sumCaption,
                           const QString &sumText)
{
    // One string sized exactly beforehand, each row written straight to its place: no row is
    // built apart and copied again, and nothing grows. The texts are held column by column; a
    // large table's do not fit the processor's cache, so they are read in that order, a few
    // columns at a time across the rows (their 25 texts then stay at hand while the rows are
    // written), and never once per row all across. 256 columns (150 KB of string heads) still fit
    // the second-level cache, and each row is written in runs of some kilobytes.
    constexpr int kBlock = 256;
    columnCount = qMax(0, columnCount);
    rowCount = qMax(0, rowCount);
    std::vector<qsizetype> cursor(std::size_t(rowCount), 0);
    for (int col = 0; col < columnCount; ++col) {
        for (int row = 0; row < rowCount; ++row)
            cursor[std::size_t(row)] += cell(col, row).size();
    }
    // A row: its texts, a tab between two of them, CR LF.
    const qsizetype separators = qMax(0, columnCount - 1) + 2;
    qsizetype length = 0;
    for (qsizetype &at : cursor) {
        const qsizetype rowLength = at + separators;
        at = length;
        length += rowLength;
    }
    QString text(length + sumCaption.size() + sumText.size(), Qt::Uninitialized);
    QChar *const out = text.data();
    for (int first = 0; first < columnCount; first += kBlock) {
        const int end = qMin(first + kBlock, columnCount);
        for (int row = 0; row < rowCount; ++row) {
            QChar *at = out + cursor[std::size_t(row)];
            for (int col = first; col < end; ++col) {
                if (col > 0)
                    *at++ = QLatin1Char('\t');
                const auto &value = cell(col, row);
                at = std::copy(value.cbegin(), value.cend(), at);
            }
            cursor[std::size_t(row)] = at - out;
        }
    }
    for (const qsizetype at : cursor) {
        out[at] = QLatin1Char('\r');
        out[at + 1] = QLatin1Char('\n');
    }
    std::copy(sumText.cbegin(), sumText.cend(), std::copy(sumCaption.cbegin(), sumCaption.cend(), out + length));
    return text;
}

// A column width typed as a decimal integer: leading blanks, an optional sign and digits, nothing
// after them. nullopt when the text is no integer.
std::optional<int> ReadInteger(const QString &text);
// Widths the table can take.
constexpr int kMinColumnWidth = 1;
constexpr int kMaxColumnWidth = 32767;
