# Files of pipalon/engine: number texts, calculation state and the hydraulic engine (all pure).
list(APPEND PIPALON_CORE_SOURCES
  engine/NumberText.h engine/NumberText.cpp
  engine/CalcState.h engine/CalcState.cpp
)
list(APPEND PIPALON_UI_SOURCES
)
