// The Lernkartei's three settings: whether it chooses the order, the desired retention and the
// new records a day. They live in "lernkartei.set" beside "fragolo.set", whose six lines stay as
// they are; the query mode kept there is the order the quiz returns to without the Lernkartei.
#pragma once

#include "quiz/TrainerSettings.h"

#include <QByteArray>
#include <QString>

struct LearningSettings
{
    static constexpr int kMinRetention = 70; // per cent
    static constexpr int kMaxRetention = 97;
    static constexpr int kMaxNewPerDay = 2048;

    int lernkartei = 0;        // 1: the fourth order, due records first
    int retentionPercent = 90; // desired retention 0,70 .. 0,97
    int newPerDay = 20;        // "Neue Fragen pro Tag", 0 .. 2048

    double retention() const { return retentionPercent / 100.0; }
    bool operator==(const LearningSettings &) const = default;
};

// Beside the settings file the next save writes.
QString LearningSettingsWritePath(const TrainerEnvironment &environment);
// The one the next save writes when it is there, otherwise the other place's; empty when none.
QString LearningSettingsReadPath(const TrainerEnvironment &environment);

// "Lernkartei=1", "Behaltensquote=90", "NeueFragenProTag=20", a line each; an unknown line or a
// value out of range keeps its default, the others still count.
LearningSettings ParseLearningSettings(const QByteArray &text);
QByteArray FormatLearningSettings(const LearningSettings &settings);

void LoadLearningSettings(LearningSettings &settings, const TrainerEnvironment &environment);
bool SaveLearningSettings(const LearningSettings &settings, const TrainerEnvironment &environment,
                          QString *errorText = nullptr);

// The program's one set.
LearningSettings &Learning();

// Where the learning store of this user lives: $XDG_DATA_HOME/fragolo/lernstand.sqlite (by
// default ~/.local/share/fragolo/).
QString DefaultLearningStorePath();
