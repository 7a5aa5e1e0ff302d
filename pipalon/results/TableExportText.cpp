#include "results/TableExportText.h"

#include "engine/NumberText.h"
#include "model/ResultRows.h"

#include <cmath>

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

QString SumCaption()
{
    return QStringLiteral("Summe der Druckverluste :");
}

LossSum SumOfLosses(int columns, const std::function<QStringView(int col)> &lossMbar)
{
    // Reading the sum is no input: a cell that is no number does not touch the current
    // calculation's InputsValid.
    double sum = 0;
    int notANumber = 0; // the first column whose loss is no number
    for (int col = 1; col < columns && !notANumber; ++col) {
        const QStringView text = lossMbar(col);
        if (text.trimmed().isEmpty())
            continue; // the empty last column, or a loss the user deleted
        const std::optional<double> loss = NumberFromText(text.toString());
        if (!loss)
            notANumber = col;
        sum += loss.value_or(0);
    }

    LossSum result;
    // Counting such a column as 0 would show a total that lacks its loss.
    if (notANumber || !std::isfinite(sum) || !std::isfinite(sum * 1000)) {
        result.label = notANumber
                           ? QStringLiteral("nicht bestimmbar, da Spalte %1 in Zeile %2 keine Zahl enthält")
                                 .arg(notANumber)
                                 .arg(ResultRow::DpMbar)
                           : QStringLiteral("nicht bestimmbar, da die Summe den Zahlenbereich überschreitet");
        return result;
    }
    constexpr int kSumTextLength = 11;
    result.sum = sum;
    result.mbarText = CutToField(FormatLarge(sum, 3, false), kSumTextLength);
    result.barText = CutToField(FormatLarge(sum * 0.001, 3, false), kSumTextLength);
    result.label = result.mbarText + QStringLiteral(" mbar") + QStringLiteral(" oder ") + result.barText
                   + QStringLiteral(" bar");
    return result;
}
