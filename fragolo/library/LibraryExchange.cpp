/*
 * Turns a foreign word list into records for a new library, plans the import step by step, and
 * writes a library back out as text. Reading runs from decoded text through the first lines
 * (settings or general question) to splitRecords, whose records are then filtered, converted from
 * HTML if so set, and either taken or listed as refused with their line numbers. Position and line
 * counter are passed on from one stage to the next, so the reported lines match what an editor
 * shows. PlanExchangeImport works on the finished parse result and writes no file; its caller
 * calls it again as the target path and then the learner's answer become known. The export quotes
 * by the same rules the splitter reads by, so a change to one side needs the same change to the
 * other.
 */
#include "library/LibraryExchange.h"
#include "library/Codepage1252.h"
#include "library/LibraryText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace {
const QChar kTab = QLatin1Char('\t');
const QChar kSemicolon = QLatin1Char(';');
const QChar kQuote = QLatin1Char('"');
const QChar kBlank = QLatin1Char(' ');

// Covers what splitRecords would otherwise misread: a tab would split the field, a leading
// quotation mark would open a quoted field, and blanks at the ends would be trimmed. A mark
// further inside, as in 5" Rohr, needs no quoting because the splitter looks for one at a field's
// start. Semicolons and commas need none either, since the tab separates each exported record and
// wins a tie.
bool needsQuotes(const QString &field)
{
    return field.contains(kTab) || field.startsWith(kQuote) || field.startsWith(kBlank)
           || field.endsWith(kBlank);
}

// Marks inside are doubled before the outer pair is added, so the reader can tell them from the
// closing one: "Ja" sagen becomes """Ja"" sagen".
QString exportField(const QString &field)
{
    if (!needsQuotes(field))
        return field;
    QString doubled = field;
    doubled.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + doubled + kQuote;
}

// Replaces the last extension alone: with ".txt", "kurs.teil1.bib" becomes "kurs.teil1.txt" in the
// same folder.
QString withSuffix(const QString &path, const QString &suffix)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + suffix);
}

// True for an empty line too, as the loop then finds nothing to object to.
bool isBlankLine(const QString &line)
{
    for (const QChar c : line) {
        if (c != kBlank && c != kTab)
            return false;
    }
    return true;
}
} // namespace

