# Files of pipalon/catalog: the catalogue of the 44 pipe elements (pure). Everything that depends
# on the pair (group, type) asks it, the engine included, so it sits below every other folder. Each
# row names its rules (cross-section, loss, option coefficient, checks), which the engine and the
# model define.
list(APPEND PIPALON_CORE_SOURCES
  catalog/ElementCatalog.h catalog/ElementCatalog.cpp
  catalog/ElementRules.h
)
