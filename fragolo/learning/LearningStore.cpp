/*
 * Keeps the learning state of question/answer pairs in an SQLite file and sets a damaged file
 * aside for a new one. open() runs openConnection() and prepareSchema(), and on damage moveAside()
 * and one more round; until it succeeds, load(), record(), forget(), history() and seed() return
 * false without touching the database. Each of them fetches the connection by its name. Reads
 * share one snapshot, writes go through a WriteTransaction that rolls back on any early return.
 * SQL errors pass through failWith(), which stores a fault that errorText() turns into German text
 * for the user.
 */
#include "learning/LearningStore.h"
#include "library/FileAccess.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// SQLite's primary result codes, as the driver reports them.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCantOpen = 14;
constexpr int kNotADatabase = 26;

// One row in karten per question and answer, one row in antworten per answer given. The UNIQUE
// pair is what the lookups rely on to find at most one card, and what lets seed() skip cards
// already there. No due day is stored, since it depends on the retention passed in at reading.
// prepareSchema() counts these three names, so a table or index added here needs its name and the
// count there changed too.
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS karten ("
    " id INTEGER PRIMARY KEY,"
    " frage TEXT NOT NULL, antwort TEXT NOT NULL,"
    " bibliothek TEXT NOT NULL,"
    " stabilitaet REAL NOT NULL, schwierigkeit REAL NOT NULL,"
    " erster_tag INTEGER NOT NULL, letzter_tag INTEGER NOT NULL,"
    " antworten INTEGER NOT NULL, fehler INTEGER NOT NULL,"
    " UNIQUE (frage, antwort))",
    "CREATE TABLE IF NOT EXISTS antworten ("
    " karte INTEGER NOT NULL,"
    " zeit INTEGER NOT NULL, tag INTEGER NOT NULL, richtig INTEGER NOT NULL, faellig INTEGER)",
    "CREATE INDEX IF NOT EXISTS antworten_karte ON antworten (karte)",
};
// Whether the record was due when answered: stores made before it was noted get the column,
// their earlier answers stay without it.
const char kDueColumn[] = "ALTER TABLE antworten ADD COLUMN faellig INTEGER";

// Extended result codes carry the primary code in their low byte, so 517 (busy, with a stale
// snapshot) gives 517 & 0xff = 5, which is kBusy. An error without a numeric code gives -1, which
// matches none of the constants.
int codeOf(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// Leaves a transaction taken with BEGIN IMMEDIATE whatever happened inside it.
class WriteTransaction
{
public:
    // BEGIN IMMEDIATE takes the write lock at once, so waiting for another writer happens here and
    // not halfway through, after something was read. The caller has to ask began() before writing
    // anything. Only a reference to the connection is kept, so the QSqlDatabase must be declared
    // before the transaction.
    explicit WriteTransaction(QSqlDatabase &db)
        : m_db(db)
    {
        QSqlQuery begin(m_db);
        m_began = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!m_began)
            m_error = begin.lastError();
    }
    ~WriteTransaction()
    {
        // A failed commit leaves m_done false and is rolled back here as well; a transaction that
        // never began has nothing to undo.
        if (m_began && !m_done)
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    }
    bool began() const { return m_began; }
    bool commit()
    {
        QSqlQuery commit(m_db);
        m_done = commit.exec(QStringLiteral("COMMIT"));
        if (!m_done)
            m_error = commit.lastError();
        return m_done;
    }
    QSqlError error() const { return m_error; }

private:
    QSqlDatabase &m_db;
    bool m_began = false;
    bool m_done = false;
    QSqlError m_error;
};

// Reads six neighbouring columns starting at `first`, in the order stabilitaet, schwierigkeit,
// erster_tag, letzter_tag, antworten, fehler. load() selects just these and passes 0; record() and
// history() select the id before them and pass 1. The query must stand on a row. dueDay is not
// filled in; load() and history() work it out afterwards.
CardState stateFrom(const QSqlQuery &query, int first)
{
    CardState state;
    state.stability = query.value(first).toDouble();
    state.difficulty = query.value(first + 1).toDouble();
    state.firstDay = query.value(first + 2).toInt();
    state.lastDay = query.value(first + 3).toInt();
    state.reviews = query.value(first + 4).toInt();
    state.lapses = query.value(first + 5).toInt();
    return state;
}
} // namespace

