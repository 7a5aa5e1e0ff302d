// The Lernverlauf window as the learner meets it: opened from the statistics window and from the
// main window, labelled when nothing was learnt yet, its bars, shares, days ahead and boxes those
// of the store's history of the loaded library, following the answers while open, and its problem
// records printed and copied through the services.
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "learning/LearningStore.h"
#include "quiz/LearningHistory.h"
#include "quiz/QuestionCycle.h"
#include "ui/Forms.h"
#include "ui/FragoloWindow.h"
#include "ui/Lernkartei.h"
#include "ui/LernverlaufForm.h"
#include "ui/StatistikForm.h"
#include "ui/TrainerWindows.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// These tests drive the learning history window on a private store and a clock fixed to one day,
// so that its labels and counts can be written down as constants. setUpTest resets the shared
// settings and deletes the store folder, because the temporary directory outlives the single test.
// A test then builds its windows, lets prepared point the main window at that store and clock, and
// opens a library. What the window shows is compared with fixed texts, with counts worked out from
// the written answers, and with the window's own history object.
class TestLernverlauf : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // A Julian day number, so a day in the past or the future is reached by plain addition. The
    // expected labels follow from it: the first of the 30 bars is kToday - 29, the 3rd of March,
    // and the last is the 1st of April in calendar week 13.
    static constexpr int kToday = 2461497; // Thursday, 1 April 2027

    // Used both by the main window and by libraryWithHistory, which writes its answers through a
    // store object of its own. The two must name the same file, or the window would show none of
    // those answers.
    QString storePath() const { return m_dir.filePath(QStringLiteral("daten/lernstand.sqlite")); }

    // Called before a library is opened or the history window is shown. The store path and the
    // clock are set first and applyLearningSettings runs after them. The returned reference
    // belongs to the given TrainerWindows and is valid only as long as that object.
    FragoloWindow &prepared(TrainerWindows &windows)
    {
        FragoloWindow &main = windows.main();
        main.lernkartei().setStorePath(storePath());
        // With the real clock the day labels, the week number and the days counted back in the
        // tests would shift with each run. Noon keeps the moment well away from both ends of the
        // day.
        main.lernkartei().setClock([] { return QDateTime(QDate::fromJulianDay(kToday), QTime(12, 0)); });
        main.applyLearningSettings();
        return main;
    }

    // "englisch.bib" of 12 records; record 1 answered wrongly 9 times over the last 20 days,
    // records 2 to 5 answered right on some days, the others never.
    QString libraryWithHistory()
    {
        // The first line, after the #, is the general question. Each further line is one record,
        // with the underscore between question and answer. The card texts given to the store below
        // are spelled exactly as these lines.
        QByteArray bytes = "#Englische Vokabeln\r\n";
        for (int n = 1; n <= 12; ++n)
            bytes += QStringLiteral("Wort %1_word %1\r\n").arg(n).toLatin1();
        const QString path = m_dir.filePath(QStringLiteral("englisch.bib"));
        writeBytes(path, bytes);
        LearningStore store(storePath());
        // QVERIFY cannot be used here, since it leaves a function with a plain return and this one
        // returns a string. qFatal ends the run instead of letting the test go on without its
        // history.
        if (store.open() == LearningStore::Opening::Failed)
            qFatal("no store");
        CardState state;
        // The days run from kToday - 20 in steps of two to kToday - 4. Nine wrong answers bring
        // record 1 over the limit of 8 that the window names for its problem records.
        for (int i = 0; i < 9; ++i) {
            const int day = kToday - 20 + 2 * i;
            store.record({QStringLiteral("Wort 1"), QStringLiteral("word 1")}, path, qint64(day) * 1000, day,
                         false, 0.9, state);
        }
        for (int n = 2; n <= 5; ++n) {
            for (int day : {kToday - 12, kToday - 5, kToday - 1}) {
                // Adding n gives the four answers of one day different stamps. The condition is
                // false only for record 5 on the day before kToday, so these 12 calls store 11
                // right answers and one wrong one. With the 9 above that makes 21.
                store.record({QStringLiteral("Wort %1").arg(n), QStringLiteral("word %1").arg(n)}, path,
                             qint64(day) * 1000 + n, day, n != 5 || day != kToday - 1, 0.9, state);
            }
        }
        return path;
    }

    // One total per bar, in the order of the bars. This lets a whole chart be compared with a
    // list, be it of zeros or the days ahead of the history, without regard to how a bar is
    // divided.
    static QList<int> sums(const LearningChart *chart)
    {
        QList<int> result;
        for (const LearningChart::Bar &bar : chart->bars()) {
            int sum = 0;
            for (int part : bar.parts)
                sum += part;
            result.append(sum);
        }
        return result;
    }

