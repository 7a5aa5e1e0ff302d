#include "quiz/Melody.h"

#include <QDir>
#include <QFileInfo>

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
    const QString &directory = environment.soundDirectory.isEmpty() ? environment.programDirectory
                                                                     : environment.soundDirectory;
    output.playFile(directory + QLatin1Char('/') + name);
    // The entry click follows typing closely; the others get a pause so repeats stay apart.
    output.pause(melody == EntryMelody ? 20 : 200);
}

QString FindSoundDirectory(const QString &programDirectory)
{
    const QString first = MelodyFileName(EntryMelody);
    if (QFileInfo(QDir(programDirectory), first).isFile())
        return programDirectory;
    const QString installed = QDir::cleanPath(programDirectory + QStringLiteral("/" FRAGOLO_DATA_FROM_BINDIR));
    if (QFileInfo(QDir(installed), first).isFile())
        return installed;
    return programDirectory;
}
