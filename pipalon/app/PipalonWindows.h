// The owner of the calculator's 27 windows: creates them once, in their fixed order, and keeps
// every global reference (MyWindow, Ausgabe_Fenster, Wasser_Dialog, ...) equal to its window: a
// reference is set when its window is made and cleared by the window's own end, so nothing is
// reset by hand and no reference outlives its window.
#pragma once

class PipalonWindows
{
public:
    // The one set of windows of the program.
    static PipalonWindows &instance();

    // The main window (first: the results window copies captions from it), with the program's
    // font, title and help file. Nothing when it exists.
    void createMainWindow();
    // The results window, shown; nothing without a main window or when it exists.
    void createResultsWindow();
    // The other 25, children of the main window; nothing without a main window or when they exist.
    void createDialogs();
    // Destroys every window; all references are empty afterwards.
    void destroy();

private:
    PipalonWindows() = default;
};
