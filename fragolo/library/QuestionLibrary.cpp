#include "library/QuestionLibrary.h"
#include "library/Codepage1252.h"
#include "library/LibraryText.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
const QString kErrorTexts[] = {
    QString(),
    QStringLiteral("Eine Zeile ohne Inhalt wurde gefunden !"),
    QStringLiteral("Die Bibliothek enthält keine Fragen_Antworten !"),
    QStringLiteral("Sie verwenden mehr wie 2048 Datensätze !"),
    QStringLiteral("Vermutlich ist die Bibliothek leer !"),
    QStringLiteral("Die globale Frage in der ersten Zeile beginnt nicht mit # !"),
    QStringLiteral("Die globale Frage in der ersten Zeile ist > 69 Zeichen !"),
    QStringLiteral("Die globale Frage in der ersten Zeile hat keinen Inhalt (#...) !"),
    QStringLiteral("Im Datensatz wurde kein Trennzeichen Underscore (_) gefunden !"),
    QStringLiteral("Eine Frage hat keinen Inhalt !"),
    QStringLiteral("Eine Frage hat mehr wie 69 Zeichen !"),
    QStringLiteral("Eine Antwort hat mehr wie 69 Zeichen !"),
    QStringLiteral("Eine Antwort hat keinen Inhalt !"),
    QStringLiteral("Die Datei kann nicht gelesen werden !"),
};

const QChar kSeparator = QLatin1Char('_');
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// Only blanks are removed, as the format says; tabs stay part of the text.
QString trimBlanks(const QString &line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && line[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && line[end - 1] == QLatin1Char(' '))
        --end;
    return line.mid(begin, end - begin);
}

// The format checks of one line, in their fixed order.
LibraryError checkLine(const QString &line, int lineIndex)
{
    if (line.isEmpty())
        return EmptyLineError;
    if (lineIndex == 1) {
        if (!line.startsWith(QLatin1Char('#')))
            return NoHashError;
        if (CharacterCount(line) > kMaxHeaderLength)
            return GeneralTooLongError;
        if (line.size() < 2)
            return GeneralEmptyError;
        return NoLibraryError;
    }
    const qsizetype p = line.indexOf(kSeparator);
    if (p < 0)
        return NoSeparatorError;
    const QStringView question = QStringView(line).left(p);
    const QStringView answer = QStringView(line).mid(p + 1);
    if (CharacterCount(question) > kMaxPartLength)
        return QuestionTooLongError;
    if (question.isEmpty())
        return QuestionEmptyError;
    if (CharacterCount(answer) > kMaxPartLength)
        return AnswerTooLongError;
    if (answer.isEmpty())
        return AnswerEmptyError;
    return NoLibraryError;
}

std::optional<QString> readLibraryText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return DecodeLibraryText(bytes);
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *errorText)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (errorText)
        *errorText = file.errorString();
    return false;
}

QByteArray recordLine(const QString &question, const QString &answer,
                      TextEncoding encoding = TextEncoding::Windows1252)
{
    return EncodeLibraryText(QString(question + kSeparator + answer + QLatin1String("\r\n")), encoding);
}
} // namespace

QString QuestionLibrary::record(int position) const
{
    if (position < 1 || position > records.size())
        return QString();
    return records[position - 1];
}

QStringList SplitLibraryLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

LibraryCheck CheckLibraryLines(const QStringList &lines, bool keepRecords)
{
    LibraryCheck result;
    int k = 1;
    for (const QString &raw : lines) {
        const QString line = trimBlanks(raw);
        const LibraryError error = checkLine(line, k);
        if (error != NoLibraryError) {
            result.error = error;
            result.line = k;
            return result;
        }
        if (k == 1) {
            result.generalQuestion = line.mid(1);
        } else {
            ++result.count;
            if (keepRecords)
                result.records.append(line);
            if (result.count == kMaxRecords + 1) {
                result.error = TooManyRecordsError;
                result.line = k;
                return result;
            }
        }
        ++k;
    }
    if (lines.isEmpty()) {
        result.error = EmptyFileError;
        result.line = 1;
    } else if (result.count == 0) {
        result.error = NoRecordsError;
        result.line = k;
    }
    return result;
}

LibraryCheck CheckLibraryFile(const QString &path, bool keepRecords)
{
    const std::optional<QString> text = readLibraryText(path);
    if (!text) {
        LibraryCheck result;
        result.error = UnreadableFileError;
        return result;
    }
    return CheckLibraryLines(SplitLibraryLines(*text), keepRecords);
}

QString LibraryErrorText(LibraryError error)
{
    return kErrorTexts[int(error)];
}

QString LibraryAbortText(int line)
{
    return QStringLiteral("Der Abbruch wurde nach der %1 Zeile vorgenommen !").arg(line);
}

void ReportLibraryError(const LibraryCheck &check, const QString &path, TrainerMessages &messages)
{
    if (check.error == NoLibraryError)
        return;
    if (check.error == UnreadableFileError) {
        // No line to name here, but the file, so the user can see which one failed.
        messages.showBox(BoxKind::Error, LibraryErrorText(check.error) + QLatin1Char('\n')
                                             + nativePath(path));
        return;
    }
    messages.showBox(BoxKind::Error, LibraryErrorText(check.error));
    messages.showBox(BoxKind::Error, LibraryAbortText(check.line));
}

bool ReadLibrary(const QString &path, QuestionLibrary &library, TrainerMessages &messages)
{
    LibraryCheck check = CheckLibraryFile(path, true);
    if (check.error != NoLibraryError) {
        ReportLibraryError(check, path, messages);
        return false;
    }
    library.generalQuestion = check.generalQuestion;
    library.records = std::move(check.records);
    library.count = check.count;
    library.path = path;
    return true;
}

std::optional<LibraryScan> ScanLibrary(const QString &path, TrainerMessages &messages)
{
    const LibraryCheck check = CheckLibraryFile(path, false);
    if (check.error != NoLibraryError) {
        ReportLibraryError(check, path, messages);
        return std::nullopt;
    }
    return LibraryScan{check.generalQuestion, check.count};
}

bool CreateLibraryFile(const QString &path, const QString &generalQuestion, const QString &question,
                       const QString &answer, QString *errorText)
{
    const QByteArray bytes = EncodeWindows1252(QString(QLatin1Char('#') + generalQuestion)) + kLineEnd
                             + recordLine(question, answer);
    return writeWhole(path, bytes, errorText);
}

bool AppendRecord(const QString &path, const QString &question, const QString &answer,
                  QString *errorText)
{
    QFile existing(path);
    QByteArray bytes;
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            if (errorText)
                *errorText = existing.errorString();
            return false;
        }
        bytes = existing.readAll();
        existing.close();
    }
    // The new record keeps the encoding the file already has.
    const TextEncoding encoding = DetectTextEncoding(bytes);
    const QString text = DecodeLibraryText(bytes);
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        bytes += EncodeLibraryText(u"\r\n", encoding);
    bytes += recordLine(question, answer, encoding);
    return writeWhole(path, bytes, errorText);
}

QString QuestionPart(const QString &record)
{
    const qsizetype p = record.indexOf(kSeparator);
    return p < 0 ? record : record.left(p);
}

QString AnswerPart(const QString &record)
{
    const qsizetype p = record.indexOf(kSeparator);
    return p < 0 ? QString() : record.mid(p + 1);
}