namespace {
const QChar kComma = QLatin1Char(',');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The text of a file whose bytes are no text: a NUL (no text file holds one, nearly every binary
// format does), or control characters throughout, more than one of twenty characters; a few in
// a word list are refused with their lines instead.
bool looksBinary(QStringView text)
{
    qsizetype controls = 0;
    for (const QChar c : text) {
        if (c.unicode() == 0)
            return true;
        // Tab, line ends and form feed are ordinary in text files and do not count as evidence.
        if (c.category() == QChar::Other_Control && c != kTab && !isLineEnd(c) && c != QLatin1Char('\f'))
            ++controls;
    }
    // The minimum of 16 keeps a very short text with a few stray controls from being called
    // binary. With 16 controls, a text of 319 characters is binary (320 > 319), one of 320 is not.
    return controls >= 16 && controls * 20 > text.size();
}

// One record as the text holds it: its fields, whether each holds a line break, its lines.
struct TextRecord
{
    int firstLine = 0;
    int lastLine = 0;
    QStringList fields;
    // Runs parallel to `fields`: both are appended to together, so one index serves for both.
    QList<bool> broken;
    bool unclosed = false; // a quoted field not closed properly: the record is refused
};

// Splits the text from `pos` (on line `line`) into records at `separator` and line ends. A quoted
// field runs to its closing quotation mark, over line ends too, but only when that mark is
// followed by the separator or a line end; otherwise the opening mark was no quoting, and the
// line it stands on is refused alone, so that one stray mark cannot swallow the rest of the file.
// How far a quoted field is followed before its opening mark counts as a stray one: further than
// any flash card's field runs, and short enough that a file full of stray marks is read quickly.
constexpr int kLongestQuotedLines = 20;
// Counted from the opening mark in UTF-16 units of the source text, so a doubled mark counts as
// two.
constexpr qsizetype kLongestQuotedField = 4096;

// An empty line becomes a record with one empty field, which ParseExchangeText passes over; a line
// end at the very end of the text adds no further record. ParseExchangeText may call this several
// times on the same text with different separators, so it keeps no state between calls.
QList<TextRecord> splitRecords(QStringView text, qsizetype pos, int line, QChar separator)
{
    QList<TextRecord> records;
    const qsizetype n = text.size();
    // CR LF is one line end, a lone CR or LF also one; taking CR LF as two would put every later
    // line number off.
    const auto passLineEnd = [&](qsizetype i) {
        return text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n') ? i + 2 : i + 1;
    };
    const auto nextLine = [&](qsizetype i) {
        while (i < n && !isLineEnd(text[i]))
            ++i;
        return i < n ? passLineEnd(i) : n;
    };
    while (pos < n) {
        TextRecord record;
        record.firstLine = line;
        qsizetype i = pos;
        for (;;) {
            qsizetype start = i;
            // Blanks before an opening mark are tolerated, tabs are not skipped, because the tab
            // may be the separator itself.
            while (start < n && text[start] == kBlank)
                ++start;
            if (start < n && text[start] == kQuote) {
                QString field;
                bool broken = false;
                bool closed = false;
                // Line ends inside the quotes are counted in a copy. If the field turns out not to
                // be closed, the copy is dropped and `line` still names the line of the opening
                // mark.
                int lines = line;
                qsizetype j = start + 1;
                while (j < n && lines - line <= kLongestQuotedLines && j - start <= kLongestQuotedField) {
                    if (text[j] == kQuote) {
                        // A doubled mark stands for one mark in the field and does not end it;
                        // this has to be tested before the closing mark is considered.
                        if (j + 1 < n && text[j + 1] == kQuote) {
                            field += kQuote;
                            j += 2;
                            continue;
                        }
                        qsizetype k = j + 1;
                        while (k < n && text[k] == kBlank)
                            ++k;
                        // The end of the text closes a field as well. In "Ja" sagen;x the second
                        // mark is followed by a letter, so the field counts as not closed and the
                        // record will be refused.
                        closed = k >= n || text[k] == separator || isLineEnd(text[k]);
                        j = k;
                        break;
                    }
                    if (isLineEnd(text[j])) {
                        broken = true;
                        // CR, LF and CR LF all become one LF in the field, so HTML fields later
                        // see a single kind of white space here.
                        field += QLatin1Char('\n');
                        j = passLineEnd(j);
                        ++lines;
                        continue;
                    }
                    field += text[j++];
                }
                if (!closed) {
                    record.unclosed = true;
                    record.lastLine = line;
                    // Goes back to the opening mark and skips just the rest of its line. Whatever
                    // was read beyond it is split afresh as the next records.
                    i = nextLine(start);
                    ++line;
                    break;
                }
                record.fields.append(field);
                record.broken.append(broken);
                // Carries the lines the quoted field ran over into the record's count, so
                // `lastLine` and the following records' numbers are right.
                line = lines;
                i = j;
            } else {
                qsizetype j = i;
                while (j < n && text[j] != separator && !isLineEnd(text[j]))
                    ++j;
                record.fields.append(TrimLibraryBlanks(text.mid(i, j - i).toString()));
                record.broken.append(false);
                i = j;
            }
            // After a separator another field is read even at the end of the line or text, so
            // "Haus;" has two fields, the second empty, and is not mistaken for a line without a
            // separator.
            if (i < n && text[i] == separator) {
                ++i;
                continue;
            }
            // Set before the line end is passed, since `line` belongs to the next record after
            // that.
            record.lastLine = line;
            if (i < n) {
                i = passLineEnd(i);
                ++line;
            }
            break;
        }
        pos = i;
        records.append(record);
    }
    return records;
}

// Records that a separator separates: what decides between tab, semicolon and comma.
qsizetype separatedRecords(const QList<TextRecord> &records)
{
    qsizetype count = 0;
    for (const TextRecord &record : records) {
        // Unclosed records are left out because their fields were read only up to the stray mark
        // and say little about the separator.
        if (!record.unclosed && record.fields.size() >= 2)
            ++count;
    }
    return count;
}

QString noSeparatorText(QChar separator)
{
    if (separator == kTab)
        return QStringLiteral("Zwischen Frage und Antwort steht kein Tabulator !");
    if (separator == kSemicolon)
        return QStringLiteral("Zwischen Frage und Antwort steht kein Semikolon !");
    if (separator == kComma)
        return QStringLiteral("Zwischen Frage und Antwort steht kein Komma !");
    // Reached for separators that a settings line named, such as the pipe or the colon.
    return QStringLiteral("Zwischen Frage und Antwort steht kein Trennzeichen %1 !").arg(separator);
}

// What a flash-card program's settings lines say, as far as they concern us.
struct TextSettings
{
    QChar separator; // null: decided from the records
    bool html = false;
    // Columns (1-based) that hold no question or answer, each with its name for the note.
    QList<std::pair<int, QString>> otherColumns;
    QStringList notes;
};

// The separator a "#separator:" line names, or a null character for one we do not take.
QChar namedSeparator(const QString &value)
{
    static const struct
    {
        const char *name;
        char character;
    } names[] = {
        {"tab", '\t'}, {"semicolon", ';'}, {"comma", ','}, {"pipe", '|'}, {"colon", ':'},
    };
    for (const auto &entry : names) {
        // The name may be in any case, the character must match exactly: both "Tab" and a tab
        // itself give the tab.
        if (value.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0
            || value == QLatin1Char(entry.character))
            return QLatin1Char(entry.character);
    }
    return QChar();
}

// A settings line: "#" + key + ":" + value; the key in lower case and the value, or nothing.
std::optional<std::pair<QString, QString>> settingsLine(const QString &line)
{
    const QString trimmed = TrimLibraryBlanks(line);
    const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    // The first colon ends the key, and at least one character must stand between "#" and it.
    // "#separator::" therefore gives the key "separator" and the value ":".
    if (!trimmed.startsWith(QLatin1Char('#')) || colon < 2)
        return std::nullopt;
    // The value keeps its leading blanks; applySetting decides whether they are padding.
    return std::pair{trimmed.mid(1, colon - 1).trimmed().toLower(), trimmed.mid(colon + 1)};
}

// Only a line naming the separator or the HTML setting, as such an export begins, opens the
// settings: "#Hauptstädte: Europa" stays a general question.
bool opensSettings(const QString &line)
{
    const auto setting = settingsLine(line);
    if (!setting)
        return false;
    if (setting->first == QLatin1String("separator"))
        return !setting->second.isEmpty();
    if (setting->first == QLatin1String("html"))
        return setting->second.trimmed() == QLatin1String("true")
               || setting->second.trimmed() == QLatin1String("false");
    return false;
}

// Expects the key in lower case, as settingsLine returns it. When a setting occurs twice, the
// later line wins for separator and HTML, while columns add up.
void applySetting(TextSettings &settings, const QString &key, const QString &value)
{
    static const struct
    {
        const char *key;
        const char *name;
    } columns[] = {
        {"tags column", "Schlagwörter"},
        {"notetype column", "Notiztyp"},
        {"deck column", "Stapel"},
        {"guid column", "Kennung"},
    };
    if (key == QLatin1String("separator")) {
        // A blank or tab as value is the value itself, not padding.
        const QString name = value.size() == 1 ? value : value.trimmed();
        settings.separator = namedSeparator(name);
        // An unknown name leaves the separator null, which makes ParseExchangeText decide it from
        // the records, as the note says.
        if (settings.separator.isNull())
            settings.notes.append(
                QStringLiteral("Das Trennzeichen „%1“ der Zeile #separator wird nicht unterstützt; "
                               "es wird aus den Zeilen bestimmt.")
                    .arg(name));
        return;
    }
    if (key == QLatin1String("html")) {
        settings.html = value.trimmed() == QLatin1String("true");
        return;
    }
    for (const auto &column : columns) {
        if (key == QLatin1String(column.key)) {
            bool ok = false;
            const int number = value.trimmed().toInt(&ok);
            // Columns count from 1; a value that is no positive number is ignored, and no column
            // is then excluded by that line.
            if (ok && number > 0)
                settings.otherColumns.append({number, QString::fromUtf8(column.name)});
            return;
        }
    }
    // Further settings (deck, note type, column names) concern the flash-card program only.
}

QString countedFields(int count)
{
    // The plural is in the dative because the result follows "In" in the note: "In 1 Feld", "In 3
    // Feldern".
    return count == 1 ? QStringLiteral("1 Feld") : QStringLiteral("%1 Feldern").arg(count);
}

QString codePointText(const QString &character)
{
    // Goes through UCS-4 so that a character stored as a surrogate pair gives one code point.
    // Short values are padded to four digits: U+0100 gives "0100", not "100". An empty string
    // gives "0000".
    return QString::number(character.toUcs4().value(0), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// The named entities an export writes, and the letters German and its neighbours need.
const struct
{
    const char *name;
    char16_t character;
} kEntities[] = {
    {"nbsp", u' '},   {"amp", u'&'},      {"lt", u'<'},     {"gt", u'>'},     {"quot", u'"'},
    {"apos", u'\''},  {"auml", u'ä'},     {"ouml", u'ö'},   {"uuml", u'ü'},   {"Auml", u'Ä'},
    {"Ouml", u'Ö'},   {"Uuml", u'Ü'},     {"szlig", u'ß'},  {"euro", u'€'},   {"eacute", u'é'},
    {"egrave", u'è'}, {"agrave", u'à'},   {"aacute", u'á'}, {"ccedil", u'ç'}, {"ntilde", u'ñ'},
    {"oacute", u'ó'}, {"iacute", u'í'},   {"uacute", u'ú'}, {"ecirc", u'ê'},  {"acirc", u'â'},
    {"ocirc", u'ô'},  {"Eacute", u'É'},   {"ndash", u'–'},  {"mdash", u'—'},  {"hellip", u'…'},
    {"laquo", u'«'},  {"raquo", u'»'},    {"bdquo", u'„'},  {"ldquo", u'“'},  {"rdquo", u'”'},
    {"lsquo", u'‘'},  {"rsquo", u'’'},    {"deg", u'°'},    {"sup2", u'²'},   {"sup3", u'³'},
    {"middot", u'·'}, {"shy", u'\u00AD'},
};

// The entity at `i` ("&...;"), decoded, and where it ends; nothing for a lone ampersand.
std::optional<std::pair<QString, qsizetype>> entityAt(const QString &html, qsizetype i)
{
    const qsizetype end = html.indexOf(QLatin1Char(';'), i + 1);
    // The semicolon may stand at most 12 positions after the ampersand, so that an ordinary "&" is
    // not joined to a semicolon far along in the sentence.
    if (end < 0 || end - i > 12)
        return std::nullopt;
    const QString name = html.mid(i + 1, end - i - 1);
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
        const uint value = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // Zero, surrogate halves and values above 0x10FFFF are no characters that text can hold;
        // such a reference stays in the field as it was written.
        if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        // The non-breaking space becomes an ordinary blank, which is what the library's text
        // should hold: &#160; and &#xA0; both end up here.
        const char32_t character = value == 0xA0 ? U' ' : char32_t(value);
        return std::pair{QString::fromUcs4(&character, 1), end + 1};
    }
    for (const auto &entity : kEntities) {
        // Compared with case, because "auml" and "Auml" are different letters.
        if (name == QLatin1String(entity.name))
            return std::pair{QString(QChar(entity.character)), end + 1};
    }
    return std::nullopt;
}

// Expects the bare tag name in lower case; HtmlFieldText strips the slash and the attributes
// first.
bool breaksLine(const QString &tag)
{
    static const char *const blocks[] = {"br", "div", "p",  "li", "tr", "td", "th", "hr",    "h1",
                                         "h2", "h3",  "h4", "h5", "h6", "ul", "ol", "table", "blockquote"};
    for (const char *block : blocks) {
        if (tag == QLatin1String(block))
            return true;
    }
    return false;
}
} // namespace

// One pass from left to right, in which decoded characters are not read again: "&lt;b&gt;" gives
// the text "<b>" and is not removed as a tag, and "&amp;lt;" gives "&lt;".
QString HtmlFieldText(const QString &html)
{
    QString text;
    const qsizetype n = html.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = html[i];
        if (c == QLatin1Char('<')) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), i + 1);
            // A "<" without any ">" after it, and an empty "<>", are no tags and stay as text.
            if (end > i + 1) {
                QStringView tag = QStringView(html).mid(i + 1, end - i - 1).trimmed();
                if (tag.startsWith(QLatin1Char('/')))
                    tag = tag.mid(1);
                qsizetype nameEnd = 0;
                while (nameEnd < tag.size() && tag[nameEnd].isLetterOrNumber())
                    ++nameEnd;
                // Opening and closing block tags both give a blank, so "eins<br>zwei" becomes
                // "eins zwei", while "<b>Ha</b>us" stays one word. Surplus blanks disappear in
                // simplified() at the end.
                if (breaksLine(tag.left(nameEnd).toString().toLower()))
                    text += kBlank;
                i = end + 1;
                continue;
            }
        } else if (c == QLatin1Char('&')) {
            if (const auto entity = entityAt(html, i)) {
                text += entity->first;
                i = entity->second;
                continue;
            }
        }
        text += c.isSpace() ? kBlank : c;
        ++i;
    }
    return text.simplified();
}

