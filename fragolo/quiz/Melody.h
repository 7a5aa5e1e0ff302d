// The four sounds of the trainer, wave files beside the executable. Playing waits until a sound
// has finished, then pauses briefly, so that two plays in a row are heard as two.
#pragma once

#include "quiz/TrainerSettings.h"

#include <QString>
#include <optional>

enum Melody { EntryMelody = 1, RightMelody = 2, WrongMelody = 3, LogoMelody = 4 };

// What plays the files: the windows use the system's audio output, tests record the calls.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Plays the file and returns when it has finished; a missing or unplayable file plays nothing.
    virtual void playFile(const QString &path) = 0;
    virtual void pause(int milliseconds) = 0;
};

// "eingabe.wav", "richtig.wav", "falsch.wav", "logo.wav"; empty for any other number.
QString MelodyFileName(int melody);

// Whether sounds can be played (1) or not (0) with this many audio outputs: whenever there is at
// least one, through the system's default output. Today's desktops often have several (speakers,
// HDMI, a headset); demanding exactly one would leave most learners without sound.
int SoundAvailableFor(int audioOutputCount);

// Callers check the PlayMelodies setting first; this checks only that a device is there.
void PlayMelody(int melody, const TrainerEnvironment &environment, SoundOutput &output);

// Length of a PCM wave file from its chunks, in milliseconds; nothing for a file that is missing,
// no regular file, or no wave whose format and data chunks can be found. Playing waits for the
// end of a sound only so long, and a file that cannot be measured is not played at all.
std::optional<int> WaveMilliseconds(const QString &path);

// Where the wave files are: the program directory when they are there (the build tree), otherwise
// the installed data folder share/fragolo beside the program's bin folder when that holds them,
// otherwise the program directory all the same.
QString FindSoundDirectory(const QString &programDirectory);
