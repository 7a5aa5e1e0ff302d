#include "model/ProjectFile.h"
#include "model/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QSet>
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

// Control characters other than the tab do not occur in a table's texts: such a file is no
// project file (a binary file, for example).
bool isPlainText(QStringView line)
{
    for (const QChar c : line) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return false;
    }
    return true;
}

// The file's lines, gathered as its text is decoded piece by piece: a large project is never held
// as one text and one list of lines beside the table made of them. Lines end at CR, LF or CR LF
// (also when a piece ends between the two); a final line end adds no empty line. The lines go in
// groups of 25, the columns of the table; the settings end up in the last group.
class ProjectLines
{
public:
    // False once the text can be no project's: a line too long, too many lines.
    bool add(QStringView text)
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
                m_afterCr = false;
                continue;
            }
            // The LF of a CR LF ends no line of its own.
            if (!(m_afterCr && c == QLatin1Char('\n'))) {
                if (m_partial.size() + (i - start) > MaxProjectLineLength)
                    return false;
                endLine(text.sliced(start, i - start));
                if (m_count > kMaxLines)
                    return false;
            }
            m_afterCr = c == QLatin1Char('\r');
            start = i + 1;
        }
        if (start < text.size()) {
            if (m_partial.size() + (text.size() - start) > MaxProjectLineLength)
                return false;
            m_partial += text.sliced(start);
        }
        return true;
    }

    // The lines of the whole text; nullopt when one of them is no table text.
    std::optional<QList<QStringList>> finish()
    {
        if (!m_partial.isNull())
            endLine({});
        if (!m_plain)
            return std::nullopt;
        return std::move(m_groups);
    }

    qsizetype count() const { return m_count; }

private:
    static constexpr qsizetype kMaxLines = MaxProjectColumns * ProjectData::RowsPerColumn + kSettingLines;

    // `rest` ends the line begun in m_partial (if any).
    void endLine(QStringView rest)
    {
        QString line;
        if (!m_partial.isNull()) {
            m_partial += rest;
            line = std::move(m_partial);
            m_partial = QString();
        } else {
            line = rest.toString();
        }
        m_plain = m_plain && isPlainText(line);
        // A project repeats most of its texts from column to column (medium, element, captions):
        // each distinct text is kept once.
        if (!line.isEmpty())
            line = *m_distinct.insert(line);
        if (m_groups.isEmpty() || m_groups.constLast().size() == ProjectData::RowsPerColumn) {
            m_groups.emplaceBack();
            m_groups.last().reserve(ProjectData::RowsPerColumn);
        }
        m_groups.last().append(std::move(line));
        ++m_count;
    }

    QList<QStringList> m_groups;
    QSet<QString> m_distinct;
    QString m_partial;
    qsizetype m_count = 0;
    bool m_afterCr = false;
    bool m_plain = true;
};

