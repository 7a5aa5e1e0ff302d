// The ways of asking beside the typed answer: by choice and as a flashcard, counted, heard,
// remembered for the repeat round and shown like a typed answer; the hint, after which an answer
// counts as wrong; the switches of the comparison reach the quiz.
#include "RecordingFrontend.h"
#include "quiz/QuestionCycle.h"

#include <gtest/gtest.h>

namespace {
// Five records with five different answers, one more than the four options a choice shows, so one
// answer has to stay out. The part before "_" is the question and the part after it the answer.
// The tests rely on this order: position 1 is the dog, position 2 the cat.
const QStringList kAnimals{QStringLiteral("dog_Hund"), QStringLiteral("cat_Katze"), QStringLiteral("cow_Kuh"),
                           QStringLiteral("horse_Pferd"), QStringLiteral("mouse_Maus")};

// Builds a quiz in memory without loading a file, so count has to be set by hand to the number of
// records.
QuizState quizWith(const QStringList &records)
{
    QuizState quiz;
    quiz.library.generalQuestion = QStringLiteral("Tiere");
    quiz.library.records = records;
    quiz.library.count = int(records.size());
    quiz.errorFlag = 0;
    return quiz;
}

// ForwardMode walks the records in library order, which lets the tests name the next question in
// advance; only the kind of asking differs between callers.
TrainerSettings askedBy(int kind)
{
    TrainerSettings s = TrainerSettings::defaults();
    s.queryMode = ForwardMode;
    s.askingKind = kind;
    return s;
}

// Stands in for the random source. A draw that stays at 0.0 makes the options come out in library
// order, so the tests can compare them with a fixed list.
const RandomDraw kFirst = [] { return 0.0; };

// Chooses the right option ('r') or the first wrong one ('w').
bool choose(QuizState &quiz, const TrainerSettings &settings, QuizFrontend &frontend, char how)
{
    // The right option's index is read from the quiz at the moment of the call, because it belongs
    // to the current question only. With right at 0 the wrong pick is 1, with right at 2 it is 0.
    int index = quiz.choice.right;
    if (how == 'w')
        index = quiz.choice.right == 0 ? 1 : 0;
    return ChooseAnswer(quiz, settings, frontend, index, kFirst);
}
} // namespace

