#include "widgets/ExportFile.h"

#include "model/SafeFile.h"
#include "widgets/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

QString ChooseExportFile(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter, const QString &extension)
{
    QString path = UiServices::instance().saveFileName(parent, caption, suggested, filter);
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + extension;
        // The dialog only asked about replacing the name as typed.
        if (QFileInfo::exists(path)) {
            const auto answer = UiServices::instance().message(
                parent, QMessageBox::Question, caption,
                QObject::tr("%1 ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?")
                    .arg(QDir::toNativeSeparators(path)),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return {};
        }
    }
    return QFileInfo(path).absoluteFilePath();
}

QString ExportFailure(const QString &firstLine, const QString &reason)
{
    QString text = firstLine + QLatin1Char('\n');
    if (!reason.isEmpty())
        text += reason + QLatin1Char('\n');
    return text + QObject::tr("Eine bereits vorhandene Datei bleibt unverändert.");
}

bool WritePdfSafely(const QString &path, const std::function<bool(QPrinter &)> &paint, QString *reason)
{
    const auto failed = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    // Refused before painting a whole document for nothing.
    if (const QString kind = NonRegularKind(path); !kind.isEmpty())
        return failed(NonRegularReason(kind));
    // The printer writes its file as it goes: it draws into a scratch file, and only a complete
    // document is then written safely under the chosen name.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return failed(QObject::tr("Es kann keine temporäre Datei angelegt werden."));
    const QString draft = scratch.filePath(QStringLiteral("export.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(draft);
        printer.setPageSize(QPageSize(QPageSize::A4));
        if (!paint(printer))
            return failed(QObject::tr("Das Dokument konnte nicht erzeugt werden."));
    }
    QFile file(draft);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QObject::tr("Das Dokument konnte nicht erzeugt werden."));
    const QByteArray bytes = file.readAll();
    // The printer does not report a write that failed part-way; a cut document lacks its end mark.
    if (file.error() != QFileDevice::NoError || !bytes.startsWith("%PDF-")
        || !bytes.trimmed().endsWith("%%EOF"))
        return failed(QObject::tr("Das Dokument konnte nicht vollständig erzeugt werden."));
    return WriteFileSafely(path, bytes, reason);
}
