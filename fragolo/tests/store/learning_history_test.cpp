// What the Lernverlauf shows, counted on a generated history of 90 days kept in a real store: every
// day's answers, every week's share of due records answered right, every day ahead and every box
// equals what the store's own rows say when counted directly; answers of records outside the
// library and answers kept before the store noted whether a record was due stay out of the shares.
#include "learning/LearningStore.h"
#include "quiz/LearningHistory.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

#include <map>
#include <set>

namespace {

constexpr int kToday = 2461497; // 1 April 2027, a Thursday
// The same value has to go to the store, the summary and the direct recount, since the due days
// depend on it.
constexpr double kRetention = 0.9;

RecordKey word(int n)
{
    return {QStringLiteral("Wort %1").arg(n), QStringLiteral("word %1").arg(n)};
}

// A connection of its own to the store's file, so the expected numbers come from plain SQL and not
// through LearningStore. The connection name is fixed, so two of these cannot live at the same
// time in one process.
class Direct
{
public:
    explicit Direct(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
        db.setDatabaseName(path);
        db.open();
    }
    ~Direct()
    {
        // close() works on a temporary handle that is gone by the end of this line; Qt wants no
        // handle left when the connection is removed. The false keeps database() from opening it
        // again.
        QSqlDatabase::database(QStringLiteral("direct"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    }
    // The rows of a query, each as a list of values.
    QList<QVariantList> rows(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("direct"), false));
        QList<QVariantList> result;
        if (!query.exec(sql))
            return result;
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row.append(query.value(i));
            result.append(row);
        }
        return result;
    }
    int count(const QString &sql)
    {
        const QList<QVariantList> result = rows(sql);
        // count(*) gives one row even when it counts nothing, so an empty result means that the
        // query failed. The -1 then matches no real count, and the comparison fails instead of
        // passing on a zero.
        return result.isEmpty() ? -1 : result[0].value(0).toInt();
    }
};

// The library's answers only: its records are "Wort n".
const QString kOfLibrary = QStringLiteral(
    " FROM antworten a JOIN karten k ON k.id = a.karte WHERE k.frage LIKE 'Wort %' ");

class LearningHistoryTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("lernstand.sqlite")); }
    QList<RecordKey> keys;

    // 60 records: each day the due ones are answered, and up to 5 new ones; records 1 to 3 are
    // hard and mostly answered wrongly, days without learning come every ninth day. A record of
    // another library is answered on the same days.
    void generate(LearningStore &store)
    {
        for (int n = 1; n <= 60; ++n)
            keys.append(word(n));
        QList<CardState> states(keys.size());
        // A fixed seed makes each run generate the same history. The product wraps at 32 bits and
        // the upper half is used: the first draw turns 12345 into 3554416254, shifted by 16 that
        // is 54236, so chance() gives 36 and record 1, which needs less than 20, is answered
        // wrongly on the first day.
        quint32 seed = 12345;
        const auto chance = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % 100;
        };
        CardState other;
        for (int day = kToday - 89; day <= kToday; ++day) {
            // The skipped days lie 4, 13, 22 and so on up to 85 days back, ten in all, which
            // leaves 80 days with answers.
            if ((kToday - day) % 9 == 4)
                continue;
            int fresh = 0;
            for (int i = 0; i < keys.size(); ++i) {
                // With five new ones on each learning day, all 60 records are known after twelve
                // such days.
                const bool asked = states[i].isDue(day) || (states[i].isNew() && fresh < 5);
                if (!asked)
                    continue;
                // Has to come before record(), which overwrites states[i] and ends its being new.
                fresh += states[i].isNew() ? 1 : 0;
                const bool hard = i < 3;
                const bool right = hard ? chance() < 20 : chance() < 85;
                // Ten hours after the start of the local day, plus i milliseconds to keep the
                // answers of a day in order.
                const qint64 time = QDate::fromJulianDay(day).startOfDay().toMSecsSinceEpoch()
                                    + 3600000LL * 10 + i;
                ASSERT_TRUE(store.record(keys[i], QStringLiteral("/b/woerter.bib"), time, day, right,
                                         kRetention, states[i]));
                // A wrong answer is practised again the same day.
                if (!right) {
                    ASSERT_TRUE(store.record(keys[i], QStringLiteral("/b/woerter.bib"), time + 60000, day,
                                             true, kRetention, states[i]));
                }
            }
            // Answered wrongly on each of the 80 days; if the summary took it in, the daily counts
            // would be too high and the record would stand in the problem list.
            ASSERT_TRUE(store.record(
                {QStringLiteral("Fremd"), QStringLiteral("other")}, QStringLiteral("/b/x.bib"),
                QDate::fromJulianDay(day).startOfDay().toMSecsSinceEpoch(), day, false, kRetention, other));
        }
    }
};

