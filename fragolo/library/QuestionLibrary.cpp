#include "library/QuestionLibrary.h"
#include "library/Codepage1252.h"
#include "library/FileAccess.h"
#include "library/LibraryText.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
const QString kNotReadBack = QStringLiteral("Der Datensatz könnte aus dieser Bibliothek nicht wieder gelesen werden "
                                            "und wurde nicht gesichert !");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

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

LibraryError checkFormat(const LibraryLine &read, int lineIndex);

// The format checks of one line in their fixed order, then the check for control characters. A
// cut line is longer than the kept part and than any limit, which settles every check the kept
// part cannot.
LibraryError checkLine(const LibraryLine &read, int lineIndex)
{
    const LibraryError error = checkFormat(read, lineIndex);
    if (error == NoLibraryError && holdsControlCharacter(read.text))
        return ControlCharacterError;
    return error;
}

LibraryError checkFormat(const LibraryLine &read, int lineIndex)
{
    const QString &line = read.text;
    if (line.isEmpty() && !read.cut)
        return EmptyLineError;
    if (lineIndex == 1) {
        if (!line.startsWith(QLatin1Char('#')))
            return NoHashError;
        if (read.cut || CharacterCount(line) > kMaxHeaderLength)
            return GeneralTooLongError;
        if (line.size() < 2)
            return GeneralEmptyError;
        return NoLibraryError;
    }
    const qsizetype p = line.indexOf(kSeparator);
    if (p < 0)
        return read.separatorBeyond ? QuestionTooLongError : NoSeparatorError;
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
    return NoLibraryError;
}

// The reading loop over lines: line 1 is the general question, every further line one record.
class LineChecks
{
public:
    explicit LineChecks(bool keepRecords) : m_keepRecords(keepRecords) {}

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
template <typename Unit>
const Unit *findUnit(const Unit *p, const Unit *end, Unit unit)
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
template <typename Unit>
class LineGatherer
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
                m_first = *p;
            }
            if (m_cut) {
                if (!m_separatorBeyond && findUnit(p, end, Unit('_')) != end)
                    m_separatorBeyond = true;
                return;
            }
            const Unit c = *p++;
            if (c == Unit(' ')) {
                ++m_pendingBlanks;   // inside the line, or trailing: known only at a later unit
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
            if (c == Unit('_'))
                m_keptSeparator = true;
        }
    }

    bool hasUnits() const { return m_hasUnits; }

    // Whether the rest of the line can no longer change how the line is judged.
    bool decided(int lineIndex) const
    {
        if (lineIndex == 1)
            return (m_started && m_first != Unit('#')) || m_cut;
        return m_cut && (m_keptSeparator || m_separatorBeyond);
    }

    template <typename Decode>
    LibraryLine take(const Decode &decode)
    {
        LibraryLine line{decode(m_kept), m_cut, m_separatorBeyond};
        *this = LineGatherer();
        return line;
    }

private:
    std::basic_string<Unit> m_kept;
    qsizetype m_pendingBlanks = 0;
    bool m_hasUnits = false;
    bool m_started = false;
    bool m_cut = false;
    bool m_separatorBeyond = false;
    bool m_keptSeparator = false;
    Unit m_first = 0;
};

// Splits pieces of text into lines (CR LF, a lone CR and a lone LF each end one) and hands each
// line to the checks as soon as it is complete, or earlier when its beginning already decides.
template <typename Unit, typename Decode>
class LineReader
{
public:
    LineReader(LineChecks &checks, Decode decode) : m_checks(checks), m_decode(std::move(decode)) {}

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
            if (m_line.decided(m_checks.lineIndex())) {
                m_checks.add(m_line.take(m_decode));
                return false;
            }
            if (lineEnd == end)
                return true;
            m_afterCR = *lineEnd == Unit('\r');
            if (!m_checks.add(m_line.take(m_decode)))
                return false;
            p = lineEnd + 1;
        }
        return true;
    }

    // End of file: text after the last line end is a line of its own.
    void finish()
    {
        if (m_line.hasUnits())
            m_checks.add(m_line.take(m_decode));
    }

private:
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

// Reads the rest of `file` in chunks and feeds them, starting with `first`.
template <typename Feed>
bool feedFile(QFile &file, QByteArray first, const Feed &feed)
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

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

LibraryWrite refused(const QString &text)
{
    return {LibraryWrite::Refused, text};
}

