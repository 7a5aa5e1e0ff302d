// The start sequence of the calculator: application title, help file, the windows in their order.
#pragma once

class QApplication;

// The help the program carries (compiled into it); its index page is "index".
inline constexpr const char *HelpFileName = "pipalon3";

// Sets the title and help file and creates every window once, in the fixed order; the main window
// and the results window are shown.
void createPipalonWindows();
// Destroys every window and clears the global references.
void destroyPipalonWindows();
// createPipalonWindows(), then the event loop until the main window closes.
int runPipalon(QApplication &app);
