// The question cycle: order of the three modes with their wrap-around boxes, the start of a quiz,
// judging and counting an answer.
#include "RecordingFrontend.h"
#include "quiz/QuestionCycle.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>
#include <set>

namespace {
// Builds a loaded quiz without a file. Position and counters keep the initial values of QuizState,
// so a test that depends on them sets them or calls StartQuiz() first.
QuizState quizWith(const QStringList &records, int errorFlag = 0)
{
    QuizState quiz;
    quiz.library.generalQuestion = QStringLiteral("Englisch");
    quiz.library.records = records;
    // The count is a field of its own beside the list and has to be kept equal to its size.
    quiz.library.count = int(records.size());
    quiz.errorFlag = errorFlag;
    return quiz;
}

// Everything but the mode stays at the defaults. The judging test relies on these having counting,
// melodies and the correction switched on.
TrainerSettings settingsWith(int mode)
{
    TrainerSettings s = TrainerSettings::defaults();
    s.queryMode = mode;
    return s;
}

// Positions count from 1 and this list from 0: position 2 is kThree[1], "tree".
const QStringList kThree{QStringLiteral("car_Auto"), QStringLiteral("tree_Baum"),
                         QStringLiteral("house_Haus")};
// The box for running past the last record in forward mode; kBottom is for running past the first
// one in backward mode.
const QString kTop = QStringLiteral("Es wurde das obere Bibliotheksende erreicht.");
const QString kBottom = QStringLiteral("Es wurde das untere Bibliotheksende erreicht.");

// Positions visited, with "box" where a box came first.
QStringList walk(QuizState &quiz, const TrainerSettings &settings, int steps, QStringList *boxTexts)
{
    QStringList order;
    for (int i = 0; i < steps; ++i) {
        // A new frontend for each step, so that a box is listed with the step that raised it.
        RecordingFrontend frontend;
        NextPosition(quiz, settings, frontend);
        for (const RecordedBox &box : frontend.boxes) {
            EXPECT_EQ(box.kind, BoxKind::Hint);
            order.append(QStringLiteral("box"));
            boxTexts->append(box.text);
        }
        order.append(QString::number(quiz.position));
        // The position shown must follow on every step, also on one that wraps.
        EXPECT_EQ(frontend.fields[QuizField::Position],
                  QStringLiteral("Position in BIB: %1").arg(quiz.position));
    }
    return order;
}
} // namespace

TEST(QuestionCycle, ForwardWrapsWithTheTopBox)
{
    QuizState quiz = quizWith(kThree);
    // Position 0 lies before the first record, so the first step lands on 1 without a box.
    quiz.position = 0;
    QStringList boxes;
    // Five steps give six entries, because the step from 3 back to 1 also adds its box.
    EXPECT_EQ(walk(quiz, settingsWith(ForwardMode), 5, &boxes),
              (QStringList{"1", "2", "3", "box", "1", "2"}));
    EXPECT_EQ(boxes, QStringList{kTop});
}

TEST(QuestionCycle, BackwardWrapsWithTheBottomBox)
{
    QuizState quiz = quizWith(kThree);
    // The mirror image of the forward start: count + 1 = 4 lies behind the last record, and the
    // first step lands on 3.
    quiz.position = 4;
    QStringList boxes;
    EXPECT_EQ(walk(quiz, settingsWith(BackwardMode), 5, &boxes),
              (QStringList{"3", "2", "1", "box", "3", "2"}));
    EXPECT_EQ(boxes, QStringList{kBottom});
}

// The rule against repeating a record has to give way when there is no other to choose. Coming
// back to the same one is no wrap, so no box appears.
TEST(QuestionCycle, RandomWithOneRecordAsksItEveryTime)
{
    QuizState quiz = quizWith({QStringLiteral("car_Auto")});
    QStringList boxes;
    EXPECT_EQ(walk(quiz, settingsWith(RandomMode), 3, &boxes), (QStringList{"1", "1", "1"}));
    EXPECT_TRUE(boxes.isEmpty());
}

