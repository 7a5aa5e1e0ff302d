// The trainer's six settings, kept in "fragolo.set" beside the executable (or, where that cannot be
// written, in the user's configuration folder), and the start-up values found with them (program
// directory, sound device).
#pragma once

#include <QByteArray>
#include <QString>

enum QueryMode { ForwardMode = 1, RandomMode = 2, BackwardMode = 3 };
// How a question is answered: typed (the designed way), by choosing one of four answers, or as a
// flashcard the learner turns and judges.
enum AskingKind { TypedAsking = 0, ChoiceAsking = 1, CardAsking = 2 };

struct TrainerSettings
{
    // All 0 until LoadSettings ran: the main window is built before, and its mode label then
    // names no mode.
    int queryMode = 0;
    int caseSensitive = 0;
    int countResults = 0;
    int showCorrection = 0;
    int playMelodies = 0;
    int swapQuestionAnswer = 0;

    // Beyond the six: how answers are judged and asked, all off (typed) by default. They are never
    // part of fragolo.set.
    int ignoreAccents = 0;
    int alternativeAnswers = 0;
    int ignoreFinalPunctuation = 0;
    int askingKind = TypedAsking;

    // The values of a first start: random order, case ignored, counting, correction and sounds
    // on, no swap; answers typed and judged as designed.
    static TrainerSettings defaults();
    bool operator==(const TrainerSettings &) const = default;
};

struct TrainerEnvironment
{
    QString programDirectory; // without a trailing separator
    // The user's configuration folder: the settings go there when the program directory cannot
    // take them (an installed program). Empty: there is none.
    QString userDirectory;
    // Where the wave files are when not in the program directory (an installed program keeps them
    // under share/fragolo). Empty: the program directory.
    QString soundDirectory;
    int soundAvailable = 0;
};

// "A - > E", "Zufall", "E - > A"; empty for a mode that is not one of the three.
QString QueryModeLabel(int mode);

QString SettingsFilePath(const QString &directory);
// The settings file to write: the program directory's while that directory (and a file already
// in it) can be written, otherwise the user's.
QString SettingsWritePath(const TrainerEnvironment &environment);
// The settings file to read: the one the next save writes when it is there, otherwise the other
// place's; empty when there is none. So the program directory's file counts when it is there,
// unless the user's own settings had to go elsewhere because it cannot be written.
QString SettingsReadPath(const TrainerEnvironment &environment);

// Six values with generous blanks around them and their line ends stay far below this; a larger
// settings file is read no further and takes the defaults.
inline constexpr qsizetype kLargestSettingsFile = 1024;

// The file's text: one value a line in the order mode, case, counting, correction, sounds, swap;
// blanks around a number are skipped. A value that is missing, no whole number or out of range
// takes its default; the others still count.
TrainerSettings ParseSettings(const QByteArray &text);
// Each value in the numeric print format: blank (or minus), digits, blank, CR LF.
QByteArray FormatSettings(const TrainerSettings &settings);

// Start-up: remembers the program directory and the user's configuration folder, reads the
// settings file (defaults when there is none) and decides whether sounds can be played
// (SoundAvailableFor).
void LoadSettings(TrainerSettings &settings, TrainerEnvironment &environment, const QString &programDirectory,
                  int audioOutputCount, const QString &userDirectory = QString());
// Writes the settings file safely where SettingsWritePath says; false with the reason in
// `errorText` when it cannot be written.
bool SaveSettings(const TrainerSettings &settings, const TrainerEnvironment &environment,
                  QString *errorText = nullptr);
