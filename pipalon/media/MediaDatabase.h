// The user media database: the record layout of BENU.DAT, reading and writing the file, and the
// editing state (record list and shown record) that the editor window works on.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

#include "model/SafeFile.h"

inline constexpr const char *UserMediaFileName = "BENU.DAT";
// One record on disk: name, state byte, temperature, pressure, density, viscosity, remarks.
inline constexpr int UserMediumSize = 1537;
// A text field: one length byte, then 255 bytes of Windows-1252 characters.
inline constexpr int UserTextFieldSize = 256;
inline constexpr int UserTextMaxLength = 255;
// Far more media than anyone enters by hand (15 MB on disk): reading stops there, so that a huge
// foreign file does not fill the memory with empty records.
inline constexpr int MaxUserMedia = 10000;

struct UserMedium
{
    QString name;
    bool liquid = false;
    QString temperature; // °C, free text
    QString pressure;    // mbar, free text
    QString density;     // kg/m³, free text
    QString viscosity;   // 10^-6 kg/(m s), free text
    QString remarks;     // lines separated by "\n" here, by CR LF on disk

    // The record's bytes as read from the file (empty for a record built here). A text field
    // that still reads as its text is written back with exactly these bytes, so that an unchanged
    // record comes back unchanged, also when a field holds a lone CR or LF.
    QByteArray stored;

    // The values; the stored bytes do not count.
    bool operator==(const UserMedium &other) const;
};

using UserMediaList = QList<UserMedium>;

// The 1537 bytes of a record; texts are cut to 255 bytes, unused bytes are zero. A field whose
// text is unchanged from the stored bytes keeps those bytes.
QByteArray EncodeUserMedium(const UserMedium &medium);
// A record from exactly UserMediumSize bytes; bytes after a text's length are ignored.
UserMedium DecodeUserMedium(QByteArrayView bytes);
// The record as it reads back from disk: cut to the field sizes, unmappable characters replaced.
UserMedium NormalizedUserMedium(const UserMedium &medium);

// A character of a record that Windows-1252 cannot hold, and where it is.
struct UnwritableUserCharacter
{
    int record = 0; // 1-based position in the list
    QString field;  // the field's caption in the editor, without its colon
    QString character;
};

// The first such character of one record (record left 0), or of the list.
std::optional<UnwritableUserCharacter> FindUnwritableCharacter(const UserMedium &medium);
std::optional<UnwritableUserCharacter> FindUnwritableCharacter(const UserMediaList &media);
QString UserMediaCharacterProblem(const UnwritableUserCharacter &problem);

struct UserMediaLoad
{
    enum class Status { Ok, Missing, Unreadable, Truncated, TooLarge };

    UserMediaList media; // every whole record read, in file order
    Status status = Status::Ok;
    qint64 trailingBytes = 0; // Truncated: bytes after the last whole record
    QString reason;           // Unreadable: why, in German
    FileStamp stamp;          // the file as it was when read
};

UserMediaLoad ReadUserMedia(const QString &path);
// Writes the list as the whole file, through a temporary file renamed over the old one; on
// failure (also a character Windows-1252 cannot hold, or a name that is no regular file) the old
// file stays as it was and false is returned.
bool WriteUserMedia(const QString &path, const UserMediaList &media, QString *reason = nullptr);
// The German text telling the user what went wrong while loading; empty when nothing did or the
// file simply does not exist yet.
QString UserMediaLoadProblem(const UserMediaLoad &load, const QString &fileName);
QString UserMediaSaveProblem(const QString &fileName, const QString &reason = QString());
// The question before replacing a file another program changed since it was read or written.
QString ChangedMeanwhileQuestion(const QString &fileName);

// Sorts by name, ignoring letter case, in the user's collation (German when none is set).
void SortUserMediaByName(UserMediaList &media);

// The editor's working state: the list and the 1-based position of the shown record (0 while
// the list is empty).
class UserMediaDatabase
{
public:
    // Replaces the list by the file's content and shows record 1.
    UserMediaLoad load(const QString &path);
    // Writes the list; on success the file counts as the one this program knows.
    bool save(const QString &path, QString *reason = nullptr);
    // True when the file is there but not as this program last read or wrote it.
    bool changedOnDisk(const QString &path) const;

    const UserMediaList &media() const { return m_media; }
    int count() const { return int(m_media.size()); }
    bool isEmpty() const { return m_media.isEmpty(); }
    int currentRecord() const { return m_current; }
    const UserMedium &current() const { return m_media.at(m_current - 1); }

    // Replaces the shown record (normalised as on disk); nothing while the list is empty.
    void storeCurrent(const UserMedium &medium);
    void back(int steps);
    void forward(int steps);
    // Appends an empty gaseous record and shows it.
    void appendEmpty();
    // Removes the shown record and shows the one before it (or the new first one).
    void removeCurrent();
    void sortByName();

private:
    UserMediaList m_media;
    int m_current = 0;
    FileStamp m_stamp;
};
