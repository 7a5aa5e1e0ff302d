# Files of pipalon/media: pure ones go to the core, windows to the UI library.
list(APPEND PIPALON_CORE_SOURCES
  media/RoughnessTable.h media/RoughnessTable.cpp
  media/MediaDatabase.h media/MediaDatabase.cpp
)
list(APPEND PIPALON_UI_SOURCES
  media/Wa_dlg.h media/Wa_dlg.cpp
  media/Med_dlg.h media/Med_dlg.cpp
  media/Rau_dlg.h media/Rau_dlg.cpp
  media/Rau_db.h media/Rau_db.cpp
  media/Luft_dlg.h media/Luft_dlg.cpp
  media/Satt_dlg.h media/Satt_dlg.cpp
  media/Sgas_dlg.h media/Sgas_dlg.cpp
  media/Sgas2_dl.h media/Sgas2_dl.cpp
  media/Luf2_dlg.h media/Luf2_dlg.cpp
  media/Bendaba.h media/Bendaba.cpp
  media/Bendaba2.h media/Bendaba2.cpp
)
# Air and other gases: property tables in the core.
list(APPEND PIPALON_CORE_SOURCES
  media/GasProperties.h media/GasProperties.cpp
)
# Property tables of water, other liquids and saturated steam.
list(APPEND PIPALON_CORE_SOURCES
  media/WaterProperties.h media/WaterProperties.cpp
  media/LiquidProperties.h media/LiquidProperties.cpp
  media/SteamProperties.h media/SteamProperties.cpp
)
list(APPEND PIPALON_UI_SOURCES
  media/PropertyForm.h media/PropertyForm.cpp
)
