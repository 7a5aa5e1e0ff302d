// Opening and replacing the trainer's files without surprises: a name that is no regular file
// (a FIFO, a device, a folder) is refused at once instead of blocking in open, and a save either
// replaces the old file completely or leaves it exactly as it was.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Opens `file` (its name already set) for reading when it is a regular file; false otherwise,
// without ever waiting for a writer at the other end of a pipe.
bool OpenRegularFile(QFile &file);

// Writes `bytes` to a temporary file beside `path` and renames it over `path` only when every byte
// reached the disk. On failure the old file is untouched and `errorText` gets the reason.
bool WriteFileSafely(const QString &path, const QByteArray &bytes, QString *errorText = nullptr);
