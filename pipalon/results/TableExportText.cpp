#include "results/TableExportText.h"

QString CsvField(const QString &text)
{
    // The number texts are padded to a fixed width with blanks; a spreadsheet would take a padded
    // number for text.
    QString field = text.trimmed();
    const bool quoted = field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"'))
                        || field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'));
    if (!quoted)
        return field;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QByteArray TableCsvBytes(const QList<QStringList> &columns, int rowCount, const QString &sumCaption,
                         const QString &sumText)
{
    QString text;
    const auto endLine = [&text](const QStringList &fields) {
        text += fields.join(QLatin1Char(';'));
        text += QStringLiteral("\r\n");
    };
    for (int row = 0; row < rowCount; ++row) {
        QStringList fields;
        fields.reserve(columns.size());
        for (const QStringList &column : columns)
            fields << CsvField(column.value(row));
        endLine(fields);
    }
    endLine({CsvField(sumCaption), CsvField(sumText)});
    // The byte order mark tells a spreadsheet program the file is UTF-8, not its own code page.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString CellBlockText(int left, int top, int right, int bottom,
                      const std::function<QString(int col, int row)> &cell)
{
    QStringList rows;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int col = left; col <= right; ++col)
            cells << cell(col, row);
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows.join(QStringLiteral("\r\n"));
}
