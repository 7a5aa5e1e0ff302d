# Files of pipalon/model: the calculation's data outside the engine, all pure (Qt Core only) — the
# input checks, the project (its file, its unsaved state, its pump points), the result column's rows both ways, the project file and its safe writing.
list(APPEND PIPALON_CORE_SOURCES
  model/InputChecks.h model/InputChecks.cpp
  model/Project.h model/Project.cpp
  model/PumpPoints.h
  model/ProjectFile.h model/ProjectFile.cpp
  model/RecentProjects.h model/RecentProjects.cpp
  model/ResultRows.h
  model/ResultColumn.h model/ResultColumn.cpp
  model/SafeFile.h model/SafeFile.cpp
)
