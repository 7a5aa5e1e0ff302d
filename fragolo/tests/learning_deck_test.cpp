// The Lernkartei's deck: the records' keys, the day's counts, the order (due first, least
// retrievable first; new ones up to the limit; a wrong one again after three others; the box when
// all is done, then practice), its settings file, and how the quiz hands it every answer.
#include "RecordingFrontend.h"
#include "quiz/LearningDeck.h"
#include "quiz/LearningSettings.h"
#include "quiz/QuestionCycle.h"

#include <gtest/gtest.h>

namespace {

constexpr int kToday = 2461407; // Friday, 1 January 2027

CardState answered(int lastDay, double stability)
{
    CardState state;
    state.stability = stability;
    state.difficulty = 5;
    state.firstDay = lastDay;
    state.lastDay = lastDay;
    state.reviews = 1;
    return state;
}

QList<RecordKey> keys(int count)
{
    QList<RecordKey> list;
    for (int i = 1; i <= count; ++i)
        list.append({QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i)});
    return list;
}

// Asks and answers like the quiz: the next record, then its answer with the state after it.
struct Session
{
    explicit Session(LearningDeck &d)
        : deck(d)
    {
    }
    LearningDeck &deck;
    RecordingFrontend frontend;
    int position = 0;

    int next()
    {
        position = deck.nextPosition(position, frontend);
        return position;
    }
    void answer(bool right)
    {
        deck.recordAnswer(position, right,
                          ReviewCard(deck.state(position), deck.today(), right, deck.retention()));
    }
    std::vector<int> askAll(int n, bool right = true)
    {
        std::vector<int> asked;
        for (int i = 0; i < n; ++i) {
            asked.push_back(next());
            answer(right);
        }
        return asked;
    }
};

