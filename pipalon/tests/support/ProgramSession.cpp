/*
 * Brackets one test's run: the settings folder is emptied and the global state reset before the
 * windows are created, and deferred deletions are flushed after they are destroyed.
 */
#include "ProgramSession.h"

#include "app/Startup.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"

#include <QCoreApplication>
#include <QEvent>
#include "model/RecentProjects.h"

#include <QDir>
#include <QTemporaryDir>

void isolateUserSettings()
{
    static QTemporaryDir folder;
    SetRecentProjectsFolder(folder.path());
    // The folder is static and shared by the process's sessions, so earlier saves must go.
    QDir(folder.filePath(QStringLiteral("Pipalon"))).removeRecursively();
}

ScriptedServices *startProgramSession()
{
    isolateUserSettings();
    Calc() = CalcState{};
    InputsValid = true;
    auto *services = new ScriptedServices;
    createPipalonWindows();
    return services;
}

void stopProgramSession()
{
    destroyPipalonWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
