# Files of pipalon/calculators: pure ones go to the core, windows to the UI library.
list(APPEND PIPALON_CORE_SOURCES
)
list(APPEND PIPALON_UI_SOURCES
)
