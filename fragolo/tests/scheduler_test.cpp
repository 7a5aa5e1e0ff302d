// The FSRS-5 scheduler against states worked out by hand (a separate short script with the
// published formulas and default weights): stability, difficulty and interval after each answer.
#include "quiz/Scheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One answer and the card state expected right after it. The expected state builds on the steps
// before it, so changing one step changes the numbers of those that follow.
struct Step
{
    // Days since the start of the sequence, not since the previous answer. Two steps with the same
    // number are answers on one day, which take the short-term stability formula.
    int day;
    // The only grades used here are these two: a first right answer starts at stability 3.173
    // (Good), a first wrong one at 0.40255 (Again).
    bool right;
    double stability;
    double difficulty;
    // Whole days from this answer to the due day, rounded and never below 1: stability 0.40255
    // still gives 1.
    int interval;
};

struct Sequence
{
    const char *name;
    // The wanted chance of recall at the due day. It changes the interval only: after the first
    // right answer the stability is 3.173 throughout, but the interval is 3 days at 0.90, 8 at
    // 0.80 and 1 at 0.97.
    double retention;
    std::vector<Step> steps;
};

// Right answers lower the difficulty only slightly (5.2824 to 5.2730), while a wrong one raises it
// by almost 3 or up to the limit of 10.
const Sequence kSequences[] = {
    {"alwaysRight",
     0.90,
     {{0, true, 3.173, 5.282434422319005, 3},
      {3, true, 10.73892584613159, 5.2729679312874458, 11},
      {13, true, 32.615222294824797, 5.2635449861146322, 33},
      {50, true, 102.20261281147363, 5.2541653864896132, 102},
      {200, true, 340.97490298916563, 5.2448289330228688, 341}}},
    {"wrongThenRight",
     0.90,
     {{0, false, 0.40255000000000002, 7.1948999999999996, 1},
      {1, true, 2.2650094350890551, 7.1766361673111074, 2},
      {5, false, 0.93997983274087582, 10, 1},
      {5, true, 1.3232765509664135, 9.9688327073111065, 1},
      {8, true, 2.661748767003175, 9.9378087841685829, 3},
      {20, true, 6.9300201139099036, 9.9069275710725151, 7}}},
    {"sameDay",
     0.90,
     {{0, true, 3.173, 5.282434422319005, 3},
      {0, true, 4.466858064362218, 5.2729679312874458, 4},
      {0, false, 2.2380233037692734, 8.1709093061146323, 2},
      {1, true, 3.6088316490865409, 8.1481558306176129, 4},
      {4, true, 7.3687788464552311, 8.1255070211078788, 7}}},
    // Answered a day after, long overdue, then wrong the next day.
    {"lateAndEarly",
     0.90,
     {{0, true, 3.173, 5.282434422319005, 3},
      {1, true, 5.8691418226413781, 5.2729679312874458, 6},
      {40, true, 65.288407185157439, 5.2635449861146322, 65},
      {41, false, 3.992786240630593, 8.1615297064896115, 4},
      {60, true, 20.907425664576504, 8.1388193771508668, 21}}},
    {"retention80",
     0.80,
     {{0, true, 3.173, 5.282434422319005, 8},
      {3, true, 10.73892584613159, 5.2729679312874458, 26},
      {13, true, 32.615222294824797, 5.2635449861146322, 78},
      {50, true, 102.20261281147363, 5.2541653864896132, 245}}},
    {"retention97",
     0.97,
     {{0, true, 3.173, 5.282434422319005, 1},
      {3, true, 10.73892584613159, 5.2729679312874458, 3},
      {13, true, 32.615222294824797, 5.2635449861146322, 9},
      {50, true, 102.20261281147363, 5.2541653864896132, 27}}},
    // Eight wrong answers in one day: the stability halves down to its floor of 0.01.
    {"manyWrongSameDay",
     0.90,
     {{0, false, 0.40255000000000002, 7.1948999999999996, 1},
      {0, false, 0.20168903241409677, 10, 1},
      {0, false, 0.10105195825645157, 10, 1},
      {0, false, 0.050629913512093935, 10, 1},
      {0, false, 0.025367030847009388, 10, 1},
      {0, false, 0.012709606028448315, 10, 1},
      {0, false, 0.01, 10, 1},
      {0, false, 0.01, 10, 1},
      {1, true, 0.11194204262350628, 9.9688327073111065, 1}}},
};

