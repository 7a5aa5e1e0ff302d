# Files of pipalon/app, the top of the program: start-up, the main window with its side windows,
# the element chooser and the about box. Nothing below includes them.
list(APPEND PIPALON_UI_SOURCES
  app/Startup.h app/Startup.cpp
  app/PipalonWindows.h app/PipalonWindows.cpp
  app/Hauptfe.h app/Hauptfe.cpp
  app/ProjectCommands.h app/ProjectCommands.cpp
  app/SideWindow.h app/SideWindow.cpp
  app/Gasdaten.h app/Gasdaten.cpp
  app/ZusatzVolumenstromfenster.h app/ZusatzVolumenstromfenster.cpp
  app/Ueber.h app/Ueber.cpp
  app/Elemente.h app/Elemente.cpp
  app/ZusatzElementfenster.h app/ZusatzElementfenster.cpp
)
