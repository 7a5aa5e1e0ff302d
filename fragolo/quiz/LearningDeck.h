// The Lernkartei of the loaded library: what is known of each record, how many are due and new
// today, and the order that asks the due records first (least likely recalled first), then new
// ones up to the day's limit, and a record answered wrongly again after three others.
#pragma once

#include "quiz/QuestionCycle.h"
#include "quiz/Scheduler.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

// A record as the learning store knows it: question and answer in Unicode NFC without the blanks
// around them, so that it keeps its history wherever its library goes and a changed record
// starts new.
struct RecordKey
{
    QString question;
    QString answer;
    bool operator==(const RecordKey &) const = default;
};
RecordKey RecordKeyOf(const QString &record);
QList<RecordKey> RecordKeysOf(const QuestionLibrary &library);
inline size_t qHash(const RecordKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.question, key.answer);
}

class LearningDeck : public QuizOrder
{
public:
    // A record answered wrongly comes again after this many others.
    static constexpr int kAgainAfter = 3;

    // The records of a library just read (positions 1 .. count) with what is known of them; a
    // missing state is a record never answered. The session starts afresh.
    void setLibrary(const QList<RecordKey> &keys, const QList<CardState> &states);
    void clear() { setLibrary({}, {}); }
    // A new day may start while the trainer runs.
    void setToday(int day);
    // Due days follow the desired retention (0.70 .. 0.97).
    void setRetention(double retention);
    void setNewPerDay(int limit) { m_newPerDay = limit; }

    int today() const { return m_today; }
    double retention() const { return m_retention; }
    int count() const { return int(m_keys.size()); }
    const RecordKey &key(int position) const { return m_keys[position - 1]; }
    const CardState &state(int position) const { return m_states[position - 1]; }
    const QList<CardState> &states() const { return m_states; }

    // The answer on `position` just judged, with the record's state after it.
    void recordAnswer(int position, bool right, const CardState &after);

    // Answered before and due today or earlier.
    int dueCount() const;
    // Never answered and still within today's limit of new records.
    int newCount() const;
    int newAnsweredToday() const;
    // "Fällig: 3  Neu: 20"
    QString countsText() const;

    // Due records (least retrievable first), new ones within the limit, a wrong one after three
    // others; when nothing is left the box of FinishedText once a day, then practice of the
    // records not yet due.
    int nextPosition(int current, QuizFrontend &frontend) override;
    bool finishedToday() const { return m_finishedDay == m_today; }
    // What the box says when everything due today was asked.
    QString FinishedText() const;

private:
    struct Again
    {
        int position;
        int wait; // other answers still to come before it is asked again
    };
    int chooseDue() const;
    int chooseNew() const;
    int choosePractice(int current) const;
    bool earlierAsked(int a, int b) const;

    QList<RecordKey> m_keys;
    QList<CardState> m_states;
    QList<qint64> m_asked; // when each was last asked in this session (0: not yet)
    qint64 m_askCount = 0;
    QList<Again> m_again;
    int m_today = 0;
    int m_finishedDay = -1;
    bool m_practiseAll = false;
    double m_retention = 0.9;
    int m_newPerDay = 20;
};

// "Fällig: N  Neu: M" with the counters' usual leading blank.
QString LearningCountsText(int due, int fresh);
