#include "model/ProjectFile.h"
#include "model/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <limits>

namespace {

constexpr int kSettingLines = 9;
// Far beyond any table on screen; a larger value is not a setting we wrote.
constexpr int kLargestSize = 10000;
constexpr const char *kCodePage = "windows-1252";

std::optional<int> readInteger(const QString &line, qint64 least, qint64 most)
{
    // Plain decimal, optional minus, nothing around it.
    if (line.isEmpty() || line.size() > 11)
        return std::nullopt;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && c == QLatin1Char('-') && line.size() > 1))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = line.toLongLong(&ok);
    if (!ok || value < least || value > most)
        return std::nullopt;
    return int(value);
}

// Lines end at CR, LF or CR LF; a final line end adds no empty line.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

// Control characters other than the tab do not occur in a table's texts: such a file is no
// project file (a binary file, for example).
bool isPlainText(const QString &line)
{
    for (const QChar c : line) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return false;
    }
    return true;
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

std::optional<QByteArray> EncodeProject(const ProjectData &data, std::pair<int, int> *badCell,
                                        QString *badCharacter)
{
    QStringList lines;
    for (const QStringList &column : data.columns) {
        for (int row = 0; row < ProjectData::RowsPerColumn; ++row)
            lines << (row < column.size() ? column.at(row) : QString());
    }
    const ProjectTableSettings &s = data.settings;
    lines << QString::number(s.colWidth) << QString::number(s.rowHeight) << s.fontName
          << QString::number(s.fontColor) << QString::number(s.fontSize) << flag(s.bold) << flag(s.italic)
          << flag(s.underline) << flag(s.strikeOut);

    // The whole text in one pass when every line goes into the code page unchanged; only a text
    // that does not go is searched line by line for the cell to name.
    const bool plainLines = std::all_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        return std::none_of(line.cbegin(), line.cend(),
                            [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); });
    });
    if (plainLines) {
        const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QStringEncoder encodeAll(kCodePage);
        QByteArray all = encodeAll(text);
        QStringDecoder decodeAll(kCodePage);
        if (!encodeAll.hasError() && QString(decodeAll(all)) == text)
            return all;
    }

    QByteArray bytes;
    QStringEncoder encode(kCodePage);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // A line break inside a cell would shift every following line.
        const std::optional<QString> bad = FirstUnwritableCharacter(line, true);
        if (bad) {
            if (badCell) {
                *badCell = i < data.columns.size() * ProjectData::RowsPerColumn
                               ? std::pair{i / ProjectData::RowsPerColumn + 1, i % ProjectData::RowsPerColumn}
                               : std::pair{0, 0};
            }
            if (badCharacter)
                *badCharacter = *bad;
            return std::nullopt;
        }
        bytes += encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<ProjectData> DecodeProject(const QByteArray &bytes)
{
    QStringDecoder decode(kCodePage);
    const QString text = decode(bytes);
    if (decode.hasError())
        return std::nullopt;
    const QStringList lines = splitLines(text);
    const qsizetype a = lines.size();
    if (a < kSettingLines)
        return std::nullopt;
    for (const QString &line : lines) {
        if (!isPlainText(line))
            return std::nullopt;
    }

    ProjectData data;
    ProjectTableSettings &s = data.settings;
    const auto width = readInteger(lines.at(a - 9), 1, kLargestSize);
    const auto height = readInteger(lines.at(a - 8), 1, kLargestSize);
    const auto color = readInteger(lines.at(a - 6), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    const auto size = readInteger(lines.at(a - 5), 1, kLargestSize);
    if (!width || !height || !color || !size || lines.at(a - 7).trimmed().isEmpty())
        return std::nullopt;
    s.colWidth = *width;
    s.rowHeight = *height;
    s.fontName = lines.at(a - 7);
    s.fontColor = *color;
    s.fontSize = *size;
    s.bold = lines.at(a - 4) == QLatin1String("1");
    s.italic = lines.at(a - 3) == QLatin1String("1");
    s.underline = lines.at(a - 2) == QLatin1String("1");
    s.strikeOut = lines.at(a - 1) == QLatin1String("1");

    // Cells come in whole columns of 25; anything else is a damaged file.
    const qsizetype m = a - kSettingLines;
    if (m % ProjectData::RowsPerColumn != 0)
        return std::nullopt;
    for (qsizetype start = 0; start < m; start += ProjectData::RowsPerColumn)
        data.columns << lines.mid(start, ProjectData::RowsPerColumn);
    return data;
}

bool WriteProjectFile(const QString &path, const ProjectData &data, QString &error)
{
    std::pair<int, int> badCell;
    QString badCharacter;
    const std::optional<QByteArray> bytes = EncodeProject(data, &badCell, &badCharacter);
    if (!bytes) {
        error = QStringLiteral("Die Tabelle enthält in Spalte %1, Zeile %2 %3, das in einer "
                               "Projektdatei nicht gespeichert werden kann.\nDas Projekt wurde nicht gespeichert.")
                    .arg(badCell.first)
                    .arg(badCell.second)
                    .arg(CharacterDescription(badCharacter));
        return false;
    }
    if (IsNonRegularFile(path)) {
        error = QStringLiteral("\"%1\" ist keine gewöhnliche Datei (sondern zum Beispiel ein Ordner oder "
                               "ein Gerät). Das Projekt wurde nicht gespeichert.")
                    .arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!WriteFileSafely(path, *bytes)) {
        error = QStringLiteral("Das Projekt kann nicht in der Datei \"%1\" gespeichert werden.\n"
                               "Eine bereits vorhandene Datei bleibt unverändert.")
                    .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

std::optional<ProjectData> ReadProjectFile(const QString &path, QString &error)
{
    // A FIFO would block the program until some other process writes into it.
    if (IsNonRegularFile(path)) {
        error = QStringLiteral("\"%1\" ist keine gewöhnliche Datei (sondern zum Beispiel ein Ordner oder "
                               "ein Gerät) und kann nicht als Projekt geöffnet werden.")
                    .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Die Projektdatei \"%1\" kann nicht geöffnet werden.")
                    .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    std::optional<ProjectData> data = DecodeProject(file.readAll());
    if (!data) {
        error = QStringLiteral("Die Datei \"%1\" ist keine Projektdatei oder ist beschädigt.\n"
                               "Das aktuelle Projekt bleibt unverändert.")
                    .arg(QDir::toNativeSeparators(path));
    }
    return data;
}