QString unencodableText(const QString &character)
{
    return QStringLiteral("Das Zeichen „%1“ (U+%2) kann in der Bibliothek nicht gespeichert werden !")
        .arg(character)
        .arg(QString::number(character.toUcs4().value(0), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// The first character among `texts` that a Windows-1252 file cannot hold, as the refusal.
std::optional<LibraryWrite> refuseUnencodable(std::initializer_list<QStringView> texts)
{
    for (const QStringView text : texts) {
        const QString character = FirstUnencodableCharacter(text);
        if (!character.isEmpty())
            return refused(unencodableText(character));
    }
    return std::nullopt;
}

// How long a writer waits for another trainer to finish its write of the same library: a write
// takes milliseconds, so a lock held longer belongs to a program that hangs.
constexpr int kLockWaitMilliseconds = 10000;

// Held for the whole read-check-replace of one write.
class LibraryLock
{
public:
    explicit LibraryLock(const QString &path) : m_lock(LibraryLockPath(path))
    {
        m_locked = m_lock.tryLock(kLockWaitMilliseconds);
    }

    // Why the lock could not be had; empty when it is held.
    QString failure() const
    {
        if (m_locked)
            return QString();
        switch (m_lock.error()) {
        case QLockFile::LockFailedError:
            return QStringLiteral("Die Bibliothek wird gerade von einem anderen Programm geschrieben. Bitte versuchen "
                                  "Sie es gleich noch einmal !");
        case QLockFile::PermissionError:
            return QStringLiteral("Neben der Bibliothek kann die Sperrdatei nicht angelegt werden:\n")
                   + SystemErrorText(EACCES);
        default:
            return QStringLiteral("Die Sperrdatei %1 kann nicht angelegt werden !")
                .arg(QDir::toNativeSeparators(m_lock.fileName()));
        }
    }

private:
    QLockFile m_lock;
    bool m_locked = false;
};

LibraryWrite createdMeanwhile(const QString &path)
{
    return {LibraryWrite::Refused,
            QStringLiteral("Die Bibliothek %1 wurde inzwischen von einem anderen Programm angelegt und wird nicht "
                           "überschrieben !")
                .arg(QDir::toNativeSeparators(path))};
}

// Writes `bytes` as the whole new file, but only when the reader takes it back with the general
// question and the last record as they were meant.
LibraryWrite writeReadable(const QString &path, const QByteArray &bytes, const QString &question,
                           const QString &answer, const QString &generalQuestion = QString())
{
    const LibraryCheck check = CheckLibraryLines(SplitLibraryLines(DecodeLibraryText(bytes)), true);
    if (check.error != NoLibraryError) {
        QString text = LibraryErrorText(check.error);
        if (question.contains(kSeparator))
            text += QStringLiteral("\nDie Frage enthält das Trennzeichen Underscore (_).");
        return refused(text);
    }
    const bool asMeant = check.records.constLast() == trimBlanks(question + kSeparator + answer)
                         && (generalQuestion.isNull()
                             || check.generalQuestion == trimBlanks(QLatin1Char('#') + generalQuestion).mid(1));
    if (!asMeant)
        return refused(kNotReadBack);
    QString reason;
    if (!WriteFileSafely(path, bytes, &reason))
        return {LibraryWrite::Failed, reason};
    return {LibraryWrite::Written, QString(), check.count};
}
} // namespace

QString LibraryLockPath(const QString &path)
{
    return CheckWriteTarget(path).path + QStringLiteral(".lock");
}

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
    LineChecks checks(keepRecords);
    for (const QString &raw : lines) {
        if (!checks.add(LibraryLine{trimBlanks(raw)}))
            break;
    }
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
        auto reader = makeReader<char16_t>(checks, [](const std::u16string &units) {
            return QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size()));
        });
        read = feedFile(file, std::move(head), [&](const QByteArray &bytes) {
            const QString text = decoder.decode(bytes);
            const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());
            return reader.feed(units, units + text.size());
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

LibraryWrite CreateLibraryFile(const QString &path, const QString &generalQuestion, const QString &question,
                               const QString &answer, LibraryCreation creation)
{
    if (const auto refusal = refuseUnencodable({generalQuestion, question, answer}))
        return *refusal;
    const QByteArray bytes = EncodeWindows1252(QString(QLatin1Char('#') + generalQuestion)) + kLineEnd
                             + EncodeWindows1252(QString(question + kSeparator + answer)) + kLineEnd;
    const LibraryLock lock(path);
    if (!lock.failure().isEmpty())
        return {LibraryWrite::Failed, lock.failure()};
    const WriteTarget target = CheckWriteTarget(path);
    if (!target)
        return {LibraryWrite::Failed, target.refusal};
    if (creation == LibraryCreation::NewOnly && target.exists)
        return createdMeanwhile(path);
    return writeReadable(path, bytes, question, answer, generalQuestion);
}

LibraryError CheckLibraryLine(const QString &line, int lineIndex)
{
    return checkLine(LibraryLine{trimBlanks(line)}, lineIndex);
}

QString RecordRefusal(const QString &question, const QString &answer, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252) {
        if (const auto refusal = refuseUnencodable({question, answer}))
            return refusal->text;
    }
    const QString refusal = RecordFormatRefusal(question, answer);
    if (!refusal.isEmpty())
        return refusal;
    if (trimBlanks(question + kSeparator + answer) != question + kSeparator + answer)
        return kNotReadBack;
    return QString();
}

