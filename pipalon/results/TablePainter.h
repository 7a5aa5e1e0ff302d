// Paints the results table onto pages: one painter and one page rectangle per page, so the same
// code prints on a printer and renders into a PDF file or an image.
#pragma once

#include "results/TableOutput.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;

// What is printed of the table.
struct PrintedTable
{
    QString caption;            // the results window's caption (the project file name)
    QString fontFamily;         // the table font's family; printed at 8 points, regular
    QList<QStringList> columns; // column 0 the captions, then the element columns, 25 rows each
    QString sumText;            // the sum as shown below the table
    int elementColumns() const { return qMax(0, int(columns.size()) - 1); }
};

// The printing font: the table's family at 8 points, regular style.
QFont tablePrintFont(const QString &family);

// Sets the printing font on the painter and lays the table out on pages of the given size (in the
// painter's device pixels).
TablePrintLayout layoutTableOnPage(QPainter &painter, const QSize &page, const PrintedTable &table);

// Paints page `page` (1-based) into `pageRect` with a painter whose font layoutTableOnPage set.
void paintTablePage(QPainter &painter, const QRect &pageRect, const TablePrintLayout &layout,
                    const PrintedTable &table, int page);

// Prints every page on the printer, which is already set up (landscape, title). False when the
// printer could not start the document.
bool printTable(QPrinter &printer, const PrintedTable &table);
