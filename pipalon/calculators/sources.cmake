# Files of pipalon/calculators: pure ones go to the core, windows to the UI library.
list(APPEND PIPALON_CORE_SOURCES
  calculators/NominalWidth.h calculators/NominalWidth.cpp
  calculators/UnitConversion.h calculators/UnitConversion.cpp
  calculators/PipeDimensions.h calculators/PipeDimensions.cpp
  calculators/KvZeta.h calculators/KvZeta.cpp
)
list(APPEND PIPALON_UI_SOURCES
  calculators/NominalWidthDialog.h calculators/NominalWidthDialog.cpp
  calculators/Dnfl_dlg.h calculators/Dnfl_dlg.cpp
  calculators/Dnga_dlg.h calculators/Dnga_dlg.cpp
  calculators/Foehoehe.h calculators/Foehoehe.cpp
  calculators/Ge_v.h calculators/Ge_v.cpp
  calculators/V_ge.h calculators/V_ge.cpp
  calculators/Ehu.h calculators/Ehu.cpp
  calculators/Rohrabm_dlg.h calculators/Rohrabm_dlg.cpp
  calculators/Kvzeta_dlg.h calculators/Kvzeta_dlg.cpp
)
