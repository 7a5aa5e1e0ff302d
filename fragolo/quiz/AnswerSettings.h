// How answers are judged and asked: the three switches of the comparison and the way of asking.
// They are kept with the Lernkartei's settings in "lernkartei.set", never in the six lines of
// "fragolo.set".
#pragma once

#include "quiz/LearningSettings.h"
#include "quiz/TrainerSettings.h"

#include <QByteArray>

// "AkzenteIgnorieren=0", "MehrereAntworten=0", "SatzzeichenIgnorieren=0", "Abfrageart=0" (0 typed,
// 1 choice, 2 flashcard), a line each, written only when not the default (a file of a trainer that
// judges and asks as designed holds none of them). Only these four of `settings` change: a line that is
// missing, unknown or out of range leaves its value at the default.
void ParseAnswerSettings(const QByteArray &text, TrainerSettings &settings);
QByteArray FormatAnswerSettings(const TrainerSettings &settings);

// Start-up, after LoadSettings (which leaves these four at their defaults).
void LoadAnswerSettings(TrainerSettings &settings, const TrainerEnvironment &environment);
// The file beside the six settings with both its parts, the Lernkartei's and these.
bool SaveSettingsBesideTheSix(const LearningSettings &learning, const TrainerSettings &settings,
                              const TrainerEnvironment &environment, QString *errorText = nullptr);
