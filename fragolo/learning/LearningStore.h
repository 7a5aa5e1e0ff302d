// The learning store: every judged answer and each record's memory state in one SQLite database
// per user (Qt SQL, driver QSQLITE), in WAL mode with a busy timeout, so that two trainers open at
// once lose no answer. Each answer is one transaction; a damaged file is moved aside and a new one
// begun. Nothing here ever stops the quiz: every operation reports failure instead.
#pragma once

#include "quiz/LearningDeck.h"
#include "quiz/LearningHistory.h"
#include "quiz/Scheduler.h"

#include <QDate>
#include <QList>
#include <QString>

class LearningStore
{
public:
    enum class Opening {
        Opened,
        Renewed, // the old file was damaged, moved aside (movedTo()), and a new one begun
        Failed,  // errorText() says why
    };
    enum class Fault { None, NoDriver, NotRegular, CannotOpen, ReadOnly, Full, Locked, Damaged, Other };

    explicit LearningStore(const QString &path, int busyTimeoutMs = 5000);
    ~LearningStore();
    LearningStore(const LearningStore &) = delete;
    LearningStore &operator=(const LearningStore &) = delete;

    Opening open();
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }
    QString movedTo() const { return m_movedTo; }
    Fault fault() const { return m_fault; }
    // Why the last operation failed, in German.
    QString errorText() const;

    // The states of `keys` in their order; a record never answered stays new. Due days follow
    // `retention`.
    bool load(const QList<RecordKey> &keys, double retention, QList<CardState> &states);
    // One answer, in one transaction: the record's latest state is read under the write lock
    // (another trainer may have answered it since), the answer applied to it, both kept. The new
    // state goes to `after`.
    bool record(const RecordKey &key, const QString &libraryPath, qint64 msecsSinceEpoch, int day, bool right,
                double retention, CardState &after);
    // Forgets the records and their answers.
    bool forget(const QList<RecordKey> &keys);
    // The states of `keys` as load() gives them, and each record's answers in the order given.
    bool history(const QList<RecordKey> &keys, double retention, QList<CardState> &states,
                 QList<QList<HistoryAnswer>> &answers);
    // Starting states brought from another trainer's file, for the records the store does not know
    // yet; a known record keeps what was learnt here. `added` counts the records taken.
    bool seed(const QList<RecordKey> &keys, const QList<CardState> &states, const QString &libraryPath,
              int &added);

    // The name a damaged file gets: beside it, with the date ("lernstand-beschaedigt-2027-01-01.sqlite",
    // then "-2", "-3" ... when taken).
    static QString AsideName(const QString &path, const QDate &date);

private:
    bool fail(Fault fault, const QString &detail = QString());
    bool failWith(const class QSqlError &error);
    bool openConnection();
    void closeConnection();
    bool prepareSchema();
    bool moveAside();

    QString m_path;
    QString m_connection;
    int m_busyTimeoutMs;
    bool m_open = false;
    QString m_movedTo;
    Fault m_fault = Fault::None;
    QString m_detail;
};
