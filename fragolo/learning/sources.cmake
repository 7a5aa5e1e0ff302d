# Files of fragolo/learning: the learning store, the only part that speaks SQL (Qt6::Sql).
list(APPEND FRAGOLO_LEARNING_SOURCES
  learning/LearningStore.h learning/LearningStore.cpp
)
