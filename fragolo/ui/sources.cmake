# Files of fragolo/ui: the windows and the services layer.
list(APPEND FRAGOLO_UI_SOURCES
  ui/TrainerServices.h ui/TrainerServices.cpp
  ui/Forms.h ui/Forms.cpp
  ui/FragoloWindow.h ui/FragoloWindow.cpp
  ui/Lernkartei.h ui/Lernkartei.cpp
  ui/SetupBox.h ui/SetupBox.cpp
  ui/LoesungsForm.h ui/LoesungsForm.cpp
  ui/StatistikForm.h ui/StatistikForm.cpp
  ui/LernverlaufForm.h ui/LernverlaufForm.cpp
  ui/ListPrint.h ui/ListPrint.cpp
  ui/TrainerWindows.h ui/TrainerWindows.cpp
  ui/SchreibeBib.h ui/SchreibeBib.cpp
  ui/HilfeForm.h ui/HilfeForm.cpp
  ui/TrainerPictures.h ui/TrainerPictures.cpp
  ui/StartBild.h ui/StartBild.cpp
  ui/InfoForm.h ui/InfoForm.cpp
  ui/ScreenSaverForm.h ui/ScreenSaverForm.cpp
)
