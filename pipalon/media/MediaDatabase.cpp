// The user media database file BENU.DAT and the editor's working state.
#include "media/MediaDatabase.h"
#include "model/SafeFile.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace {

// Offsets of the fields inside a record.
constexpr int NameOffset = 0;
// The flag takes a single byte between the name and the other texts. A text field takes 256 bytes,
// one for the length and up to 255 for the characters, so the next ones start at 257, 513, 769 and
// so on.
constexpr int LiquidOffset = 256;
constexpr int TemperatureOffset = 257;
constexpr int PressureOffset = 513;
constexpr int DensityOffset = 769;
constexpr int ViscosityOffset = 1025;
constexpr int RemarksOffset = 1281;
// Ties the offsets to the record size: the last field must end exactly where the record ends, 1281
// + 256 = 1537. The code below relies on this when it indexes into a record.
static_assert(RemarksOffset + UserTextFieldSize == UserMediumSize);

// Connects a field's place in the record with its member and with the caption used in messages, so
// that encoding, decoding and checking can run over one table.
struct TextField
{
    int offset;
    QString UserMedium::*text;
    const char *caption;
};

// The order decides which field is reported first when several hold an unwritable character. The
// liquid flag is no text and is handled separately; a new text field also has to be added to
// operator==.
constexpr TextField kTextFields[] = {
    {NameOffset, &UserMedium::name, "Medium"},
    {TemperatureOffset, &UserMedium::temperature, "Temperatur in °C"},
    {PressureOffset, &UserMedium::pressure, "Druck in mbar"},
    {DensityOffset, &UserMedium::density, "Dichte in kg/m³"},
    {ViscosityOffset, &UserMedium::viscosity, "Viskosität in 10^-6 kg/m s"},
    {RemarksOffset, &UserMedium::remarks, "Bemerkungen"},
};

void putText(QByteArray &record, int offset, QString text)
{
    // Lines of the remarks are separated by CR LF on disk.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Works only because CR LF was reduced to LF just before; otherwise an existing CR LF would
    // become CR CR LF.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QStringEncoder encoder("windows-1252");
    // The limit applies after the line ends have grown: 250 characters with 10 line ends make 260,
    // and the last 5 are lost.
    QByteArray bytes = encoder(text.left(UserTextMaxLength));
    bytes.truncate(UserTextMaxLength);
    // Stored as one byte, which the limit of 255 just fits. The bytes behind the text are not
    // touched, so the caller supplies a record filled with zeros.
    record[offset] = char(bytes.size());
    std::copy(bytes.cbegin(), bytes.cend(), record.begin() + offset + 1);
}

