# Files of pipalon/engine: number texts, calculation state and the hydraulic engine (all pure).
list(APPEND PIPALON_CORE_SOURCES
  engine/NumberText.h engine/NumberText.cpp
  engine/CalcState.h engine/CalcState.cpp
  engine/EngineHost.h
  engine/CoefficientTables.h engine/CoefficientTables.cpp
  engine/FlowState.h engine/FlowState.cpp
  engine/Fittings.cpp
  engine/PressureLoss.h engine/PressureLoss.cpp
)
list(APPEND PIPALON_UI_SOURCES
)