TEST_F(LearningHistoryTest, EveryNumberOfA90DayHistoryEqualsTheCountOverTheStore)
{
    LearningStore store(path());
    ASSERT_EQ(store.open(), LearningStore::Opening::Opened) << store.errorText().toStdString();
    generate(store);
    // A record the store does not know yet.
    keys.append(word(999));
    QList<CardState> states;
    QList<QList<HistoryAnswer>> answers;
    ASSERT_TRUE(store.history(keys, kRetention, states, answers));
    const LearningHistory history = SummariseLearning(keys, states, answers, kToday, kRetention);

    Direct direct(path());
    EXPECT_EQ(history.records, 61);
    EXPECT_EQ(history.answers, direct.count(QStringLiteral("SELECT count(*)") + kOfLibrary));
    ASSERT_EQ(history.rightPerDay.size(), 30);
    ASSERT_EQ(history.wrongPerDay.size(), 30);
    int shownAnswers = 0;
    for (int i = 0; i < 30; ++i) {
        // Slot 0 is 29 days ago and slot 29 is today.
        const int day = kToday - 29 + i;
        EXPECT_EQ(history.rightPerDay[i],
                  direct.count(QStringLiteral("SELECT count(*)") + kOfLibrary
                               + QStringLiteral("AND a.tag = %1 AND a.richtig = 1").arg(day)))
            << "day " << i;
        EXPECT_EQ(history.wrongPerDay[i],
                  direct.count(QStringLiteral("SELECT count(*)") + kOfLibrary
                               + QStringLiteral("AND a.tag = %1 AND a.richtig = 0").arg(day)))
            << "day " << i;
        shownAnswers += history.rightPerDay[i] + history.wrongPerDay[i];
    }
    // Zeros on both sides would compare equal too; this makes sure that there was something to
    // count.
    EXPECT_GT(shownAnswers, 100);
    // Slot 25 is kToday - 4, the latest of the days that generate() skips.
    EXPECT_EQ(history.rightPerDay[25] + history.wrongPerDay[25], 0); // a day without learning

    // Weeks Monday to Sunday, the current one last.
    ASSERT_EQ(history.weeks.size(), 12);
    // kToday is a Thursday, so its Monday lies three days back, and the current week reaches
    // beyond today.
    EXPECT_EQ(history.weeks.last().firstDay, kToday - 3);
    int reviewsSeen = 0;
    for (const LearningHistory::Week &week : history.weeks) {
        EXPECT_EQ(QDate::fromJulianDay(week.firstDay).dayOfWeek(), 1);
        // BETWEEN includes both ends, so + 6 reaches the Sunday and no day falls into two weeks.
        // faellig = 1 keeps just the answers noted as given to a due record.
        const QString within = QStringLiteral("AND a.faellig = 1 AND a.tag BETWEEN %1 AND %2")
                                   .arg(week.firstDay)
                                   .arg(week.firstDay + 6);
        EXPECT_EQ(week.reviews, direct.count(QStringLiteral("SELECT count(*)") + kOfLibrary + within));
        EXPECT_EQ(week.right, direct.count(QStringLiteral("SELECT count(*)") + kOfLibrary + within
                                           + QStringLiteral(" AND a.richtig = 1")));
        reviewsSeen += week.reviews;
    }
    EXPECT_GT(reviewsSeen, 50);

    // Forecast and boxes from the kept memory of each record.
    std::map<int, int> dueOn;
    std::array<int, LearningHistory::BoxCount> boxes{};
    int known = 0;
    for (const QVariantList &row : direct.rows(QStringLiteral("SELECT stabilitaet, letzter_tag FROM karten "
                                                              "WHERE frage LIKE 'Wort %'"))) {
        ++known;
        const int lastDay = row[1].toInt();
        // The due day is worked out anew from the stored stability, the last day and the
        // retention, independently of the states that went into the summary.
        const int interval = Fsrs::IntervalDays(row[0].toDouble(), kRetention);
        const int due = lastDay + interval;
        // Overdue records count for today: one due five days ago lands on kToday, not on a day
        // before the list begins.
        ++dueOn[std::max(due, kToday)];
        // Due is tested first: a record with an interval of 40 days last answered 40 days ago is
        // due, not long. Among the others an interval of 6 is short, 7 is middle and 30 is long.
        ++boxes[due <= kToday   ? LearningHistory::DueBox
                : interval < 7  ? LearningHistory::ShortBox
                : interval < 30 ? LearningHistory::MiddleBox
                                : LearningHistory::LongBox];
    }
    // Records without a row in the store are new. All 60 generated ones have a row, so this is 1,
    // for "Wort 999".
    boxes[LearningHistory::NewBox] = 61 - known;
    ASSERT_EQ(history.duePerDay.size(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(history.duePerDay[i], dueOn[kToday + i]) << "day ahead " << i;
    EXPECT_EQ(history.boxes, boxes);
    EXPECT_GT(boxes[LearningHistory::NewBox], 0);
    EXPECT_GT(boxes[LearningHistory::MiddleBox] + boxes[LearningHistory::LongBox], 0);

    // Wrong 8 times or more, most often first.
    std::map<QString, int> wrong;
    // The limit of 8 here has to be the same as the one the summary uses, or the two lists differ
    // in length.
    for (const QVariantList &row :
         direct.rows(QStringLiteral("SELECT k.frage, count(*)") + kOfLibrary
                     + QStringLiteral("AND a.richtig = 0 GROUP BY k.id HAVING count(*) >= 8")))
        wrong[row[0].toString()] = row[1].toInt();
    ASSERT_FALSE(wrong.empty());
    ASSERT_EQ(history.problems.size(), qsizetype(wrong.size()));
    for (qsizetype i = 0; i < history.problems.size(); ++i) {
        // A question missing from the map would give 0 here and fail, since the listed ones have
        // at least 8.
        EXPECT_EQ(history.problems[i].wrong, wrong[history.problems[i].question]);
        if (i > 0) {
            EXPECT_GE(history.problems[i - 1].wrong, history.problems[i].wrong);
        }
    }
    const QString text = ProblemListText(history);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Frage\tAntwort\tFalsch\tAntworten\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("%1\t%2\t%3\t")
                                  .arg(history.problems[0].question, history.problems[0].answer)
                                  .arg(history.problems[0].wrong)));
}

