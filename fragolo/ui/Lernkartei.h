// The Lernkartei behind the main window: on every library read it loads what the learning store
// knows of its records, records every judged answer there, and while the fourth order is chosen
// it decides what is asked next. A store that cannot be opened or written costs one hint and no
// answer: the states are then kept for this session only.
#pragma once

#include "library/TrainerMessages.h"
#include "quiz/LearningDeck.h"
#include "quiz/LearningHistory.h"
#include "quiz/LearningSettings.h"

#include <QDateTime>
#include <QHash>
#include <functional>
#include <memory>

class LearningStore;

class Lernkartei
{
public:
    using Clock = std::function<QDateTime()>;

    explicit Lernkartei(TrainerMessages &messages);
    ~Lernkartei();

    // Empty: nothing is kept beyond the session (the windows before start-up, most tests).
    void setStorePath(const QString &path);
    QString storePath() const { return m_storePath; }
    // The learner's local time; tests and the simulation move it on.
    void setClock(Clock clock);

    void libraryRead(const QuestionLibrary &library, const QString &path, const LearningSettings &settings,
                     QuizState &quiz);
    void answerJudged(int position, bool right);
    // The order chosen in Setup, the retention and the day's limit.
    void applySettings(const LearningSettings &settings, QuizState &quiz);
    // Forgets what is known of the loaded library's records, in the store and in the session.
    void forgetLibrary();

    // What the store keeps of the loaded library, counted for the Lernverlauf window; without a
    // store, this session's states and no answers.
    LearningHistory history();
    // Starting states brought from another trainer's file, taken for the records not known yet;
    // how many were taken.
    int seedStates(const QList<RecordKey> &keys, const QList<CardState> &states, const QString &libraryPath);
    // The learner's day (Julian day number).
    int today() const;

    const LearningDeck &deck() const { return m_deck; }
    QString countsText() const { return m_deck.countsText(); }
    // Whether the answers reach the store.
    bool keeping() const;

    static QString NotKeptText(const QString &path, const QString &reason);
    static QString RenewedText(const QString &movedTo, const QString &path);

private:
    void openStore();
    void storeFailed();

    TrainerMessages &m_messages;
    QString m_storePath;
    Clock m_clock;
    std::unique_ptr<LearningStore> m_store;
    bool m_storeTried = false;
    bool m_storeFailed = false;
    QString m_libraryPath;
    // Every state of this session, for a library read again after the store failed.
    QHash<RecordKey, CardState> m_session;
    LearningDeck m_deck;
};
