/*
 * Chooses which record the quiz asks next, from the memory state of each record and the answers of
 * this session. The library, the day and the retention are set first; then nextPosition picks a
 * record and recordAnswer takes in the judged result, which moves the waiting list of wrong
 * answers on. Callers count positions from 1, while the lists and the choose methods count from 0,
 * with -1 for nothing found. When no work is left for the day, a box says so and practice follows.
 */
#include "quiz/LearningDeck.h"

#include <QDate>

#include <algorithm>

RecordKey RecordKeyOf(const QString &record)
{
    // Composed and decomposed spellings must give one key: "ä" as a single character and as "a"
    // with a combining mark are equal after NFC.
    return {QuestionPart(record).normalized(QString::NormalizationForm_C).trimmed(),
            AnswerPart(record).normalized(QString::NormalizationForm_C).trimmed()};
}

QList<RecordKey> RecordKeysOf(const QuestionLibrary &library)
{
    QList<RecordKey> keys;
    keys.reserve(library.count);
    for (int position = 1; position <= library.count; ++position)
        keys.append(RecordKeyOf(library.record(position)));
    return keys;
}

QString LearningCountsText(int due, int fresh)
{
    return QStringLiteral("Fällig:") + FormatCount(due) + QStringLiteral("  Neu:") + FormatCount(fresh);
}

void LearningDeck::setLibrary(const QList<RecordKey> &keys, const QList<CardState> &states)
{
    m_keys = keys;
    m_states = states;
    // The lists run in parallel by index, so a short list of states is filled up with default ones
    // and a long one is cut.
    m_states.resize(m_keys.size());
    m_asked = QList<qint64>(m_keys.size(), 0);
    m_askCount = 0;
    m_again.clear();
    m_finishedDay = -1;
    m_practiseAll = false;
    // Stored due days may stem from another retention, so they are worked out anew from the
    // present one.
    for (CardState &state : m_states)
        state.dueDay = DueDayFor(state, m_retention);
}

void LearningDeck::setToday(int day)
{
    m_today = day;
}

void LearningDeck::setRetention(double retention)
{
    m_retention = retention;
    for (CardState &state : m_states)
        state.dueDay = DueDayFor(state, m_retention);
}

void LearningDeck::recordAnswer(int position, bool right, const CardState &after)
{
    if (position < 1 || position > count())
        return;
    m_states[position - 1] = after;
    // A wait counts answers to other records, so the record just answered doesn't shorten its own.
    // A record missed now gets 3; after three other answers it stands at 0 and is ready. It may
    // fall below 0 while an earlier entry is served.
    for (Again &again : m_again) {
        if (again.position != position)
            --again.wait;
    }
    // Removing before appending keeps at most one entry per record: a right answer ends the
    // waiting, another wrong one starts it again at the full count, behind the others.
    m_again.removeIf([position](const Again &again) { return again.position == position; });
    if (!right)
        m_again.append({position, kAgainAfter});
}

int LearningDeck::dueCount() const
{
    int due = 0;
    for (const CardState &state : m_states)
        due += state.isDue(m_today) ? 1 : 0;
    return due;
}

int LearningDeck::newAnsweredToday() const
{
    int answered = 0;
    for (const CardState &state : m_states)
        answered += !state.isNew() && state.firstDay == m_today ? 1 : 0;
    return answered;
}

int LearningDeck::newCount() const
{
    int fresh = 0;
    for (const CardState &state : m_states)
        fresh += state.isNew() ? 1 : 0;
    // With 30 new records, a limit of 20 and 5 begun today, min(30, 15) gives 15. The outer qMax
    // keeps the count at 0 when the limit is lowered below what was already begun today.
    return qMax(0, qMin(fresh, m_newPerDay - newAnsweredToday()));
}

QString LearningDeck::countsText() const
{
    return LearningCountsText(dueCount(), newCount());
}

bool LearningDeck::earlierAsked(int a, int b) const
{
    // Lower means asked longer ago, and 0, not yet asked in this session, comes before all. Two
    // records still at 0 go by their place in the library.
    return m_asked[a] != m_asked[b] ? m_asked[a] < m_asked[b] : a < b;
}

int LearningDeck::chooseDue() const
{
    int best = -1;
    double bestRecall = 2.0;
    for (int i = 0; i < count(); ++i) {
        if (!m_states[i].isDue(m_today))
            continue;
        const double recall = m_states[i].retrievability(m_today);
        // The first due record is taken whatever its recall; later ones must be less well
        // remembered, or equal and asked longer ago.
        if (best < 0 || recall < bestRecall || (recall == bestRecall && earlierAsked(i, best))) {
            best = i;
            bestRecall = recall;
        }
    }
    return best;
}

