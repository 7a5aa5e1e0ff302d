// Settings file, start-up values and the melody player's file names and pauses.
#include "RecordingFrontend.h"
#include "quiz/Melody.h"
#include "quiz/TrainerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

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
    // The folder is passed with a trailing slash but has to be kept without it, as the check of
    // programDirectory below shows.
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
    // Pairs of output count and expected flag: five outputs still give 1, not a count, and a
    // negative count is treated like none.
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
    // Each number is followed by a blank and CR LF. The byte before it is the place of the sign, a
    // blank for 0 and above, so a line with -1 is as long as one with 3.
    EXPECT_EQ(FormatSettings(TrainerSettings::defaults()),
              QByteArray(" 2 \r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n"));
    EXPECT_EQ(FormatSettings(make(3, 1, 0, 0, 0, 1)),
              QByteArray(" 3 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n"));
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
    // Values are judged by position, and a bad one neither shifts nor spoils those after it: in 7,
    // 2, 0, 0, 0, 1 the mode falls back to 2 and the first flag to 0, while the last four are
    // taken as written. Lines missing at the end get their defaults in the same way.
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
    // Five of the six values differ from the defaults, so a load that silently fell back to them
    // would not compare equal.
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
    // filePath() just builds the name. The folder is not created, so no file can be opened for
    // writing there, and no user folder is set as a second place.
    environment.programDirectory = dir.filePath(QStringLiteral("missing"));
    QString reason;
    EXPECT_FALSE(SaveSettings(TrainerSettings::defaults(), environment, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

namespace {
// A failed ASSERT returns from this helper alone; the calling test runs on with the failure
// recorded. The file is closed when it goes out of scope, so callers may read the path at once.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// A row sets up the two possible places, then names where the load must read from and where the
// save must go. The two can differ, as in the row with just a user file.
struct PlaceCase
{
    const char *name;
    bool programFolderThere; // false: an installed program's folder the user cannot write
    bool programFile;
    bool userFile;
    const char *expectedRead; // "program", "user" or "" (defaults)
    const char *expectedWrite;
};

TEST(SettingsPlaces, ProgramFolderFirstThenTheUsersFolder)
{
    const PlaceCase cases[] = {
        {"build tree, first start", true, false, false, "", "program"},
        {"build tree, file there", true, true, true, "program", "program"},
        {"build tree, only a user file", true, false, true, "user", "program"},
        {"installed, first start", false, false, false, "", "user"},
        {"installed, user file", false, false, true, "user", "user"},
    };
    for (const PlaceCase &c : cases) {
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("bin"));
        const QString user = root.filePath(QStringLiteral("config/fragolo"));
        if (c.programFolderThere)
            QDir().mkpath(program);
        // The planted modes 1 and 3 both differ from the default 2, so the loaded mode alone tells
        // which place was read.
        if (c.programFile)
            writeFile(SettingsFilePath(program), " 1 \r\n");
        if (c.userFile)
            writeFile(SettingsFilePath(user), " 3 \r\n");

        TrainerSettings settings;
        TrainerEnvironment environment;
        LoadSettings(settings, environment, program, 0, user);
        const QString where = QString::fromLatin1(c.expectedRead);
        const int mode = where == QLatin1String("program") ? ForwardMode
                         : where == QLatin1String("user")  ? BackwardMode
                                                           : RandomMode;
        EXPECT_EQ(settings.queryMode, mode) << c.name;
        EXPECT_EQ(environment.userDirectory, user) << c.name;

        // Saved where it is written and read back from there, in the one format of the file.
        const QString written = SettingsFilePath(
            QString::fromLatin1(c.expectedWrite) == QLatin1String("program") ? program : user);
        EXPECT_EQ(SettingsWritePath(environment), written) << c.name;
        // Changes a value so that a planted file cannot pass for the saved one. With just a user
        // file the save goes to the program folder, and a second load that still took the old user
        // file would find caseSensitive 0.
        settings.caseSensitive = 1;
        ASSERT_TRUE(SaveSettings(settings, environment)) << c.name;
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(file.readAll(), FormatSettings(settings)) << c.name;
        TrainerSettings again;
        LoadSettings(again, environment, program, 0, user);
        EXPECT_EQ(again, settings) << c.name;
    }
}

TEST(SettingsPlaces, AReadOnlyProgramFolderKeepsItsFileUntilTheUserSavesElsewhere)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("bin"));
    const QString user = root.filePath(QStringLiteral("config/fragolo"));
    writeFile(SettingsFilePath(program), " 1 \r\n");
    // Without the write bit on the folder no file can be created in it, while the file already
    // there can still be read.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);

    // The administrator's file holds until the user's own choices exist.
    TrainerSettings settings;
    TrainerEnvironment environment;
    LoadSettings(settings, environment, program, 0, user);
    EXPECT_EQ(settings.queryMode, ForwardMode);
    settings.queryMode = BackwardMode;
    ASSERT_TRUE(SaveSettings(settings, environment));
    EXPECT_TRUE(QFile::exists(SettingsFilePath(user)));
    TrainerSettings again;
    // The program folder's file still says mode 1. The user's mode 3 wins here, whereas in a
    // writable program folder the program's file goes first.
    LoadSettings(again, environment, program, 0, user);
    EXPECT_EQ(again.queryMode, BackwardMode);
    // The write bit has to come back before root is destroyed, since the temporary folder could
    // not delete the file inside bin without it.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Melody, SoundsBesideTheProgramOrInstalledUnderShare)
{
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin"));
    // The result is compared as a string, so cleanPath() resolves the relative step from bin into
    // the plain form expected of FindSoundDirectory().
    const QString share = QDir::cleanPath(bin + QStringLiteral("/" FRAGOLO_DATA_FROM_BINDIR));
    QDir().mkpath(bin);
    // Three stages in order: no sound file at all gives bin, one under share alone gives share,
    // and one in both gives bin again. eingabe.wav is enough to mark a folder.
    EXPECT_EQ(FindSoundDirectory(bin), bin);
    writeFile(share + QStringLiteral("/eingabe.wav"), "RIFF");
    EXPECT_EQ(FindSoundDirectory(bin), share);
    writeFile(bin + QStringLiteral("/eingabe.wav"), "RIFF");
    EXPECT_EQ(FindSoundDirectory(bin), bin);

    TrainerEnvironment environment;
    environment.programDirectory = bin;
    // The two folders differ, so the played name shows that soundDirectory goes before
    // programDirectory.
    environment.soundDirectory = share;
    environment.soundAvailable = 1;
    RecordingSoundOutput output;
    PlayMelody(RightMelody, environment, output);
    EXPECT_EQ(output.played, QStringList{share + QStringLiteral("/richtig.wav")});
}

TEST(Melody, FilesAndPauses)
{
    TrainerEnvironment environment;
    environment.programDirectory = QStringLiteral("/opt/fragolo");
    environment.soundAvailable = 1;
    RecordingSoundOutput output;
    // 5 is no melody: it must add neither a file nor a pause, which leaves four entries in each
    // list. With soundDirectory unset, the names are built from programDirectory.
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
        // A RIFF file holds its tag in bytes 0 to 3 and a length in bytes 4 to 7, which is skipped
        // here; the form and the name of the first chunk follow from byte 8.
        EXPECT_EQ(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        // 44.1 kHz, 16 bit mono: under one second each
        EXPECT_GT(bytes.size(), 1000);
        // 44 header bytes plus 44100 samples of two bytes make 88244 bytes for a full second.
        EXPECT_LT(bytes.size(), 44 + 2 * 44100);
    }
}

TEST(SettingsSize, AFileLargerThanSixValuesCanNeedIsFaulty)
{
    const QByteArray values = " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n";
    const TrainerSettings asWritten = make(ForwardMode, 1, 0, 0, 0, 1);
    struct SizeCase
    {
        const char *name;
        QByteArray bytes;
        qint64 sparseSize; // the file is then made this long (its end reads as zero bytes)
        bool valuesCount;
    };
    // The six values padded with blanks up to the limit exactly still count.
    QByteArray padded = values;
    // The values take six times 5 bytes, 30 in all. The filler goes in behind the first blank and
    // before the digit, so the values stay the same and the length comes out at exactly
    // kLargestSettingsFile.
    padded.insert(1, QByteArray(kLargestSettingsFile - values.size(), ' '));
    // The six values stand readable at the front in each case, so the size alone decides; a file
    // that is too long gives the defaults as a whole, not the part that could be read.
    const SizeCase cases[] = {
        {"padded to the limit", padded, 0, true},
        {"one byte beyond", padded + " ", 0, false},
        {"the values, then many line ends", values + QByteArray(100000, '\n'), 0, false},
        // 2 GiB without taking the disk: only the first bytes are ever read.
        {"the values, then 2 GiB of zeros", values, qint64(2) << 30, false},
    };
    for (const SizeCase &c : cases) {
        QTemporaryDir dir;
        const QString path = SettingsFilePath(dir.path());
        writeFile(path, c.bytes);
        if (c.sparseSize > 0) {
            ASSERT_TRUE(QFile::resize(path, c.sparseSize)) << c.name;
        }
        TrainerSettings settings;
        TrainerEnvironment environment;
        LoadSettings(settings, environment, dir.path(), 0);
        EXPECT_EQ(settings, c.valuesCount ? asWritten : TrainerSettings::defaults()) << c.name;
    }
}
