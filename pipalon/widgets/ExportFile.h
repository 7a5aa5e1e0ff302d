// What every export of the calculator does alike: ask for the file, and write a PDF only once it
// is complete.
#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The file the user chose for an export, absolute, with `extension` added when the name has none;
// empty when the dialog was cancelled or the user did not want to replace an existing file.
QString ChooseExportFile(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter, const QString &extension);

// Paints a PDF (A4, high resolution) through `paint`, which sets up the printer as it needs and
// returns false when painting failed, and writes it to `path` only when the document is whole;
// false when nothing was written, an old file then being as it was, and `reason` (when given) why.
bool WritePdfSafely(const QString &path, const std::function<bool(QPrinter &)> &paint,
                    QString *reason = nullptr);

// The German message of a failed export: `firstLine`, the reason, and that an old file is kept.
QString ExportFailure(const QString &firstLine, const QString &reason);
