// Sixty days of a simulated learner with 500 records and the same number of answers every day,
// asked in the Lernkartei's order and in forward order. The learner's memory follows a known
// forgetting curve: the chance of recalling a record t days after it was last seen is
// 2^(-t / h), with a half-life h of its own. Seeing the answer (after a wrong one) sets h to the
// record's first half-life (0.5 to 2 days) at least; a right answer multiplies h by
// 1.2 + 3 (1 - p), p the chance of recall at that moment, so recalling after a pause strengthens
// the memory more than recalling what was just seen. Figures: the share of records recalled on
// the morning after the last day (the mean chance over all 500), the share of right answers, and
// the answers until half and until 80 % of the records would be recalled, measured each evening
// (0: never within the 60 days).
#include "quiz/LearningDeck.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {
constexpr int kRecords = 500;
constexpr int kDays = 60;
constexpr int kFirstDay = 2461407;

class SilentFrontend : public QuizFrontend
{
public:
    void showBox(BoxKind, const QString &) override { }
    void setField(QuizField, const QString &) override { }
    void playMelody(int) override { }
    void showSolution(const ShownSolution &) override { }
    void updateStatistics(int, int, int) override { }
    void showRepeatRound(int) override { }
};

struct Memory
{
    double firstHalfLife;
    double halfLife = 0; // 0: never seen
    double lastSeen = 0; // in days from the start

    double recall(double now) const { return halfLife > 0 ? std::exp2(-(now - lastSeen) / halfLife) : 0.0; }
};

struct Outcome
{
    double recalledAtEnd = 0;
    double rightShare = 0;
    int answersTo50 = 0;
    int answersTo80 = 0;
};

enum class Order { Lernkartei, Forward };

Outcome simulate(Order order, int answersPerDay, double retention)
{
    std::mt19937_64 random(20270101);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Memory> learner;
    for (int i = 0; i < kRecords; ++i)
        learner.push_back({0.5 * std::exp2(2.0 * unit(random))});

    QList<RecordKey> keys;
    for (int i = 1; i <= kRecords; ++i)
        keys.append({QStringLiteral("Frage %1").arg(i), QStringLiteral("Antwort %1").arg(i)});
    LearningDeck deck;
    deck.setRetention(retention);
    deck.setToday(kFirstDay);
    deck.setLibrary(keys, {});
    SilentFrontend frontend;

    Outcome outcome;
    int position = 0;
    int right = 0;
    int answers = 0;
    for (int day = 0; day < kDays; ++day) {
        deck.setToday(kFirstDay + day);
        for (int k = 0; k < answersPerDay; ++k) {
            // One sitting of about three hours a day.
            const double now = day + 0.125 * k / answersPerDay;
            position = order == Order::Lernkartei ? deck.nextPosition(position, frontend)
                                                  : position % kRecords + 1;
            Memory &memory = learner[position - 1];
            const double p = memory.recall(now);
            const bool recalled = unit(random) < p;
            if (recalled)
                memory.halfLife *= 1.2 + 3.0 * (1.0 - p);
            else
                memory.halfLife = std::max(memory.firstHalfLife, 0.5 * memory.halfLife);
            memory.lastSeen = now;
            right += recalled ? 1 : 0;
            ++answers;
            deck.recordAnswer(position, recalled,
                              ReviewCard(deck.state(position), kFirstDay + day, recalled, retention));
        }
        double evening = 0;
        for (const Memory &memory : learner)
            evening += memory.recall(day + 0.5);
        if (outcome.answersTo50 == 0 && evening >= 0.5 * kRecords)
            outcome.answersTo50 = answers;
        if (outcome.answersTo80 == 0 && evening >= 0.8 * kRecords)
            outcome.answersTo80 = answers;
    }
    double total = 0;
    for (const Memory &memory : learner)
        total += memory.recall(kDays);
    outcome.recalledAtEnd = total / kRecords;
    outcome.rightShare = double(right) / answers;
    return outcome;
}

void report(benchmark::State &state, Order order, double retention)
{
    Outcome outcome;
    for (auto _ : state)
        outcome = simulate(order, int(state.range(0)), retention);
    state.counters["recalled_at_end"] = outcome.recalledAtEnd;
    state.counters["right_share"] = outcome.rightShare;
    state.counters["answers_to_50pct"] = outcome.answersTo50;
    state.counters["answers_to_80pct"] = outcome.answersTo80;
    state.counters["answers"] = double(state.range(0)) * kDays;
}
} // namespace

static void BM_SimulateLernkartei(benchmark::State &state)
{
    report(state, Order::Lernkartei, 0.9);
}
BENCHMARK(BM_SimulateLernkartei)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

static void BM_SimulateForward(benchmark::State &state)
{
    report(state, Order::Forward, 0.9);
}
BENCHMARK(BM_SimulateForward)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
