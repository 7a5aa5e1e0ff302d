#include "results/TableExport.h"

#include "model/SafeFile.h"
#include "results/Ausgabe.h"
#include "results/TableExportText.h"
#include "results/TablePainter.h"
#include "widgets/UiServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

struct ExportKind
{
    const char *caption;   // of the file dialog and the overwrite question
    const char *filter;
    const char *extension; // without the dot
    const char *done;      // the message after writing, %1 the file
};

const ExportKind kCsv = {"Exportieren als CSV", "CSV-Dateien (*.csv *.CSV)", "csv",
                         "Die Tabelle wurde als CSV-Datei gespeichert in:\n%1"};
const ExportKind kPdf = {"Exportieren als PDF", "PDF-Dateien (*.pdf *.PDF)", "pdf",
                         "Die Tabelle wurde als PDF-Datei gespeichert in:\n%1"};

// The file the user chose, with the extension added when the name has none; empty when cancelled
// or when the user did not want to replace an existing file.
QString exportFileName(const TAusgabe_Fenster &table, QWidget *parent, const ExportKind &kind)
{
    const QString caption = QString::fromUtf8(kind.caption);
    const QString extension = QString::fromLatin1(kind.extension);
    // The project's own name and folder; the untitled project's name in the current folder.
    const QFileInfo project(table.windowTitle());
    const QString suggested = QFileInfo(project.absolutePath(), project.completeBaseName() + QLatin1Char('.') + extension)
                                  .absoluteFilePath();
    QString path = UiServices::instance().saveFileName(parent, caption, suggested, QString::fromUtf8(kind.filter));
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + extension;
        // The dialog only asked about replacing the name as typed.
        if (QFileInfo::exists(path)) {
            const auto answer = UiServices::instance().message(
                parent, QMessageBox::Question, caption,
                QObject::tr("%1 ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?").arg(QDir::toNativeSeparators(path)),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return {};
        }
    }
    return QFileInfo(path).absoluteFilePath();
}

bool refuseEmptyTable(const TAusgabe_Fenster &table, QWidget *parent)
{
    if (table.hasElementColumns())
        return false;
    UiServices::information(parent, QObject::tr("In der Tabelle sind noch keine Daten vorhanden, ein Export ist "
                                                "deshalb nicht möglich!"));
    return true;
}

void reportExport(bool written, const QString &path, QWidget *parent, const ExportKind &kind)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (written)
        UiServices::information(parent, QObject::tr(kind.done).arg(shown));
    else
        UiServices::error(parent, QObject::tr("Die Tabelle kann nicht in die Datei \"%1\" exportiert werden.\n"
                                              "Eine bereits vorhandene Datei bleibt unverändert.")
                                      .arg(shown));
}

} // namespace

bool WriteTableCsv(const TAusgabe_Fenster &table, const QString &path)
{
    const PrintedTable shown = table.printedTable();
    return WriteFileSafely(path, TableCsvBytes(shown.columns, TAusgabe_Fenster::RowCount,
                                               table.Label1->text(), shown.sumText));
}

bool WriteTablePdf(const PrintedTable &table, const QString &docName, const QString &path)
{
    // The printer writes its file as it goes: it draws into a scratch file, and only a complete
    // document is then written safely under the chosen name.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString draft = scratch.filePath(QStringLiteral("tabelle.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(draft);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setDocName(docName);
        printer.setCreator(QStringLiteral("Pipalon"));
        if (!printTable(printer, table))
            return false;
    }
    QFile file(draft);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // The printer does not report a write that failed part-way; a cut document lacks its end mark.
    if (file.error() != QFileDevice::NoError || !bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF"))
        return false;
    return WriteFileSafely(path, bytes);
}

void ExportTableCsv(TAusgabe_Fenster &table, QWidget *parent)
{
    if (refuseEmptyTable(table, parent))
        return;
    const QString path = exportFileName(table, parent, kCsv);
    if (path.isEmpty())
        return;
    reportExport(WriteTableCsv(table, path), path, parent, kCsv);
}

void ExportTablePdf(TAusgabe_Fenster &table, QWidget *parent)
{
    if (refuseEmptyTable(table, parent))
        return;
    const QString path = exportFileName(table, parent, kPdf);
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = WriteTablePdf(table.printedTable(), QStringLiteral("Pipalon") + table.windowTitle(), path);
    QApplication::restoreOverrideCursor();
    reportExport(written, path, parent, kPdf);
}