QString RecordFormatRefusal(const QString &question, const QString &answer)
{
    // The reader would split the line at this separator: the record would not read back as meant.
    if (question.contains(kSeparator))
        return QStringLiteral("Die Frage enthält das Trennzeichen Underscore (_) !");
    const LibraryError error = CheckLibraryLine(question + kSeparator + answer, 2);
    if (error != NoLibraryError)
        return LibraryErrorText(error);
    return QString();
}

QString GeneralQuestionRefusal(const QString &generalQuestion, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252) {
        if (const auto refusal = refuseUnencodable({generalQuestion}))
            return refusal->text;
    }
    const QString line = QLatin1Char('#') + generalQuestion;
    const LibraryError error = CheckLibraryLine(line, 1);
    if (error != NoLibraryError)
        return LibraryErrorText(error);
    if (trimBlanks(line) != line)
        return kNotReadBack;
    return QString();
}

LibraryWrite CreateLibraryFile(const QString &path, const QString &generalQuestion,
                               const QList<LibraryRecordText> &records, TextEncoding encoding,
                               LibraryCreation creation)
{
    if (records.isEmpty())
        return refused(LibraryErrorText(NoRecordsError));
    if (records.size() > kMaxRecords)
        return refused(LibraryErrorText(TooManyRecordsError));
    const bool utf8 = encoding != TextEncoding::Windows1252;
    encoding = utf8 ? TextEncoding::Utf8WithMark : TextEncoding::Windows1252;
    QString refusal = GeneralQuestionRefusal(generalQuestion, encoding);
    QByteArray bytes = utf8 ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
    bytes += EncodeLibraryText(QString(QLatin1Char('#') + generalQuestion), encoding) + kLineEnd;
    QStringList meant;
    for (const LibraryRecordText &record : records) {
        if (refusal.isEmpty())
            refusal = RecordRefusal(record.question, record.answer, encoding);
        if (!refusal.isEmpty())
            return refused(refusal);
        meant.append(record.question + kSeparator + record.answer);
        bytes += EncodeLibraryText(meant.constLast(), encoding) + kLineEnd;
    }
    // The file is judged as the reader will judge it, before it replaces anything.
    const LibraryCheck check = CheckLibraryLines(SplitLibraryLines(DecodeLibraryText(bytes)), true);
    if (check.error != NoLibraryError)
        return refused(LibraryErrorText(check.error));
    if (check.records != meant || check.generalQuestion != generalQuestion)
        return refused(kNotReadBack);
    const LibraryLock lock(path);
    if (!lock.failure().isEmpty())
        return {LibraryWrite::Failed, lock.failure()};
    const WriteTarget target = CheckWriteTarget(path);
    if (!target)
        return {LibraryWrite::Failed, target.refusal};
    if (creation == LibraryCreation::NewOnly && target.exists)
        return createdMeanwhile(path);
    QString reason;
    if (!WriteFileSafely(path, bytes, &reason))
        return {LibraryWrite::Failed, reason};
    return {LibraryWrite::Written, QString(), check.count};
}

LibraryWrite AppendRecord(const QString &path, const QString &question, const QString &answer)
{
    // Said before the read, which would only find the file unreadable.
    const WriteTarget target = CheckWriteTarget(path);
    if (!target)
        return {LibraryWrite::Failed, target.refusal};
    // The file is read under the lock: what another trainer wrote before is kept, and nobody
    // replaces the file between this read and the write.
    const LibraryLock lock(path);
    if (!lock.failure().isEmpty())
        return {LibraryWrite::Failed, lock.failure()};
    QFile existing(path);
    if (!OpenRegularFile(existing))
        return {LibraryWrite::Failed, LibraryErrorText(UnreadableFileError)};
    QByteArray bytes = existing.readAll();
    if (existing.error() != QFileDevice::NoError)
        return {LibraryWrite::Failed, existing.errorString()};
    existing.close();

    // The new record keeps the encoding the file already has.
    const TextEncoding encoding = DetectTextEncoding(bytes);
    const bool wide = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
    if (wide && bytes.size() % 2 != 0)
        return refused(QStringLiteral("Die Bibliothek ist als UTF-16 gespeichert, endet aber mit einem einzelnen "
                                      "Byte: sie kann nicht erweitert werden !"));
    if (encoding == TextEncoding::Windows1252) {
        if (const auto refusal = refuseUnencodable({question, answer}))
            return *refusal;
    }
    const QString text = DecodeLibraryText(bytes);
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        bytes += EncodeLibraryText(u"\r\n", encoding);
    bytes += EncodeLibraryText(QString(question + kSeparator + answer + QLatin1String("\r\n")), encoding);
    return writeReadable(path, bytes, question, answer);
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
