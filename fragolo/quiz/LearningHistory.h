// What the Lernverlauf window shows of the loaded library, counted from what the learning store
// keeps: the answers of the last 30 days, the share of due records answered right per week, the
// records due on each of the next 14 days, the records by how well they are known, and those
// answered wrongly again and again. Also how a Leitner box of another trainer's file becomes a
// record's memory and back.
#pragma once

#include "quiz/LearningDeck.h"
#include "quiz/Scheduler.h"

#include <QList>
#include <QString>
#include <array>

// One answer as the store keeps it.
struct HistoryAnswer
{
    int day = 0;
    bool right = false;
    // The record had been answered before and was due that day: 1; it was not: 0; not known,
    // because the answer was kept before the store noted it: -1.
    int due = -1;
    bool operator==(const HistoryAnswer &) const = default;
};

struct LearningHistory
{
    static constexpr int kDays = 30;
    static constexpr int kWeeks = 12;
    static constexpr int kForecastDays = 14;
    // Answered wrongly this often or more: a problem record.
    static constexpr int kProblemLapses = 8;

    enum Box { NewBox, DueBox, ShortBox, MiddleBox, LongBox, BoxCount };

    struct Week
    {
        int firstDay = 0; // its Monday
        int reviews = 0;  // answers to due records
        int right = 0;    // of them right
    };
    struct Problem
    {
        QString question;
        QString answer;
        int wrong = 0;
        int answers = 0;
    };

    int today = 0;
    double desiredRetention = 0.9;
    int records = 0; // different records of the library
    int answers = 0; // all answers the store keeps of them
    // Index 0 is 29 days ago, the last one today.
    QList<int> rightPerDay;
    QList<int> wrongPerDay;
    // The oldest week first, the last one the current week (Monday to Sunday).
    QList<Week> weeks;
    // Index 0 is today, with every record whose day came earlier.
    QList<int> duePerDay;
    std::array<int, BoxCount> boxes{};
    // The most often wrong first.
    QList<Problem> problems;
};

// The records of the loaded library (a record twice in it counts once, as the store knows it
// once), their states (due days following `retention`) and their answers in order.
LearningHistory SummariseLearning(const QList<RecordKey> &keys, const QList<CardState> &states,
                                  const QList<QList<HistoryAnswer>> &answers, int today, double retention);

// "neu", "fällig", "Intervall unter 7 Tagen", "unter 30 Tagen", "ab 30 Tagen".
QString LearningBoxName(int box);
// The problem records as text: a heading line, then question, answer and the counts,
// separated by tabs, one record a line.
QString ProblemListText(const LearningHistory &history);

// The boxes of a Leitner system (1 to 7) and how many days each keeps a record before it is asked
// again; box 0 holds the records never learnt.
inline constexpr int kLeitnerBoxes = 7;
inline constexpr int kLeitnerDays[kLeitnerBoxes] = {1, 2, 4, 7, 14, 30, 60};
// The memory of a record in `box`, last answered on `day`, asked `count` times with `errors` of
// them wrong; box 0 is a record never answered.
CardState CardStateFromLeitner(int box, int count, int errors, int day, double retention);
// The box of a record's memory: the highest whose days its stability reaches, at least 1 for an
// answered record, 0 for a new one.
int LeitnerBoxOf(const CardState &state);
