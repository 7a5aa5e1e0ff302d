# Files of fragolo/library: all pure, all in the core.
list(APPEND FRAGOLO_CORE_SOURCES
  library/Codepage1252.h library/Codepage1252.cpp
  library/LibraryText.h library/LibraryText.cpp
  library/FileAccess.h library/FileAccess.cpp
  library/TrainerMessages.h
  library/QuestionLibrary.h library/LibraryReader.cpp library/LibraryWriter.cpp
  library/LibraryExchange.h library/LibraryExchange.cpp
  library/KvtmlExchange.h library/KvtmlExchange.cpp
)
