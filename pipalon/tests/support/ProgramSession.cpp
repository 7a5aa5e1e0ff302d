#include "ProgramSession.h"

#include "app/Startup.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"

#include <QCoreApplication>
#include <QEvent>

ScriptedServices *startProgramSession()
{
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
