// The learning store through a real SQLite file: a restart keeps every state, a changed record
// starts new, and the faults of a learner's machine (a file that is no database, no regular file,
// a read-only folder, a full file system, a locked file, two trainers at once) lose no answer
// that was reported kept.
#include "learning/LearningStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDay = 2461407; // 1 January 2027
// 12:00 UTC of kDay in milliseconds. Tests that move the day by some number move the time by as
// many times 86400000, so that both stay together.
constexpr qint64 kNoon = 1798804800000;

RecordKey key(int n)
{
    return {QStringLiteral("Frage %1").arg(n), QStringLiteral("Antwort %1").arg(n)};
}

// A second connection of the test's own, as another program would see the file.
class Peek
{
public:
    explicit Peek(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~Peek()
    {
        // The temporary handle is gone by the end of this line, as Qt wants before the connection
        // is removed. The name is fixed, so one Peek has to end before the next begins.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QVariant value(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        // A failed query gives an invalid QVariant, which toInt() turns into 0 and toString() into
        // an empty text.
        if (!query.exec(sql) || !query.next())
            return QVariant();
        return query.value(0);
    }
    // The caller's handle, and queries made on it, have to be gone before the Peek is destroyed.
    QSqlDatabase db() { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name = QStringLiteral("peek");
};

// Runs `work` in a child process and returns its exit code (-1: it did not end normally).
template <typename Work> int inChild(Work work)
{
    // The child leaves through _exit(): returning into the test would let it delete the parent's
    // temporary folder and run the remaining tests a second time.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(work());
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code keeps eight bits, so work has to return 0 to 255; a larger result needs
    // another way, such as a pipe.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class LearningStoreTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    // The folder fragolo does not exist at first; open() has to create it.
    QString path() const { return dir.filePath(QStringLiteral("fragolo/lernstand.sqlite")); }
};

TEST_F(LearningStoreTest, ARestartFindsEveryStateAndDueDayAsItWasKept)
{
    QList<RecordKey> keys{key(1), key(2), key(3), key(4)};
    QList<CardState> kept(keys.size());
    {
        LearningStore store(path());
        ASSERT_EQ(store.open(), LearningStore::Opening::Opened) << store.errorText().toStdString();
        // Several days of answers, some twice a day, some wrong; record 4 is never answered.
        const struct
        {
            int record, day;
            bool right;
        } answers[] = {
            {1, 0, true}, {2, 0, false}, {2, 0, true},   {3, 0, true}, {1, 3, true},
            {2, 1, true}, {3, 2, false}, {1, 14, false}, {3, 2, true}, {2, 9, true},
        };
        // Record numbers count from 1, hence the minus 1. The days of each record run upwards,
        // though the list as a whole jumps back from day 14 to day 2.
        for (const auto &a : answers) {
            ASSERT_TRUE(store.record(keys[a.record - 1], QStringLiteral("/b/vokabeln.bib"),
                                     kNoon + a.day * 86400000LL, kDay + a.day, a.right, 0.9,
                                     kept[a.record - 1]));
        }
    }
    // The first store is destroyed by now, so what is loaded here comes from the file.
    LearningStore store(path());
    ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
    QList<CardState> loaded;
    ASSERT_TRUE(store.load(keys, 0.9, loaded));
    ASSERT_EQ(loaded.size(), keys.size());
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(loaded[i], kept[i]) << "record " << i + 1; // doubles bit for bit
    EXPECT_TRUE(loaded[3].isNew());
    EXPECT_EQ(loaded[0].reviews, 3);
    EXPECT_EQ(loaded[1].lapses, 1);
    // Another retention moves the due days, not the memory.
    ASSERT_TRUE(store.load(keys, 0.8, loaded));
    EXPECT_EQ(loaded[0].stability, kept[0].stability);
    EXPECT_EQ(loaded[0].dueDay, DueDayFor(kept[0], 0.8));

    Peek peek(path());
    // The list has ten answers, three of them wrong: record 2 on day 0, record 3 on day 2 and
    // record 1 on day 14.
    EXPECT_EQ(peek.value(QStringLiteral("SELECT count(*) FROM antworten")).toInt(), 10);
    EXPECT_EQ(peek.value(QStringLiteral("SELECT sum(richtig) FROM antworten")).toInt(), 7);
    EXPECT_EQ(peek.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

TEST_F(LearningStoreTest, AChangedRecordStartsNewAndAnotherLibraryPathKeepsTheHistory)
{
    LearningStore store(path());
    ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
    const RecordKey car{QStringLiteral("car"), QStringLiteral("Auto")};
    CardState state;
    ASSERT_TRUE(store.record(car, QStringLiteral("/alt/englisch.bib"), kNoon, kDay, true, 0.9, state));
    // The library renamed and moved: the same record, its answer counted on the old history.
    CardState later;
    // later starts empty, so a result that builds on the earlier answer can only come from the
    // state kept in the file.
    ASSERT_TRUE(store.record(car, QStringLiteral("/neu/vokabeln.bib"), kNoon + 86400000LL * 3, kDay + 3, true,
                             0.9, later));
    EXPECT_EQ(later, ReviewCard(state, kDay + 3, true, 0.9));
    QList<CardState> loaded;
    // The answer is part of the key: the same question with "Autos" is another record.
    ASSERT_TRUE(store.load({car, {QStringLiteral("car"), QStringLiteral("Autos")}}, 0.9, loaded));
    EXPECT_EQ(loaded[0], later);
    EXPECT_TRUE(loaded[1].isNew());
    Peek peek(path());
    EXPECT_EQ(peek.value(QStringLiteral("SELECT bibliothek FROM karten")).toString(),
              QStringLiteral("/neu/vokabeln.bib"));
}

TEST_F(LearningStoreTest, ForgettingRemovesTheRecordsAndTheirAnswersOnly)
{
    LearningStore store(path());
    ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
    CardState state;
    // One state serves for different records: record() fills it from what is kept for the key, so
    // record 3 ends with one review and not four.
    for (int n : {1, 1, 2, 3})
        ASSERT_TRUE(store.record(key(n), QStringLiteral("/b.bib"), kNoon, kDay, true, 0.9, state));
    ASSERT_TRUE(store.forget({key(1), key(2)}));
    QList<CardState> loaded;
    ASSERT_TRUE(store.load({key(1), key(2), key(3)}, 0.9, loaded));
    EXPECT_TRUE(loaded[0].isNew());
    EXPECT_TRUE(loaded[1].isNew());
    EXPECT_EQ(loaded[2].reviews, 1);
    Peek peek(path());
    EXPECT_EQ(peek.value(QStringLiteral("SELECT count(*) FROM antworten")).toInt(), 1);
}

TEST_F(LearningStoreTest, AFileThatIsNoDatabaseIsMovedAsideWithTheDateAndANewOneBegun)
{
    QDir().mkpath(QFileInfo(path()).absolutePath());
    // 26 bytes repeated 200 times, 5200 in all: long enough to hold a database header, but without
    // the text that one begins with.
    const QByteArray garbage = QByteArray("Dies ist keine Datenbank.\n").repeated(200);
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    // A name already taken by an earlier damage is not overwritten.
    const QString first = LearningStore::AsideName(path(), QDate::currentDate());
    EXPECT_EQ(
        QFileInfo(first).fileName(),
        QStringLiteral("lernstand-beschaedigt-%1.sqlite").arg(QDate::currentDate().toString(Qt::ISODate)));
    {
        QFile earlier(first);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("frueher");
    }

    LearningStore store(path());
    ASSERT_EQ(store.open(), LearningStore::Opening::Renewed) << store.errorText().toStdString();
    const QString aside = store.movedTo();
    // The plain dated name is taken, so the damaged file gets the number 2 and the earlier one
    // keeps its content.
    EXPECT_EQ(
        QFileInfo(aside).fileName(),
        QStringLiteral("lernstand-beschaedigt-%1-2.sqlite").arg(QDate::currentDate().toString(Qt::ISODate)));
    QFile moved(aside);
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), garbage);
    QFile kept(first);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("frueher"));

    CardState state;
    EXPECT_TRUE(store.record(key(1), QStringLiteral("/b.bib"), kNoon, kDay, true, 0.9, state));
}

TEST_F(LearningStoreTest, ADatabaseWithDamagedPagesIsMovedAsideToo)
{
    {
        LearningStore store(path());
        ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
        CardState state;
        for (int n = 0; n < 400; ++n)
            ASSERT_TRUE(store.record(key(n), QStringLiteral("/b.bib"), kNoon, kDay, n % 3 != 0, 0.9, state));
    }
    // Closed, everything is in the main file; the pages after the first are overwritten.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), 8192);
    // The database header lies within the first 4096 bytes and stays whole, so the file still
    // begins like a SQLite file; the damage has to be found further in.
    file.seek(4096);
    file.write(QByteArray(4096, '\x5a'));
    file.close();
    LearningStore store(path());
    EXPECT_EQ(store.open(), LearningStore::Opening::Renewed);
    QList<CardState> loaded;
    ASSERT_TRUE(store.load({key(1)}, 0.9, loaded));
    EXPECT_TRUE(loaded[0].isNew());
}

TEST_F(LearningStoreTest, ANameThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    const QString fifo = dir.filePath(QStringLiteral("fifo.sqlite"));
    // Opening a FIFO for reading waits until someone opens it for writing, so a store that simply
    // opened the name would hang here. The kind of file has to be found out first.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("ordner.sqlite"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString &name : {fifo, folder, QStringLiteral("/dev/null")}) {
        LearningStore store(name);
        EXPECT_EQ(store.open(), LearningStore::Opening::Failed) << name.toStdString();
        EXPECT_EQ(store.fault(), LearningStore::Fault::NotRegular);
        EXPECT_EQ(store.errorText(), QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei."));
        CardState state;
        EXPECT_FALSE(store.record(key(1), QStringLiteral("/b.bib"), kNoon, kDay, true, 0.9, state));
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
}

TEST_F(LearningStoreTest, AReadOnlyFolderFailsToOpenAndNothingIsWritten)
{
    // root writes into any folder: the check runs as the user "nobody".
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("nur-lesen"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString existing = dir.filePath(QStringLiteral("vorhanden"));
    ASSERT_TRUE(QDir().mkpath(existing));
    {
        LearningStore store(existing + QStringLiteral("/lernstand.sqlite"));
        ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
        CardState state;
        ASSERT_TRUE(store.record(key(1), QStringLiteral("/b.bib"), kNoon, kDay, true, 0.9, state));
    }
    for (const QString &name : {folder, existing}) {
        ASSERT_EQ(chmod(QFile::encodeName(name).constData(), 0555), 0);
        // Just one of the two folders holds the file, so chmod() has to succeed for existing and
        // fail for folder; comparing its success with name == existing covers both.
        ASSERT_EQ(chmod(QFile::encodeName(name + "/lernstand.sqlite").constData(), 0444) == 0,
                  name == existing);
    }
    const int result = inChild([&] {
        // The group goes first: once the user id is dropped, the process may no longer change its
        // group. An ordinary user skips both calls, since the permission bits already bind him.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 10;
        int failures = 0;
        for (const QString &name : {folder, existing}) {
            LearningStore store(name + QStringLiteral("/lernstand.sqlite"));
            CardState state;
            const bool opened = store.open() != LearningStore::Opening::Failed;
            // Either step may fail, the opening or the write after it. Both folders must give a
            // failure, hence the 2 below; exit code 11 marks an open that failed without an error
            // text.
            const bool recorded = opened
                                  && store.record(key(2), QStringLiteral("/b.bib"), kNoon, kDay, true, 0.9,
                                                  state);
            failures += recorded ? 0 : 1;
            if (!opened && store.errorText().isEmpty())
                return 11;
        }
        return failures == 2 ? 0 : 12;
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/lernstand.sqlite")));
    // Reading a WAL database needs helper files beside it, so the folder has to be writable again
    // for the Peek, and later for the removal of the temporary folder.
    chmod(QFile::encodeName(existing).constData(), 0755);
    Peek peek(existing + QStringLiteral("/lernstand.sqlite"));
    EXPECT_EQ(peek.value(QStringLiteral("SELECT count(*) FROM antworten")).toInt(), 1);
}

// Answers until the store reports a failure; returns how many were kept, or -1.
int recordUntilFull(const QString &path, LearningStore::Fault *fault)
{
    LearningStore store(path);
    if (store.open() == LearningStore::Opening::Failed)
        return -1;
    CardState state;
    const QString longLibrary = QStringLiteral("/bibliotheken/").append(QString(200, QLatin1Char('x')));
    for (int n = 0; n < 100000; ++n) {
        if (!store.record(key(n), longLibrary, kNoon, kDay, true, 0.9, state)) {
            if (fault)
                *fault = store.fault();
            // n is the index of the first refused answer and so the number of those kept: if
            // key(7) is refused, 0 to 6 are kept, seven in all.
            return n;
        }
    }
    return -1;
}

void expectEveryKeptAnswerIsThere(const QString &path, int kept)
{
    Peek peek(path);
    EXPECT_EQ(peek.value(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(peek.value(QStringLiteral("SELECT count(*) FROM antworten")).toInt(), kept);
    // recordUntilFull() uses a new key each time, so there are as many records as answers. A
    // record kept without its answer, or the other way round, would make the two counts differ.
    EXPECT_EQ(peek.value(QStringLiteral("SELECT count(*) FROM karten")).toInt(), kept);
}

TEST_F(LearningStoreTest, AFileSizeLimitStopsTheAnswersButLosesNoneThatWasKept)
{
    {
        LearningStore store(path());
        ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
    }
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int status = inChild([&] {
        // By default SIGXFSZ ends the process; when it is ignored, the write fails with an error
        // that the store can report.
        signal(SIGXFSZ, SIG_IGN);
        // 524288 bytes for each file, as soft and hard limit. It holds for the child alone, so the
        // parent can go on with the same file afterwards.
        const rlimit limit{512 * 1024, 512 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const int kept = recordUntilFull(path(), nullptr);
        // The count may be too large for an exit code, so it goes through the pipe. An int fits
        // into the pipe's buffer, so the child can end before the parent reads.
        return write(pipeEnds[1], &kept, sizeof kept) == sizeof kept ? 0 : 1;
    });
    // Checked before the read: the parent still holds the write end open itself, so read() would
    // wait for ever if the child had written nothing.
    ASSERT_EQ(status, 0);
    int kept = -1;
    ASSERT_EQ(read(pipeEnds[0], &kept, sizeof kept), ssize_t(sizeof kept));
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    ASSERT_GT(kept, 10);
    expectEveryKeptAnswerIsThere(path(), kept);
    // Without the limit the same file goes on.
    LearningStore store(path());
    // Opened, not Renewed: a refused write must not look like damage.
    ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
    CardState state;
    EXPECT_TRUE(store.record(key(-1), QStringLiteral("/b.bib"), kNoon, kDay, true, 0.9, state));
}

TEST_F(LearningStoreTest, AFullFileSystemStopsTheAnswersButLosesNoneThatWasKept)
{
    const QString mountPoint = dir.filePath(QStringLiteral("klein"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    // The order matters: mount() is tried for root alone, and the test is skipped if either
    // condition holds.
    if (geteuid() != 0
        || mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no small file system can be mounted here (needs root)";
    const QString name = mountPoint + QStringLiteral("/lernstand.sqlite");
    LearningStore::Fault fault = LearningStore::Fault::None;
    const int kept = recordUntilFull(name, &fault);
    EXPECT_GT(kept, 10);
    EXPECT_EQ(fault, LearningStore::Fault::Full);
    {
        LearningStore store(name);
        // A full disk must not pass for a damaged file. The open may be refused here, but the file
        // must not be moved aside and begun anew.
        EXPECT_NE(store.open(), LearningStore::Opening::Renewed);
        EXPECT_EQ(LearningStore(name).errorText(), QString());
    }
    expectEveryKeptAnswerIsThere(name, kept);
    // The stores and the Peek are closed by now; an open file would keep the mount busy, and the
    // temporary folder cannot be removed while something is mounted in it.
    umount(QFile::encodeName(mountPoint).constData());
}

TEST_F(LearningStoreTest, ALockedFileIsReportedAfterTheBusyTimeout)
{
    {
        LearningStore store(path());
        ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
    }
    Peek other(path());
    QSqlQuery lock(other.db());
    // BEGIN IMMEDIATE takes the write lock at once, without writing. In WAL mode others may still
    // read, which is why open() can succeed below while record() is refused.
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    LearningStore store(path(), 100);
    ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
    CardState state;
    EXPECT_FALSE(store.record(key(1), QStringLiteral("/b.bib"), kNoon, kDay, true, 0.9, state));
    EXPECT_EQ(store.fault(), LearningStore::Fault::Locked);
    EXPECT_EQ(store.errorText(), QStringLiteral("Die Datei ist von einem anderen Programm gesperrt."));
    ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
    // The same store object goes on once the lock is gone, without being opened again.
    EXPECT_TRUE(store.record(key(1), QStringLiteral("/b.bib"), kNoon, kDay, true, 0.9, state));
}

TEST_F(LearningStoreTest, TwoTrainersAnsweringAtOnceLoseNoAnswer)
{
    {
        // The file exists before the children start, so both open it and neither has to create it.
        LearningStore store(path());
        ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
    }
    constexpr int kAnswers = 150;
    // Both answer the same three records (and one of their own) as fast as they can; each state
    // must count every answer of both.
    const auto trainer = [this](int own) {
        // own is copied into the inner function, because the outer call has returned by the time
        // the inner one runs.
        return [this, own] {
            // Opened inside the child, since a SQLite connection must not be carried across
            // fork().
            LearningStore store(path());
            if (store.open() != LearningStore::Opening::Opened)
                return 20;
            CardState state;
            for (int n = 0; n < kAnswers; ++n) {
                // Of four answers, three go to the shared records 0 to 2 and the fourth to
                // key(100) or key(101).
                const RecordKey record = n % 4 == 3 ? key(own) : key(n % 4);
                if (!store.record(record, QStringLiteral("/b.bib"), kNoon + n, kDay, n % 5 != 0, 0.9, state))
                    return 21;
            }
            return 0;
        };
    };
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        // Both are started before either is waited for; inChild() would run them one after the
        // other.
        children[i] = fork();
        if (children[i] == 0)
            _exit(trainer(100 + i)());
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    Peek peek(path());
    EXPECT_EQ(peek.value(QStringLiteral("SELECT count(*) FROM antworten")).toInt(), 2 * kAnswers);
    // The rows could be complete and the counters still wrong: if both trainers read 5 and both
    // wrote 6, one answer would be missing from this sum.
    EXPECT_EQ(peek.value(QStringLiteral("SELECT sum(antworten) FROM karten")).toInt(), 2 * kAnswers);
    // Every shared record's state counts the answers of both trainers.
    for (int n = 0; n < 3; ++n) {
        const int answers = peek.value(QStringLiteral(
                                           "SELECT count(*) FROM antworten a JOIN karten k ON a.karte = k.id "
                                           "WHERE k.frage = 'Frage %1'")
                                           .arg(n))
                                .toInt();
        EXPECT_EQ(peek.value(QStringLiteral("SELECT antworten FROM karten WHERE frage = 'Frage %1'").arg(n))
                      .toInt(),
                  answers);
        // For one trainer, record 0 gets (150 - 0 + 3) / 4 = 38 answers, record 1 also 38 and
        // record 2, rounded down, 37; the file therefore holds 76, 76 and 74.
        EXPECT_EQ(answers, 2 * ((kAnswers - n + 3) / 4));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Qt SQL finds its driver plugins through the application object.
    QCoreApplication app(argc, argv);
    // Takes GoogleTest's own options out of argv and has to run before RUN_ALL_TESTS().
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
