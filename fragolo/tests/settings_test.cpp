// Settings file, start-up values and the melody player's file names and pauses.
#include "RecordingFrontend.h"
#include "quiz/Melody.h"
#include "quiz/TrainerSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TrainerSettings make(int mode, int caseSensitive, int count, int correction, int melodies, int swap)
{
    TrainerSettings s;
    s.queryMode = mode;
    s.caseSensitive = caseSensitive;
    s.countResults = count;
    s.showCorrection = correction;
    s.playMelodies = melodies;
    s.swapQuestionAnswer = swap;
    return s;
}
} // namespace

TEST(Settings, FirstStartWithoutAFileTakesTheDefaults)
{
    QTemporaryDir dir;
    TrainerSettings settings;
    TrainerEnvironment environment;
    LoadSettings(settings, environment, dir.path() + QStringLiteral("/"), 1);
    EXPECT_EQ(settings, make(RandomMode, 0, 1, 1, 1, 0));
    EXPECT_EQ(environment.programDirectory, dir.path());
    EXPECT_EQ(environment.soundAvailable, 1);
    EXPECT_FALSE(QFile::exists(SettingsFilePath(dir.path())));
    EXPECT_EQ(QueryModeLabel(settings.queryMode), QStringLiteral("Zufall"));
}

// Speakers plus HDMI or a headset make two outputs: the default one plays then too.
TEST(Settings, SoundWhenThereIsAtLeastOneOutput)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {5, 1}, {-1, 0}};
    QTemporaryDir dir;
    for (const auto &[outputs, available] : cases) {
        EXPECT_EQ(SoundAvailableFor(outputs), available) << outputs;
        TrainerSettings settings;
        TrainerEnvironment environment;
        LoadSettings(settings, environment, dir.path(), outputs);
        EXPECT_EQ(environment.soundAvailable, available) << outputs;
    }
}

TEST(Settings, PrintFormatOfTheFile)
{
    EXPECT_EQ(FormatSettings(TrainerSettings::defaults()), QByteArray(" 2 \r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n"));
    EXPECT_EQ(FormatSettings(make(3, 1, 0, 0, 0, 1)), QByteArray(" 3 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n"));
    EXPECT_EQ(FormatSettings(make(-1, 0, 0, 0, 0, 0)).left(5), QByteArray("-1 \r\n"));
}

struct ParseCase
{
    const char *name;
    QByteArray text;
    TrainerSettings expected;
};

TEST(Settings, EachMissingOrOutOfRangeValueTakesItsDefault)
{
    const ParseCase cases[] = {
        {"as written", " 3 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n", make(3, 1, 0, 0, 0, 1)},
        {"blanks and plain LF", "1\n  1\n0  \n\t0\n0\n1", make(1, 1, 0, 0, 0, 1)},
        {"empty file", "", make(2, 0, 1, 1, 1, 0)},
        {"only two numbers", "3\r\n1\r\n", make(3, 1, 1, 1, 1, 0)},
        {"mode 0 and 4", "0\r\n1\r\n", make(2, 1, 1, 1, 1, 0)},
        {"mode 7, flag 2", "7\r\n2\r\n0\r\n0\r\n0\r\n1\r\n", make(2, 0, 0, 0, 0, 1)},
        {"negative and garbage", "-1\r\nja\r\n0\r\n1x\r\n0\r\n1\r\n", make(2, 0, 0, 1, 0, 1)},
        {"explicit sign", "+1\r\n-0\r\n", make(1, 0, 1, 1, 1, 0)},
        {"far too big", "99999999999\r\n1\r\n", make(2, 1, 1, 1, 1, 0)},
    };
    for (const ParseCase &c : cases)
        EXPECT_EQ(ParseSettings(c.text), c.expected) << c.name;
}

TEST(Settings, SavedSettingsReadBack)
{
    QTemporaryDir dir;
    TrainerEnvironment environment;
    environment.programDirectory = dir.path();
    const TrainerSettings saved = make(BackwardMode, 1, 0, 1, 0, 1);
    ASSERT_TRUE(SaveSettings(saved, environment));
    QFile file(SettingsFilePath(dir.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), FormatSettings(saved));

    TrainerSettings loaded;
    TrainerEnvironment again;
    LoadSettings(loaded, again, dir.path(), 0);
    EXPECT_EQ(loaded, saved);
}

TEST(Settings, AFolderThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    TrainerEnvironment environment;
    environment.programDirectory = dir.filePath(QStringLiteral("missing"));
    QString reason;
    EXPECT_FALSE(SaveSettings(TrainerSettings::defaults(), environment, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST(Melody, FilesAndPauses)
{
    TrainerEnvironment environment;
    environment.programDirectory = QStringLiteral("/opt/fragolo");
    environment.soundAvailable = 1;
    RecordingSoundOutput output;
    for (int melody : {1, 2, 3, 4, 5})
        PlayMelody(melody, environment, output);
    EXPECT_EQ(output.played, (QStringList{"/opt/fragolo/eingabe.wav", "/opt/fragolo/richtig.wav",
                                          "/opt/fragolo/falsch.wav", "/opt/fragolo/logo.wav"}));
    EXPECT_EQ(output.pauses, (std::vector<int>{20, 200, 200, 200}));
}

TEST(Melody, NothingWithoutADevice)
{
    TrainerEnvironment environment;
    environment.programDirectory = QStringLiteral("/opt/fragolo");
    environment.soundAvailable = 0;
    RecordingSoundOutput output;
    PlayMelody(RightMelody, environment, output);
    EXPECT_TRUE(output.played.isEmpty());
    EXPECT_TRUE(output.pauses.empty());
}

TEST(Melody, TheBuildPutsFourShortWaveFilesBesideTheTrainer)
{
    for (int melody = EntryMelody; melody <= LogoMelody; ++melody) {
        QFile file(QStringLiteral(FRAGOLO_SOUND_DIR "/") + MelodyFileName(melody));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.left(4), QByteArray("RIFF"));
        EXPECT_EQ(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        // 44.1 kHz, 16 bit mono: under one second each
        EXPECT_GT(bytes.size(), 1000);
        EXPECT_LT(bytes.size(), 44 + 2 * 44100);
    }
}