// Checks real draws for three properties: never the current record, never outside 1 to count, and
// no record left out for good.
TEST(QuestionCycle, RandomNeverRepeatsTheCurrentRecordAndReachesAll)
{
    // With 2 records the rule leaves a single candidate, so the positions must alternate.
    for (int count : {2, 3, 7}) {
        QStringList records;
        for (int i = 1; i <= count; ++i)
            records.append(QStringLiteral("q%1_a%1").arg(i));
        QuizState quiz = quizWith(records);
        quiz.position = 1;
        std::set<int> seen;
        RecordingFrontend frontend;
        // With 7 records each step has 6 candidates. Given even draws, the chance of missing one
        // in 400 steps is negligible, so the test does not fail by luck.
        for (int i = 0; i < 400; ++i) {
            const int old = quiz.position;
            NextPosition(quiz, settingsWith(RandomMode), frontend);
            ASSERT_NE(quiz.position, old) << count;
            ASSERT_GE(quiz.position, 1);
            ASSERT_LE(quiz.position, count);
            seen.insert(quiz.position);
        }
        EXPECT_EQ(int(seen.size()), count);
        // Random mode has no end to run past, so it shows no wrap box.
        EXPECT_TRUE(frontend.boxes.empty());
    }
}

TEST(QuestionCycle, RandomMovesOnAtOnceEvenWhenEveryDrawIsTheSame)
{
    // A clock that stands still gives the same draw each time: one draw still suffices.
    for (double x : {0.0, 0.5, 0.999999}) {
        QuizState quiz = quizWith(kThree);
        // A middle position leaves candidates on both sides, so the choice has to step over it.
        quiz.position = 2;
        RecordingFrontend frontend;
        int draws = 0;
        // Returns the same number each time and counts its calls. 0.0 and 0.999999 lie at the two
        // ends of the range of draws, where an index could slip out of the list.
        const RandomDraw stuck = [&] {
            ++draws;
            return x;
        };
        for (int i = 0; i < 6; ++i) {
            const int old = quiz.position;
            NextPosition(quiz, settingsWith(RandomMode), frontend, stuck);
            EXPECT_NE(quiz.position, old);
        }
        // Six steps, six draws. Drawing again until the record differs could go on forever with a
        // constant number.
        EXPECT_EQ(draws, 6);
    }
}

TEST(QuestionCycle, StartOfAQuiz)
{
    QuizState quiz = quizWith(kThree);
    // Leftovers of an earlier quiz: the start has to clear the counters, and in forward mode the
    // position as well.
    quiz.position = 2;
    quiz.answered = 5;
    quiz.right = 3;
    quiz.wrong = 2;
    RecordingFrontend frontend;
    StartQuiz(quiz, settingsWith(ForwardMode), frontend);
    EXPECT_EQ(quiz.position, 1);
    EXPECT_EQ(quiz.prompt, QStringLiteral("car"));
    EXPECT_EQ(quiz.answered, 0);
    EXPECT_EQ(quiz.right, 0);
    EXPECT_EQ(quiz.wrong, 0);
    // Going to the first record at a start is not a wrap, so no box may appear.
    EXPECT_TRUE(frontend.boxes.empty());
    EXPECT_EQ(frontend.fields[QuizField::GeneralQuestion], QStringLiteral("Englisch"));
    EXPECT_EQ(frontend.fields[QuizField::Question], QStringLiteral("car"));
    // Text left from the last quiz must not stand in the field for the first question.
    EXPECT_EQ(frontend.fields[QuizField::Answer], QString());
    EXPECT_EQ(frontend.fields[QuizField::Total], QStringLiteral("Fragen gesamt: 3"));
    EXPECT_EQ(frontend.fields[QuizField::Position], QStringLiteral("Position in BIB: 1"));
    EXPECT_EQ(frontend.fields[QuizField::Answered], QStringLiteral("Beantwortet: 0"));
    EXPECT_EQ(frontend.fields[QuizField::Right], QStringLiteral("Richtig: 0"));
    EXPECT_EQ(frontend.fields[QuizField::Wrong], QStringLiteral("Falsch: 0"));
    // The chart is not redrawn by a start; it follows the first answer.
    EXPECT_EQ(frontend.statisticsUpdates, 0);

    // The same quiz now stands at position 1. A backward start still goes to the last record, 3,
    // and without the box that a step from 1 would bring.
    RecordingFrontend backward;
    StartQuiz(quiz, settingsWith(BackwardMode), backward);
    EXPECT_EQ(quiz.position, 3);
    EXPECT_TRUE(backward.boxes.empty());
}

