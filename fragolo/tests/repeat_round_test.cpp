// "Fehler wiederholen": the records answered wrongly since the load are asked again, in the order
// of the query mode, until each was answered right once; then the quiz goes on where it was.
#include "RecordingFrontend.h"
#include "quiz/QuestionCycle.h"

#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {
const QStringList kFive{QStringLiteral("car_Auto"), QStringLiteral("tree_Baum"), QStringLiteral("house_Haus"),
                        QStringLiteral("dog_Hund"), QStringLiteral("cat_Katze")};

QuizState quizWith(const QStringList &records)
{
    QuizState quiz;
    quiz.library.generalQuestion = QStringLiteral("Englisch");
    quiz.library.records = records;
    quiz.library.count = int(records.size());
    quiz.errorFlag = 0;
    return quiz;
}

TrainerSettings settingsWith(int mode)
{
    TrainerSettings s = TrainerSettings::defaults();
    s.queryMode = mode;
    return s;
}

// Draws from a script; a run that needs more draws than scripted fails.
struct ScriptedDraws
{
    std::deque<double> values;
    RandomDraw draw()
    {
        return [this] {
            if (values.empty()) {
                ADD_FAILURE() << "more draws than scripted";
                return 0.0;
            }
            const double x = values.front();
            values.pop_front();
            return x;
        };
    }
};

// Answers the current record right ('r') or wrong ('w') and returns the position it asked.
int answer(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend, char how,
           const RandomDraw &draw)
{
    const int asked = quiz.position;
    const QString typed = how == 'r' ? AnswerPart(quiz.library.record(asked)) : QStringLiteral("falsch");
    EXPECT_TRUE(EvaluateAnswer(quiz, settings, frontend, typed, draw));
    return asked;
}

struct RoundCase
{
    const char *name;
    int mode;
    std::deque<double> draws; // for the random order; the others draw nothing
    const char *before;       // answers of the normal quiz, 'r' or 'w'
    std::vector<int> askedBefore;
    const char *round; // answers in the round
    std::vector<int> askedInRound;
    int resumed; // the record the normal quiz shows again
};
} // namespace

