#include "results/TableExport.h"
#include "model/Project.h"

#include "model/SafeFile.h"
#include "results/Ausgabe.h"
#include "results/TableExportText.h"
#include "results/TablePainter.h"
#include "widgets/ExportFile.h"
#include "widgets/UiServices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>

namespace {

struct ExportKind
{
    const char *caption; // of the file dialog and the overwrite question
    const char *filter;
    const char *extension; // without the dot
    const char *done;      // the message after writing, %1 the file
};

const ExportKind kCsv = {"Exportieren als CSV", "CSV-Dateien (*.csv *.CSV)", "csv",
                         "Die Tabelle wurde als CSV-Datei gespeichert in:\n%1"};
const ExportKind kPdf = {"Exportieren als PDF", "PDF-Dateien (*.pdf *.PDF)", "pdf",
                         "Die Tabelle wurde als PDF-Datei gespeichert in:\n%1"};

// The project's own name and folder; the untitled project's name in the current folder.
QString exportFileName(QWidget *parent, const ExportKind &kind)
{
    const QString extension = QString::fromLatin1(kind.extension);
    const QFileInfo project(Project::current().caption());
    const QString suggested = QFileInfo(project.absolutePath(),
                                        project.completeBaseName() + QLatin1Char('.') + extension)
                                  .absoluteFilePath();
    return ChooseExportFile(parent, QString::fromUtf8(kind.caption), suggested,
                            QString::fromUtf8(kind.filter), extension);
}

bool refuseEmptyTable(const TAusgabe_Fenster &table, QWidget *parent)
{
    if (table.hasElementColumns())
        return false;
    UiServices::information(parent,
                            QObject::tr("In der Tabelle sind noch keine Daten vorhanden, ein Export ist "
                                        "deshalb nicht möglich!"));
    return true;
}

void reportExport(bool written, const QString &path, QWidget *parent, const ExportKind &kind,
                  const QString &reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (written)
        UiServices::information(parent, QObject::tr(kind.done).arg(shown));
    else
        UiServices::error(
            parent,
            ExportFailure(
                QObject::tr("Die Tabelle kann nicht in die Datei \"%1\" exportiert werden.").arg(shown),
                reason));
}

} // namespace

bool WriteTableCsv(const TAusgabe_Fenster &table, const QString &path, QString *reason)
{
    const PrintedTable shown = table.printedTable();
    return WriteFileSafely(
        path, TableCsvBytes(shown.columns, TAusgabe_Fenster::RowCount, table.Label1->text(), shown.sumText),
        reason);
}

bool WriteTablePdf(const PrintedTable &table, const QString &docName, const QString &path, QString *reason,
                   PageProgress *progress)
{
    return WritePdfSafely(
        path,
        [&](QPrinter &printer) {
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setDocName(docName);
            printer.setCreator(QStringLiteral("Pipalon"));
            return printTable(printer, table, progress);
        },
        reason);
}

void ExportTableCsv(TAusgabe_Fenster &table, QWidget *parent)
{
    if (refuseEmptyTable(table, parent))
        return;
    const QString path = exportFileName(parent, kCsv);
    if (path.isEmpty())
        return;
    QString reason;
    const bool written = WriteTableCsv(table, path, &reason);
    reportExport(written, path, parent, kCsv, reason);
}

void ExportTablePdf(TAusgabe_Fenster &table, QWidget *parent)
{
    if (refuseEmptyTable(table, parent))
        return;
    const QString path = exportFileName(parent, kPdf);
    if (path.isEmpty())
        return;
    // Painted beside the window into a scratch file; Abbrechen leaves the chosen file as it was.
    const PrintedTable shown = table.printedTable();
    const QString docName = QStringLiteral("Pipalon") + table.windowTitle();
    PageProgress progress;
    QString reason;
    bool written = false;
    const QString label = QObject::tr("PDF-Datei wird erzeugt...");
    RunWithProgress(
        parent, label, 0, [&progress] { return progress.done.load(); }, progress.cancel,
        [&] { written = WriteTablePdf(shown, docName, path, &reason, &progress); },
        PageProgressText(progress, label), [&progress] { return progress.pages.load(); });
    if (progress.cancelled) {
        UiServices::information(parent, QObject::tr("Der PDF-Export wurde abgebrochen."));
        return;
    }
    reportExport(written, path, parent, kPdf, reason);
}