// The cells of a project's columns as the writer reads them; rows a column lacks are empty.
std::function<QStringView(int, int)> columnCells(const ProjectData &data)
{
    return [&data](int col, int row) {
        const QStringList &column = data.columns.at(col);
        return row < column.size() ? QStringView(column.at(row)) : QStringView();
    };
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Bytes are read and decoded this many at a time.
constexpr qsizetype kPieceBytes = 64 * 1024;

// The project in the bytes `nextPiece` hands out one piece after the other (false when there are
// no more); nullopt when they are no project file.
template <class NextPiece> std::optional<ProjectData> decodeProject(const NextPiece &nextPiece)
{
    QStringDecoder decode(kCodePage);
    ProjectLines text;
    QByteArrayView piece;
    qint64 total = 0;
    while (nextPiece(piece)) {
        // Stopped at the first byte no project holds (a control character but tab and line
        // ends: a binary file) and at a size no project reaches.
        total += piece.size();
        const bool binary = std::any_of(piece.cbegin(), piece.cend(), [](char c) {
            return quint8(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
        });
        if (binary || total > MaxProjectFileBytes)
            return std::nullopt;
        if (!text.add(QString(decode(piece))) || decode.hasError())
            return std::nullopt;
    }
    std::optional<QList<QStringList>> groups = text.finish();
    const qsizetype a = text.count();
    // Cells come in whole columns of 25, then the settings; anything else is a damaged file.
    if (!groups || a < kSettingLines || (a - kSettingLines) % ProjectData::RowsPerColumn != 0)
        return std::nullopt;
    const QStringList lines = groups->takeLast();
    Q_ASSERT(lines.size() == kSettingLines);

    ProjectData data;
    ProjectTableSettings &s = data.settings;
    const auto width = readInteger(lines.at(0), 1, kLargestSize);
    const auto height = readInteger(lines.at(1), 1, kLargestSize);
    const auto color = readInteger(lines.at(3), std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<qint32>::max());
    const auto size = readInteger(lines.at(4), 1, kLargestSize);
    if (!width || !height || !color || !size || lines.at(2).trimmed().isEmpty())
        return std::nullopt;
    s.colWidth = *width;
    s.rowHeight = *height;
    s.fontName = lines.at(2);
    s.fontColor = *color;
    s.fontSize = *size;
    s.bold = lines.at(5) == QLatin1String("1");
    s.italic = lines.at(6) == QLatin1String("1");
    s.underline = lines.at(7) == QLatin1String("1");
    s.strikeOut = lines.at(8) == QLatin1String("1");
    data.columns = std::move(*groups);
    return data;
}

} // namespace

std::optional<QByteArray> EncodeProject(int columns, const std::function<QStringView(int col, int row)> &cell,
                                        const ProjectTableSettings &s, std::pair<int, int> *badCell,
                                        QString *badCharacter)
{
    constexpr int Rows = ProjectData::RowsPerColumn;
    columns = qMax(0, columns);
    const QString settingLines[] = {QString::number(s.colWidth),
                                    QString::number(s.rowHeight),
                                    s.fontName,
                                    QString::number(s.fontColor),
                                    QString::number(s.fontSize),
                                    flag(s.bold),
                                    flag(s.italic),
                                    flag(s.underline),
                                    flag(s.strikeOut)};
    const qsizetype cellLines = qsizetype(columns) * Rows;
    const qsizetype lineCount = cellLines + qsizetype(std::size(settingLines));
    const auto line = [&](qsizetype i) -> QStringView {
        return i < cellLines ? cell(int(i / Rows), int(i % Rows)) : QStringView(settingLines[i - cellLines]);
    };

    // The whole text in one pass when every line goes into the code page unchanged; only a text
    // that does not go is searched line by line for the cell to name.
    bool plainLines = true;
    qsizetype length = 0;
    for (qsizetype i = 0; i < lineCount && plainLines; ++i) {
        const QStringView text = line(i);
        plainLines = std::none_of(text.cbegin(), text.cend(),
                                  [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); });
        length += text.size() + 2;
    }
    if (plainLines) {
        QString text;
        text.reserve(length);
        for (qsizetype i = 0; i < lineCount; ++i) {
            text += line(i);
            text += QLatin1String("\r\n");
        }
        QStringEncoder encodeAll(kCodePage);
        QByteArray all = encodeAll(text);
        QStringDecoder decodeAll(kCodePage);
        if (!encodeAll.hasError() && QString(decodeAll(all)) == text)
            return all;
    }

    QByteArray bytes;
    QStringEncoder encode(kCodePage);
    for (qsizetype i = 0; i < lineCount; ++i) {
        const QString text = line(i).toString();
        // A line break inside a cell would shift every following line.
        const std::optional<QString> bad = FirstUnwritableCharacter(text, true);
        if (bad) {
            if (badCell)
                *badCell = i < cellLines ? std::pair{int(i / Rows) + 1, int(i % Rows)} : std::pair{0, 0};
            if (badCharacter)
                *badCharacter = *bad;
            return std::nullopt;
        }
        bytes += encode(text);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<QByteArray> EncodeProject(const ProjectData &data, std::pair<int, int> *badCell,
                                        QString *badCharacter)
{
    return EncodeProject(int(data.columns.size()), columnCells(data), data.settings, badCell, badCharacter);
}

std::optional<ProjectData> DecodeProject(const QByteArray &bytes)
{
    qsizetype at = 0;
    return decodeProject([&](QByteArrayView &piece) {
        piece = QByteArrayView(bytes).sliced(at, qMin(kPieceBytes, bytes.size() - at));
        at += piece.size();
        return !piece.isEmpty();
    });
}

bool WriteProjectFile(const QString &path, const ProjectData &data, QString &error)
{
    return WriteProjectFile(path, int(data.columns.size()), columnCells(data), data.settings, error);
}

bool WriteProjectFile(const QString &path, int columns,
                      const std::function<QStringView(int col, int row)> &cell,
                      const ProjectTableSettings &settings, QString &error, FileProgress *progress)
{
    const auto stopped = [progress] {
        if (!progress || !progress->cancel)
            return false;
        progress->cancelled = true;
        return true;
    };
    if (progress)
        progress->total = columns;
    if (columns > MaxProjectColumns) {
        error = QStringLiteral("Die Tabelle hat mehr als %1 Spalten; so viele kann eine Projektdatei nicht "
                               "aufnehmen.\nDas Projekt wurde nicht gespeichert.")
                    .arg(MaxProjectColumns);
        return false;
    }
    for (int col = 0; col < columns; ++col) {
        if (col % 256 == 0 && stopped())
            return false;
        if (progress)
            progress->done = col;
        for (int row = 0; row < ProjectData::RowsPerColumn; ++row) {
            if (cell(col, row).size() > MaxProjectLineLength) {
                error = QStringLiteral(
                            "Die Tabelle enthält in Spalte %1, Zeile %2 einen Text von mehr als %3 "
                            "Zeichen; so lange Texte kann eine Projektdatei nicht aufnehmen.\n"
                            "Das Projekt wurde nicht gespeichert.")
                            .arg(col + 1)
                            .arg(row)
                            .arg(MaxProjectLineLength);
                return false;
            }
        }
    }
    std::pair<int, int> badCell;
    QString badCharacter;
    const std::optional<QByteArray> bytes = EncodeProject(columns, cell, settings, &badCell, &badCharacter);
    if (!bytes) {
        error = QStringLiteral(
                    "Die Tabelle enthält in Spalte %1, Zeile %2 %3, das in einer "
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
    if (bytes->size() > MaxProjectFileBytes) {
        error = QStringLiteral("Das Projekt wäre größer als %1 MB; so große Projektdateien kann das Programm "
                               "nicht öffnen.\nDas Projekt wurde nicht gespeichert.")
                    .arg(MaxProjectFileBytes / (1024 * 1024));
        return false;
    }
    // The last moment to stop: the safe write that follows is quick, and whole or nothing.
    if (stopped())
        return false;
    QString reason;
    if (!WriteFileSafely(path, *bytes, &reason)) {
        error = QStringLiteral("Das Projekt kann nicht in der Datei \"%1\" gespeichert werden.\n%2\n"
                               "Eine bereits vorhandene Datei bleibt unverändert.")
                    .arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    return true;
}

std::optional<ProjectData> ReadProjectFile(const QString &path, QString &error, FileProgress *progress)
{
    // A FIFO would block the program until some other process writes into it.
    if (IsNonRegularFile(path)) {
        error = QStringLiteral("\"%1\" ist keine gewöhnliche Datei (sondern zum Beispiel ein Ordner oder "
                               "ein Gerät) und kann nicht als Projekt geöffnet werden.")
                    .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    QFile file;
    QString reason;
    if (!OpenRegularFile(path, file, &reason)) {
        error = QStringLiteral("Die Projektdatei \"%1\" kann nicht geöffnet werden.\n%2")
                    .arg(QDir::toNativeSeparators(path), reason);
        return std::nullopt;
    }
    const auto notAProject = [&] {
        error = QStringLiteral("Die Datei \"%1\" ist keine Projektdatei oder ist beschädigt.\n"
                               "Das aktuelle Projekt bleibt unverändert.")
                    .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    };
    if (file.size() > MaxProjectFileBytes)
        return notAProject();
    // Read piece by piece: the file's bytes and text are never held whole beside its table.
    QByteArray buffer(kPieceBytes, Qt::Uninitialized);
    if (progress)
        progress->total = file.size();
    std::optional<ProjectData> data = decodeProject([&](QByteArrayView &piece) {
        if (progress && progress->cancel) {
            progress->cancelled = true;
            return false;
        }
        const qint64 read = file.read(buffer.data(), buffer.size());
        piece = QByteArrayView(buffer.constData(), qMax<qint64>(read, 0));
        if (progress && read > 0)
            progress->done += read;
        return read > 0;
    });
    if (progress && progress->cancelled)
        return std::nullopt; // what was read so far is no project
    if (!data)
        return notAProject();
    return data;
}