TEST(Scheduler, EveryAnswerOfTheTableGivesItsHandComputedState)
{
    constexpr int start = 2461407; // 1 January 2027, a Julian day number
    for (const Sequence &sequence : kSequences) {
        // A fresh card for each sequence; within it the card is fed back into ReviewCard, so an
        // error in one step also shows in the later ones.
        CardState card;
        int wrong = 0;
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step &step = sequence.steps[i];
            SCOPED_TRACE(testing::Message() << sequence.name << ", answer " << i + 1);
            card = ReviewCard(card, start + step.day, step.right, sequence.retention);
            // A wrong first answer counts as a lapse too.
            wrong += step.right ? 0 : 1;
            EXPECT_NEAR(card.stability, step.stability, 1e-9);
            EXPECT_NEAR(card.difficulty, step.difficulty, 1e-9);
            EXPECT_EQ(card.dueDay - card.lastDay, step.interval);
            EXPECT_EQ(card.lastDay, start + step.day);
            // The first day is set by the first answer and must survive all later ones.
            EXPECT_EQ(card.firstDay, start + sequence.steps[0].day);
            EXPECT_EQ(card.reviews, int(i + 1));
            EXPECT_EQ(card.lapses, wrong);
        }
    }
}

TEST(Scheduler, RetrievabilityAndIntervalFollowTheForgettingCurve)
{
    // Elapsed days come first, then stability: (1 + 19/81 * 5/2.5)^-0.5 is about 0.825.
    EXPECT_NEAR(Fsrs::Retrievability(5, 2.5), 0.82502864732539016, 1e-12);
    EXPECT_DOUBLE_EQ(Fsrs::Retrievability(0, 3), 1.0);
    // At 0.90 the interval is the stability itself: the factor is chosen so.
    EXPECT_NEAR(Fsrs::Retrievability(100, 100), 0.9, 1e-12);
    const struct
    {
        double stability;
        // Interval = stability * 81/19 * (retention^-2 - 1), rounded. For stability 100 the factor
        // is 1 at 0.90, about 4.437 at 0.70 and 0.268 at 0.97, hence 100, 444 and 27 days.
        int at90, at70, at97;
    } intervals[] = {
        {0.40255, 1, 2, 1},
        {3.173, 3, 14, 1},
        {15.69105, 16, 70, 4},
        {100.0, 100, 444, 27},
    };
    for (const auto &row : intervals) {
        EXPECT_EQ(Fsrs::IntervalDays(row.stability, 0.90), row.at90) << row.stability;
        EXPECT_EQ(Fsrs::IntervalDays(row.stability, 0.70), row.at70) << row.stability;
        EXPECT_EQ(Fsrs::IntervalDays(row.stability, 0.97), row.at97) << row.stability;
    }
    // At least a day, at most a hundred years.
    EXPECT_EQ(Fsrs::IntervalDays(0.01, 0.97), 1);
    // Uncapped, this would be over four million days.
    EXPECT_EQ(Fsrs::IntervalDays(1e6, 0.70), 36500);
    EXPECT_EQ(Fsrs::IntervalDays(36500, 0.70), 36500);
}

TEST(Scheduler, FirstStatesAndDifficultyStayInTheirBounds)
{
    EXPECT_DOUBLE_EQ(Fsrs::InitialStability(Fsrs::kGradeAgain), 0.40255);
    EXPECT_DOUBLE_EQ(Fsrs::InitialStability(Fsrs::kGradeGood), 3.173);
    EXPECT_NEAR(Fsrs::InitialDifficulty(Fsrs::kGradeAgain), 7.1949, 1e-12);
    // Grade 4 also sets the value that difficulty drifts towards, which is why a right answer
    // takes 10 down to 9.9688 in the table.
    EXPECT_NEAR(Fsrs::InitialDifficulty(4), 3.2245015893713678, 1e-12);
    // Both calls start at a bound and push outwards, so only the clamp to 1..10 keeps the value in
    // place.
    EXPECT_DOUBLE_EQ(Fsrs::NextDifficulty(10, Fsrs::kGradeAgain), 10.0);
    EXPECT_DOUBLE_EQ(Fsrs::NextDifficulty(1, 4), 1.0);
    // A clock set back answers as on the same day and never moves the last day back.
    CardState card = ReviewCard(CardState(), 100, true, 0.9);
    // The elapsed time would be -2 days; it counts as 0, so the short-term formula applies.
    const CardState back = ReviewCard(card, 98, true, 0.9);
    EXPECT_EQ(back.lastDay, 100);
    EXPECT_DOUBLE_EQ(back.stability, Fsrs::ShortTermStability(card.stability, Fsrs::kGradeGood));
    // Another retention moves the due day only.
    EXPECT_EQ(DueDayFor(card, 0.8), 108);
    // A card never answered gets 0, not the one-day minimum interval.
    EXPECT_EQ(DueDayFor(CardState(), 0.8), 0);
}

} // namespace
