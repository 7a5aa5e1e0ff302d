/*
 * Turns the states and stored answers of a library into the figures of the history window, in one
 * pass over the records, and converts between Leitner boxes and memory states. Days are Julian day
 * numbers throughout, so spans and list indexes are plain subtractions. The three input lists
 * belong together by index. The day and week lists get their full length before the pass, which
 * then only has to keep its indexes within them.
 */
#include "quiz/LearningHistory.h"

#include <QDate>
#include <QSet>
#include <algorithm>

namespace {
// A new record's difficulty when another trainer brings only its box: the middle of 1 .. 10.
constexpr double kImportedDifficulty = 5.0;
} // namespace

LearningHistory SummariseLearning(const QList<RecordKey> &keys, const QList<CardState> &states,
                                  const QList<QList<HistoryAnswer>> &answers, int today, double retention)
{
    LearningHistory history;
    history.today = today;
    history.desiredRetention = retention;
    history.rightPerDay = QList<int>(LearningHistory::kDays, 0);
    history.wrongPerDay = QList<int>(LearningHistory::kDays, 0);
    history.duePerDay = QList<int>(LearningHistory::kForecastDays, 0);
    // dayOfWeek counts Monday as 1, so a Wednesday (3) goes back two days and a Monday none.
    const int monday = today - (QDate::fromJulianDay(today).dayOfWeek() - 1);
    // Week 0 begins 77 days before this Monday, week 11 on it.
    for (int week = 0; week < LearningHistory::kWeeks; ++week)
        history.weeks.append({monday - 7 * (LearningHistory::kWeeks - 1 - week), 0, 0});
    const int firstDay = today - (LearningHistory::kDays - 1);
    const int firstWeekDay = history.weeks.constFirst().firstDay;

    QSet<RecordKey> seen;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // For a record that stands twice in the library, the first place supplies the state and
        // the answers.
        if (seen.contains(keys[i]))
            continue;
        seen.insert(keys[i]);
        ++history.records;
        // value() gives a default state where the list is too short, so a record without one
        // doesn't read past the end.
        const CardState state = states.value(i);
        if (state.isNew()) {
            ++history.boxes[LearningHistory::NewBox];
        } else if (state.isDue(today)) {
            ++history.boxes[LearningHistory::DueBox];
        } else {
            // The length of the planned interval counts, not the days left from today: last
            // answered on day 100 and due on 130 is 30, so LongBox, even on day 129. An interval
            // of exactly 7 belongs to MiddleBox.
            const int interval = state.dueDay - state.lastDay;
            ++history.boxes[interval < 7    ? LearningHistory::ShortBox
                            : interval < 30 ? LearningHistory::MiddleBox
                                            : LearningHistory::LongBox];
        }
        if (!state.isNew()) {
            // Overdue records are lifted to today and land at index 0. Those due 14 or more days
            // ahead fall outside the forecast.
            const int ahead = std::max(state.dueDay, today) - today;
            if (ahead < LearningHistory::kForecastDays)
                ++history.duePerDay[ahead];
        }
        if (state.lapses >= LearningHistory::kProblemLapses)
            history.problems.append({keys[i].question, keys[i].answer, state.lapses, state.reviews});

        for (const HistoryAnswer &answer : answers.value(i)) {
            ++history.answers;
            // With today 100, `firstDay` is 71: an answer of day 71 goes to index 0, one of day
            // 100 to index 29. Older ones still count in `answers`.
            if (answer.day >= firstDay && answer.day <= today)
                ++(answer.right ? history.rightPerDay : history.wrongPerDay)[answer.day - firstDay];
            // Answers before the due day (0) and those of unknown kind (-1) stay out of the weekly
            // share. The bounds keep the index within 0 .. 11; last Sunday is 76 days after
            // `firstWeekDay`, and 76 / 7 gives 10, the previous week.
            if (answer.due == 1 && answer.day >= firstWeekDay && answer.day < monday + 7) {
                LearningHistory::Week &week = history.weeks[(answer.day - firstWeekDay) / 7];
                ++week.reviews;
                week.right += answer.right ? 1 : 0;
            }
        }
    }
    // The stable sort leaves records with equally many errors in library order.
    std::stable_sort(history.problems.begin(), history.problems.end(),
                     [](const LearningHistory::Problem &a, const LearningHistory::Problem &b) {
                         return a.wrong > b.wrong;
                     });
    return history;
}

QString LearningBoxName(int box)
{
    switch (box) {
    case LearningHistory::NewBox:
        return QStringLiteral("neu");
    case LearningHistory::DueBox:
        return QStringLiteral("fällig");
    case LearningHistory::ShortBox:
        return QStringLiteral("Intervall unter 7 Tagen");
    case LearningHistory::MiddleBox:
        return QStringLiteral("unter 30 Tagen");
    case LearningHistory::LongBox:
        return QStringLiteral("ab 30 Tagen");
    default:
        return QString();
    }
}

QString ProblemListText(const LearningHistory &history)
{
    QString text = QStringLiteral("Frage\tAntwort\tFalsch\tAntworten\n");
    for (const LearningHistory::Problem &problem : history.problems)
        text += QStringLiteral("%1\t%2\t%3\t%4\n")
                    .arg(problem.question, problem.answer)
                    .arg(problem.wrong)
                    .arg(problem.answers);
    return text;
}

CardState CardStateFromLeitner(int box, int count, int errors, int day, double retention)
{
    CardState state;
    if (box <= 0)
        return state;
    box = std::min(box, kLeitnerBoxes);
    // The box's days are taken as the stability: box 5 reads index 4, 14 days.
    state.stability = kLeitnerDays[box - 1];
    state.difficulty = kImportedDifficulty;
    state.firstDay = day;
    state.lastDay = day;
    // Foreign counts may disagree, so they are made to fit: a count of 0 becomes 1, and 5 errors
    // in 3 answers become 3.
    state.reviews = std::max(count, 1);
    state.lapses = std::clamp(errors, 0, state.reviews);
    state.dueDay = DueDayFor(state, retention);
    return state;
}

int LeitnerBoxOf(const CardState &state)
{
    if (state.isNew())
        return 0;
    int box = 1;
    // `kLeitnerDays[box]` is the span of the next higher box. A stability of 10 reaches 2, 4 and 7
    // but not 14, so the result is 4; the 14 days of an imported box 5 lead back to 5.
    while (box < kLeitnerBoxes && state.stability >= kLeitnerDays[box])
        ++box;
    return box;
}
