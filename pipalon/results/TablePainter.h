// Paints the results table onto pages: one painter and one page rectangle per page, so the same
// code prints on a printer and renders into a PDF file or an image.
#pragma once

#include "results/TableOutput.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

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

// How far printing has come (for a progress window on another thread) and the request to stop.
struct PageProgress
{
    std::atomic<int> pages{0}; // known once the table is laid out on the printer's pages
    std::atomic<int> done{0};
    std::atomic<bool> cancel{false};
    std::atomic<bool> cancelled{false}; // the document was stopped before its last page
};

// Prints every page on the printer, which is already set up (landscape, title). False when the
// printer could not start the document, or when `progress` asked to stop: the job is then
// aborted (`progress->cancelled` set), nothing of it kept.
bool printTable(QPrinter &printer, const PrintedTable &table, PageProgress *progress = nullptr);

// The progress window's label for printing: "Seite 120 von 2500", the page being painted; before
// the pages are known, `starting`.
std::function<QString(int)> PageProgressText(const PageProgress &progress, const QString &starting);