TEST(QuestionCycle, ARandomStartKeepsThePositionAndAsksAnotherRecord)
{
    // The position left by the last quiz stays; the first question is still another record.
    for (double x : {0.0, 0.4, 0.999999}) {
        QuizState quiz = quizWith(kThree);
        // Unlike the other modes, a random start keeps this 2 as the record to avoid. That leaves
        // 1 and 3, and the draws fall in both halves of the range.
        quiz.position = 2;
        RecordingFrontend frontend;
        StartQuiz(quiz, settingsWith(RandomMode), frontend, [x] { return x; });
        EXPECT_NE(quiz.position, 2) << x;
        // The label has no blank after its colon because FormatCount() supplies it: position 3
        // shows as "Position in BIB: 3".
        EXPECT_EQ(frontend.fields[QuizField::Position],
                  QStringLiteral("Position in BIB:") + FormatCount(quiz.position));
        EXPECT_EQ(frontend.fields[QuizField::Question], QuestionPart(kThree[quiz.position - 1]));
        EXPECT_TRUE(frontend.boxes.empty());
    }
    // A position beyond a smaller new library excludes nothing: every record can come first.
    std::set<int> first;
    // One draw from each third of the range. All three records can come up only if no candidate
    // was taken out for position 7.
    for (double x : {0.0, 0.5, 0.9}) {
        QuizState quiz = quizWith(kThree);
        quiz.position = 7;
        RecordingFrontend frontend;
        StartQuiz(quiz, settingsWith(RandomMode), frontend, [x] { return x; });
        first.insert(quiz.position);
    }
    EXPECT_EQ(first, (std::set<int>{1, 2, 3}));
}

// One typed answer to the record "car_Auto", the two settings that affect judging, and the
// expected verdict.
struct AnswerCase
{
    const char *name;
    int caseSensitive;
    int swap;
    QString typed;
    bool right;
};

TEST(QuestionCycle, JudgingAnAnswer)
{
    // Case counts only when the setting asks for it, but blanks always count: "Auto " is wrong.
    // With question and answer swapped, "Auto" is the prompt and "car" the solution, so typing
    // "Auto" is wrong there.
    const AnswerCase cases[] = {
        {"exact", 0, 0, QStringLiteral("Auto"), true},
        {"other case, ignored", 0, 0, QStringLiteral("auto"), true},
        {"other case, observed", 1, 0, QStringLiteral("auto"), false},
        {"exact, observed", 1, 0, QStringLiteral("Auto"), true},
        {"trailing blank", 0, 0, QStringLiteral("Auto "), false},
        {"leading blank", 0, 0, QStringLiteral(" Auto"), false},
        {"swapped expects the question", 0, 1, QStringLiteral("CAR"), true},
        {"swapped, answer typed", 0, 1, QStringLiteral("Auto"), false},
    };
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.name);
        QuizState quiz = quizWith(kThree);
        TrainerSettings settings = settingsWith(ForwardMode);
        settings.caseSensitive = c.caseSensitive;
        settings.swapQuestionAnswer = c.swap;
        // The start writes fields too. Its own frontend keeps them apart, so what is checked below
        // comes from EvaluateAnswer() alone.
        RecordingFrontend start;
        StartQuiz(quiz, settings, start);
        EXPECT_EQ(quiz.prompt, c.swap ? QStringLiteral("Auto") : QStringLiteral("car"));

        RecordingFrontend frontend;
        ASSERT_TRUE(EvaluateAnswer(quiz, settings, frontend, c.typed));
        EXPECT_EQ(quiz.right, c.right ? 1 : 0);
        EXPECT_EQ(quiz.wrong, c.right ? 0 : 1);
        EXPECT_EQ(quiz.answered, 1);
        // A wrong answer plays its melody twice, a right one once.
        const std::vector<int> sounds = c.right ? std::vector<int>{RightMelody}
                                                : std::vector<int>{WrongMelody, WrongMelody};
        EXPECT_EQ(frontend.melodies, sounds);
        EXPECT_EQ(frontend.solutionShown, c.right ? 0 : 1);
        if (!c.right) {
            // The correction receives the prompt, the typed text and the expected answer, in this
            // order. After a swap the first and the last change places.
            EXPECT_EQ(frontend.solution,
                      (QStringList{c.swap ? QStringLiteral("Auto") : QStringLiteral("car"), c.typed,
                                   c.swap ? QStringLiteral("car") : QStringLiteral("Auto")}));
        }
        EXPECT_EQ(frontend.fields[QuizField::Answered], QStringLiteral("Beantwortet: 1"));
        EXPECT_EQ(frontend.fields[QuizField::Right],
                  c.right ? QStringLiteral("Richtig: 1") : QStringLiteral("Richtig: 0"));
        EXPECT_EQ(frontend.fields[QuizField::Wrong],
                  c.right ? QStringLiteral("Falsch: 0") : QStringLiteral("Falsch: 1"));
        EXPECT_EQ(frontend.fields[QuizField::Answer], QString());
        // The quiz moves on after a wrong answer just as after a right one; the question is not
        // repeated.
        EXPECT_EQ(frontend.fields[QuizField::Position], QStringLiteral("Position in BIB: 2"));
        EXPECT_EQ(frontend.fields[QuizField::Question],
                  c.swap ? QStringLiteral("Baum") : QStringLiteral("tree"));
        // In the order answered, right, wrong. The chart is updated once for each answer.
        EXPECT_EQ(frontend.statistics, (std::vector<int>{1, c.right ? 1 : 0, c.right ? 0 : 1}));
    }
}