TEST(RepeatRound, AsksTheMistakesInTheChosenOrderUntilEachWasRight)
{
    // Five records, two answered wrongly (2 and 4); in the round one of them is wrong again and
    // stays until it is answered right. Random draws pick the k-th of n at (k - 0.5) / n.
    const RoundCase cases[] = {
        {"forward", ForwardMode, {}, "rwrw", {1, 2, 3, 4}, "wrr", {2, 4, 2}, 5},
        {"backward", BackwardMode, {}, "rwrw", {5, 4, 3, 2}, "wrr", {4, 2, 4}, 1},
        // start 1 of 5; then among the four others: 1st (2), 3rd (4), 4th (5);
        // round: 2nd of {2, 4} (4); 1st of the others {2}; the one left (4).
        {"random",
         RandomMode,
         {0.1, 0.125, 0.625, 0.875, 0.75, 0.5, 0.5},
         "rww",
         {1, 2, 4},
         "wrr",
         {4, 2, 4},
         5},
    };
    for (const RoundCase &c : cases) {
        SCOPED_TRACE(c.name);
        QuizState quiz = quizWith(kFive);
        const TrainerSettings settings = settingsWith(c.mode);
        ScriptedDraws draws{c.draws};
        const RandomDraw draw = draws.draw();
        RecordingFrontend frontend;
        StartQuiz(quiz, settings, frontend, draw);
        std::vector<int> asked;
        for (const char *how = c.before; *how; ++how)
            asked.push_back(answer(quiz, settings, frontend, *how, draw));
        EXPECT_EQ(asked, c.askedBefore);
        if (c.mode == RandomMode) {
            // The random walk stopped on record 5 with the wrong answers behind it.
            EXPECT_EQ(quiz.position, 5);
        }
        EXPECT_EQ(quiz.mistakes, (QList<int>{2, 4}));
        const int shownBefore = quiz.position;
        EXPECT_EQ(shownBefore, c.resumed);
        const int answeredBefore = quiz.answered;
        const int rightBefore = quiz.right;
        const int wrongBefore = quiz.wrong;

        RecordingFrontend round;
        ASSERT_TRUE(StartRepeatRound(quiz, settings, round, draw));
        EXPECT_TRUE(round.boxes.empty());
        EXPECT_EQ(round.repeatRound, std::vector<int>{2});
        EXPECT_EQ(round.fields[QuizField::Position],
                  QStringLiteral("Position in BIB:") + FormatCount(quiz.position));
        EXPECT_EQ(round.fields[QuizField::Question], QuestionPart(kFive[quiz.position - 1]));
        EXPECT_EQ(round.fields[QuizField::Answer], QString());
        // Starting the round counts nothing.
        EXPECT_EQ(quiz.answered, answeredBefore);

        asked.clear();
        for (const char *how = c.round; *how; ++how) {
            if (how[1] == '\0') {
                EXPECT_TRUE(round.boxes.empty()) << "the round ended early";
            }
            asked.push_back(answer(quiz, settings, round, *how, draw));
        }
        EXPECT_EQ(asked, c.askedInRound);
        // Open records after each answer: still 2 (one was wrong again), 1, then the end.
        EXPECT_EQ(round.repeatRound, (std::vector<int>{2, 2, 1, 0}));
        ASSERT_EQ(round.boxes.size(), 1u);
        EXPECT_EQ(round.boxes[0].kind, BoxKind::Hint);
        EXPECT_EQ(round.boxes[0].text,
                  QStringLiteral("Alle falsch beantworteten Fragen wurden einmal richtig "
                                 "beantwortet. Die Abfrage geht nun an der alten Stelle weiter."));
        // Back where the normal quiz was, asking that record again.
        EXPECT_FALSE(quiz.repeating);
        EXPECT_EQ(quiz.position, c.resumed);
        EXPECT_EQ(round.fields[QuizField::Position],
                  QStringLiteral("Position in BIB:") + FormatCount(c.resumed));
        EXPECT_EQ(round.fields[QuizField::Question], QuestionPart(kFive[c.resumed - 1]));
        // Counters and chart went on as usual.
        EXPECT_EQ(quiz.answered, answeredBefore + 3);
        EXPECT_EQ(quiz.right, rightBefore + 2);
        EXPECT_EQ(quiz.wrong, wrongBefore + 1);
        EXPECT_EQ(round.statistics, (std::vector<int>{quiz.answered, quiz.right, quiz.wrong}));
        EXPECT_EQ(round.fields[QuizField::Wrong], QStringLiteral("Falsch:") + FormatCount(quiz.wrong));
        EXPECT_TRUE(draws.values.empty());

        // Repeated right, they are no mistakes any more; the normal order goes on from there.
        EXPECT_TRUE(quiz.mistakes.isEmpty());
        RecordingFrontend again;
        EXPECT_FALSE(StartRepeatRound(quiz, settings, again, draw));
        EXPECT_EQ(again.boxTexts(),
                  QStringList{QStringLiteral("Es gibt keine falsch beantworteten Fragen zum Wiederholen.")});
        EXPECT_EQ(quiz.position, c.resumed);
    }
}

