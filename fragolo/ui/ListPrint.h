// Lists printed as tables: the word list and the test sheet of the loaded library and the
// Lernverlauf's problem records. Each page names the library and the list and carries its number;
// a long text wraps inside its column.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
struct QuestionLibrary;

struct PrintedTable
{
    QString title;       // "Wortliste", "Testblatt", ...
    QString libraryName; // on every page
    QString subtitle;    // under the heading of the first page (the general question)
    QStringList headings;
    QList<int> widths; // relative widths of the columns
    QList<QStringList> rows;
    // The test sheet: the last column stays empty, with a line to write the answer on.
    bool blankLastColumn = false;
};

// Paints the table page by page; false when the painter could not begin or end.
bool PaintTable(QPagedPaintDevice &printer, const PrintedTable &table);

// The library's records as a word list (question and answer) or as a test sheet (the answers to
// be written).
PrintedTable LibraryTable(const QuestionLibrary &library, const QString &libraryPath, bool testSheet);