TEST(AskingWays, ByChoiceCountsSoundsAndShowsLikeATypedAnswer)
{
    QuizState quiz = quizWith(kAnimals);
    const TrainerSettings settings = askedBy(ChoiceAsking);
    RecordingFrontend frontend;
    // StartQuiz already asks the first question, so the options are on the frontend before any
    // answer is given.
    StartQuiz(quiz, settings, frontend, kFirst);
    EXPECT_TRUE(frontend.boxes.empty());
    EXPECT_EQ(quiz.asking, ChoiceAsking);
    EXPECT_EQ(frontend.askings, std::vector<int>{ChoiceAsking});
    // Four options from five records: "Maus" is left out.
    EXPECT_EQ(frontend.choice, (QStringList{QStringLiteral("Hund"), QStringLiteral("Katze"),
                                            QStringLiteral("Kuh"), QStringLiteral("Pferd")}));
    EXPECT_EQ(quiz.choice.right, 0);

    ASSERT_TRUE(choose(quiz, settings, frontend, 'r'));
    EXPECT_EQ(quiz.right, 1);
    EXPECT_EQ(frontend.melodies, std::vector<int>{RightMelody});
    EXPECT_EQ(frontend.solutionShown, 0);
    // ChooseAnswer judges and then moves on by itself. The question field and the options
    // therefore already belong to the cat here.
    EXPECT_EQ(quiz.position, 2);
    EXPECT_EQ(frontend.fields[QuizField::Question], QStringLiteral("cat"));
    EXPECT_EQ(frontend.choice[quiz.choice.right], QStringLiteral("Katze"));

    ASSERT_TRUE(choose(quiz, settings, frontend, 'w'));
    EXPECT_EQ(quiz.wrong, 1);
    EXPECT_EQ(quiz.answered, 2);
    // One right answer adds one melody, one wrong answer adds WrongMelody twice, hence three
    // entries after two answers.
    EXPECT_EQ(frontend.melodies, (std::vector<int>{RightMelody, WrongMelody, WrongMelody}));
    EXPECT_EQ(frontend.solutionShown, 1);
    // The solution lists the question, the answer given and the right answer. "Hund" is the option
    // the helper picked as the first wrong one.
    EXPECT_EQ(frontend.solution,
              (QStringList{QStringLiteral("cat"), QStringLiteral("Hund"), QStringLiteral("Katze")}));
    EXPECT_FALSE(frontend.shownSolution.typed);
    // Mistakes are kept as positions counted from 1, so the cat is 2.
    EXPECT_EQ(quiz.mistakes, QList<int>{2});
    // The order is answered, right, wrong.
    EXPECT_EQ(frontend.statistics, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(frontend.fields[QuizField::Wrong], QStringLiteral("Falsch: 1"));

    // The mistakes round asks by choice too, each question with a new choice.
    ASSERT_TRUE(StartRepeatRound(quiz, settings, frontend, kFirst));
    EXPECT_EQ(quiz.position, 2);
    EXPECT_EQ(frontend.askings.back(), ChoiceAsking);
    EXPECT_EQ(frontend.choice[quiz.choice.right], QStringLiteral("Katze"));
    // The cat was the only open mistake. Answering it right ends the round, empties the list and
    // brings the finishing box.
    ASSERT_TRUE(choose(quiz, settings, frontend, 'r'));
    EXPECT_FALSE(quiz.repeating);
    EXPECT_TRUE(quiz.mistakes.isEmpty());
    EXPECT_EQ(frontend.boxTexts().constLast(), RepeatFinishedText());
}

TEST(AskingWays, SwappedTheChoiceOffersQuestions)
{
    QuizState quiz = quizWith(kAnimals);
    TrainerSettings settings = askedBy(ChoiceAsking);
    // Swapping turns both sides round: the answer half is asked, and the options come from the
    // question halves.
    settings.swapQuestionAnswer = 1;
    RecordingFrontend frontend;
    StartQuiz(quiz, settings, frontend, kFirst);
    EXPECT_EQ(frontend.fields[QuizField::Question], QStringLiteral("Hund"));
    EXPECT_EQ(frontend.choice, (QStringList{QStringLiteral("dog"), QStringLiteral("cat"),
                                            QStringLiteral("cow"), QStringLiteral("horse")}));
    ASSERT_TRUE(ChooseAnswer(quiz, settings, frontend, 0, kFirst));
    EXPECT_EQ(quiz.right, 1);
}

TEST(AskingWays, TooFewDistinctAnswersStayTyped)
{
    // Four records, but "Hund" and "hund" count as one answer while case is ignored. That leaves
    // three different answers, one short of a choice.
    QuizState quiz = quizWith({QStringLiteral("dog_Hund"), QStringLiteral("hound_hund"),
                               QStringLiteral("cat_Katze"), QStringLiteral("cow_Kuh")});
    const TrainerSettings settings = askedBy(ChoiceAsking);
    RecordingFrontend frontend;
    StartQuiz(quiz, settings, frontend, kFirst);
    ASSERT_EQ(frontend.boxes.size(), 1u);
    EXPECT_EQ(frontend.boxes[0].kind, BoxKind::Hint);
    EXPECT_EQ(
        frontend.boxes[0].text,
        QStringLiteral("Die Bibliothek hat weniger als vier verschiedene Antworten, eine Auswahl ist nicht "
                       "möglich. Die Antworten werden weiter eingegeben."));
    // The settings still say ChoiceAsking. What counts from here on is quiz.asking, which fell
    // back to typing.
    EXPECT_EQ(quiz.asking, TypedAsking);
    EXPECT_EQ(frontend.askings, std::vector<int>{TypedAsking});
    // A chosen answer is refused and leaves the question standing, so the typed "Hund" on the next
    // line still answers record 1.
    EXPECT_FALSE(ChooseAnswer(quiz, settings, frontend, 0, kFirst));
    EXPECT_TRUE(EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Hund"), kFirst));
    EXPECT_EQ(quiz.right, 1);

    // With case observed "Hund" and "hund" are two answers, and the choice is possible.
    TrainerSettings withCase = settings;
    withCase.caseSensitive = 1;
    RecordingFrontend second;
    // Decides the kind of asking anew for the running quiz. The fresh frontend keeps the earlier
    // hint box out of the check.
    ChooseAsking(quiz, withCase, second);
    EXPECT_TRUE(second.boxes.empty());
    EXPECT_EQ(quiz.asking, ChoiceAsking);
}

TEST(AskingWays, FlashcardTurnedThenJudgedByTheLearner)
{
    QuizState quiz = quizWith(kAnimals);
    const TrainerSettings settings = askedBy(CardAsking);
    RecordingFrontend frontend;
    StartQuiz(quiz, settings, frontend, kFirst);
    EXPECT_EQ(frontend.askings, std::vector<int>{CardAsking});
    EXPECT_EQ(frontend.fields[QuizField::Question], QStringLiteral("dog"));
    EXPECT_EQ(frontend.fields[QuizField::CardAnswer], QString());
    // Not turned, it cannot be judged; typed and chosen answers are not taken either.
    EXPECT_FALSE(JudgeCard(quiz, settings, frontend, true, kFirst));
    EXPECT_FALSE(ChooseAnswer(quiz, settings, frontend, 0, kFirst));
    EXPECT_FALSE(GiveHint(quiz, settings, frontend, QString()));
    EXPECT_EQ(quiz.answered, 0);

    ASSERT_TRUE(TurnCard(quiz, settings, frontend));
    EXPECT_EQ(frontend.fields[QuizField::CardAnswer], QStringLiteral("Hund"));
    // A card turns only once per question; the second call returns false.
    EXPECT_FALSE(TurnCard(quiz, settings, frontend));
    ASSERT_TRUE(JudgeCard(quiz, settings, frontend, true, kFirst));
    EXPECT_EQ(quiz.right, 1);
    EXPECT_EQ(frontend.melodies, std::vector<int>{RightMelody});
    // The next card comes face down.
    EXPECT_EQ(frontend.fields[QuizField::Question], QStringLiteral("cat"));
    EXPECT_EQ(frontend.fields[QuizField::CardAnswer], QString());
    EXPECT_FALSE(quiz.cardTurned);

    // The new card has to be turned before it can be judged, just like the first.
    ASSERT_TRUE(TurnCard(quiz, settings, frontend));
    ASSERT_TRUE(JudgeCard(quiz, settings, frontend, false, kFirst));
    EXPECT_EQ(quiz.wrong, 1);
    EXPECT_EQ(frontend.melodies, (std::vector<int>{RightMelody, WrongMelody, WrongMelody}));
    // The card showed the answer: no solution window.
    EXPECT_EQ(frontend.solutionShown, 0);
    EXPECT_EQ(quiz.mistakes, QList<int>{2});
    EXPECT_EQ(frontend.statistics, (std::vector<int>{2, 1, 1}));
}

TEST(AskingWays, AnAnswerAfterAHintCountsAsWrong)
{
    QuizState quiz = quizWith(kAnimals);
    const TrainerSettings settings = askedBy(TypedAsking);
    RecordingFrontend frontend;
    StartQuiz(quiz, settings, frontend, kFirst);
    ASSERT_TRUE(GiveHint(quiz, settings, frontend, QString()));
    EXPECT_EQ(frontend.fields[QuizField::Answer], QStringLiteral("H"));
    // The matching beginning "H" is kept, the wrong "x" is dropped and the next right letter is
    // put in its place, which gives "Hu".
    ASSERT_TRUE(GiveHint(quiz, settings, frontend, QStringLiteral("Hx")));
    EXPECT_EQ(frontend.fields[QuizField::Answer], QStringLiteral("Hu"));
    // The text is fully right, yet it goes down as wrong with both wrong melodies, because a hint
    // was used for this question.
    ASSERT_TRUE(EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Hund"), kFirst));
    EXPECT_EQ(quiz.right, 0);
    EXPECT_EQ(quiz.wrong, 1);
    EXPECT_EQ(frontend.melodies, (std::vector<int>{WrongMelody, WrongMelody}));
    EXPECT_EQ(quiz.mistakes, QList<int>{1});
    ASSERT_EQ(frontend.solutionShown, 1);
    EXPECT_TRUE(frontend.shownSolution.hintUsed);
    EXPECT_TRUE(frontend.shownSolution.typed);
    // Nothing differs between the typed and the right text, so hintUsed is the only thing in the
    // solution that explains the verdict.
    EXPECT_EQ(frontend.shownSolution.difference.count(), 0);

    // The next question starts without a hint.
    EXPECT_FALSE(quiz.hintUsed);
    ASSERT_TRUE(EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Katze"), kFirst));
    EXPECT_EQ(quiz.right, 1);

    // In the mistakes round a hinted answer leaves the record open.
    ASSERT_TRUE(StartRepeatRound(quiz, settings, frontend, kFirst));
    ASSERT_TRUE(GiveHint(quiz, settings, frontend, QString()));
    ASSERT_TRUE(EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Hund"), kFirst));
    EXPECT_TRUE(quiz.repeating);
    // Record 1 stays in repeatOpen, and as long as something is open there the round goes on.
    EXPECT_EQ(quiz.repeatOpen, QList<int>{1});
}

TEST(AskingWays, TheSwitchesJudgeTheTypedAnswerAndTheSolutionShowsTheDifference)
{
    // The answers typed below miss their record by one thing each: an accent, one of two
    // alternatives, a final mark.
    QuizState quiz = quizWith({QStringLiteral("Spanish_español"), QStringLiteral("house_Haus; Gebäude"),
                               QStringLiteral("please_Bitte!")});
    TrainerSettings settings = askedBy(TypedAsking);
    RecordingFrontend frontend;
    StartQuiz(quiz, settings, frontend, kFirst);
    for (const char *typed : {"espanol", "Gebäude", "Bitte"})
        ASSERT_TRUE(EvaluateAnswer(quiz, settings, frontend, QString::fromUtf8(typed), kFirst));
    EXPECT_EQ(quiz.wrong, 3);
    // The last solution shown belongs to "Bitte" against "Bitte!", where one character is missing.
    EXPECT_EQ(frontend.shownSolution.difference.missing, 1);
    EXPECT_EQ(frontend.shownSolution.difference.nearest, QStringLiteral("Bitte!"));

    settings.ignoreAccents = 1;
    settings.alternativeAnswers = 1;
    settings.ignoreFinalPunctuation = 1;
    // After the third record the quiz starts again at the first, so the same three answers meet
    // the same three records, now with the switches on.
    for (const char *typed : {"espanol", "Gebäude", "Bitte"})
        ASSERT_TRUE(EvaluateAnswer(quiz, settings, frontend, QString::fromUtf8(typed), kFirst));
    EXPECT_EQ(quiz.right, 3);
    // Back at "español" once more. Case and accent are forgiven, and only the second "l" is left
    // over as one extra character.
    ASSERT_TRUE(EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Espanoll"), kFirst));
    EXPECT_EQ(frontend.shownSolution.difference.extra, 1);
    EXPECT_EQ(frontend.shownSolution.difference.count(), 1);
}
