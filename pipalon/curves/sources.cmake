# Files of pipalon/curves: pure ones go to the core, windows to the UI library.
list(APPEND PIPALON_CORE_SOURCES
)
list(APPEND PIPALON_UI_SOURCES
  curves/Alkl.h curves/Alkl.cpp
  curves/Kurveu.h curves/Kurveu.cpp
)
