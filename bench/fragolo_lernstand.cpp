// The learning store on a real SQLite file: keeping one answer (one transaction, WAL, the
// system's default of a synced journal), and loading the states of a full library of 2048
// records whose first record was answered 100,000 times before, with and without reading the
// library itself.
#include "learning/LearningStore.h"
#include "library/QuestionLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

namespace {
constexpr int kDay = 2461407;
constexpr qint64 kNoon = 1798804800000;
constexpr int kPastAnswers = 100000;

class SilentMessages : public TrainerMessages
{
public:
    void showBox(BoxKind, const QString &) override { }
};

QByteArray recordLine(int i)
{
    return "question number " + QByteArray::number(i) + "_Antwort Nummer " + QByteArray::number(i);
}

QString writeFullLibrary(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("full.bib"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#Vokabeln Englisch - Deutsch\r\n");
    for (int i = 1; i <= kMaxRecords; ++i)
        file.write(recordLine(i) + "\r\n");
    return path;
}

// Every record of the library answered once, its first record kPastAnswers times; written in
// one transaction of a connection of its own (the store itself would sync every answer).
QString writeFullStore(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("lernstand.sqlite"));
    {
        LearningStore store(path);
        store.open();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("BEGIN"));
        query.prepare(QStringLiteral(
            "INSERT INTO karten (frage, antwort, bibliothek, stabilitaet, schwierigkeit, "
            "erster_tag, letzter_tag, antworten, fehler) VALUES (?, ?, '/b/full.bib', ?, 5.0, ?, ?, ?, 0)"));
        for (int i = 1; i <= kMaxRecords; ++i) {
            const RecordKey key = RecordKeyOf(QString::fromLatin1(recordLine(i)));
            query.addBindValue(key.question);
            query.addBindValue(key.answer);
            query.addBindValue(3.0 + i % 50);
            query.addBindValue(kDay - 200);
            query.addBindValue(kDay - i % 60);
            query.addBindValue(i == 1 ? kPastAnswers : 1);
            query.exec();
        }
        query.prepare(
            QStringLiteral("INSERT INTO antworten (karte, zeit, tag, richtig) VALUES (1, ?, ?, ?)"));
        for (int n = 0; n < kPastAnswers; ++n) {
            query.addBindValue(kNoon + n);
            query.addBindValue(kDay - 200 + n / 500);
            query.addBindValue(n % 7 != 0 ? 1 : 0);
            query.exec();
        }
        query.exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return path;
}
} // namespace

static void BM_RecordOneAnswer(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFullStore(dir);
    LearningStore store(path);
    if (store.open() == LearningStore::Opening::Failed) {
        state.SkipWithError("store not opened");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        CardState after;
        const RecordKey key = RecordKeyOf(QString::fromLatin1(recordLine(1 + n % kMaxRecords)));
        if (!store.record(key, QStringLiteral("/b/full.bib"), kNoon + n, kDay, n % 5 != 0, 0.9, after))
            state.SkipWithError("answer not kept");
        ++n;
    }
}
BENCHMARK(BM_RecordOneAnswer)->Unit(benchmark::kMicrosecond);

// Opening the store once a session: the check of the whole file (PRAGMA quick_check), WAL mode,
// the tables.
static void BM_OpenLernstand(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFullStore(dir);
    for (auto _ : state) {
        LearningStore store(path);
        if (store.open() != LearningStore::Opening::Opened)
            state.SkipWithError("store not opened");
    }
}
BENCHMARK(BM_OpenLernstand)->Unit(benchmark::kMillisecond);

// The states of all 2048 records from the open store: what every later load adds to the reading.
static void BM_LoadLernstand2048(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFullStore(dir);
    QList<RecordKey> keys;
    for (int i = 1; i <= kMaxRecords; ++i)
        keys.append(RecordKeyOf(QString::fromLatin1(recordLine(i))));
    LearningStore store(path);
    store.open();
    for (auto _ : state) {
        QList<CardState> states;
        if (!store.load(keys, 0.9, states) || states[0].reviews != kPastAnswers)
            state.SkipWithError("states not loaded");
    }
}
BENCHMARK(BM_LoadLernstand2048)->Unit(benchmark::kMillisecond);

// The first load of a session, all of it: the library read and checked, its keys made, the store
// opened, the states read and the deck set up.
static void BM_LoadLibraryWithLernstand2048(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString store = writeFullStore(dir);
    const QString library = writeFullLibrary(dir);
    SilentMessages messages;
    for (auto _ : state) {
        QuestionLibrary read;
        ReadLibrary(library, read, messages);
        const QList<RecordKey> keys = RecordKeysOf(read);
        LearningStore learning(store);
        QList<CardState> states;
        if (learning.open() != LearningStore::Opening::Opened || !learning.load(keys, 0.9, states)
            || states[0].reviews != kPastAnswers) {
            state.SkipWithError("states not loaded");
        }
        LearningDeck deck;
        deck.setToday(kDay);
        deck.setLibrary(keys, states);
        benchmark::DoNotOptimize(deck.dueCount());
    }
}
BENCHMARK(BM_LoadLibraryWithLernstand2048)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Qt SQL loads its driver as a plugin through the application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
