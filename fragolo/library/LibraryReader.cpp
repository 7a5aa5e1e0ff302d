// The one reader of library files: lines come from a file, read in chunks so that a huge file is
// judged by its first lines, or from a text already in memory (what a writer is about to write),
// and both go through the same gathering of lines and the same rules.
#include "library/QuestionLibrary.h"
#include "library/Codepage1252.h"
#include "library/FileAccess.h"
#include "library/LibraryText.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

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
    QStringLiteral("Eine Zeile enthält ein unzulässiges Steuerzeichen !"),
};

const QChar kSeparator = QLatin1Char('_');

// Bytes read at a time after the part that decides the encoding.
constexpr qsizetype kReadChunk = 64 * 1024;
// Code units a line keeps: more than any valid line has characters in any of the encodings
// (at most four bytes in UTF-8, two units in UTF-16, per character), so a line cut here is
// longer than any limit.
constexpr qsizetype kKeptUnits = 1024;

// One line as the reader takes it: without its leading and trailing blanks. A line longer than
// any valid one keeps only its beginning (`cut`); `separatorBeyond` then tells whether a separator
// follows the part kept. That is all the checks need to judge it.
struct LibraryLine
{
    QString text;
    bool cut = false;
    bool separatorBeyond = false;
};

// The control characters are U+0000..U+001F and U+007F..U+009F; compared as ranges, since every
// character of every line passes here.
bool holdsControlCharacter(QStringView line)
{
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            return true;
    }
    return false;
}

// The rules for one line, in their fixed order, then the check for control characters. `more`
// says that the line goes on beyond what was gathered so far: the finding is then given only
// where the rest cannot change it (nothing when it can), so the same rules also tell the streamed
// reading when it may stop. Until a line is cut, the part gathered may end inside a character, so
// only its first character and the question before a separator are judged then. A cut line is
// longer than the kept part and than any limit, which settles every check the kept part cannot.
template <bool more> std::optional<LibraryError> judgeLine(const LibraryLine &read, int lineIndex)
{
    const QString &line = read.text;
    if (line.isEmpty() && !read.cut)
        return more ? std::nullopt : std::optional(EmptyLineError);
    if (lineIndex == 1) {
        if (!line.startsWith(QLatin1Char('#')))
            return NoHashError;
        if (read.cut)
            return GeneralTooLongError;
        if (more)
            return std::nullopt;
        if (CharacterCount(line) > kMaxHeaderLength)
            return GeneralTooLongError;
        if (line.size() < 2)
            return GeneralEmptyError;
    } else {
        const qsizetype p = line.indexOf(kSeparator);
        if (p < 0) {
            if (read.separatorBeyond)
                return QuestionTooLongError;
            return more ? std::nullopt : std::optional(NoSeparatorError);
        }
        if (more && !read.cut)
            return std::nullopt;
        const QStringView question = QStringView(line).left(p);
        const QStringView answer = QStringView(line).mid(p + 1);
        if (CharacterCount(question) > kMaxPartLength)
            return QuestionTooLongError;
        if (question.isEmpty())
            return QuestionEmptyError;
        if (read.cut || CharacterCount(answer) > kMaxPartLength)
            return AnswerTooLongError;
        if (answer.isEmpty())
            return AnswerEmptyError;
    }
    if (more)
        return std::nullopt;
    return holdsControlCharacter(line) ? ControlCharacterError : NoLibraryError;
}

LibraryError checkLine(const LibraryLine &read, int lineIndex)
{
    return *judgeLine<false>(read, lineIndex);
}

// The reading loop over lines: line 1 is the general question, every further line one record.
class LineChecks
{
public:
    explicit LineChecks(bool keepRecords)
        : m_keepRecords(keepRecords)
    {
    }

    int lineIndex() const { return m_k; }

    // False once a line decided the outcome; no further line may follow.
    bool add(const LibraryLine &line)
    {
        m_anyLine = true;
        const LibraryError error = checkLine(line, m_k);
        if (error != NoLibraryError)
            return fail(error);
        if (m_k == 1) {
            m_result.generalQuestion = line.text.mid(1);
        } else {
            ++m_result.count;
            if (m_keepRecords)
                m_result.records.append(line.text);
            if (m_result.count == kMaxRecords + 1)
                return fail(TooManyRecordsError);
        }
        ++m_k;
        return true;
    }

    LibraryCheck finish()
    {
        if (m_result.error != NoLibraryError)
            return m_result;
        if (!m_anyLine) {
            m_result.error = EmptyFileError;
            m_result.line = 1;
        } else if (m_result.count == 0) {
            m_result.error = NoRecordsError;
            m_result.line = m_k;
        }
        return m_result;
    }

private:
    bool fail(LibraryError error)
    {
        m_result.error = error;
        m_result.line = m_k;
        return false;
    }

