// The projects last opened or saved, most recent first, kept in the user's configuration so that
// the Datei menu offers them again after the next start.
#pragma once

#include <QString>
#include <QStringList>

constexpr int kRecentProjectCount = 4;

// True when both names lead to the same file (links and "." or ".." resolved where the file
// exists).
bool SameProjectFile(const QString &a, const QString &b);
// The list with `path` in front, any other name of the same file removed, at most four names.
QStringList WithRecentProject(const QStringList &list, const QString &path);
// The list without `path` (nor any other name of the same file).
QStringList WithoutRecentProject(const QStringList &list, const QString &path);

// The stored list (organisation and application "Pipalon": ~/.config/Pipalon/Pipalon.conf).
QStringList LoadRecentProjects();
void StoreRecentProjects(const QStringList &list);
// Load, change and store in one step.
void RememberRecentProject(const QString &path);
void ForgetRecentProject(const QString &path);