// Each switch removes only its own effect; the answers are still taken and the quiz goes on.
TEST(QuestionCycle, SwitchedOffCountingSoundsAndCorrection)
{
    QuizState quiz = quizWith(kThree);
    TrainerSettings settings = settingsWith(ForwardMode);
    settings.countResults = 0;
    settings.playMelodies = 0;
    settings.showCorrection = 0;
    RecordingFrontend frontend;
    StartQuiz(quiz, settings, frontend);
    EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Auto"));
    // The first answer moved the quiz to "tree_Baum", so this one is wrong. It would have brought
    // the melodies and the correction if they were on.
    EvaluateAnswer(quiz, settings, frontend, QStringLiteral("falsch"));
    EXPECT_EQ(quiz.right, 0);
    EXPECT_EQ(quiz.wrong, 0);
    // countResults governs right and wrong only. The number of answers goes on counting, so the
    // chart gets 2, 0, 0.
    EXPECT_EQ(quiz.answered, 2);
    EXPECT_TRUE(frontend.melodies.empty());
    EXPECT_EQ(frontend.solutionShown, 0);
    EXPECT_EQ(frontend.fields[QuizField::Answered], QStringLiteral("Beantwortet: 2"));
    EXPECT_EQ(frontend.fields[QuizField::Right], QStringLiteral("Richtig: 0"));
    EXPECT_EQ(frontend.statistics, (std::vector<int>{2, 0, 0}));
}

TEST(QuestionCycle, TheWrapBoxComesAfterTheLastAnswerBeforeTheFirstQuestion)
{
    QuizState quiz = quizWith(kThree);
    const TrainerSettings settings = settingsWith(ForwardMode);
    RecordingFrontend frontend;
    StartQuiz(quiz, settings, frontend);
    // Two answers lead from position 1 to 3, still within the library and so without a box.
    for (const char *typed : {"Auto", "Baum"})
        EvaluateAnswer(quiz, settings, frontend, QString::fromLatin1(typed));
    EXPECT_TRUE(frontend.boxes.empty());
    // The answer to the last record is judged first; then the step past the end shows the box and
    // returns to position 1.
    EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Haus"));
    ASSERT_EQ(frontend.boxes.size(), 1u);
    EXPECT_EQ(frontend.boxes[0].text, kTop);
    EXPECT_EQ(quiz.position, 1);
    EXPECT_EQ(frontend.fields[QuizField::Question], QStringLiteral("car"));
    EXPECT_EQ(quiz.right, 3);
}

