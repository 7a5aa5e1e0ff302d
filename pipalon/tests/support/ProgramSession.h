// One test function's run of the calculator: a fresh calculation state, scripted services and the
// windows created as at program start; taken down again with every deferred deletion done, so the
// next function starts from nothing.
#pragma once

#include "ScriptedServices.h"

// Points the user's configuration (the recent projects) at a folder of the test process's own and
// empties it, so that no test reads or changes the configuration of the user running it.
void isolateUserSettings();
// Resets the state, installs new scripted services (returned, owned by the caller) and creates
// the windows.
ScriptedServices *startProgramSession();
// Destroys the windows and flushes their deferred deletions; the services stay for the checks.
void stopProgramSession();
