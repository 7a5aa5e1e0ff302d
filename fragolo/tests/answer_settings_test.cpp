// The ways of judging and asking in the file beside the six settings: read and written with the
// Lernkartei's lines, which neither side disturbs.
#include "quiz/AnswerSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Works from text to disk: settings become lines and are parsed back, hand-written lines go
// through the parser, and real files are saved and loaded. One call saves the learning and the
// answer settings together, while each group has its own loader and is compared whole.
TEST(AnswerSettings, OnlyWhatDiffersFromTheDefaultIsWritten)
{
    TrainerSettings settings = TrainerSettings::defaults();
    EXPECT_EQ(FormatAnswerSettings(settings), QByteArray());
    settings.ignoreAccents = 1;
    settings.askingKind = ChoiceAsking;
    EXPECT_EQ(FormatAnswerSettings(settings), QByteArray("AkzenteIgnorieren=1\r\nAbfrageart=1\r\n"));
    // The text carries none of the six settings, so the target must start from the same defaults
    // for the whole-struct comparison to hold.
    TrainerSettings read = TrainerSettings::defaults();
    ParseAnswerSettings(FormatAnswerSettings(settings), read);
    EXPECT_EQ(read, settings);
}

TEST(AnswerSettings, EachValueOutOfRangeOrUnknownKeepsItsDefault)
{
    // Covers LF, CR and CRLF line ends, blanks around name and value, a lower-case name and a line
    // without an equals sign. Abfrageart=3 is one past CardAsking (2), so TypedAsking is expected.
    const struct
    {
        const char *text;
        int accents, several, punctuation, asking;
    } cases[] = {
        {"", 0, 0, 0, TypedAsking},
        {"AkzenteIgnorieren=1\nMehrereAntworten=1\rSatzzeichenIgnorieren=1\r\nAbfrageart=2\r\n", 1, 1, 1,
         CardAsking},
        {" Abfrageart = 1 \r\nLernkartei=1\r\nBehaltensquote=90\r\n", 0, 0, 0, ChoiceAsking},
        {"AkzenteIgnorieren=2\r\nAbfrageart=3\r\nMehrereAntworten=ja\r\nSatzzeichenIgnorieren=\r\n", 0, 0, 0,
         TypedAsking},
        {"akzenteignorieren=1\r\nAbfrageart=-1\r\nAbfrageart 2\r\n", 0, 0, 0, TypedAsking},
    };
    for (const auto &c : cases) {
        TrainerSettings settings = TrainerSettings::defaults();
        settings.ignoreAccents = 1; // a value of an earlier read does not survive
        // Set away from its default of 0, so a parser that reset the whole struct would fail the
        // last check.
        settings.caseSensitive = 1;
        ParseAnswerSettings(QByteArray(c.text), settings);
        EXPECT_EQ(settings.ignoreAccents, c.accents) << c.text;
        EXPECT_EQ(settings.alternativeAnswers, c.several) << c.text;
        EXPECT_EQ(settings.ignoreFinalPunctuation, c.punctuation) << c.text;
        EXPECT_EQ(settings.askingKind, c.asking) << c.text;
        // The six are not this file's.
        EXPECT_EQ(settings.caseSensitive, 1) << c.text;
    }
}

TEST(AnswerSettings, OneFileWithTheLernkarteiBesideTheSix)
{
    QTemporaryDir dir;
    TrainerEnvironment environment;
    // userDirectory stays empty, leaving no second folder where the failing save below could
    // succeed.
    environment.programDirectory = dir.path();
    LearningSettings learning;
    learning.lernkartei = 1;
    learning.newPerDay = 7;
    TrainerSettings settings = TrainerSettings::defaults();
    settings.alternativeAnswers = 1;
    settings.askingKind = CardAsking;
    ASSERT_TRUE(SaveSettingsBesideTheSix(learning, settings, environment));

    LearningSettings learningRead;
    LoadLearningSettings(learningRead, environment);
    EXPECT_EQ(learningRead, learning);
    TrainerSettings read = TrainerSettings::defaults();
    LoadAnswerSettings(read, environment);
    EXPECT_EQ(read, settings);
    // The six-line file is none of this.
    EXPECT_FALSE(QFile::exists(SettingsFilePath(dir.path())));

    // A folder that cannot take the file says so.
    environment.programDirectory = dir.filePath(QStringLiteral("fehlt"));
    QString reason;
    EXPECT_FALSE(SaveSettingsBesideTheSix(learning, settings, environment, &reason));
    EXPECT_FALSE(reason.isEmpty());
    // Starts from the changed settings: a load that finds no file must put alternativeAnswers and
    // askingKind back to 0.
    TrainerSettings none = settings;
    LoadAnswerSettings(none, environment);
    EXPECT_EQ(none, TrainerSettings::defaults());
}