QString getText(QByteArrayView record, int offset)
{
    // char may be signed, and a length of 200 would then read as -56. As a quint8 it is at most
    // 255, so the slice cannot leave the field.
    const int length = quint8(record[offset]);
    QStringDecoder decoder("windows-1252");
    QString text = decoder(record.sliced(offset + 1, length));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A lone CR counts as a line end too. This has to follow the CR LF step, or each CR LF would
    // turn into two line ends.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

// The raw bytes in `stored` are not compared, so two records with the same visible content are
// equal even if their bytes on disk differ.
bool UserMedium::operator==(const UserMedium &other) const
{
    return name == other.name && liquid == other.liquid && temperature == other.temperature
           && pressure == other.pressure && density == other.density && viscosity == other.viscosity
           && remarks == other.remarks;
}

// Works field by field: a text that still equals the one decoded from `stored` is copied with all
// its raw bytes, including those behind its end, and a changed one is encoded anew. Without a
// `stored` of full record size every field is encoded.
QByteArray EncodeUserMedium(const UserMedium &medium)
{
    QByteArray record(UserMediumSize, '\0');
    // Written anew and never copied from `stored`: a byte other than 1 decodes as "not liquid" and
    // goes back as 0.
    record[LiquidOffset] = medium.liquid ? 1 : 0;
    const bool hasStored = medium.stored.size() == UserMediumSize;
    for (const TextField &field : kTextFields) {
        const QString &text = medium.*field.text;
        // A line end read as "\n" would be written back as CR LF: a lone CR or LF would grow by a
        // byte and, in a full field, push the last character out.
        if (hasStored && getText(medium.stored, field.offset) == text)
            std::copy_n(medium.stored.cbegin() + field.offset, UserTextFieldSize,
                        record.begin() + field.offset);
        else
            putText(record, field.offset, text);
    }
    return record;
}

UserMedium DecodeUserMedium(QByteArrayView bytes)
{
    // Checked in debug builds only; callers must pass exactly one whole record, as the offsets are
    // used without further tests.
    Q_ASSERT(bytes.size() == UserMediumSize);
    UserMedium medium;
    for (const TextField &field : kTextFields)
        medium.*field.text = getText(bytes, field.offset);
    medium.liquid = bytes[LiquidOffset] == 1;
    // A copy of its own, because the view does not keep the caller's bytes alive. EncodeUserMedium
    // compares against it later.
    medium.stored = bytes.toByteArray();
    return medium;
}

// A single medium does not know its position, so the record number stays 0 here; the overload for
// lists fills it in.
std::optional<UnwritableUserCharacter> FindUnwritableCharacter(const UserMedium &medium)
{
    for (const TextField &field : kTextFields) {
        // Only what is stored counts: the first 255 characters.
        if (auto character = FirstUnwritableCharacter((medium.*field.text).left(UserTextMaxLength), false))
            return UnwritableUserCharacter{0, QString::fromUtf8(field.caption), *character};
    }
    return std::nullopt;
}

std::optional<UnwritableUserCharacter> FindUnwritableCharacter(const UserMediaList &media)
{
    for (int i = 0; i < media.size(); ++i) {
        if (auto problem = FindUnwritableCharacter(media.at(i))) {
            // Counted from 1, as the message shows it to the user.
            problem->record = i + 1;
            return problem;
        }
    }
    return std::nullopt;
}

QString UserMediaCharacterProblem(const UnwritableUserCharacter &problem)
{
    return QStringLiteral("Der Datensatz %1 enthält im Feld \"%2\" %3, das in der Datenbankdatei nicht "
                          "gespeichert werden kann.\nBitte ändern Sie die Eingabe; die Datenbank wurde nicht "
                          "gespeichert.")
        .arg(problem.record)
        .arg(problem.field, CharacterDescription(problem.character));
}

// Encodes and decodes once, so the result is what a reload from the file would give: texts cut to
// the field, line ends unified and `stored` filled with the new bytes.
UserMedium NormalizedUserMedium(const UserMedium &medium)
{
    return DecodeUserMedium(EncodeUserMedium(medium));
}

UserMediaLoad ReadUserMedia(const QString &path)
{
    UserMediaLoad load;
    // Taken before the reading starts, so a change made by another program meanwhile still shows
    // up later as a difference.
    load.stamp = StampOfFile(path);
    QFile file;
    // exists() follows links and is false for a link whose target is gone. Such a path is not
    // treated as missing but goes on to the opening step.
    if (!QFile::exists(path) && !QFileInfo(path).isSymLink()) {
        load.status = UserMediaLoad::Status::Missing;
        return load;
    }
    // A FIFO would block the start of the program until another process writes into it.
    if (!OpenRegularFile(path, file, &load.reason)) {
        load.status = UserMediaLoad::Status::Unreadable;
        return load;
    }
    for (;;) {
        if (load.media.size() == MaxUserMedia) {
            // The list is full, so one more byte decides: a file of exactly MaxUserMedia records
            // passes, and even a single byte beyond that makes it too large.
            if (!file.read(1).isEmpty())
                load.status = UserMediaLoad::Status::TooLarge;
            break;
        }
        const QByteArray record = file.read(UserMediumSize);
        if (record.size() == UserMediumSize) {
            load.media.append(DecodeUserMedium(record));
            continue;
        }
        // Only an empty read at the end without an error is a regular finish. Otherwise an error
        // is told apart from a partial record: 3100 bytes give two records of 1537 and 26 trailing
        // bytes. Records read up to then stay in the result in each case.
        if (record.isEmpty() && file.atEnd() && file.error() == QFileDevice::NoError)
            break;
        if (file.error() != QFileDevice::NoError) {
            load.status = UserMediaLoad::Status::Unreadable;
        } else {
            load.status = UserMediaLoad::Status::Truncated;
            load.trailingBytes = record.size();
        }
        break;
    }
    return load;
}

// Refuses before anything is written. For an unwritable character `reason` stays untouched; the
// record and field can be had from FindUnwritableCharacter.
bool WriteUserMedia(const QString &path, const UserMediaList &media, QString *reason)
{
    // Written as byte 0x1A, such a character would be lost without a word.
    if (FindUnwritableCharacter(media))
        return false;
    if (media.size() > MaxUserMedia) {
        if (reason)
            *reason = QStringLiteral("Die Datenbank kann höchstens %1 Datensätze aufnehmen.")
                          .arg(MaxUserMedia);
        return false;
    }
    // The whole content is put together in memory first, so writing starts only when every record
    // has been encoded.
    QByteArray bytes;
    bytes.reserve(media.size() * UserMediumSize);
    for (const UserMedium &medium : media)
        bytes += EncodeUserMedium(medium);
    return WriteFileSafely(path, bytes, reason);
}

// An empty text means that there is nothing to report. A missing file belongs here too: it counts
// as a database without records.
QString UserMediaLoadProblem(const UserMediaLoad &load, const QString &fileName)
{
    switch (load.status) {
    case UserMediaLoad::Status::Ok:
    case UserMediaLoad::Status::Missing:
        return {};
    case UserMediaLoad::Status::Unreadable:
        // The places are filled by number, not by position: the reason, %3, stands before the
        // count, %2, and brings its own line break, so an empty reason leaves no blank line.
        return QStringLiteral("Die Datenbankdatei \"%1\" konnte nicht gelesen werden.\n%3"
                              "Es wurden %2 Datensätze geladen. Wenn Sie jetzt speichern, "
                              "enthält die Datei nur noch diese Datensätze.")
            .arg(fileName)
            .arg(load.media.size())
            .arg(load.reason.isEmpty() ? QString() : load.reason + QLatin1Char('\n'));
    case UserMediaLoad::Status::TooLarge:
        return QStringLiteral("Die Datenbankdatei \"%1\" enthält mehr als %2 Datensätze, so viele kann "
                              "keine Datenbank dieses Programms haben.\n"
                              "Es wurden die ersten %2 Datensätze geladen. Wenn Sie jetzt speichern, "
                              "enthält die Datei nur noch diese Datensätze.")
            .arg(fileName)
            .arg(MaxUserMedia);
    case UserMediaLoad::Status::Truncated:
        return QStringLiteral("Die Datenbankdatei \"%1\" ist beschädigt: Am Ende stehen %2 Byte, "
                              "die keinen vollständigen Datensatz bilden.\n"
                              "Es wurden %3 Datensätze geladen. Wenn Sie jetzt speichern, "
                              "wird der unvollständige Rest verworfen.")
            .arg(fileName)
            .arg(load.trailingBytes)
            .arg(load.media.size());
    }
    return {};
}

QString UserMediaSaveProblem(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Die Datenbankdatei \"%1\" konnte nicht gespeichert werden.\n%2"
                          "Die bisherige Datei bleibt unverändert; Ihre Änderungen bleiben bis "
                          "zum Programmende erhalten.")
        .arg(fileName, reason.isEmpty() ? QString() : reason + QLatin1Char('\n'));
}

