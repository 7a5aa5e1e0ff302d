# Files of pipalon/media: pure ones go to the core, windows to the UI library.
list(APPEND PIPALON_CORE_SOURCES
  media/RoughnessTable.h media/RoughnessTable.cpp
)
list(APPEND PIPALON_UI_SOURCES
  media/Rau_dlg.h media/Rau_dlg.cpp
  media/Rau_db.h media/Rau_db.cpp
)