    bool m_keepRecords;
    bool m_anyLine = false;
    int m_k = 1;
    LibraryCheck m_result;
};

// The first `unit` in [p, end), or end.
template <typename Unit> const Unit *findUnit(const Unit *p, const Unit *end, Unit unit)
{
    if constexpr (sizeof(Unit) == 1) {
        const void *found = std::memchr(p, unit, size_t(end - p));
        return found ? static_cast<const Unit *>(found) : end;
    } else {
        return std::find(p, end, unit);
    }
}

// Gathers one line from pieces of code units (bytes of Windows-1252 or UTF-8, or UTF-16 units),
// keeping at most kKeptUnits of it whatever its length. Blank, separator and '#' have the same
// value in all three.
template <typename Unit> class LineGatherer
{
public:
    // A piece of the current line, without line-end characters.
    void feed(const Unit *p, const Unit *end)
    {
        if (p < end)
            m_hasUnits = true;
        while (p < end) {
            if (!m_started) {
                while (p < end && *p == Unit(' '))
                    ++p;
                if (p == end)
                    return;
                m_started = true;
            }
            if (m_cut) {
                if (!m_separatorBeyond && findUnit(p, end, Unit('_')) != end)
                    m_separatorBeyond = true;
                return;
            }
            const Unit c = *p++;
            if (c == Unit(' ')) {
                ++m_pendingBlanks; // inside the line, or trailing: known only at a later unit
                continue;
            }
            if (qsizetype(m_kept.size()) + m_pendingBlanks + 1 > kKeptUnits) {
                m_cut = true;
                m_separatorBeyond = c == Unit('_');
                continue;
            }
            m_kept.append(size_t(m_pendingBlanks), Unit(' '));
            m_pendingBlanks = 0;
            m_kept.push_back(c);
        }
    }

    bool hasUnits() const { return m_hasUnits; }

    // The line gathered so far, as the rules judge it. A line that goes on over many pieces is
    // judged after each; once cut, its kept part no longer changes and is decoded only once.
    template <typename Decode> const LibraryLine &line(const Decode &decode)
    {
        if (m_decodedUnits != qsizetype(m_kept.size())) {
            m_decoded.text = decode(m_kept);
            m_decodedUnits = qsizetype(m_kept.size());
        }
        m_decoded.cut = m_cut;
        m_decoded.separatorBeyond = m_separatorBeyond;
        return m_decoded;
    }

    template <typename Decode> LibraryLine take(const Decode &decode)
    {
        LibraryLine taken{decode(m_kept), m_cut, m_separatorBeyond};
        *this = LineGatherer();
        return taken;
    }

private:
    std::basic_string<Unit> m_kept;
    qsizetype m_pendingBlanks = 0;
    bool m_hasUnits = false;
    bool m_started = false;
    bool m_cut = false;
    bool m_separatorBeyond = false;
    LibraryLine m_decoded;
    qsizetype m_decodedUnits = -1; // the units of m_kept that m_decoded holds; -1: none yet
};

// Splits pieces of text into lines (CR LF, a lone CR and a lone LF each end one) and hands each
// line to the checks as soon as it is complete, or earlier when its beginning already decides.
template <typename Unit, typename Decode> class LineReader
{
public:
    LineReader(LineChecks &checks, Decode decode)
        : m_checks(checks),
          m_decode(std::move(decode))
    {
    }

    // False once the outcome is decided.
    bool feed(const Unit *p, const Unit *end)
    {
        // The next CR and LF of this piece, each searched again only once passed, so neither a
        // file with one kind of line end nor one endless line is searched more than once.
        const Unit *nextCR = nullptr;
        const Unit *nextLF = nullptr;
        while (p < end) {
            if (m_afterCR) {
                m_afterCR = false;
                if (*p == Unit('\n')) {
                    ++p;
                    continue;
                }
            }
            if (!nextCR || nextCR < p)
                nextCR = findUnit(p, end, Unit('\r'));
            if (!nextLF || nextLF < p)
                nextLF = findUnit(p, end, Unit('\n'));
            const Unit *lineEnd = std::min(nextCR, nextLF);
            m_line.feed(p, lineEnd);
            if (lineEnd == end) {
                // The line goes on in the next piece, unless its beginning already decides.
                if (judgeLine<true>(m_line.line(m_decode), m_checks.lineIndex())) {
                    m_checks.add(m_line.take(m_decode));
                    return false;
                }
                return true;
            }
            m_afterCR = *lineEnd == Unit('\r');
            if (!takeLine())
                return false;
            p = lineEnd + 1;
        }
        return true;
    }

    // A whole line, whatever characters it holds.
    bool feedLine(const Unit *p, const Unit *end)
    {
        m_line.feed(p, end);
        return takeLine();
    }

    // End of the text: what follows the last line end is a line of its own.
    void finish()
    {
        if (m_line.hasUnits())
            m_checks.add(m_line.take(m_decode));
    }

private:
    bool takeLine() { return m_checks.add(m_line.take(m_decode)); }

    LineChecks &m_checks;
    Decode m_decode;
    LineGatherer<Unit> m_line;
    bool m_afterCR = false;
};

