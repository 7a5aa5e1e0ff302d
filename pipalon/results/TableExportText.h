// The results table as text for other programs: a CSV file that a German spreadsheet program opens
// as it is (semicolons, decimal comma, UTF-8 with a byte order mark, CR LF), and the text of a block
// of selected cells for the clipboard.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The caption of the sum below the table.
QString SumCaption();

// The total of the losses in mbar of columns 1 .. columns-1 (the caption column 0 left out), as
// the sum below the table shows it. A blank loss adds nothing; a loss that is no number, or a total
// beyond the range of numbers, makes the total undeterminable: `sum` 0, the two texts empty and
// `label` says why.
struct LossSum
{
    double sum = 0;   // mbar
    QString mbarText; // at most 11 characters
    QString barText;
    QString label; // "12,345 mbar oder 0,012 bar"
};
LossSum SumOfLosses(int columns, const std::function<QStringView(int col)> &lossMbar);

// One CSV field: the text without its padding blanks, in double quotes (inner quotes doubled) when
// it holds a semicolon, a double quote or a line break.
QString CsvField(const QString &text);

// The file's bytes: one line per table row (rows 0..rowCount-1 of the given columns, caption
// column first), then one line with the sum caption and the sum text; every line ends with CR LF.
QByteArray TableCsvBytes(const QList<QStringList> &columns, int rowCount, const QString &sumCaption,
                         const QString &sumText);

// The cells of columns left..right and rows top..bottom as the table's clipboard copy writes
// them: the cells of a row separated by tabs, the rows by CR LF, no line break after the last.
QString CellBlockText(int left, int top, int right, int bottom,
                      const std::function<QString(int col, int row)> &cell);
