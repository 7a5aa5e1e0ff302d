// Reading and writing the calculator's own files without losing what is already on disk: a file
// replaces the old one only when every byte of it was written, names that are not regular files
// (folders, FIFOs, devices, sockets) are never opened nor replaced, so the program cannot hang on
// them or put a file in a device's place, and a text is refused before writing when the file's
// code page cannot hold one of its characters. Failures come with a German reason.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QFile;

// True when something exists under the name that is not a regular file (or a link to one).
bool IsNonRegularFile(const QString &path);
// What stands under the name instead of a regular file ("ein Ordner", "ein Gerät", ...), links
// followed; empty for a regular file, a link to one, or nothing at all.
QString NonRegularKind(const QString &path);
// The reason for the user: "Dort steht keine gewöhnliche Datei, sondern ein Gerät."
QString NonRegularReason(const QString &kind);

// The German sentence for a failed system call of the file handling (an errno value): no space
// left, a read-only medium, no permission, a missing folder, an exhausted quota, ...
QString SystemErrorReason(int error, bool writing = true);

// Writes the bytes as the whole file: into a temporary file beside it, renamed over the old one
// only when the write, its flush to the disk and the close succeeded. A link is written where it
// points. A name that is not a regular file is refused, also when it became one while writing.
// On false the old file is byte-identical, no temporary file is left behind and `reason` (when
// given) holds why.
bool WriteFileSafely(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// Opens a regular file (or a link to one) for reading; never blocks on a FIFO, not even one put
// there after a first look. False with the reason otherwise.
bool OpenRegularFile(const QString &path, QFile &file, QString *reason = nullptr);

// The whole file when it is a regular file of at most `maxBytes`; nullopt with the reason
// otherwise (`tooLarge` then tells whether the size was the reason).
std::optional<QByteArray> ReadRegularFile(const QString &path, qint64 maxBytes, QString *reason = nullptr,
                                          bool *tooLarge = nullptr);

// What tells whether a file was changed or replaced since the program last read or wrote it: the
// file's identity, size and times of change to the nanosecond (links followed).
struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp &) const = default;
};
FileStamp StampOfFile(const QString &path);

// The files hold their texts in Windows-1252. The first character of the text that Windows-1252 cannot hold;
// with `plainLine` also a line break or another control character but the tab, which a line of a project file
// cannot hold (a reader takes a file with them for no project). nullopt when there is none.
std::optional<QString> FirstUnwritableCharacter(const QString &text, bool plainLine);
// The character for a message: "das Zeichen "水" (U+6C34)", "einen Zeilenumbruch".
QString CharacterDescription(const QString &character);
