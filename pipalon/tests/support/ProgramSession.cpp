/*
 * Starts and stops one test's run of the program, with settings and global state reset and the
 * services installed before the windows are created.
 */
#include "ProgramSession.h"

#include "app/Startup.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>

void isolateUserSettings()
{
    // One folder serves the whole process, hence the clear() on each call. setPath affects only
    // QSettings objects constructed after it.
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pipalon"), QStringLiteral("Pipalon"))
        .clear();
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
    // Without a running event loop, deferred deletions would stay pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