TEST_F(LearningHistoryTest, AnEmptyStoreGivesZerosAndEveryRecordNew)
{
    LearningStore store(path());
    ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
    const QList<RecordKey> library{word(1), word(2), word(1)};
    QList<CardState> states;
    QList<QList<HistoryAnswer>> answers;
    ASSERT_TRUE(store.history(library, kRetention, states, answers));
    const LearningHistory history = SummariseLearning(library, states, answers, kToday, kRetention);
    EXPECT_EQ(history.records, 2); // a record twice in the library is one record of the store
    EXPECT_EQ(history.answers, 0);
    EXPECT_EQ(history.rightPerDay, QList<int>(30, 0));
    EXPECT_EQ(history.wrongPerDay, QList<int>(30, 0));
    EXPECT_EQ(history.duePerDay, QList<int>(14, 0));
    EXPECT_EQ(history.weeks.size(), 12);
    for (const LearningHistory::Week &week : history.weeks)
        EXPECT_EQ(week.reviews, 0);
    // The first slot is the box of new records; like the record count, it takes the doubled record
    // once.
    EXPECT_EQ(history.boxes, (std::array<int, 5>{2, 0, 0, 0, 0}));
    EXPECT_TRUE(history.problems.isEmpty());
}

TEST_F(LearningHistoryTest, AnswersKeptBeforeTheStoreNotedDueRecordsAreCountedButNotAsReviews)
{
    {
        // A store as the trainer made it before it noted whether a record was due.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        // The handle and the query live in this inner block, so both are gone before
        // removeDatabase() is called below.
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // The table antworten is made here with four columns and none named faellig; open() has to
        // take such a file and keep its two answers.
        for (const char *sql : {
                 "CREATE TABLE karten (id INTEGER PRIMARY KEY, frage TEXT NOT NULL, antwort TEXT NOT NULL,"
                 " bibliothek TEXT NOT NULL, stabilitaet REAL NOT NULL, schwierigkeit REAL NOT NULL,"
                 " erster_tag INTEGER NOT NULL, letzter_tag INTEGER NOT NULL, antworten INTEGER NOT NULL,"
                 " fehler INTEGER NOT NULL, UNIQUE (frage, antwort))",
                 "CREATE TABLE antworten (karte INTEGER NOT NULL, zeit INTEGER NOT NULL, tag INTEGER NOT "
                 "NULL,"
                 " richtig INTEGER NOT NULL)",
                 "CREATE INDEX antworten_karte ON antworten (karte)",
                 "INSERT INTO karten VALUES (1, 'Wort 1', 'word 1', '/b.bib', 3.2, 5.0, 2461495, 2461496, 2, "
                 "0)",
                 "INSERT INTO antworten VALUES (1, 1, 2461495, 1)",
                 "INSERT INTO antworten VALUES (1, 2, 2461496, 1)",
             }) {
            ASSERT_TRUE(query.exec(QString::fromLatin1(sql))) << sql;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    LearningStore store(path());
    ASSERT_EQ(store.open(), LearningStore::Opening::Opened) << store.errorText().toStdString();
    CardState after;
    // The last kept day is kToday - 1, so this answer comes eleven days later, when the record is
    // due.
    ASSERT_TRUE(store.record(word(1), QStringLiteral("/b.bib"), 3, kToday + 10, false, kRetention, after));
    QList<CardState> states;
    QList<QList<HistoryAnswer>> answers;
    ASSERT_TRUE(store.history({word(1)}, kRetention, states, answers));
    ASSERT_EQ(answers.size(), 1);
    // The third value is -1 for not known and 1 for due. Were -1 taken as true, the reviews below
    // would come to 3 instead of 1.
    EXPECT_EQ(answers[0],
              (QList<HistoryAnswer>{{2461495, true, -1}, {2461496, true, -1}, {kToday + 10, false, 1}}));
    const LearningHistory history = SummariseLearning({word(1)}, states, answers, kToday + 10, kRetention);
    int reviews = 0;
    for (const LearningHistory::Week &week : history.weeks)
        reviews += week.reviews;
    EXPECT_EQ(reviews, 1);
    EXPECT_EQ(history.answers, 3);
}

TEST_F(LearningHistoryTest, StartingStatesAreTakenOnlyForRecordsNotKnownYet)
{
    LearningStore store(path());
    ASSERT_EQ(store.open(), LearningStore::Opening::Opened);
    CardState learnt;
    ASSERT_TRUE(store.record(word(1), QStringLiteral("/b.bib"), 1, kToday, true, kRetention, learnt));
    const QList<RecordKey> library{word(1), word(2), word(3)};
    // Three cases by index: a known record with a brought state, an unknown one with a brought
    // state, and an unknown one whose brought state is itself new. Just the second is taken, so
    // added is 1.
    const QList<CardState> brought{CardStateFromLeitner(5, 9, 2, kToday - 3, kRetention),
                                   CardStateFromLeitner(3, 4, 1, kToday - 2, kRetention), CardState()};
    int added = -1;
    ASSERT_TRUE(store.seed(library, brought, QStringLiteral("/b.bib"), added));
    EXPECT_EQ(added, 1);
    QList<CardState> states;
    ASSERT_TRUE(store.load(library, kRetention, states));
    // The state learnt here stays, although one from box 5 was brought for the same record.
    EXPECT_EQ(states[0], learnt);
    EXPECT_EQ(states[1], brought[1]);
    EXPECT_TRUE(states[2].isNew());
    // Seeded again: nothing more is taken.
    ASSERT_TRUE(store.seed(library, brought, QStringLiteral("/b.bib"), added));
    // added is set anew by each call, not summed up: 1 before, 0 now.
    EXPECT_EQ(added, 0);
}

TEST(LeitnerBoxes, ABoxAndItsStateGoBackAndForth)
{
    // Going from box to state and back has to give the same number for each box, with the day and
    // both counts carried over unchanged and the due day after today.
    for (int box = 1; box <= kLeitnerBoxes; ++box) {
        const CardState state = CardStateFromLeitner(box, 6, 2, kToday, kRetention);
        EXPECT_EQ(LeitnerBoxOf(state), box);
        EXPECT_EQ(state.lastDay, kToday);
        EXPECT_EQ(state.reviews, 6);
        EXPECT_EQ(state.lapses, 2);
        EXPECT_GT(state.dueDay, kToday);
    }
    // Box 0 stands for a record not yet answered, in both directions.
    EXPECT_TRUE(CardStateFromLeitner(0, 5, 1, kToday, kRetention).isNew());
    EXPECT_EQ(LeitnerBoxOf(CardState()), 0);
    // A box beyond the last is the last; a grade without a count is one answer.
    EXPECT_EQ(LeitnerBoxOf(CardStateFromLeitner(12, 0, 0, kToday, kRetention)), kLeitnerBoxes);
    EXPECT_EQ(CardStateFromLeitner(2, 0, 0, kToday, kRetention).reviews, 1);
    // A record learnt here, weak or strong, has a box of 1 or more.
    CardState weak = ReviewCard(CardState(), kToday, false, kRetention);
    // Even a wrong first answer gives box 1, so such a record is not mistaken for one that was
    // never answered.
    EXPECT_EQ(LeitnerBoxOf(weak), 1);
}

} // namespace
