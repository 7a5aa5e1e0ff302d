# Files of fragolo/quiz: all pure, all in the core.
list(APPEND FRAGOLO_CORE_SOURCES
  quiz/TrainerSettings.h quiz/TrainerSettings.cpp
  quiz/Melody.h quiz/Melody.cpp
  quiz/AnswerJudge.h quiz/AnswerJudge.cpp
  quiz/AnswerChoice.h quiz/AnswerChoice.cpp
  quiz/QuestionCycle.h quiz/QuestionCycle.cpp
  quiz/Scheduler.h quiz/Scheduler.cpp
  quiz/LearningDeck.h quiz/LearningDeck.cpp
  quiz/LearningSettings.h quiz/LearningSettings.cpp
  quiz/LearningHistory.h quiz/LearningHistory.cpp
  quiz/AnswerSettings.h quiz/AnswerSettings.cpp
)
