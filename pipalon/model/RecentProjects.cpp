/*
 * Keeps a short list of project paths in the user's settings, newest first. Remembering and
 * forgetting both load the list, build a changed copy and store it whole. Paths are compared by
 * the file they lead to, not by spelling.
 */
#include "model/RecentProjects.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("Projekte/Zuletzt");

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pipalon"),
                     QStringLiteral("Pipalon"));
}

QString fileKey(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty for a file that does not exist; the cleaned absolute path then
    // still lets a deleted project be matched and forgotten.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

bool SameProjectFile(const QString &a, const QString &b)
{
    return fileKey(a) == fileKey(b);
}

QStringList WithRecentProject(const QStringList &list, const QString &path)
{
    // Removing first moves a known path to the front instead of doubling it: A, B, C with C
    // becomes C, A, B.
    QStringList result = WithoutRecentProject(list, path);
    result.prepend(path);
    return result.mid(0, kRecentProjectCount);
}

QStringList WithoutRecentProject(const QStringList &list, const QString &path)
{
    QStringList result;
    for (const QString &entry : list) {
        if (!entry.isEmpty() && !SameProjectFile(entry, path))
            result << entry;
    }
    return result;
}

QStringList LoadRecentProjects()
{
    // A list edited by hand may hold empty entries, doubles or more than four names.
    QStringList list;
    const QStringList stored = userSettings().value(kKey).toStringList();
    // Runs backwards because each call prepends, which restores the stored order; of doubles the
    // foremost place wins, and surplus names drop off the end.
    for (auto it = stored.crbegin(); it != stored.crend(); ++it) {
        if (!it->isEmpty())
            list = WithRecentProject(list, *it);
    }
    return list;
}

void StoreRecentProjects(const QStringList &list)
{
    QSettings settings = userSettings();
    settings.setValue(kKey, list);
}

void RememberRecentProject(const QString &path)
{
    StoreRecentProjects(WithRecentProject(LoadRecentProjects(), path));
}

void ForgetRecentProject(const QString &path)
{
    StoreRecentProjects(WithoutRecentProject(LoadRecentProjects(), path));
}