// Opens nothing yet. Qt keeps connections in a registry by name, so the object's address goes into
// the name and two stores alive at the same time never share a connection.
LearningStore::LearningStore(const QString &path, int busyTimeoutMs)
    : m_path(path),
      m_connection(QStringLiteral("fragolo-lernstand-%1").arg(quintptr(this), 0, 16)),
      m_busyTimeoutMs(busyTimeoutMs)
{
}

LearningStore::~LearningStore()
{
    closeConnection();
}

// Finds a free name beside the store: stand.db becomes stand-beschaedigt-DATE.db, and if that is
// taken stand-beschaedigt-DATE-2.db, then -3 and so on. Just the last suffix is split off, so
// a.b.db keeps a.b as its stem.
QString LearningStore::AsideName(const QString &path, const QDate &date)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-beschaedigt-")
                                             + date.toString(QStringLiteral("yyyy-MM-dd")));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString name = stem + suffix;
    // exists() follows links and is false for one whose target is gone, so links are asked about
    // separately and such a name counts as taken too.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + QLatin1Char('-') + QString::number(n) + suffix;
    return name;
}

QString LearningStore::errorText() const
{
    switch (m_fault) {
    case Fault::None:
        return QString();
    case Fault::NoDriver:
        return QStringLiteral("Der SQLite-Treiber von Qt fehlt (Paket libqt6sql6-sqlite).");
    case Fault::NotRegular:
        return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei.");
    case Fault::CannotOpen:
        return QStringLiteral("Die Datei kann nicht geöffnet oder angelegt werden.");
    case Fault::ReadOnly:
        return QStringLiteral("Die Datei oder ihr Ordner ist schreibgeschützt.");
    case Fault::Full:
        return QStringLiteral("Der Datenträger ist voll.");
    case Fault::Locked:
        return QStringLiteral("Die Datei ist von einem anderen Programm gesperrt.");
    case Fault::Damaged:
        return QStringLiteral("Die Datei ist beschädigt und konnte nicht beiseitegelegt werden.");
    case Fault::Other:
        break;
    }
    return QStringLiteral("Fehler der Datenbank: %1").arg(m_detail);
}

// Returns false so that a caller can note the fault and leave with a single return statement.
bool LearningStore::fail(Fault fault, const QString &detail)
{
    m_fault = fault;
    m_detail = detail;
    return false;
}

// Damaged is the one fault that makes open() rename the user's file, so a code may be mapped to it
// only if it really means that the content is unusable. Busy, full or read-only must stay apart
// from it, or a healthy store would be put aside. Codes not listed end as Other and keep the
// database's own text for errorText().
bool LearningStore::failWith(const QSqlError &error)
{
    switch (codeOf(error)) {
    case kBusy:
    case kLocked:
        return fail(Fault::Locked);
    case kReadOnly:
        return fail(Fault::ReadOnly);
    case kFull:
        return fail(Fault::Full);
    case kCantOpen:
        return fail(Fault::CannotOpen);
    case kCorrupt:
    case kNotADatabase:
        return fail(Fault::Damaged);
    default:
        return fail(Fault::Other, error.databaseText().isEmpty() ? error.text() : error.databaseText());
    }
}

bool LearningStore::openConnection()
{
    // A connection left from an earlier open() or from the round before the file was moved aside
    // has to go before its name is registered again.
    closeConnection();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid())
        return fail(Fault::NoDriver);
    db.setDatabaseName(m_path);
    // How long SQLite waits for a lock before it reports busy. The options take effect at open(),
    // so they are set before it.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    if (!db.open())
        return failWith(db.lastError());
    return true;
}

