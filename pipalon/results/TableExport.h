// Exports of the results table into files for other programs: a CSV file for a spreadsheet and a
// PDF file painted by the table's printing code, so that it looks exactly like the printout. Both
// are written safely: a failed export leaves no partial file and an older file unchanged.
#pragma once

#include <QString>

class QWidget;
class TAusgabe_Fenster;
struct PageProgress;
struct PrintedTable;

// The commands: ask for a file name (the project's name with the export's extension offered),
// write, and say where the file went or why it could not be written. A table without element
// columns is refused with a message.
void ExportTableCsv(TAusgabe_Fenster &table, QWidget *parent);
void ExportTablePdf(TAusgabe_Fenster &table, QWidget *parent);

// The writing alone; false when the file could not be written (an old file then stays as it was).
bool WriteTableCsv(const TAusgabe_Fenster &table, const QString &path, QString *reason = nullptr);
bool WriteTablePdf(const PrintedTable &table, const QString &docName, const QString &path,
                   QString *reason = nullptr, PageProgress *progress = nullptr);