TEST(RepeatRound, NothingToRepeatIsSaidInABox)
{
    const QString nothing = QStringLiteral("Es gibt keine falsch beantworteten Fragen zum Wiederholen.");
    // No library yet, and a library without a wrong answer.
    QuizState none = quizWith(kFive);
    none.errorFlag = 1;
    none.mistakes = {2};
    QuizState allRight = quizWith(kFive);
    const TrainerSettings settings = settingsWith(ForwardMode);
    RecordingFrontend start;
    StartQuiz(allRight, settings, start);
    answer(allRight, settings, start, 'r', ClockSeededDraw);
    for (QuizState *quiz : {&none, &allRight}) {
        const int position = quiz->position;
        RecordingFrontend frontend;
        EXPECT_FALSE(StartRepeatRound(*quiz, settings, frontend));
        ASSERT_EQ(frontend.boxes.size(), 1u);
        EXPECT_EQ(frontend.boxes[0].kind, BoxKind::Hint);
        EXPECT_EQ(frontend.boxes[0].text, nothing);
        EXPECT_FALSE(quiz->repeating);
        EXPECT_EQ(quiz->position, position);
        EXPECT_TRUE(frontend.fields.isEmpty());
        EXPECT_TRUE(frontend.repeatRound.empty());
    }
}

TEST(RepeatRound, ARunningRoundIsNotStartedAgain)
{
    QuizState quiz = quizWith(kFive);
    const TrainerSettings settings = settingsWith(ForwardMode);
    RecordingFrontend frontend;
    StartQuiz(quiz, settings, frontend);
    answer(quiz, settings, frontend, 'w', ClockSeededDraw);
    answer(quiz, settings, frontend, 'r', ClockSeededDraw);
    ASSERT_TRUE(StartRepeatRound(quiz, settings, frontend));
    EXPECT_EQ(quiz.position, 1);
    RecordingFrontend again;
    EXPECT_FALSE(StartRepeatRound(quiz, settings, again));
    EXPECT_EQ(again.boxTexts(),
              QStringList{QStringLiteral("Die falsch beantworteten Fragen werden bereits wiederholt.")});
    EXPECT_TRUE(quiz.repeating);
    EXPECT_EQ(quiz.resumePosition, 3);
    EXPECT_EQ(quiz.position, 1);
}

TEST(RepeatRound, MistakesAreRememberedAlsoWithoutCountingAndOnlyOnce)
{
    QuizState quiz = quizWith(kFive);
    TrainerSettings settings = settingsWith(ForwardMode);
    settings.countResults = 0;
    RecordingFrontend frontend;
    StartQuiz(quiz, settings, frontend);
    for (char how : QByteArray("wrrwrw"))
        answer(quiz, settings, frontend, how, ClockSeededDraw);
    // Record 1 was wrong twice (once after the wrap), 4 once.
    EXPECT_EQ(quiz.mistakes, (QList<int>{1, 4}));
    EXPECT_EQ(quiz.wrong, 0);
    ASSERT_TRUE(StartRepeatRound(quiz, settings, frontend));
    EXPECT_EQ(frontend.repeatRound.back(), 2);
    EXPECT_EQ(RepeatModeText(2), QStringLiteral("Fragemodus: Fehlerrunde, noch 2"));
}

TEST(RepeatRound, ALoadForgetsTheMistakesAndEndsTheRound)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.bib"));
    ASSERT_TRUE(
        CreateLibraryFile(good, QStringLiteral("Tiere"), QStringLiteral("dog"), QStringLiteral("Hund")));
    const QString bad = dir.filePath(QStringLiteral("bad.bib"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#G\r\nkein Trenner\r\n");
    file.close();

    for (const QString &path : {good, bad}) {
        QuizState quiz = quizWith(kFive);
        const TrainerSettings settings = settingsWith(ForwardMode);
        RecordingFrontend frontend;
        StartQuiz(quiz, settings, frontend);
        answer(quiz, settings, frontend, 'w', ClockSeededDraw);
        ASSERT_TRUE(StartRepeatRound(quiz, settings, frontend));
        RecordingFrontend load;
        LoadQuizLibrary(quiz, path, settings, load);
        EXPECT_FALSE(quiz.repeating);
        EXPECT_TRUE(quiz.mistakes.isEmpty());
        EXPECT_EQ(load.repeatRound, std::vector<int>{0});
        RecordingFrontend after;
        EXPECT_FALSE(StartRepeatRound(quiz, settings, after));
        EXPECT_EQ(after.boxTexts(), QStringList{NothingToRepeatText()});
    }
}