QString ChangedMeanwhileQuestion(const QString &fileName)
{
    return QStringLiteral(
               "Die Datei %1 wurde inzwischen von einem anderen Programm geändert. Trotzdem speichern?")
        .arg(fileName);
}

void SortUserMediaByName(UserMediaList &media)
{
    QLocale locale = QLocale::system();
    // Without a user locale the collation would be plain code order, with umlauts after "z".
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::German, QLocale::Germany);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so records whose names compare as equal, including those that differ only in case,
    // keep their order, and sorting again changes nothing.
    std::stable_sort(media.begin(), media.end(), [&collator](const UserMedium &a, const UserMedium &b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

// Replaces the working state whatever the status is: after a failure it holds the records that
// could be read, and unsaved changes are gone.
UserMediaLoad UserMediaDatabase::load(const QString &path)
{
    UserMediaLoad result = ReadUserMedia(path);
    m_stamp = result.stamp;
    m_media = result.media;
    // The current record is counted from 1; 0 stands for an empty list. The other methods keep to
    // this and index with m_current - 1.
    m_current = m_media.isEmpty() ? 0 : 1;
    return result;
}

bool UserMediaDatabase::save(const QString &path, QString *reason)
{
    if (!WriteUserMedia(path, m_media, reason))
        return false;
    // Renewed after writing, or changedOnDisk would take the program's own save for a foreign
    // change. A failed save leaves the stamp and the records as they are.
    m_stamp = StampOfFile(path);
    return true;
}

bool UserMediaDatabase::changedOnDisk(const QString &path) const
{
    const FileStamp now = StampOfFile(path);
    // A file that has vanished does not count as changed, since there is no foreign content that
    // saving could overwrite.
    return now.exists && now != m_stamp;
}

// Writes to the record that is current at the time of the call, so edits must be stored before
// moving, removing or sorting; afterwards they would land in another record.
void UserMediaDatabase::storeCurrent(const UserMedium &medium)
{
    if (m_media.isEmpty())
        return;
    UserMedium stored = medium;
    // The raw bytes come from the list and not from the caller's medium. They must be in place
    // before normalizing, so that unedited fields keep their bytes.
    stored.stored = m_media.at(m_current - 1).stored;
    m_media[m_current - 1] = NormalizedUserMedium(stored);
}

void UserMediaDatabase::back(int steps)
{
    // Stops at the first record: 10 steps back from record 3 lead to 1. An empty list keeps its 0.
    if (!m_media.isEmpty())
        m_current = std::max(1, m_current - steps);
}

void UserMediaDatabase::forward(int steps)
{
    // Stops at the last record: 10 steps forward from record 3 of 5 lead to 5.
    if (!m_media.isEmpty())
        m_current = std::min(count(), m_current + steps);
}

void UserMediaDatabase::appendEmpty()
{
    m_media.append(UserMedium{});
    m_current = count();
}

void UserMediaDatabase::removeCurrent()
{
    if (m_media.isEmpty())
        return;
    m_media.removeAt(m_current - 1);
    // The record before the removed one becomes current: removing 3 of 5 leads to 2. After the
    // first one is removed the number stays 1 and means the former second; after the only one it
    // is 0.
    m_current = m_media.isEmpty() ? 0 : std::max(1, m_current - 1);
}

void UserMediaDatabase::sortByName()
{
    SortUserMediaByName(m_media);
    // The position does not follow the record shown before; the first one in the new order becomes
    // current.
    if (!m_media.isEmpty())
        m_current = 1;
}
