// The start sequence of the calculator: application title, help file, the windows in their order.
#pragma once

#include <QStringList>

class QApplication;

// The help the program carries (compiled into it); its index page is "index".
inline constexpr const char *HelpFileName = "pipalon3";

// Qt's own German texts (buttons, file, font and print dialogs, key names) for every window;
// false when the system has no German Qt translation, which leaves those texts English.
bool installGermanQtTexts();

// Sets the title and help file and creates every window once, in the fixed order; the main window
// and the results window are shown.
void createPipalonWindows();
// The same windows with the main window shown first: the results window and the dialogs follow
// just after the main window is first drawn, or before the user's first key or click reaches the
// program, whichever comes first.
void createPipalonWindowsMainFirst();
// Opens the project named by the first argument after the program's name (a file manager passes
// the double-clicked file); a relative name counts from the current directory.
void openProjectFromArguments(const QStringList &arguments);
// Destroys every window and clears the global references.
void destroyPipalonWindows();
// The German Qt texts, createPipalonWindows(), the project named on the command line (a file
// manager passes the double-clicked file), then the event loop until the main window closes.
// Without a project to open, through createPipalonWindowsMainFirst().
int runPipalon(QApplication &app);