// A binary text ends the reading at once. Otherwise a record is taken, refused with its lines, or
// passed over when it holds no content, and one refused record does not stop the ones after it.
ExchangeImport ParseExchangeText(QByteArrayView bytes, const QString &fallbackGeneralQuestion)
{
    ExchangeImport result;
    result.generalQuestion = fallbackGeneralQuestion;
    const QString text = DecodeLibraryText(bytes);
    if (looksBinary(text)) {
        result.binary = true;
        return result;
    }

    // The first lines: empty ones passed over, then settings lines or the general question.
    qsizetype pos = 0;
    int line = 1;
    // Takes the line at `pos` without its line end and moves `pos` and `line` on together;
    // splitRecords later starts from exactly these two values.
    const auto takeLine = [&]() {
        qsizetype end = pos;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        const QString taken = text.mid(pos, end - pos);
        if (end < text.size())
            end += text[end] == QLatin1Char('\r') && end + 1 < text.size()
                           && text[end + 1] == QLatin1Char('\n')
                       ? 2
                       : 1;
        pos = end;
        ++line;
        return taken;
    };
    // Looks at the same line without moving, so a first line that is neither setting nor general
    // question is still there for splitRecords.
    const auto peekLine = [&]() {
        qsizetype end = pos;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        return text.mid(pos, end - pos);
    };
    while (pos < text.size() && isBlankLine(peekLine()))
        takeLine();

    TextSettings settings;
    if (pos < text.size() && opensSettings(peekLine())) {
        result.fromSettings = true;
        // Once the block is open, further lines beginning with "#" belong to it, even those that
        // are no valid setting; these are consumed without effect.
        while (pos < text.size() && TrimLibraryBlanks(peekLine()).startsWith(QLatin1Char('#'))) {
            if (const auto setting = settingsLine(takeLine()))
                applySetting(settings, setting->first, setting->second);
        }
        // Put first, so this explanation precedes a note about an unsupported separator that
        // applySetting may already have added.
        settings.notes.prepend(
            QStringLiteral("Die Datei beginnt mit Einstellungen (#separator, #html, ...), nicht "
                           "mit einer allgemeinen Frage: diese ist der Name der Datei."));
    } else if (pos < text.size() && TrimLibraryBlanks(peekLine()).startsWith(QLatin1Char('#'))) {
        // Kept before takeLine moves the counter on, because a refusal must name the heading's own
        // line.
        const int headerLine = line;
        const QString general = TrimLibraryBlanks(takeLine()).mid(1);
        const QString refusal = GeneralQuestionRefusal(general, TextEncoding::Utf8);
        if (refusal.isEmpty()) {
            result.generalQuestion = general;
            result.generalQuestionFromText = true;
        } else {
            // The refused line is consumed all the same and does not turn up again as a record;
            // the general question stays the fallback.
            result.refused.append({headerLine, headerLine, refusal});
        }
    }

    QList<TextRecord> records;
    if (!settings.separator.isNull()) {
        result.separator = settings.separator;
        records = splitRecords(text, pos, line, result.separator);
    } else {
        // What separates the most records outside quotes, so that a tab inside a quoted cell
        // or a comma inside an answer does not decide; the semicolon when nothing separates.
        qsizetype best = 0;
        // The order of the candidates together with the strict comparison below settles ties. Two
        // lines like "Haus;house, home" count 2 for the semicolon and 2 for the comma, and the
        // semicolon, tried first, stays.
        for (const QChar candidate : {kTab, kSemicolon, kComma}) {
            QList<TextRecord> split = splitRecords(text, pos, line, candidate);
            const qsizetype separated = separatedRecords(split);
            if (separated > best) {
                best = separated;
                result.separator = candidate;
                records = std::move(split);
            }
        }
        // No candidate separated anything, so the text is split once more to have records whose
        // lines can be refused by number.
        if (best == 0) {
            result.separator = kSemicolon;
            records = splitRecords(text, pos, line, kSemicolon);
        }
    }
    const QString noSeparator = noSeparatorText(result.separator);
    const QString reasonUnclosed = QStringLiteral(
        "Ein Feld in Anführungszeichen ist nicht richtig abgeschlossen !");
    const QString reasonBroken = QStringLiteral("Ein Feld enthält einen Zeilenumbruch !");

    const auto isOtherColumn = [&](int column) {
        for (const auto &other : settings.otherColumns) {
            if (other.first == column)
                return true;
        }
        return false;
    };
    QList<int> leftOut; // columns after question and answer that held something
    QString unencodable;
    // A character already found here is kept, and the records are then no longer searched: one
    // example is enough for the note.
    if (result.generalQuestionFromText)
        unencodable = FirstUnencodableCharacter(result.generalQuestion);
    int htmlChanged = 0;

    for (const TextRecord &record : records) {
        const auto refuse = [&](const QString &reason) {
            result.refused.append({record.firstLine, record.lastLine, reason});
        };
        if (record.unclosed) {
            refuse(reasonUnclosed);
            continue;
        }
        // The fields that may be question and answer, with their column numbers.
        QStringList fields;
        QList<bool> broken;
        QList<int> columns;
        for (qsizetype i = 0; i < record.fields.size(); ++i) {
            const int column = int(i) + 1;
            if (isOtherColumn(column)) {
                // A column is mentioned in the notes only if some record held something in it.
                if (!record.fields[i].trimmed().isEmpty() && !leftOut.contains(column))
                    leftOut.append(column);
                continue;
            }
            fields.append(record.fields[i]);
            // In an HTML file a line break is mere white space, which HtmlFieldText turns into a
            // blank, so it is no reason to refuse the record.
            broken.append(record.broken[i] && !settings.html);
            columns.append(column);
        }
        // A spreadsheet's empty row is only separators; columns left empty at the end are no content.
        qsizetype used = fields.size();
        while (used > 0 && fields.at(used - 1).isEmpty())
            --used;
        // Must come before the check for a separator, or each empty line would be refused for
        // lacking one.
        if (used == 0)
            continue;
        // Tests all fields, not `used`: "Haus;" has its separator and goes on to RecordRefusal,
        // which judges the empty answer. The check also ensures that the indexes 0 and 1 below
        // exist.
        if (fields.size() < 2) {
            refuse(noSeparator);
            continue;
        }
        if (broken[0] || broken[1]) {
            refuse(reasonBroken);
            continue;
        }
        if (used > 2) {
            if (!result.fromSettings) {
                refuse(QStringLiteral("Die Zeile hat mehr als zwei Spalten !"));
                continue;
            }
            // A flash card's further fields (notes, examples) are left out, not the card.
            for (qsizetype i = 2; i < used; ++i) {
                // Positions in `fields` shift once a column is excluded, so the file's own number
                // comes from `columns`. With tags in column 1, fields[2] is column 4.
                if (!fields[i].isEmpty() && !leftOut.contains(columns[i]))
                    leftOut.append(columns[i]);
            }
        }
        LibraryRecordText taken{fields[0], fields[1]};
        if (settings.html) {
            // The raw text is kept to compare with, so that only fields which the conversion
            // really altered are counted.
            const LibraryRecordText raw = taken;
            taken = {HtmlFieldText(raw.question), HtmlFieldText(raw.answer)};
            htmlChanged += int(taken.question != raw.question) + int(taken.answer != raw.answer);
        }
        // Checked after the HTML conversion, since that may leave a field empty. The check is for
        // UTF-8 because a character outside Windows-1252 should change the new library's encoding,
        // not cost the record.
        const QString refusal = RecordRefusal(taken.question, taken.answer, TextEncoding::Utf8);
        if (!refusal.isEmpty()) {
            refuse(refusal);
            continue;
        }
        // Comes after the other checks, so a faulty line keeps its own reason and does not use up
        // a place in the library.
        if (result.records.size() == kMaxRecords) {
            refuse(LibraryErrorText(TooManyRecordsError));
            continue;
        }
        if (unencodable.isEmpty())
            unencodable = FirstUnencodableCharacter(QString(taken.question + taken.answer));
        result.records.append(taken);
        // Appended together with the record: both lists must stay equally long, as the plan names
        // the line of the first record.
        result.recordLines.append(record.firstLine);
    }

    result.notes = settings.notes;
    // Columns were noted in the order in which records showed them; sorted, the notes follow the
    // order in the file.
    std::sort(leftOut.begin(), leftOut.end());
    for (const int column : leftOut) {
        QString name;
        for (const auto &other : settings.otherColumns) {
            if (other.first == column)
                name = QStringLiteral(" (%1)").arg(other.second);
        }
        result.notes.append(QStringLiteral("Die Spalte %1%2 wird nicht übernommen.").arg(column).arg(name));
    }
    if (htmlChanged > 0)
        result.notes.append(
            QStringLiteral("In %1 wurden HTML-Auszeichnungen entfernt oder Zeichen wie &nbsp; und "
                           "&amp; umgewandelt.")
                .arg(countedFields(htmlChanged)));
    if (!unencodable.isEmpty()) {
        result.encoding = TextEncoding::Utf8;
        result.notes.append(Utf8LibraryNote(unencodable));
    }
    return result;
}

