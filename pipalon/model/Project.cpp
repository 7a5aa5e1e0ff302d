/*
 * Keeps the path itself but the saved state in Calc().ProjectSaved, and signals only real changes.
 */
#include "model/Project.h"

#include "engine/CalcState.h"

Project &Project::current()
{
    static Project project;
    return project;
}

QString Project::caption() const
{
    return isUntitled() ? QString::fromLatin1(UntitledProjectName) : m_path;
}

void Project::setPath(const QString &path)
{
    // The untitled name is stored as an empty path, so setting it on an untitled project emits
    // nothing.
    const QString untitledOrPath = path == QLatin1String(UntitledProjectName) ? QString() : path;
    if (untitledOrPath == m_path)
        return;
    m_path = untitledOrPath;
    emit pathChanged(caption());
}

bool Project::isModified() const
{
    return !Calc().ProjectSaved;
}

void Project::setModified(bool modified)
{
    // Read before the flag is overwritten, or no change would show.
    const bool was = isModified();
    Calc().ProjectSaved = !modified;
    if (was != modified)
        emit modifiedChanged(modified);
}
