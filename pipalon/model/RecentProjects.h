// The projects last opened or saved, most recent first, kept in the user's configuration so that
// the Datei menu offers them again after the next start.
#pragma once

#include <QString>
#include <QStringList>

constexpr int kRecentProjectCount = 4;
// Four file names, escaped, need a few KiB; a larger configuration file is none of ours.
constexpr qint64 kMaxRecentProjectsFileBytes = 256 * 1024;

// True when both names lead to the same file (links and "." or ".." resolved where the file
// exists).
bool SameProjectFile(const QString &a, const QString &b);
// The list with `path` in front, any other name of the same file removed, at most four names.
QStringList WithRecentProject(const QStringList &list, const QString &path);
// The list without `path` (nor any other name of the same file).
QStringList WithoutRecentProject(const QStringList &list, const QString &path);

// The file of the list: "Pipalon/Pipalon.conf" in the user's configuration folder
// (~/.config unless XDG_CONFIG_HOME names another), an INI file with the key Zuletzt of the
// section [Projekte], as the program has always kept it.
QString RecentProjectsFile();
// Another configuration folder (tests); empty: the user's own again.
void SetRecentProjectsFolder(const QString &folder);

// The value of Zuletzt in the INI file's text, and the text with the value replaced (other lines
// kept as they are); the escaping is that of Qt's INI files, so either side reads the other's.
QStringList RecentProjectsFromIni(const QByteArray &ini);
QByteArray IniWithRecentProjects(const QByteArray &ini, const QStringList &list);

// The stored list. Read only from a regular file of at most kMaxRecentProjectsFileBytes, written
// through the safe writer; on failure `problem` (when given) receives the German message, and a
// stored list that cannot be read is left as it is.
QStringList LoadRecentProjects(QString *problem = nullptr);
bool StoreRecentProjects(const QStringList &list, QString *problem = nullptr);
// Load, change and store in one step.
bool RememberRecentProject(const QString &path, QString *problem = nullptr);
bool ForgetRecentProject(const QString &path, QString *problem = nullptr);