protected:
    // The settings and the environment are shared by all tests of the program, so they are set
    // anew here. Forward mode makes the order of the questions known, and without the correction
    // and the melodies no solution window or sound gets in the way. Removing the folder drops the
    // answers an earlier test has stored.
    void setUpTest() override
    {
        Settings() = TrainerSettings::defaults();
        Settings().queryMode = ForwardMode;
        Settings().showCorrection = 0;
        Settings().playMelodies = 0;
        Environment().programDirectory = m_dir.path();
        QDir(m_dir.filePath(QStringLiteral("daten"))).removeRecursively();
    }

private slots:
    void anEmptyStoreShowsAnEmptyButLabelledWindow()
    {
        // Declared before the windows, here and in the other tests, so that it is destroyed after
        // them and is still there while they are closing.
        ScriptedTrainerServices services;
        TrainerWindows windows;
        prepared(windows);
        StatistikForm &statistik = windows.statistik();
        ShowCentred(statistik);
        QCOMPARE(statistik.Lernverlauf->text(), QStringLiteral("&Lernverlauf..."));
        QTest::mouseClick(statistik.Lernverlauf, Qt::LeftButton);
        LernverlaufForm &form = windows.lernverlauf();
        QVERIFY(form.isVisible());
        QCOMPARE(form.windowTitle(), QStringLiteral("Lernverlauf der geladenen Bibliothek"));
        QCOMPARE(form.FeldBibName->text(), QStringLiteral("Bibliotheksname:  (keine Bibliothek geladen)"));
        QCOMPARE(form.FeldUebersicht->text(),
                 QStringLiteral("Fragen: 0   Gespeicherte Antworten: 0   Gewünschte Merkquote: 90 %"));
        QCOMPARE(form.Antworten->title(), QStringLiteral("Antworten je Tag (letzte 30 Tage)"));
        QCOMPARE(form.Behalten->title(), QStringLiteral("Richtig beantwortete fällige Fragen je Woche"));
        QCOMPARE(form.Vorschau->title(), QStringLiteral("Fällige Fragen der nächsten 14 Tage"));
        QCOMPARE(form.Stufen->title(), QStringLiteral("Fragen nach Lernstand"));
        // The round brackets matter: they ask for 30 elements of value 0, where braces would make
        // a list of the two numbers 30 and 0. So the comparison also proves that a day without
        // answers keeps its bar.
        QCOMPARE(sums(form.Antworten), QList<int>(30, 0));
        QCOMPARE(form.Antworten->bars().constLast().label, QStringLiteral("01.04."));
        QCOMPARE(form.Antworten->bars().constFirst().label, QStringLiteral("03.03."));
        QCOMPARE(form.Antworten->partNames(),
                 (QStringList{QStringLiteral("Richtig"), QStringLiteral("Falsch")}));
        QCOMPARE(sums(form.Behalten), QList<int>(12, 0));
        QCOMPARE(form.Behalten->bars().constLast().label, QStringLiteral("KW 13"));
        // A week without reviews has no share that could be computed, so it shows a dash and not 0
        // %, which would read as everything forgotten.
        QCOMPARE(form.Behalten->bars().constLast().text, QStringLiteral("–"));
        QCOMPARE(form.Behalten->mark(), std::optional<int>(90));
        QCOMPARE(form.Behalten->markLabel(), QStringLiteral("gewünscht: 90 %"));
        QCOMPARE(sums(form.Vorschau), QList<int>(14, 0));
        QCOMPARE(form.Vorschau->bars()[0].label, QStringLiteral("heute"));
        QCOMPARE(form.Vorschau->bars()[1].label, QStringLiteral("morgen"));
        // Only today and tomorrow are named by a word. From the third bar on the date is shown,
        // here two days after the 1st of April.
        QCOMPARE(form.Vorschau->bars()[2].label, QStringLiteral("03.04."));
        QStringList boxes;
        for (const LearningChart::Bar &bar : form.Stufen->bars())
            boxes.append(bar.label + QLatin1Char('=') + bar.text);
        QCOMPARE(boxes, (QStringList{QStringLiteral("neu=0"), QStringLiteral("fällig=0"),
                                     QStringLiteral("Intervall unter 7 Tagen=0"),
                                     QStringLiteral("unter 30 Tagen=0"), QStringLiteral("ab 30 Tagen=0")}));
        QCOMPARE(control<QGroupBox>(&form, "ProblemRahmen")->title(),
                 QStringLiteral("Problemfragen (8-mal oder öfter falsch beantwortet)"));
        QCOMPARE(form.Problemfragen->topLevelItemCount(), 0);
        QCOMPARE(form.Problemfragen->headerItem()->text(2), QStringLiteral("Falsch"));
        // Both buttons depend on the list of problem records having rows, and it has none here.
        QVERIFY(!form.Drucken->isEnabled());
        QVERIFY(!form.Kopieren->isEnabled());
        // Painted without a fault, also with nothing to show.
        QVERIFY(!form.grab().isNull());
        QTest::mouseClick(form.Ende, Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }

    void theWindowShowsTheStoresHistoryOfTheLoadedLibrary()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        FragoloWindow &main = prepared(windows);
        const QString path = libraryWithHistory();
        main.openLibrary(path);
        QCOMPARE(Quiz().errorFlag, 0);
        main.show();
        QTest::mouseClick(main.Lernverlauf, Qt::LeftButton);
        LernverlaufForm &form = windows.lernverlauf();
        QVERIFY(form.isVisible());
        QCOMPARE(form.FeldBibName->text(),
                 QStringLiteral("Bibliotheksname:  ") + QDir::toNativeSeparators(path));
        QCOMPARE(form.FeldUebersicht->text(),
                 QStringLiteral("Fragen: 12   Gespeicherte Antworten: 21   Gewünschte Merkquote: 90 %"));

        // Day by day: 29 - 20 = 9 days back the first wrong answer, then every second day.
        QList<int> right(30, 0), wrong(30, 0);
        for (int i = 0; i < 9; ++i)
            ++wrong[29 - 20 + 2 * i];
        for (int back : {12, 5, 1})
            right[29 - back] += back == 1 ? 3 : 4;
        // The wrong answer of record 5 yesterday. Together with the three right ones it gives bar
        // 28 the parts 3 and 1, hence the text "4" checked below.
        ++wrong[29 - 1];
        for (int i = 0; i < 30; ++i) {
            QCOMPARE(form.Antworten->bars()[i].parts, (QList<int>{right[i], wrong[i]}));
            QCOMPARE(form.history().rightPerDay[i], right[i]);
        }
        QCOMPARE(form.Antworten->bars()[28].text, QStringLiteral("4"));
        // The weeks as the history counts them, shown as shares.
        for (int w = 0; w < 12; ++w) {
            const LearningHistory::Week &week = form.history().weeks[w];
            QCOMPARE(form.Behalten->bars()[w].text, RetentionText(week.right, week.reviews));
        }
        int reviews = 0;
        for (const LearningHistory::Week &week : form.history().weeks)
            reviews += week.reviews;
        // The loop above would also pass if the history had counted no review at all, as both
        // sides would then show dashes. This check rules that out.
        QVERIFY(reviews > 0);
        // 12 records less the 5 that have answers. The boxes together must hold 12 again, so no
        // record is missing or counted twice.
        QCOMPARE(form.Stufen->bars()[LearningHistory::NewBox].text, QStringLiteral("7"));
        int boxed = 0;
        for (const LearningChart::Bar &bar : form.Stufen->bars())
            boxed += bar.text.toInt();
        QCOMPARE(boxed, 12);
        QCOMPARE(sums(form.Vorschau), form.history().duePerDay);
        // Records 2 to 5 were last answered yesterday and are not due today.
        QCOMPARE(form.history().duePerDay[0], 1);

        // Only record 1 reaches the limit of 8, as record 5 was wrong just once. The last two
        // columns are the wrong answers and all answers, both 9 here.
        QCOMPARE(form.Problemfragen->topLevelItemCount(), 1);
        QTreeWidgetItem *item = form.Problemfragen->topLevelItem(0);
        QCOMPARE(item->text(0), QStringLiteral("Wort 1"));
        QCOMPARE(item->text(1), QStringLiteral("word 1"));
        QCOMPARE(item->text(2), QStringLiteral("9"));
        QCOMPARE(item->text(3), QStringLiteral("9"));

        QTest::mouseClick(form.Kopieren, Qt::LeftButton);
        // Tabs between the columns and a line end after each row, the heading included, which lets
        // a spreadsheet take the text apart again.
        QCOMPARE(services.clipboardTexts,
                 QStringList{QStringLiteral("Frage\tAntwort\tFalsch\tAntworten\nWort 1\tword 1\t9\t9\n")});

        services.printPdfPath = m_dir.filePath(QStringLiteral("probleme.pdf"));
        QTest::mouseClick(form.Drucken, Qt::LeftButton);
        QCOMPARE(services.printRequests.size(), 1);
        QVERIFY(services.printRequests[0].showDialog);
        QCOMPARE(services.printRequests[0].documentName, QStringLiteral("Problemfragen"));
        QProcess text;
        // The printed page is read back with the command line tool pdftotext, which must be
        // installed for this test. The final "-" sends the text to standard output, and the wait
        // fails if the program could not be started.
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), services.printPdfPath, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const char *expected : {"Problemfragen", "englisch.bib", "Wort 1", "word 1", "Seite 1 von 1"})
            QVERIFY2(printed.contains(QString::fromUtf8(expected)), expected);

        // A failed print says so.
        services.printOutcomes = {PrintOutcome::Failed};
        QTest::mouseClick(form.Drucken, Qt::LeftButton);
        // The list holds the boxes of the whole test, so a single entry also shows that copying
        // and the first, successful print brought up no message.
        QCOMPARE(services.boxTexts(),
                 QStringList{QStringLiteral("Beim Drucken ist ein Problem aufgetreten !")});
    }

    void anOpenWindowFollowsTheAnswers()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        FragoloWindow &main = prepared(windows);
        writeBytes(m_dir.filePath(QStringLiteral("kurz.bib")), "#Kurz\r\ncar_Auto\r\nhouse_Haus\r\n");
        main.openLibrary(m_dir.filePath(QStringLiteral("kurz.bib")));
        main.show();
        LernverlaufForm &form = windows.lernverlauf();
        // The window is shown before the first answer and not opened again, so the later values
        // can only come from its being refreshed while it stands open.
        ShowCentred(form);
        QCOMPARE(form.Antworten->bars().constLast().parts, (QList<int>{0, 0}));
        main.FeldAntwort->setText(QStringLiteral("Auto"));
        main.FeldAntwortEnter();
        main.FeldAntwort->setText(QStringLiteral("falsch"));
        main.FeldAntwortEnter();
        // "Auto" is right for "car" and "falsch" is wrong for "house", one answer for each part of
        // today's bar. Both records have now been answered, which empties the box of new ones.
        QCOMPARE(form.Antworten->bars().constLast().parts, (QList<int>{1, 1}));
        QCOMPARE(form.Stufen->bars()[LearningHistory::NewBox].text, QStringLiteral("0"));
    }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The moc include
// has to follow, because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLernverlauf)
#include "tst_lernverlauf.moc"
