# Files of fragolo/quiz: all pure, all in the core.
list(APPEND FRAGOLO_CORE_SOURCES
  quiz/TrainerSettings.h quiz/TrainerSettings.cpp
  quiz/Melody.h quiz/Melody.cpp
  quiz/AnswerJudge.h quiz/AnswerJudge.cpp
  quiz/AnswerChoice.h quiz/AnswerChoice.cpp
  quiz/QuestionCycle.h quiz/QuestionCycle.cpp
)
