// The one checked write of library files: the editor's first record and each record it adds, and
// a library imported whole. Every write reads the new bytes back as the reader will before they
// replace anything, under the library's lock.
#include "library/QuestionLibrary.h"
#include "library/Codepage1252.h"
#include "library/FileAccess.h"
#include "library/LibraryText.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {
const QChar kSeparator = QLatin1Char('_');
const QString kNotReadBack = QStringLiteral(
    "Der Datensatz könnte aus dieser Bibliothek nicht wieder gelesen werden "
    "und wurde nicht gesichert !");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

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
    explicit LibraryLock(const QString &path)
        : m_lock(LibraryLockPath(path))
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
            return QStringLiteral(
                "Die Bibliothek wird gerade von einem anderen Programm geschrieben. Bitte versuchen "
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
            QStringLiteral(
                "Die Bibliothek %1 wurde inzwischen von einem anderen Programm angelegt und wird nicht "
                "überschrieben !")
                .arg(QDir::toNativeSeparators(path))};
}

QString recordLine(const LibraryRecordText &record)
{
    return record.question + kSeparator + record.answer;
}

// What the reader must find in the new file for the write to be as meant.
struct MeantContent
{
    QString generalQuestion;          // null for an append: the file keeps its own
    QList<LibraryRecordText> records; // a create: every record; an append: the one added
};

// Whether the reader takes `bytes` back as meant: the refusal when not, else nothing.
std::optional<LibraryWrite> refuseUnreadable(const QByteArray &bytes, const MeantContent &meant, int &count)
{
    const LibraryCheck check = CheckLibraryText(DecodeLibraryText(bytes), true);
    if (check.error != NoLibraryError) {
        QString text = LibraryErrorText(check.error);
        if (std::any_of(meant.records.cbegin(), meant.records.cend(),
                        [](const LibraryRecordText &record) { return record.question.contains(kSeparator); }))
            text += QStringLiteral("\nDie Frage enthält das Trennzeichen Underscore (_).");
        return refused(text);
    }
    bool asMeant;
    if (meant.generalQuestion.isNull()) {
        asMeant = check.records.constLast() == TrimLibraryBlanks(recordLine(meant.records.constLast()));
    } else {
        QStringList lines;
        for (const LibraryRecordText &record : meant.records)
            lines.append(TrimLibraryBlanks(recordLine(record)));
        asMeant = check.records == lines
                  && check.generalQuestion
                         == TrimLibraryBlanks(QLatin1Char('#') + meant.generalQuestion).mid(1);
    }
    if (!asMeant)
        return refused(kNotReadBack);
    count = check.count;
    return std::nullopt;
}

// The write every writer makes. Under the library's lock the target is checked (and a create of
// a new library finds none there), the new bytes are made (an append makes them from the file as
// it is now), read back by the reader and written safely only when they read back as meant.
// `makeBytes` fills the bytes or returns why nothing is written.
template <typename MakeBytes>
LibraryWrite writeChecked(const QString &path, LibraryCreation creation, const MeantContent &meant,
                          const MakeBytes &makeBytes)
{
    const LibraryLock lock(path);
    if (!lock.failure().isEmpty())
        return {LibraryWrite::Failed, lock.failure()};
    const WriteTarget target = CheckWriteTarget(path);
    if (!target)
        return {LibraryWrite::Failed, target.refusal};
    if (creation == LibraryCreation::NewOnly && target.exists)
        return createdMeanwhile(path);
    QByteArray bytes;
    if (const std::optional<LibraryWrite> refusal = makeBytes(bytes))
        return *refusal;
    int count = 0;
    if (const std::optional<LibraryWrite> refusal = refuseUnreadable(bytes, meant, count))
        return *refusal;
    QString reason;
    if (!WriteFileSafely(path, bytes, &reason))
        return {LibraryWrite::Failed, reason};
    return {LibraryWrite::Written, QString(), count};
}
} // namespace

QString LibraryLockPath(const QString &path)
{
    return CheckWriteTarget(path).path + QStringLiteral(".lock");
}

LibraryWrite CreateLibraryFile(const QString &path, const QString &generalQuestion, const QString &question,
                               const QString &answer, LibraryCreation creation)
{
    if (const auto refusal = refuseUnencodable({generalQuestion, question, answer}))
        return *refusal;
    const MeantContent meant{generalQuestion, {LibraryRecordText{question, answer}}};
    return writeChecked(path, creation, meant, [&](QByteArray &bytes) -> std::optional<LibraryWrite> {
        bytes = EncodeWindows1252(QString(QLatin1Char('#') + generalQuestion)) + kLineEnd
                + EncodeWindows1252(recordLine(meant.records.constFirst())) + kLineEnd;
        return std::nullopt;
    });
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
    if (TrimLibraryBlanks(question + kSeparator + answer) != question + kSeparator + answer)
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
    if (TrimLibraryBlanks(line) != line)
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
    for (qsizetype i = 0; i < records.size() && refusal.isEmpty(); ++i)
        refusal = RecordRefusal(records[i].question, records[i].answer, encoding);
    if (!refusal.isEmpty())
        return refused(refusal);
    return writeChecked(path, creation, MeantContent{generalQuestion, records},
                        [&](QByteArray &bytes) -> std::optional<LibraryWrite> {
                            bytes = utf8 ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
                            bytes += EncodeLibraryText(QString(QLatin1Char('#') + generalQuestion), encoding)
                                     + kLineEnd;
                            for (const LibraryRecordText &record : records)
                                bytes += EncodeLibraryText(recordLine(record), encoding) + kLineEnd;
                            return std::nullopt;
                        });
}

LibraryWrite AppendRecord(const QString &path, const QString &question, const QString &answer)
{
    // Said before the lock and the read, which would only find the file unreadable.
    const WriteTarget target = CheckWriteTarget(path);
    if (!target)
        return {LibraryWrite::Failed, target.refusal};
    // The file is read under the lock: what another trainer wrote before is kept, and nobody
    // replaces the file between this read and the write.
    const MeantContent meant{QString(), {LibraryRecordText{question, answer}}};
    return writeChecked(
        path, LibraryCreation::MayReplace, meant, [&](QByteArray &bytes) -> std::optional<LibraryWrite> {
            QFile existing(path);
            if (!OpenRegularFile(existing))
                return LibraryWrite{LibraryWrite::Failed, LibraryErrorText(UnreadableFileError)};
            bytes = existing.readAll();
            if (existing.error() != QFileDevice::NoError)
                return LibraryWrite{LibraryWrite::Failed, existing.errorString()};
            existing.close();

            // The new record keeps the encoding the file already has.
            const TextEncoding encoding = DetectTextEncoding(bytes);
            const bool wide = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
            if (wide && bytes.size() % 2 != 0)
                return refused(QStringLiteral(
                    "Die Bibliothek ist als UTF-16 gespeichert, endet aber mit einem einzelnen "
                    "Byte: sie kann nicht erweitert werden !"));
            if (encoding == TextEncoding::Windows1252) {
                if (const auto refusal = refuseUnencodable({question, answer}))
                    return *refusal;
            }
            const QString text = DecodeLibraryText(bytes);
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
                bytes += EncodeLibraryText(u"\r\n", encoding);
            bytes += EncodeLibraryText(
                QString(recordLine(meant.records.constFirst()) + QLatin1String("\r\n")), encoding);
            return std::nullopt;
        });
}
