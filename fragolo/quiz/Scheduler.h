// The Lernkartei's memory model: FSRS-5 with its published default parameters. A typed answer is
// either right (grade 3, "good") or wrong (grade 1, "again"); time is counted in whole days.
#pragma once

namespace Fsrs {

// The published default weights w0 .. w18.
inline constexpr double kWeights[19] = {0.40255, 1.18385, 3.173,  15.69105, 7.1949, 0.5345, 1.4604,
                                        0.0046,  1.54575, 0.1192, 1.01925,  1.9395, 0.11,   0.29605,
                                        2.2698,  0.2315,  2.9898, 0.51655,  0.6621};
inline constexpr double kDecay = -0.5;
inline constexpr double kFactor = 19.0 / 81.0;
inline constexpr int kGradeAgain = 1;
inline constexpr int kGradeGood = 3;
inline constexpr int kMaxInterval = 36500;
// Below this a stability only halves further with every wrong answer of the same day; the
// reference implementation keeps the same floor.
inline constexpr double kMinStability = 0.01;

// The chance of recalling a record `elapsedDays` after its last answer.
double Retrievability(double elapsedDays, double stability);
// Whole days until the chance of recall falls to `retention`: at least 1, at most 36500.
int IntervalDays(double stability, double retention);

double InitialStability(int grade);
// Not yet clamped: the mean reversion of NextDifficulty uses D0(4) as it is.
double InitialDifficulty(int grade);
// Mean reversion towards D0(4), clamped to [1, 10].
double NextDifficulty(double difficulty, int grade);
double StabilityAfterRecall(double difficulty, double stability, double retrievability);
double StabilityAfterLapse(double difficulty, double stability, double retrievability);
// A second answer on the same day.
double ShortTermStability(double stability, int grade);

} // namespace Fsrs

// What the trainer knows of one record. Days are Julian day numbers of the learner's calendar.
struct CardState
{
    double stability = 0;
    double difficulty = 0;
    int firstDay = 0; // the day of the first answer
    int lastDay = 0;  // the day of the last answer
    int dueDay = 0;   // lastDay + the interval for the desired retention
    int reviews = 0;  // answers given, right or wrong
    int lapses = 0;   // of them wrong

    bool isNew() const { return reviews == 0; }
    bool isDue(int today) const { return reviews > 0 && dueDay <= today; }
    // The chance of recall on `day`; 0 for a record never answered.
    double retrievability(int day) const;
    bool operator==(const CardState &) const = default;
};

// The state after one more answer on `day`.
CardState ReviewCard(const CardState &card, int day, bool right, double retention);
// The due day for another desired retention, the memory unchanged.
int DueDayFor(const CardState &card, double retention);
