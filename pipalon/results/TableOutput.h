// The pure half of the results table's output commands: the page layout of the printed table,
// the clipboard text of the table and the reading of a column width.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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
    // The rows are gathered side by side, a block of columns at a time: a large table is read
    // while its texts are still at hand instead of once per row all across.
    constexpr int kBlock = 64;
    QList<QString> rows(qMax(0, rowCount));
    // Each row sized first (a text's length is kept beside its pointer, so this pass is cheap).
    for (int row = 0; row < rowCount; ++row) {
        qsizetype length = qMax(0, columnCount - 1);
        for (int col = 0; col < columnCount; ++col)
            length += cell(col, row).size();
        rows[row].reserve(length);
    }
    for (int first = 0; first < columnCount; first += kBlock) {
        const int end = qMin(first + kBlock, columnCount);
        for (int row = 0; row < rowCount; ++row) {
            QString &line = rows[row];
            for (int col = first; col < end; ++col) {
                if (col > 0)
                    line += QLatin1Char('\t');
                line += cell(col, row);
            }
        }
    }
    qsizetype length = sumCaption.size() + sumText.size();
    for (const QString &line : rows)
        length += line.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString &line : rows) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text + sumCaption + sumText;
}

// A column width typed as a decimal integer: leading blanks, an optional sign and digits, nothing
// after them. nullopt when the text is no integer.
std::optional<int> ReadInteger(const QString &text);
// Widths the table can take.
constexpr int kMinColumnWidth = 1;
constexpr int kMaxColumnWidth = 32767;
