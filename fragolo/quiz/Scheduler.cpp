/*
 * Computes how well a record is remembered and on which day it is due again. ReviewCard derives
 * the new stability and difficulty from the old state and the answer, and DueDayFor turns the
 * stability into a day. The functions keep no state, so equal input gives an equal result.
 */
#include "quiz/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace Fsrs {
namespace {
constexpr const double *w = kWeights;

double clampDifficulty(double difficulty)
{
    return std::clamp(difficulty, 1.0, 10.0);
}
} // namespace

double Retrievability(double elapsedDays, double stability)
{
    // When as many days have passed as the stability, this is (100 / 81) to the power of -0.5,
    // which is 0.9.
    return std::pow(1.0 + kFactor * elapsedDays / stability, kDecay);
}

int IntervalDays(double stability, double retention)
{
    // Retrievability solved for the days; at a retention of 0.9 the interval equals the stability.
    const double interval = stability / kFactor * (std::pow(retention, 1.0 / kDecay) - 1.0);
    // Written as a negation so that NaN also ends here, before the conversion to int.
    if (!(interval < kMaxInterval))
        return kMaxInterval;
    return std::clamp(static_cast<int>(std::floor(interval + 0.5)), 1, kMaxInterval);
}

double InitialStability(int grade)
{
    // Grades start at 1, the weights at index 0.
    return w[grade - 1];
}

double InitialDifficulty(int grade)
{
    return w[4] - std::exp(w[5] * (grade - 1)) + 1.0;
}

double NextDifficulty(double difficulty, int grade)
{
    // Grade 3 adds nothing to the difficulty before the reversion, grade 1 adds 2 * 1.4604.
    return clampDifficulty(w[7] * InitialDifficulty(4) + (1.0 - w[7]) * (difficulty - w[6] * (grade - 3)));
}

double StabilityAfterRecall(double difficulty, double stability, double retrievability)
{
    return stability
           * (std::exp(w[8]) * (11.0 - difficulty) * std::pow(stability, -w[9])
                  * (std::exp(w[10] * (1.0 - retrievability)) - 1.0)
              + 1.0);
}

double StabilityAfterLapse(double difficulty, double stability, double retrievability)
{
    const double lapse = w[11] * std::pow(difficulty, -w[12]) * (std::pow(stability + 1.0, w[13]) - 1.0)
                         * std::exp(w[14] * (1.0 - retrievability));
    // The cap keeps a lapse to about 0.71 of the old stability at most.
    return std::min(lapse, stability / std::exp(w[17] * w[18]));
}

double ShortTermStability(double stability, int grade)
{
    // Grade 3 multiplies by about 1.41, grade 1 by about 0.5.
    return stability * std::exp(w[17] * (grade - 3 + w[18]));
}

} // namespace Fsrs

double CardState::retrievability(int day) const
{
    if (reviews == 0)
        return 0.0;
    return Fsrs::Retrievability(std::max(0, day - lastDay), stability);
}

CardState ReviewCard(const CardState &card, int day, bool right, double retention)
{
    using namespace Fsrs;
    const int grade = right ? kGradeGood : kGradeAgain;
    CardState next = card;
    if (card.reviews == 0) {
        next.stability = InitialStability(grade);
        next.difficulty = std::clamp(InitialDifficulty(grade), 1.0, 10.0);
        next.firstDay = day;
    } else if (day <= card.lastDay) {
        // Another answer the same day (or a clock set back): the short-term rule, no forgetting yet.
        next.stability = ShortTermStability(card.stability, grade);
        next.difficulty = NextDifficulty(card.difficulty, grade);
    } else {
        // The stability follows from the difficulty before this answer.
        const double recall = Retrievability(day - card.lastDay, card.stability);
        next.stability = right ? StabilityAfterRecall(card.difficulty, card.stability, recall)
                               : StabilityAfterLapse(card.difficulty, card.stability, recall);
        next.difficulty = NextDifficulty(card.difficulty, grade);
    }
    next.stability = std::clamp(next.stability, kMinStability, double(kMaxInterval));
    // A clock set back does not move the last day backwards.
    next.lastDay = std::max(day, card.lastDay);
    next.reviews = card.reviews + 1;
    next.lapses = card.lapses + (right ? 0 : 1);
    // Comes last, since it reads the stability, last day and review count set above.
    next.dueDay = DueDayFor(next, retention);
    return next;
}

int DueDayFor(const CardState &card, double retention)
{
    if (card.reviews == 0)
        return 0;
    return card.lastDay + Fsrs::IntervalDays(card.stability, retention);
}
