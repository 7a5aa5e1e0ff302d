// The trainer's windows: modeless singletons, each created on first use and kept until the
// program ends. One owner exists while the program (or a test) runs.
#pragma once

#include <QString>
#include <memory>

class FragoloWindow;
class InfoForm;
class LernverlaufForm;
class LoesungsForm;
class SetupBox;
class StartBild;
class StatistikForm;

class TrainerWindows
{
public:
    TrainerWindows();
    ~TrainerWindows();
    TrainerWindows(const TrainerWindows &) = delete;
    TrainerWindows &operator=(const TrainerWindows &) = delete;

    static TrainerWindows &current();

    FragoloWindow &main();
    SetupBox &setup();
    LoesungsForm &loesung();
    StatistikForm &statistik();
    LernverlaufForm &lernverlauf();
    InfoForm &info();
    StartBild &startBild();

private:
    std::unique_ptr<StartBild> m_startBild;
    std::unique_ptr<InfoForm> m_info;
    std::unique_ptr<StatistikForm> m_statistik;
    std::unique_ptr<LernverlaufForm> m_lernverlauf;
    std::unique_ptr<LoesungsForm> m_loesung;
    std::unique_ptr<SetupBox> m_setup;
    std::unique_ptr<FragoloWindow> m_main;
};

// Qt's own German texts (buttons, file and print dialogs, key names) for every window; false when
// the system has no German Qt translation, which leaves those texts English.
bool InstallGermanQtTexts();

// Start-up: builds the main window invisibly, reads the settings (program directory, settings
// file, sound device) and shows the start picture centred; a click on it shows the main window,
// which then loads `library` when one was named (a file manager passes the double-clicked file).
void StartFragolo(TrainerWindows &windows, const QString &library = QString());
// The same with the start picture shown first: the main window and the settings follow just after
// the picture is first drawn, or before the user's first key or click reaches the program,
// whichever comes first. What the user sees and does is the same; the picture only shows sooner.
void StartFragoloPictureFirst(TrainerWindows &windows, const QString &library = QString());

// The whole program once the application object exists: German Qt texts, the windows, the
// library named on the command line, then the event loop until the user ends it.
int RunFragolo();