void LearningStore::closeConnection()
{
    m_open = false;
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        // The handle lives in its own block because removeDatabase() needs every QSqlDatabase for
        // the connection to be gone; otherwise Qt warns that the connection is still in use. The
        // `false` keeps Qt from opening a closed connection just to close it.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// Checks the content first, then switches to WAL, then makes what is missing. The order matters:
// nothing is written to a file before quick_check has reported it as sound. A false return leaves
// the reason in m_fault, and open() decides from it whether the file is moved aside.
bool LearningStore::prepareSchema()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // A file that is no database opens without complaint and fails at its first query.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return failWith(query.lastError());
    if (!query.next() || query.value(0).toString() != QLatin1String("ok"))
        return fail(Fault::Damaged);
    // Ends the pending read; the journal mode cannot be changed while a statement is still running
    // on the connection.
    query.finish();
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return failWith(query.lastError());
    if (!query.next() || query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return fail(Fault::ReadOnly);
    query.finish();
    // Made once; afterwards opening takes no write lock, so a trainer holding one is no fault.
    if (!query.exec(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'index') AND name IN "
                           "('karten', 'antworten', 'antworten_karte')")))
        return failWith(query.lastError());
    const bool made = query.next() && query.value(0).toInt() == 3;
    query.finish();
    if (!made) {
        WriteTransaction transaction(db);
        if (!transaction.began())
            return failWith(transaction.error());
        // Another process may have made the tables between the count and the lock. IF NOT EXISTS
        // lets the statements run again without harm, and also completes a store that has only
        // some of the three.
        for (const char *statement : kSchema) {
            if (!query.exec(QString::fromLatin1(statement)))
                return failWith(query.lastError());
        }
        if (!transaction.commit())
            return failWith(transaction.error());
    }
    if (!query.exec(
            QStringLiteral("SELECT count(*) FROM pragma_table_info('antworten') WHERE name = 'faellig'")))
        return failWith(query.lastError());
    const bool noted = query.next() && query.value(0).toInt() == 1;
    query.finish();
    // A store made just now has the column from kSchema and leaves here; only an older antworten
    // table goes on to the ALTER.
    if (noted)
        return true;
    WriteTransaction transaction(db);
    if (!transaction.began())
        return failWith(transaction.error());
    // Another trainer may have added it while this one waited for the lock.
    if (!query.exec(
            QStringLiteral("SELECT count(*) FROM pragma_table_info('antworten') WHERE name = 'faellig'")))
        return failWith(query.lastError());
    const bool addedMeanwhile = query.next() && query.value(0).toInt() == 1;
    query.finish();
    if (!addedMeanwhile && !query.exec(QString::fromLatin1(kDueColumn)))
        return failWith(query.lastError());
    if (!transaction.commit())
        return failWith(transaction.error());
    return true;
}

// The connection is closed first so that this store no longer holds the file while it is renamed.
// m_movedTo is set only once the rename has worked, so it never names a file that was not moved.
bool LearningStore::moveAside()
{
    closeConnection();
    const QString aside = AsideName(m_path, QDate::currentDate());
    if (!QFile::rename(m_path, aside))
        return fail(Fault::Damaged);
    // A journal SQLite left belongs to the damaged file and goes with it; the index of shared
    // memory is made anew.
    if (QFileInfo::exists(m_path + QStringLiteral("-wal")))
        QFile::rename(m_path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    m_movedTo = aside;
    return true;
}

LearningStore::Opening LearningStore::open()
{
    m_fault = Fault::None;
    m_movedTo.clear();
    const QFileInfo info(m_path);
    // A device, a FIFO or a folder under the store's name is never opened, nor replaced: the
    // check every writer of the trainer makes.
    if (const WriteTarget target = CheckWriteTarget(m_path); target.exists && !target) {
        // A name under which nothing exists passes this check, since the store is then created
        // below.
        fail(Fault::NotRegular);
        return Opening::Failed;
    }
    // SQLite creates a missing file but not a missing folder. mkpath() also succeeds when the
    // folder is already there.
    if (!QDir().mkpath(info.absolutePath())) {
        fail(Fault::CannotOpen);
        return Opening::Failed;
    }
    bool renewed = false;
    // Runs at most twice. Damage in the first round moves the file aside and the second round
    // starts with a new, empty one; damage in the second round ends as Failed.
    for (;;) {
        if (openConnection() && prepareSchema()) {
            m_open = true;
            return renewed ? Opening::Renewed : Opening::Opened;
        }
        // moveAside() stands last because it renames the file: it is reached only for damage, in
        // the first round, and when a regular file is there. A locked or full store therefore
        // stays where it is.
        if (m_fault != Fault::Damaged || renewed || !QFileInfo(m_path).isFile() || !moveAside()) {
            closeConnection();
            return Opening::Failed;
        }
        renewed = true;
    }
}

// states gets one entry per key at the same index. A key without a row keeps a default CardState
// and is no error. When a query fails, all entries go back to the default, so the caller never
// sees a half-loaded list.
bool LearningStore::load(const QList<RecordKey> &keys, double retention, QList<CardState> &states)
{
    states = QList<CardState>(keys.size());
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // One read transaction: one snapshot, and the lock taken once rather than per record.
    if (!query.exec(QStringLiteral("BEGIN")))
        return failWith(query.lastError());
    QSqlQuery lookup(db);
    lookup.setForwardOnly(true);
    bool ok = lookup.prepare(
        QStringLiteral("SELECT stabilitaet, schwierigkeit, erster_tag, letzter_tag, antworten, "
                       "fehler FROM karten WHERE frage = ? AND antwort = ?"));
    for (qsizetype i = 0; ok && i < keys.size(); ++i) {
        lookup.bindValue(0, keys[i].question);
        lookup.bindValue(1, keys[i].answer);
        ok = lookup.exec();
        if (ok && lookup.next()) {
            states[i] = stateFrom(lookup, 0);
            // Worked out at each load, so a changed retention moves the due days without any row
            // being rewritten.
            states[i].dueDay = DueDayFor(states[i], retention);
        }
    }
    // Taken before finish() and COMMIT, so that the error reported is the one from the lookup. The
    // COMMIT also runs after a failure, to end the read transaction before the connection is used
    // again.
    const QSqlError error = lookup.lastError();
    lookup.finish();
    query.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        states = QList<CardState>(keys.size());
        return failWith(error);
    }
    return true;
}

