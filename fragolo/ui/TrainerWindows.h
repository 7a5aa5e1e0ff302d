// The trainer's windows: modeless singletons, each created on first use and kept until the
// program ends. One owner exists while the program (or a test) runs.
#pragma once

#include <memory>

class FragoloWindow;
class InfoForm;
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
    InfoForm &info();
    StartBild &startBild();

private:
    std::unique_ptr<StartBild> m_startBild;
    std::unique_ptr<InfoForm> m_info;
    std::unique_ptr<StatistikForm> m_statistik;
    std::unique_ptr<LoesungsForm> m_loesung;
    std::unique_ptr<SetupBox> m_setup;
    std::unique_ptr<FragoloWindow> m_main;
};

// Start-up: builds the main window invisibly, reads the settings (program directory, settings
// file, sound device) and shows the start picture centred; a click on it shows the main window.
void StartFragolo(TrainerWindows &windows);