TEST(LearningDeck, ARecordIsKnownByItsNormalisedTrimmedQuestionAndAnswer)
{
    // "é" composed and decomposed, blanks around the parts.
    const RecordKey composed = RecordKeyOf(QStringLiteral("Caf\u00e9_coffee"));
    const RecordKey decomposed = RecordKeyOf(QStringLiteral("  Cafe\u0301 _ coffee "));
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(decomposed.question, QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(decomposed.answer, QStringLiteral("coffee"));
    EXPECT_EQ(qHash(composed), qHash(decomposed));
    // A changed answer, or the halves swapped, is another record.
    EXPECT_NE(RecordKeyOf(QStringLiteral("Caf\u00e9_coffees")), composed);
    EXPECT_NE(RecordKeyOf(QStringLiteral("coffee_Caf\u00e9")), composed);
    // Only the first "_" divides.
    EXPECT_EQ(RecordKeyOf(QStringLiteral("a_b_c")), (RecordKey{QStringLiteral("a"), QStringLiteral("b_c")}));
}

TEST(LearningDeck, DueRecordsComeFirstLeastRetrievableFirstThenNewOnesUpToTheLimit)
{
    LearningDeck deck;
    deck.setToday(kToday);
    deck.setNewPerDay(2);
    // 1 new, 2 due (recall 0.85), 3 due (recall 0.82), 4 not due, 5 and 6 new.
    deck.setLibrary(keys(6), {CardState(), answered(kToday - 5, 3), answered(kToday - 10, 5),
                              answered(kToday - 1, 10), CardState(), CardState()});
    EXPECT_EQ(deck.dueCount(), 2);
    EXPECT_EQ(deck.newCount(), 2);
    EXPECT_EQ(deck.countsText(), QStringLiteral("Fällig: 2  Neu: 2"));

    Session session(deck);
    EXPECT_EQ(session.askAll(4), (std::vector<int>{3, 2, 1, 5}));
    EXPECT_TRUE(session.frontend.boxes.empty());
    EXPECT_EQ(deck.countsText(), QStringLiteral("Fällig: 0  Neu: 0"));
    EXPECT_EQ(deck.newAnsweredToday(), 2);

    // Nothing left: the box once, then the records not yet due, least retrievable first, each in
    // turn; record 6 stays new.
    EXPECT_EQ(session.askAll(7), (std::vector<int>{4, 3, 2, 1, 5, 4, 3}));
    ASSERT_EQ(session.frontend.boxes.size(), 1u);
    EXPECT_EQ(session.frontend.boxes[0].kind, BoxKind::Hint);
    EXPECT_TRUE(deck.state(6).isNew());

    // The next day brings the next new one; the box comes again when that day's work is done.
    deck.setToday(kToday + 1);
    EXPECT_EQ(deck.newCount(), 1);
    EXPECT_EQ(session.next(), 6);
    session.answer(true);
    session.next();
    EXPECT_EQ(session.frontend.boxes.size(), 2u);
}

TEST(LearningDeck, AWrongAnswerComesAgainAfterThreeOthers)
{
    LearningDeck deck;
    deck.setToday(kToday);
    deck.setLibrary(keys(6), {});
    Session session(deck);
    EXPECT_EQ(session.next(), 1);
    session.answer(false);
    EXPECT_EQ(session.askAll(3), (std::vector<int>{2, 3, 4}));
    // Wrong again: three others once more.
    EXPECT_EQ(session.next(), 1);
    session.answer(false);
    EXPECT_EQ(session.askAll(2), (std::vector<int>{5, 6}));
    // Fewer than three others left: it comes at once, until it is right.
    EXPECT_EQ(session.next(), 1);
    session.answer(true);
    EXPECT_TRUE(session.frontend.boxes.empty());
    session.next();
    EXPECT_EQ(session.frontend.boxes.size(), 1u);
}

TEST(LearningDeck, OneRecordAnsweredWronglyIsAskedAgainAtOnce)
{
    LearningDeck deck;
    deck.setToday(kToday);
    deck.setLibrary(keys(1), {});
    Session session(deck);
    EXPECT_EQ(session.askAll(3, false), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(session.frontend.boxes.empty());
    EXPECT_EQ(deck.state(1).lapses, 3);
}

TEST(LearningDeck, TheBoxSaysWhenTheNextRecordsAreDueAndHowMany)
{
    const QString head = QStringLiteral("Alle heute fälligen Fragen sind gelernt !\n");
    const QString tail = QStringLiteral(
        "\nSie können weiter üben: Es folgen die Fragen, die noch nicht fällig sind.");
    const struct
    {
        std::vector<double> stabilities;
        const char *line;
    } cases[] = {
        {{1, 1, 5}, "Morgen sind 2 Fragen fällig."},
        {{1, 2}, "Morgen ist 1 Frage fällig."},
        {{2, 2, 5}, "Übermorgen sind 2 Fragen fällig."},
        {{5, 9}, "Am 06.01.2027 ist 1 Frage fällig."},
    };
    for (const auto &c : cases) {
        LearningDeck deck;
        deck.setToday(kToday);
        QList<CardState> states;
        for (const double stability : c.stabilities)
            states.append(answered(kToday, stability));
        states.append(CardState()); // a new one is not "due"
        deck.setNewPerDay(0);
        deck.setLibrary(keys(int(states.size())), states);
        EXPECT_EQ(deck.FinishedText(), head + QString::fromUtf8(c.line) + tail) << c.line;
    }
    // Nothing answered yet: no date to name.
    LearningDeck fresh;
    fresh.setToday(kToday);
    fresh.setLibrary(keys(2), {});
    EXPECT_EQ(fresh.FinishedText(), head.chopped(1) + tail);
}

TEST(LearningDeck, WithoutAnythingAnsweredAndNoNewOnesAllowedEveryRecordIsPractised)
{
    LearningDeck deck;
    deck.setToday(kToday);
    deck.setNewPerDay(0);
    deck.setLibrary(keys(3), {});
    Session session(deck);
    EXPECT_EQ(deck.countsText(), QStringLiteral("Fällig: 0  Neu: 0"));
    EXPECT_EQ(session.askAll(4), (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(session.frontend.boxes.size(), 1u);
}

TEST(LearningDeck, ARetentionOfNinetySevenBringsRecordsBackSooner)
{
    LearningDeck deck;
    deck.setToday(kToday);
    deck.setLibrary(keys(1), {answered(kToday - 10, 15.69105)});
    EXPECT_EQ(deck.state(1).dueDay, kToday + 6);
    EXPECT_EQ(deck.dueCount(), 0);
    deck.setRetention(0.97);
    EXPECT_EQ(deck.state(1).dueDay, kToday - 6);
    EXPECT_EQ(deck.dueCount(), 1);
}

// The quiz asks the order, hands it every judged answer, and shows no wrap box while it orders.
class JudgingFrontend : public RecordingFrontend
{
public:
    std::vector<std::pair<int, bool>> judged;
    void answerJudged(int position, bool right) override { judged.emplace_back(position, right); }
};

class FixedOrder : public QuizOrder
{
public:
    std::vector<int> currents;
    int nextPosition(int current, QuizFrontend &) override
    {
        currents.push_back(current);
        return current == 2 ? 1 : 2;
    }
};

TEST(LearningDeck, TheQuizAsksTheOrderAndReportsEveryJudgedAnswer)
{
    QuizState quiz;
    quiz.library.count = 2;
    quiz.library.records = {QStringLiteral("car_Auto"), QStringLiteral("tree_Baum")};
    quiz.errorFlag = 0;
    TrainerSettings settings = TrainerSettings::defaults();
    settings.queryMode = ForwardMode;
    settings.playMelodies = 0;
    settings.showCorrection = 0;
    FixedOrder order;
    quiz.order = &order;
    JudgingFrontend frontend;
    StartQuiz(quiz, settings, frontend);
    EXPECT_EQ(quiz.position, 2);
    EXPECT_EQ(frontend.fields[QuizField::Position], QStringLiteral("Position in BIB: 2"));
    EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Bäume"));
    EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Auto"));
    EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Baum"));
    EXPECT_EQ(order.currents, (std::vector<int>{0, 2, 1, 2}));
    EXPECT_TRUE(frontend.boxes.empty());
    // The repeat round is judged the same way.
    StartRepeatRound(quiz, settings, frontend);
    EvaluateAnswer(quiz, settings, frontend, QStringLiteral("Baum"));
    EXPECT_EQ(frontend.judged,
              (std::vector<std::pair<int, bool>>{{2, false}, {1, true}, {2, true}, {2, true}}));
}

TEST(LearningSettingsFile, ThreeLinesBesideTheSixWithDefaultsForWhatIsMissingOrWrong)
{
    const LearningSettings defaults;
    EXPECT_EQ(defaults.lernkartei, 0);
    EXPECT_EQ(defaults.retentionPercent, 90);
    EXPECT_EQ(defaults.newPerDay, 20);
    EXPECT_EQ(ParseLearningSettings(QByteArray()), defaults);

    LearningSettings chosen;
    chosen.lernkartei = 1;
    chosen.retentionPercent = 97;
    chosen.newPerDay = 0;
    EXPECT_EQ(FormatLearningSettings(chosen),
              QByteArray("Lernkartei=1\r\nBehaltensquote=97\r\nNeueFragenProTag=0\r\n"));
    EXPECT_EQ(ParseLearningSettings(FormatLearningSettings(chosen)), chosen);

    const struct
    {
        const char *text;
        int lernkartei, retention, perDay;
    } cases[] = {
        {"Lernkartei=1\nBehaltensquote=69\nNeueFragenProTag=2049\n", 1, 90, 20},
        {"Behaltensquote=98\rLernkartei=2\r", 0, 90, 20},
        {" NeueFragenProTag = 7 \r\nBehaltensquote=70\r\nUnbekannt=5\r\n", 0, 70, 7},
        {"Lernkartei=-1\nBehaltensquote=0,9\nNeueFragenProTag=x\n", 0, 90, 20},
    };
    for (const auto &c : cases) {
        const LearningSettings parsed = ParseLearningSettings(c.text);
        EXPECT_EQ(parsed.lernkartei, c.lernkartei) << c.text;
        EXPECT_EQ(parsed.retentionPercent, c.retention) << c.text;
        EXPECT_EQ(parsed.newPerDay, c.perDay) << c.text;
    }
}

} // namespace