TEST(QuestionCycle, NoLibraryNoAnswer)
{
    // The error flag alone blocks the answer: the records are there and "Auto" would be right for
    // position 1.
    QuizState quiz = quizWith(kThree, 1);
    quiz.position = 1;
    RecordingFrontend frontend;
    EXPECT_FALSE(EvaluateAnswer(quiz, settingsWith(ForwardMode), frontend, QStringLiteral("Auto")));
    EXPECT_EQ(quiz.answered, 0);
    EXPECT_EQ(quiz.position, 1);
    // Not even a field is rewritten, so the window stays as it was.
    EXPECT_TRUE(frontend.fields.isEmpty());
    EXPECT_TRUE(frontend.melodies.empty());
    EXPECT_EQ(frontend.statisticsUpdates, 0);
}

TEST(QuestionCycle, AFailedLoadKeepsPositionAndCounters)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.bib"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#G\r\nkein Trenner\r\n");
    // Closing writes out what is still buffered; otherwise the load could find an empty file and
    // report another fault.
    file.close();

    // A quiz under way with its error flag at 0, so the failed load has both a flag to raise and
    // values to spoil.
    QuizState quiz = quizWith(kThree);
    quiz.position = 2;
    quiz.answered = 4;
    quiz.right = 1;
    RecordingFrontend frontend;
    EXPECT_FALSE(LoadQuizLibrary(quiz, bad, settingsWith(ForwardMode), frontend));
    EXPECT_EQ(quiz.errorFlag, 1);
    // Position and counters stay because a quiz is started only after a successful load.
    EXPECT_EQ(quiz.position, 2);
    EXPECT_EQ(quiz.answered, 4);
    EXPECT_EQ(quiz.right, 1);
    EXPECT_EQ(frontend.boxTexts(),
              (QStringList{QStringLiteral("Im Datensatz wurde kein Trennzeichen Underscore (_) gefunden !"),
                           QStringLiteral("Der Abbruch wurde nach der 2 Zeile vorgenommen !")}));

    const QString good = dir.filePath(QStringLiteral("good.bib"));
    ASSERT_TRUE(
        CreateLibraryFile(good, QStringLiteral("Tiere"), QStringLiteral("dog"), QStringLiteral("Hund")));
    RecordingFrontend loaded;
    // The same quiz recovers: a valid library clears the flag, resets the counters and asks its
    // first question at once.
    EXPECT_TRUE(LoadQuizLibrary(quiz, good, settingsWith(ForwardMode), loaded));
    EXPECT_EQ(quiz.errorFlag, 0);
    EXPECT_EQ(quiz.answered, 0);
    EXPECT_EQ(loaded.fields[QuizField::Question], QStringLiteral("dog"));
}

TEST(QuestionCycle, SharpSIsComparedAsDoubleS)
{
    // Ignoring case: both sides upper-cased, "ß" has no one-letter capital and becomes "SS".
    EXPECT_TRUE(AnswersMatch(QStringLiteral("STRASSE"), QStringLiteral("Straße"), false));
    EXPECT_TRUE(AnswersMatch(QStringLiteral("strasse"), QStringLiteral("Straße"), false));
    // The capital "ẞ" stays as it is when upper-cased, while "straße" becomes "STRASSE". The pair
    // matches only because "ẞ" counts as "SS" too.
    EXPECT_TRUE(AnswersMatch(QStringLiteral("STRAẞE"), QStringLiteral("straße"), false));
    EXPECT_TRUE(AnswersMatch(QStringLiteral("grüße"), QStringLiteral("GRÜSSE"), false));
    // Sharp s equals exactly two letters, so a single "s" is still wrong.
    EXPECT_FALSE(AnswersMatch(QStringLiteral("Strase"), QStringLiteral("Straße"), false));
    // Observing case, every character counts as typed.
    EXPECT_FALSE(AnswersMatch(QStringLiteral("Strasse"), QStringLiteral("Straße"), true));
    EXPECT_TRUE(AnswersMatch(QStringLiteral("Straße"), QStringLiteral("Straße"), true));
}

// The blank takes the place of a sign: numbers from 0 up get it, negative ones show their minus
// there. Labels joined with a count therefore end at the colon.
TEST(QuestionCycle, CountsHaveOneLeadingBlank)
{
    EXPECT_EQ(FormatCount(0), QStringLiteral(" 0"));
    EXPECT_EQ(FormatCount(2048), QStringLiteral(" 2048"));
    EXPECT_EQ(FormatCount(-3), QStringLiteral("-3"));
}
