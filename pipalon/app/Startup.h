// The start sequence of the calculator: application title, help file, the windows in their order.
#pragma once

class QApplication;

// Sets the title and help file and creates every window once, in the fixed order.
void createPipalonWindows();
// createPipalonWindows(), then the event loop until the main window closes.
int runPipalon(QApplication &app);
