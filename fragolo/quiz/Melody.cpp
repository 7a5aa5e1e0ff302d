#include "quiz/Melody.h"

QString MelodyFileName(int melody)
{
    switch (melody) {
    case EntryMelody: return QStringLiteral("eingabe.wav");
    case RightMelody: return QStringLiteral("richtig.wav");
    case WrongMelody: return QStringLiteral("falsch.wav");
    case LogoMelody: return QStringLiteral("logo.wav");
    default: return QString();
    }
}

void PlayMelody(int melody, const TrainerEnvironment &environment, SoundOutput &output)
{
    const QString name = MelodyFileName(melody);
    if (name.isEmpty() || environment.soundAvailable == 0)
        return;
    output.playFile(environment.programDirectory + QLatin1Char('/') + name);
    // The entry click follows typing closely; the others get a pause so repeats stay apart.
    output.pause(melody == EntryMelody ? 20 : 200);
}
