// Reading and writing the calculator's own files without losing what is already on disk: a file
// replaces the old one only when every byte of it was written, names that are not regular files
// (folders, FIFOs, devices) are never opened, so the program cannot hang on them, and a text is
// refused before writing when the file's code page cannot hold one of its characters.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// True when something exists under the name that is not a regular file (or a link to one).
bool IsNonRegularFile(const QString &path);

// Writes the bytes as the whole file: into a temporary file beside it, renamed over the old one
// only when the write and its flush succeeded. On false the old file is byte-identical and no
// temporary file is left behind.
bool WriteFileSafely(const QString &path, const QByteArray &bytes);

// The files hold their texts in Windows-1252. The first character of the text that Windows-1252 cannot hold; with `plainLine` also a line
// break or another control character but the tab, which a line of a project file cannot hold (a
// reader takes a file with them for no project). nullopt when there is none.
std::optional<QString> FirstUnwritableCharacter(const QString &text, bool plainLine);
// The character for a message: "das Zeichen "水" (U+6C34)", "einen Zeilenumbruch".
QString CharacterDescription(const QString &character);
