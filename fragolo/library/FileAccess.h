// Opening and replacing the trainer's files without surprises: a name that is no regular file
// (a FIFO, a device, a folder) is refused at once instead of blocking in open or being replaced,
// and a save either replaces the old file completely or leaves it exactly as it was.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Opens `file` (its name already set) for reading when it is a regular file; false otherwise,
// without ever waiting for a writer at the other end of a pipe.
bool OpenRegularFile(QFile &file);

// Where a write to a name lands, and whether it may. A link is followed to the file it names,
// which may not exist yet; what is found there must be a regular file or nothing.
struct WriteTarget
{
    QString path; // the file a write creates or replaces, every link followed
    bool exists = false;
    QString refusal; // why nothing may be written there, as a box says it; empty when it may
    explicit operator bool() const { return refusal.isEmpty(); }
};

// The check every writer makes before it writes, for any file the program keeps (also a
// database): a device, FIFO, socket or folder, directly or behind links, is refused.
WriteTarget CheckWriteTarget(const QString &path);

// The reason of a failed system call (an errno value) in German for the common cases: no space,
// quota, read-only file system, no permission, folder missing, file too large. Others keep the
// system's own wording with their number.
QString SystemErrorText(int error);

// Writes `bytes` to a temporary file beside the file `path` names (links followed) and renames it
// over that file only when every byte reached the disk. A target that is no regular file is
// refused and never replaced. On failure the old file is untouched and `errorText` gets the reason.
bool WriteFileSafely(const QString &path, const QByteArray &bytes, QString *errorText = nullptr);
