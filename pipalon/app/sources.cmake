# Files of pipalon/app: pure ones go to the core, windows to the UI library.
list(APPEND PIPALON_CORE_SOURCES
  app/InputChecks.h app/InputChecks.cpp
  app/ElementCatalog.h app/ElementCatalog.cpp
  app/ProjectFile.h app/ProjectFile.cpp
  app/SafeFile.h app/SafeFile.cpp
)
list(APPEND PIPALON_UI_SOURCES
  app/UiServices.h app/UiServices.cpp
  app/HelpWindow.h app/HelpWindow.cpp
  app/Startup.h app/Startup.cpp
  app/FormKit.h app/FormKit.cpp
  app/Glyphs.h app/Glyphs.cpp
  app/Hauptfe.h app/Hauptfe.cpp
  app/SideWindow.h app/SideWindow.cpp
  app/Gasdaten.h app/Gasdaten.cpp
  app/ZusatzVolumenstromfenster.h app/ZusatzVolumenstromfenster.cpp
  app/Ueber.h app/Ueber.cpp
  app/Elemente.h app/Elemente.cpp
  app/ZusatzElementfenster.h app/ZusatzElementfenster.cpp
)