// Reading the card, computing its new state and writing both rows happen under one write lock.
// Without it, two trainers could start from the same old state and one answer would be lost from
// the card. `after` is assigned only after the commit, so on failure the caller's value stays as
// it was.
bool LearningStore::record(const RecordKey &key, const QString &libraryPath, qint64 msecsSinceEpoch, int day,
                           bool right, double retention, CardState &after)
{
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    WriteTransaction transaction(db);
    if (!transaction.began())
        return failWith(transaction.error());
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT id, stabilitaet, schwierigkeit, erster_tag, letzter_tag, antworten, fehler "
                       "FROM karten WHERE frage = ? AND antwort = ?"));
    query.addBindValue(key.question);
    query.addBindValue(key.answer);
    if (!query.exec())
        return failWith(query.lastError());
    const bool known = query.next();
    const qint64 id = known ? query.value(0).toLongLong() : 0;
    const CardState before = known ? stateFrom(query, 1) : CardState();
    query.finish();
    const CardState state = ReviewCard(before, day, right, retention);
    // Judged by the state before this answer, as the review moves the due day. With a due day of
    // 100, an answer on day 100 or later counts as due and one on day 99 does not; the first
    // answer to a card never does.
    const bool due = before.reviews > 0 && DueDayFor(before, retention) <= day;

    QSqlQuery write(db);
    if (known) {
        write.prepare(
            QStringLiteral("UPDATE karten SET bibliothek = ?, stabilitaet = ?, schwierigkeit = ?, "
                           "erster_tag = ?, letzter_tag = ?, antworten = ?, fehler = ? WHERE id = ?"));
    } else {
        write.prepare(
            QStringLiteral("INSERT INTO karten (bibliothek, stabilitaet, schwierigkeit, erster_tag, "
                           "letzter_tag, antworten, fehler, frage, antwort) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    }
    // The first seven placeholders stand in the same order in both statements; only the end
    // differs, the id for UPDATE and the question and answer for INSERT. A change to one statement
    // has to keep this order.
    write.addBindValue(libraryPath);
    write.addBindValue(state.stability);
    write.addBindValue(state.difficulty);
    write.addBindValue(state.firstDay);
    write.addBindValue(state.lastDay);
    write.addBindValue(state.reviews);
    write.addBindValue(state.lapses);
    if (known) {
        write.addBindValue(id);
    } else {
        write.addBindValue(key.question);
        write.addBindValue(key.answer);
    }
    if (!write.exec())
        return failWith(write.lastError());
    const qint64 card = known ? id : write.lastInsertId().toLongLong();

    QSqlQuery answer(db);
    answer.prepare(
        QStringLiteral("INSERT INTO antworten (karte, zeit, tag, richtig, faellig) VALUES (?, ?, ?, ?, ?)"));
    answer.addBindValue(card);
    answer.addBindValue(msecsSinceEpoch);
    answer.addBindValue(day);
    answer.addBindValue(right ? 1 : 0);
    answer.addBindValue(due ? 1 : 0);
    if (!answer.exec())
        return failWith(answer.lastError());
    if (!transaction.commit())
        return failWith(transaction.error());
    after = state;
    return true;
}

// Removes the cards with their answers, all keys or none: an error at any key rolls back the
// earlier ones. A key that is not in the store deletes nothing and is no error.
bool LearningStore::forget(const QList<RecordKey> &keys)
{
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    WriteTransaction transaction(db);
    if (!transaction.began())
        return failWith(transaction.error());
    QSqlQuery answers(db);
    answers.prepare(QStringLiteral("DELETE FROM antworten WHERE karte IN "
                                   "(SELECT id FROM karten WHERE frage = ? AND antwort = ?)"));
    QSqlQuery cards(db);
    cards.prepare(QStringLiteral("DELETE FROM karten WHERE frage = ? AND antwort = ?"));
    for (const RecordKey &key : keys) {
        // The answers go first, because their DELETE finds the id through the row in karten. Left
        // behind, they could turn up under another card, since SQLite may give a deleted id to a
        // new row.
        for (QSqlQuery *query : {&answers, &cards}) {
            query->bindValue(0, key.question);
            query->bindValue(1, key.answer);
            if (!query->exec())
                return failWith(query->lastError());
        }
    }
    if (!transaction.commit())
        return failWith(transaction.error());
    return true;
}

// Fills states as load() does, and answers at the same index with all answers to that card, oldest
// first. Card and answers come from one snapshot, so they fit together even if another trainer
// records meanwhile. A failure resets both lists.
bool LearningStore::history(const QList<RecordKey> &keys, double retention, QList<CardState> &states,
                            QList<QList<HistoryAnswer>> &answers)
{
    states = QList<CardState>(keys.size());
    answers = QList<QList<HistoryAnswer>>(keys.size());
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN")))
        return failWith(query.lastError());
    QSqlQuery card(db);
    card.setForwardOnly(true);
    bool ok = card.prepare(
        QStringLiteral("SELECT id, stabilitaet, schwierigkeit, erster_tag, letzter_tag, antworten, "
                       "fehler FROM karten WHERE frage = ? AND antwort = ?"));
    QSqlQuery given(db);
    given.setForwardOnly(true);
    // Answers with the same time are put in the order of their insertion by rowid.
    ok = ok
         && given.prepare(QStringLiteral("SELECT tag, richtig, faellig FROM antworten WHERE karte = ? "
                                         "ORDER BY zeit, rowid"));
    QSqlError error;
    for (qsizetype i = 0; ok && i < keys.size(); ++i) {
        card.bindValue(0, keys[i].question);
        card.bindValue(1, keys[i].answer);
        ok = card.exec();
        if (!ok) {
            error = card.lastError();
            break;
        }
        if (!card.next())
            continue;
        const qint64 id = card.value(0).toLongLong();
        states[i] = stateFrom(card, 1);
        states[i].dueDay = DueDayFor(states[i], retention);
        card.finish();
        given.bindValue(0, id);
        ok = given.exec();
        if (!ok) {
            error = given.lastError();
            break;
        }
        while (given.next()) {
            // NULL marks an answer from before the column existed and becomes -1, so it stays
            // distinct from 0 (not due) and 1 (due).
            const QVariant due = given.value(2);
            answers[i].append(
                {given.value(0).toInt(), given.value(1).toInt() != 0, due.isNull() ? -1 : due.toInt()});
        }
    }
    card.finish();
    given.finish();
    query.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        states = QList<CardState>(keys.size());
        answers = QList<QList<HistoryAnswer>>(keys.size());
        return failWith(error);
    }
    return true;
}

// Adds cards with a ready-made state and leaves existing ones untouched. No rows go into
// antworten, so history() shows such a card with a state but without answers until the next
// record(). If the lists differ in length, the surplus entries are ignored.
bool LearningStore::seed(const QList<RecordKey> &keys, const QList<CardState> &states,
                         const QString &libraryPath, int &added)
{
    added = 0;
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    WriteTransaction transaction(db);
    if (!transaction.began())
        return failWith(transaction.error());
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT OR IGNORE INTO karten (bibliothek, stabilitaet, schwierigkeit, erster_tag, "
                       "letzter_tag, antworten, fehler, frage, antwort) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int taken = 0;
    for (qsizetype i = 0; i < keys.size() && i < states.size(); ++i) {
        const CardState &state = states[i];
        if (state.isNew())
            continue;
        // Must match the column list of the INSERT position by position, and the 9 in the loop
        // below must match its length.
        const QVariant values[] = {libraryPath,    state.stability,  state.difficulty,
                                   state.firstDay, state.lastDay,    state.reviews,
                                   state.lapses,   keys[i].question, keys[i].answer};
        for (int v = 0; v < 9; ++v)
            insert.bindValue(v, values[v]);
        if (!insert.exec())
            return failWith(insert.lastError());
        // A row ignored because its pair already exists affects 0 rows and is not counted. Of
        // three keys, one still new and one already stored, added becomes 1. The count reaches
        // `added` only after the commit, so a rollback leaves it at 0.
        taken += insert.numRowsAffected() > 0 ? 1 : 0;
    }
    if (!transaction.commit())
        return failWith(transaction.error());
    added = taken;
    return true;
}