int LearningDeck::chooseNew() const
{
    if (newAnsweredToday() >= m_newPerDay)
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (m_states[i].isNew())
            return i;
    }
    return -1;
}

int LearningDeck::choosePractice(int current) const
{
    // The records not yet due, least retrievable first, the one just asked only when it is the
    // only one. A library of which nothing had been answered when the day's work was done is
    // practised whole, each record in turn.
    int best = -1;
    double bestRecall = 2.0;
    for (int i = 0; i < count(); ++i) {
        if ((!m_practiseAll && m_states[i].isNew()) || (i == current - 1 && count() > 1))
            continue;
        // With the same 0.0 for every record the tie rule alone decides, which turns the choice
        // into a round through the library.
        const double recall = m_practiseAll ? 0.0 : m_states[i].retrievability(m_today);
        if (best < 0 || recall < bestRecall || (recall == bestRecall && earlierAsked(i, best))) {
            best = i;
            bestRecall = recall;
        }
    }
    // Nothing is found when the other records are all new and the current one was passed over;
    // then the current one is asked again. A `current` of 0 gives -1 here, which nextPosition
    // turns into the first record.
    return best < 0 ? current - 1 : best;
}

int LearningDeck::nextPosition(int current, QuizFrontend &frontend)
{
    if (count() == 0)
        return 0;
    int chosen = -1;
    // Wrong answers whose wait is over go before due records, the earliest missed first. The entry
    // stays in the list until recordAnswer removes it, so asking for a position again without an
    // answer gives the same record.
    for (const Again &again : m_again) {
        if (again.wait <= 0) {
            chosen = again.position - 1;
            break;
        }
    }
    if (chosen < 0)
        chosen = chooseDue();
    if (chosen < 0)
        chosen = chooseNew();
    // Fewer than three others left: the wrong ones come back at once.
    if (chosen < 0 && !m_again.isEmpty())
        chosen = m_again.constFirst().position - 1;
    if (chosen < 0) {
        // The day is noted so that the box comes once, and `m_practiseAll` is settled at the same
        // moment. It must not be worked out at each call: the first practice answer would make one
        // record no longer new and end the round. All records can still be new here only with a
        // daily limit of 0.
        if (m_finishedDay != m_today) {
            m_finishedDay = m_today;
            m_practiseAll = std::all_of(m_states.cbegin(), m_states.cend(),
                                        [](const CardState &state) { return state.isNew(); });
            frontend.showBox(BoxKind::Hint, FinishedText());
        }
        chosen = choosePractice(current);
    }
    if (chosen < 0 || chosen >= count())
        chosen = 0;
    // The running number, not a clock time, is what earlierAsked compares.
    m_asked[chosen] = ++m_askCount;
    return chosen + 1;
}

namespace {
QString questionsDue(int n)
{
    return n == 1 ? QStringLiteral("ist 1 Frage fällig.") : QStringLiteral("sind %1 Fragen fällig.").arg(n);
}
} // namespace

QString LearningDeck::FinishedText() const
{
    QString text = QStringLiteral("Alle heute fälligen Fragen sind gelernt !");
    int next = 0;
    int dueThen = 0;
    for (const CardState &state : m_states) {
        if (state.isNew() || state.dueDay <= m_today)
            continue;
        // An earlier day found later restarts the count. With today 9 and due days 12, 10, 10,
        // `next` goes from 12 to 10 and `dueThen` ends at 2, so the text says "Morgen sind 2
        // Fragen fällig."
        if (next == 0 || state.dueDay < next) {
            next = state.dueDay;
            dueThen = 0;
        }
        dueThen += state.dueDay == next ? 1 : 0;
    }
    if (next == m_today + 1) {
        text += QStringLiteral("\nMorgen ") + questionsDue(dueThen);
    } else if (next == m_today + 2) {
        text += QStringLiteral("\nÜbermorgen ") + questionsDue(dueThen);
    } else if (next > 0) {
        text += QStringLiteral("\nAm %1 ")
                    .arg(QDate::fromJulianDay(next).toString(QStringLiteral("dd.MM.yyyy")))
                + questionsDue(dueThen);
    }
    text += QStringLiteral("\nSie können weiter üben: Es folgen die Fragen, die noch nicht fällig sind.");
    return text;
}