template <typename Unit, typename Decode>
LineReader<Unit, Decode> makeReader(LineChecks &checks, Decode decode)
{
    return LineReader<Unit, Decode>(checks, std::move(decode));
}

QString unitsText(const std::u16string &units)
{
    return QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size()));
}

// The reader over a text in memory.
auto textReader(LineChecks &checks)
{
    return makeReader<char16_t>(checks, &unitsText);
}

const char16_t *unitsOf(QStringView text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

// Reads the rest of `file` in chunks and feeds them, starting with `first`.
template <typename Feed> bool feedFile(QFile &file, QByteArray first, const Feed &feed)
{
    QByteArray chunk = std::move(first);
    for (;;) {
        if (!chunk.isEmpty() && !feed(chunk))
            return true;
        chunk = file.read(kReadChunk);
        if (file.error() != QFileDevice::NoError)
            return false;
        if (chunk.isEmpty())
            return true;
    }
}
} // namespace

QString QuestionLibrary::record(int position) const
{
    if (position < 1 || position > records.size())
        return QString();
    return records[position - 1];
}

QString TrimLibraryBlanks(const QString &line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && line[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && line[end - 1] == QLatin1Char(' '))
        --end;
    return line.mid(begin, end - begin);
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
    LineChecks checks(keepRecords);
    auto reader = textReader(checks);
    for (const QString &line : lines) {
        if (!reader.feedLine(unitsOf(line), unitsOf(line) + line.size()))
            break;
    }
    return checks.finish();
}

LibraryCheck CheckLibraryText(QStringView text, bool keepRecords)
{
    LineChecks checks(keepRecords);
    auto reader = textReader(checks);
    if (reader.feed(unitsOf(text), unitsOf(text) + text.size()))
        reader.finish();
    return checks.finish();
}

LibraryCheck CheckLibraryFile(const QString &path, bool keepRecords)
{
    LibraryCheck unreadable;
    unreadable.error = UnreadableFileError;
    QFile file(path);
    if (!OpenRegularFile(file))
        return unreadable;
    // One byte beyond the sample tells the encoding check whether the sample is the whole file.
    QByteArray head = file.read(kEncodingSampleBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable;
    const TextEncoding encoding = DetectTextEncoding(head);
    head.remove(0, EncodingMarkLength(encoding));

    LineChecks checks(keepRecords);
    bool read = false;
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE) {
        // The file's mark is removed above; any other is a character of the text, also at the
        // start of a line (QString::fromUtf16 would take it for a mark and drop or swap).
        QStringDecoder decoder(encoding == TextEncoding::Utf16LE ? QStringConverter::Utf16LE
                                                                 : QStringConverter::Utf16BE,
                               QStringConverter::Flag::ConvertInitialBom);
        auto reader = textReader(checks);
        read = feedFile(file, std::move(head), [&](const QByteArray &bytes) {
            const QString text = decoder.decode(bytes);
            return reader.feed(unitsOf(text), unitsOf(text) + text.size());
        });
        reader.finish();
    } else {
        const bool utf8 = encoding != TextEncoding::Windows1252;
        auto reader = makeReader<char>(checks, [utf8](const std::string &bytes) {
            const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
            return utf8 ? DecodeUtf8Text(view) : DecodeWindows1252(view);
        });
        read = feedFile(file, std::move(head), [&](const QByteArray &bytes) {
            return reader.feed(bytes.constData(), bytes.constData() + bytes.size());
        });
        reader.finish();
    }
    if (!read)
        return unreadable;
    return checks.finish();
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
        messages.showBox(BoxKind::Error,
                         LibraryErrorText(check.error) + QLatin1Char('\n') + QDir::toNativeSeparators(path));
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

LibraryError CheckLibraryLine(const QString &line, int lineIndex)
{
    return checkLine(LibraryLine{TrimLibraryBlanks(line)}, lineIndex);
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
