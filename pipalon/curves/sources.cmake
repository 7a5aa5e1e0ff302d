# Files of pipalon/curves: pure ones go to the core, windows to the UI library.
list(APPEND PIPALON_CORE_SOURCES
  curves/AxisScale.h curves/AxisScale.cpp
  curves/SystemCurve.h curves/SystemCurve.cpp
  curves/PumpCurve.h curves/PumpCurve.cpp
)
list(APPEND PIPALON_UI_SOURCES
  curves/CurvePainter.h curves/CurvePainter.cpp
  curves/Alkl.h curves/Alkl.cpp
  curves/Pkl_dlg.h curves/Pkl_dlg.cpp
  curves/Kurveu.h curves/Kurveu.cpp
)
