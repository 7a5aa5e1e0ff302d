# Files of pipalon/widgets: the window kit every window builds on — form builders, the services
# layer for everything modal, the choice and safe writing of export files, glyphs, the help viewer
# and the main window's inputs as the dialogs see them. It includes no window of the program.
list(APPEND PIPALON_UI_SOURCES
  widgets/FormKit.h widgets/FormKit.cpp
  widgets/UiServices.h widgets/UiServices.cpp
  widgets/ExportFile.h widgets/ExportFile.cpp
  widgets/Glyphs.h widgets/Glyphs.cpp
  widgets/HelpWindow.h widgets/HelpWindow.cpp
  widgets/MainInputs.h widgets/MainInputs.cpp
)