QString Utf8LibraryNote(const QString &character)
{
    return QStringLiteral(
               "Die Bibliothek wird in UTF-8 geschrieben, denn das Zeichen „%1“ (U+%2) gibt es in der "
               "Windows-Codepage 1252 nicht.")
        .arg(character, codePointText(character));
}

// The general question goes out unquoted, as ParseExchangeText takes everything after "#" on the
// first line literally. Positions in the library count from 1.
QByteArray FormatExchangeText(const QuestionLibrary &library)
{
    QString text = QLatin1Char('#') + library.generalQuestion + QLatin1String("\r\n");
    for (int position = 1; position <= library.count; ++position) {
        const QString record = library.record(position);
        text += exportField(QuestionPart(record)) + kTab + exportField(AnswerPart(record))
                + QLatin1String("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString GeneralQuestionFromFileName(const QString &path)
{
    QString name = TrimLibraryBlanks(QFileInfo(path).completeBaseName());
    // Trimmed again after the cut, because the cut may fall just behind a blank.
    if (CharacterCount(name) > kMaxPartLength)
        name = TrimLibraryBlanks(name.left(kMaxPartLength));
    // A name that cannot serve as a general question is replaced by a fixed one, so an import does
    // not fail because of its file name.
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

namespace {
// Refused lines named in a box; the rest are counted, so the box still fits on the screen.
constexpr int kListedRefusals = 12;

QString refusedLines(const ExchangeImport &parsed)
{
    if (parsed.refused.isEmpty())
        return QString();
    // A single refused record may still cover several lines and then needs the plural. A
    // `lastLine` left at its default 0 counts as one line.
    const bool oneLine = parsed.refused.size() == 1 && parsed.refused[0].lastLine <= parsed.refused[0].line;
    QString text = oneLine ? QStringLiteral("\n\nDiese Zeile wird nicht übernommen:")
                           : QStringLiteral("\n\nDiese Zeilen werden nicht übernommen:");
    for (qsizetype i = 0; i < parsed.refused.size() && i < kListedRefusals; ++i) {
        const ExchangeRefusal &refusal = parsed.refused[i];
        if (refusal.lastLine > refusal.line)
            text += QStringLiteral("\nZeilen %1 bis %2: %3")
                        .arg(refusal.line)
                        .arg(refusal.lastLine)
                        .arg(refusal.reason);
        else
            text += QStringLiteral("\nZeile %1: %2").arg(refusal.line).arg(refusal.reason);
    }
    // With 15 refused records, 12 are listed and the remaining 3 counted.
    if (parsed.refused.size() > kListedRefusals)
        text += QStringLiteral("\n... und%1")
                    .arg(FormatCountOf(int(parsed.refused.size()) - kListedRefusals,
                                       QStringLiteral("weitere Zeile"), QStringLiteral("weitere Zeilen")));
    return text;
}

QString importNotes(const ExchangeImport &parsed)
{
    QString text;
    if (!parsed.notes.isEmpty())
        text = QStringLiteral("\n\nHinweise:");
    for (const QString &note : parsed.notes)
        text += QStringLiteral("\n- ") + note;
    return text;
}
} // namespace

// The result depends on the arguments alone. The later calls need the same parse result as the
// first, so that what is written matches what the box announced.
ImportStep PlanExchangeImport(const ExchangeImport &parsed, const QString &sourcePath,
                              const QString &targetPath, ImportChoice choice)
{
    ImportStep step;
    const QString shownSource = QDir::toNativeSeparators(sourcePath);
    if (parsed.binary) {
        step.refusal = QStringLiteral("Die Datei %1 ist keine Textdatei !").arg(shownSource);
        return step;
    }
    // The refused lines are added to the error, since they tell why nothing was left to take.
    if (parsed.records.isEmpty()) {
        step.refusal = QStringLiteral("Die Datei %1 enthält keine Zeile mit Frage und Antwort, die "
                                      "übernommen werden kann !")
                           .arg(shownSource)
                       + refusedLines(parsed);
        return step;
    }
    // An empty step means that the text can be imported and the caller may go on to ask for a
    // target.
    if (targetPath.isEmpty())
        return step;

    // Nothing is written before the learner has seen what will be taken over and what not.
    const QString shownTarget = QDir::toNativeSeparators(targetPath);
    const int records = int(parsed.records.size());
    // With one record there is nothing to choose: leaving it out would give an empty library. Set
    // before the answer is looked at, because the removal below depends on it too.
    step.asksFirstRecord = records > 1 && parsed.mayBeginWithHeading;
    if (choice == ImportChoice::NotAsked) {
        // The four texts are filled in by one arg() call, so a "%1" inside a file name or the
        // general question is not taken for a place to fill. `recordLines` must not be empty here,
        // like `records`.
        step.question
            = (records == 1
                   ? QStringLiteral("Aus der Datei %1 wird%2 mit ihrer Antwort in die neue Bibliothek %3 "
                                    "übernommen.\nAllgemeine Frage: %4")
                   : QStringLiteral("Aus der Datei %1 werden%2 mit ihren Antworten in die neue Bibliothek %3 "
                                    "übernommen.\nAllgemeine Frage: %4"))
                  .arg(shownSource, FormatCountOf(records, QStringLiteral("Frage"), QStringLiteral("Fragen")),
                       shownTarget, parsed.generalQuestion)
              + QStringLiteral("\nErster Datensatz (Zeile %1): Frage „%2“, Antwort „%3“")
                    .arg(parsed.recordLines.constFirst())
                    .arg(parsed.records.constFirst().question, parsed.records.constFirst().answer)
              + importNotes(parsed) + refusedLines(parsed)
              + (step.asksFirstRecord ? QStringLiteral(
                     "\n\nSoll der erste Datensatz mit in die Bibliothek geschrieben werden ?\n"
                     "„Alle schreiben“ schreibt alle Datensätze, „Ohne den ersten“ schreibt die "
                     "Bibliothek ohne den ersten (z.B. eine Überschrift wie Frage;Antwort), "
                     "„Abbrechen“ schreibt nichts.")
                                      : QStringLiteral("\n\nMöchten Sie die Bibliothek jetzt schreiben ?"));
        return step;
    }
    step.records = parsed.records;
    // The answer alone is not enough: where the box did not offer the choice, the first record
    // stays even if WithoutFirst is passed.
    if (choice == ImportChoice::WithoutFirst && step.asksFirstRecord)
        step.records.removeFirst();
    // Counts the records that remain after a possible removal, not those that were parsed.
    step.writtenHint = QStringLiteral("Die Bibliothek %1 wurde mit%2 geschrieben. Um sie abzufragen, "
                                      "laden Sie sie mit \"Bib-Laden\".")
                           .arg(shownTarget, FormatCountOf(int(step.records.size()), QStringLiteral("Frage"),
                                                           QStringLiteral("Fragen")))
                       + (parsed.encoding == TextEncoding::Windows1252
                              ? QString()
                              : QStringLiteral("\nSie ist in UTF-8 gespeichert."));
    return step;
}
