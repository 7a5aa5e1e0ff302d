/*
 * Turns text with one question and answer per line into checked records, and writes a library back
 * as such text. An import decodes and splits the bytes, takes an optional "#" line, settles on one
 * separator for the whole text and then sends each line through splitFields and RecordRefusal. A
 * line that fails is noted with its number and reason while the rest goes on. The export quotes
 * just those fields that splitFields would otherwise read differently.
 */
#include "library/LibraryExchange.h"
#include "library/LibraryText.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {
const QChar kTab = QLatin1Char('\t');
const QChar kSemicolon = QLatin1Char(';');
const QChar kQuote = QLatin1Char('"');
const QChar kBlank = QLatin1Char(' ');

// Removes blanks only; tabs stay, because they can be separators. A text of nothing but blanks
// becomes empty.
QString trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == kBlank)
        ++begin;
    while (end > begin && text[end - 1] == kBlank)
        --end;
    return text.mid(begin, end - begin).toString();
}

// The fields of one line; nothing when a quoted field is not closed properly.
std::optional<QStringList> splitFields(QStringView line, QChar separator)
{
    // With a semicolon as separator, the line a; "b;""c" gives the two fields a and b;"c.
    QStringList fields;
    qsizetype i = 0;
    const qsizetype n = line.size();
    // Leaves only through a return. A separator at the very end starts one more round at i == n,
    // which adds an empty field, so "a;" has two fields.
    for (;;) {
        qsizetype start = i;
        while (start < n && line[start] == kBlank)
            ++start;
        // A quote counts only as the first character after blanks; further inside an unquoted
        // field it is ordinary text.
        if (start < n && line[start] == kQuote) {
            QString field;
            qsizetype j = start + 1;
            for (;;) {
                if (j >= n)
                    return std::nullopt;
                if (line[j] == kQuote) {
                    // Two quotes in a row stand for one quote in the text; a single one closes the
                    // field.
                    if (j + 1 < n && line[j + 1] == kQuote) {
                        field += kQuote;
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                field += line[j++];
            }
            while (j < n && line[j] == kBlank)
                ++j;
            // After the closing quote only blanks may come before the separator or the end of the
            // line; anything else makes the whole line invalid.
            if (j < n && line[j] != separator)
                return std::nullopt;
            fields.append(field);
            if (j >= n)
                return fields;
            i = j + 1;
        } else {
            qsizetype j = line.indexOf(separator, i);
            if (j < 0)
                j = n;
            fields.append(trimmedBlanks(line.mid(i, j - i)));
            if (j >= n)
                return fields;
            i = j + 1;
        }
    }
}

bool needsQuotes(const QString &field)
{
    // A tab would split the field, a leading quote would open a quoted one, and blanks at the ends
    // would be trimmed on import. Quotes further inside and semicolons can stay as they are.
    return field.contains(kTab) || field.startsWith(kQuote) || field.startsWith(kBlank) || field.endsWith(kBlank);
}

QString exportField(const QString &field)
{
    if (!needsQuotes(field))
        return field;
    QString doubled = field;
    // Inner quotes are doubled before the outer ones are added, so that only the outer ones close
    // the field: "x" y becomes """x"" y".
    doubled.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + doubled + kQuote;
}

QString withSuffix(const QString &path, const QString &suffix)
{
    const QFileInfo info(path);
    // Only the last suffix is replaced and the folder is kept: a.b.bib becomes a.b.txt with the
    // suffix .txt.
    return info.dir().filePath(info.completeBaseName() + suffix);
}

bool isBlankLine(const QString &line)
{
    for (const QChar c : line) {
        if (c != kBlank && c != kTab)
            return false;
    }
    return true;
}
} // namespace

ExchangeImport ParseExchangeText(QByteArrayView bytes, const QString &fallbackGeneralQuestion)
{
    ExchangeImport result;
    result.generalQuestion = fallbackGeneralQuestion;
    const QStringList lines = SplitLibraryLines(DecodeLibraryText(bytes));

    // The first line that is not empty may carry the general question.
    qsizetype first = 0;
    // When all lines are blank, first ends at the number of lines and both loops below have
    // nothing to do, which leaves an empty result.
    while (first < lines.size() && isBlankLine(lines[first]))
        ++first;
    qsizetype recordsFrom = first;
    if (first < lines.size() && trimmedBlanks(lines[first]).startsWith(QLatin1Char('#'))) {
        // The line is used up even when its question is refused; it is then reported, the fallback
        // stays, and it is not tried as a record.
        recordsFrom = first + 1;
        const QString general = trimmedBlanks(lines[first]).mid(1);
        const QString refusal = GeneralQuestionRefusal(general);
        if (refusal.isEmpty()) {
            result.generalQuestion = general;
            result.generalQuestionFromText = true;
        } else {
            result.refused.append({int(first) + 1, refusal});
        }
    }

    result.separator = kSemicolon;
    for (qsizetype i = recordsFrom; i < lines.size(); ++i) {
        // One tab in any remaining line decides for the whole text, so semicolons then belong to
        // the content: "a;b", a tab and "c" give the question a;b.
        if (lines[i].contains(kTab)) {
            result.separator = kTab;
            break;
        }
    }
    const QString noSeparator = result.separator == kTab
        ? QStringLiteral("Zwischen Frage und Antwort steht kein Tabulator !")
        : QStringLiteral("Zwischen Frage und Antwort steht kein Semikolon !");

    for (qsizetype i = recordsFrom; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        if (isBlankLine(lines[i]))
            continue;
        const std::optional<QStringList> fields = splitFields(lines[i], result.separator);
        if (!fields) {
            result.refused.append({lineNumber, QStringLiteral("Ein Feld in Anführungszeichen ist nicht richtig "
                                                              "abgeschlossen !")});
            continue;
        }
        // A spreadsheet's empty row is only separators; columns left empty at the end are no content.
        qsizetype used = fields->size();
        // "a;b;;" has four fields, but used drops to 2, so the row is accepted; ";;" drops to 0
        // and is skipped without a report.
        while (used > 0 && fields->at(used - 1).isEmpty())
            --used;
        if (used == 0)
            continue;
        // Tests all fields, not just the used ones: "a;" has its separator, so its empty answer is
        // left to RecordRefusal and not reported as a missing separator.
        if (fields->size() < 2) {
            result.refused.append({lineNumber, noSeparator});
            continue;
        }
        if (used > 2) {
            result.refused.append({lineNumber, QStringLiteral("Die Zeile hat mehr als zwei Spalten !")});
            continue;
        }
        const LibraryRecordText record{fields->at(0), fields->at(1)};
        const QString refusal = RecordRefusal(record.question, record.answer);
        if (!refusal.isEmpty()) {
            result.refused.append({lineNumber, refusal});
            continue;
        }
        // Tested last, so blank and refused lines take no place in the limit. Each further valid
        // line is reported by its number.
        if (result.records.size() == kMaxRecords) {
            result.refused.append({lineNumber, LibraryErrorText(TooManyRecordsError)});
            continue;
        }
        result.records.append(record);
    }
    return result;
}

QByteArray FormatExchangeText(const QuestionLibrary &library)
{
    QString text = QLatin1Char('#') + library.generalQuestion + QLatin1String("\r\n");
    // Record positions start at 1 and include count itself.
    for (int position = 1; position <= library.count; ++position) {
        const QString record = library.record(position);
        text += exportField(QuestionPart(record)) + kTab + exportField(AnswerPart(record)) + QLatin1String("\r\n");
    }
    // The byte order mark in front lets programs that would otherwise assume an ANSI code page
    // recognise the text as UTF-8.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString GeneralQuestionFromFileName(const QString &path)
{
    QString name = trimmedBlanks(QFileInfo(path).completeBaseName());
    // Cutting can leave a blank at the new end, so the name is trimmed a second time.
    if (CharacterCount(name) > kMaxPartLength)
        name = trimmedBlanks(name.left(kMaxPartLength));
    // A file name can hold what a general question may not; a fixed title then takes its place.
    if (!GeneralQuestionRefusal(name).isEmpty())
        return QStringLiteral("Importierte Fragen");
    return name;
}

QString ExportFileName(const QString &libraryPath)
{
    return withSuffix(libraryPath, QStringLiteral(".txt"));
}

QString ImportLibraryName(const QString &textPath)
{
    return withSuffix(textPath, QStringLiteral(".bib"));
}
