# Files of pipalon/results: pure ones go to the core, windows to the UI library.
list(APPEND PIPALON_CORE_SOURCES
  results/TableOutput.h results/TableOutput.cpp
  results/TableExportText.h results/TableExportText.cpp
)
list(APPEND PIPALON_UI_SOURCES
  results/Ausgabe.h results/Ausgabe.cpp
  results/FrozenCaptionGrid.h results/FrozenCaptionGrid.cpp
  results/ResultTableModel.h results/ResultTableModel.cpp
  results/TablePainter.h results/TablePainter.cpp
  results/TextWidths.h results/TextWidths.cpp
  results/TableExport.h results/TableExport.cpp
  results/Zell_dlg.h results/Zell_dlg.cpp
)
