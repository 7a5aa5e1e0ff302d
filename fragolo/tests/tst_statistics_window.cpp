// The statistics window: its controls, the chart's data points and labels, its scale, and that it
// follows the quiz while hidden.
#include "quiz/QuestionCycle.h"
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "ui/FragoloWindow.h"
#include "ui/StatistikForm.h"
#include "ui/TrainerWindows.h"

#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The tests drive the statistics window as the program does, through TrainerWindows with scripted
// services, and read the result back from the chart Graph1. Its points count from 1: answered,
// right, wrong. The counters reach the chart by two ways: taken from Quiz() when the window is
// created, or handed over by UpdateStatistics. Quiz() and Settings() are shared state, so a test
// that depends on them fills them before it asks for the windows.
class TestStatisticsWindow : public TrainerWindowTest
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // How many pixels of the image carry exactly this colour.
    static int pixelsOf(const QImage &image, QColor colour)
    {
        int count = 0;
        // The comparison adds 1 for an exact match and 0 otherwise, so pixels blended at an edge
        // are not counted.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour;
        return count;
    }

private slots:
    void theWindowAsDesigned()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        StatistikForm &form = windows.statistik();
        QCOMPARE(form.objectName(), QStringLiteral("StatistikForm"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Statistik für die geladene Bibliothek"));
        // The flags also carry hint bits, so the mask leaves just the window type. Qt::Tool is
        // itself made of several bits, so it has to be compared as a whole and not tested as one
        // bit.
        QVERIFY((form.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
        QVERIFY(!form.isModal());
        QCOMPARE(control<QPushButton>(&form, "SSCommand1")->text(), QStringLiteral("&Ende"));
        StatisticsChart *chart = control<StatisticsChart>(&form, "Graph1");
        QCOMPARE(control<QFrame>(&form, "ChartPanel")->frameShadow(), QFrame::Sunken);
        QVERIFY(chart->minimumWidth() >= 369 && chart->minimumHeight() >= 217);

        form.show();
        const QSize size = form.size();
        form.resize(size * 2);
        QCOMPARE(form.size(), size); // a fixed frame
        control<QPushButton>(&form, "SSCommand1")->click();
        QVERIFY(!form.isVisible());
    }

    void theLoadStepTakesTheCountersAndTheLabels()
    {
        ScriptedTrainerServices services;
        // The counters are set before the window exists, because it is the creation that must pick
        // them up. Three different numbers make a swapped pair of points show.
        Quiz().answered = 7;
        Quiz().right = 4;
        Quiz().wrong = 3;
        TrainerWindows windows;
        StatisticsChart *chart = windows.statistik().Graph1;
        const struct
        {
            int point;
            int value;
            const char *label;
        } points[] = {
            {1, 7, "Beantwortet"},
            {2, 4, "Richtig"},
            {3, 3, "Falsch"},
        };
        for (const auto &point : points) {
            QCOMPARE(chart->value(point.point), point.value);
            QCOMPARE(chart->label(point.point), QString::fromUtf8(point.label));
        }
        QCOMPARE(chart->currentPoint(), 1);
    }

    void updatingNeitherShowsNorLosesTheLabels()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        StatistikForm &form = windows.statistik();
        // Point 3 is chosen first so that finding point 1 below proves that UpdateStatistics moved
        // it back.
        form.Graph1->setCurrentPoint(3);
        form.Graph1->setLabels(QString(), QString(), QString());
        form.UpdateStatistics(5, 2, 3);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.Graph1->currentPoint(), 1);
        QCOMPARE(form.Graph1->value(1), 5);
        QCOMPARE(form.Graph1->value(2), 2);
        QCOMPARE(form.Graph1->value(3), 3);
        // The main window's placeholders set the labels again.
        windows.main().ShowPlaceholders();
        QCOMPARE(form.Graph1->label(1), QStringLiteral("Beantwortet"));
        QCOMPARE(form.Graph1->label(2), QStringLiteral("Richtig"));
        QCOMPARE(form.Graph1->label(3), QStringLiteral("Falsch"));
    }

    void theStartUpCreatesTheWindowHidden()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        windows.main();
        // The window stands on its own and is not embedded in the main window. It already carries
        // its labels although nobody has opened it.
        QVERIFY(windows.statistik().isWindow());
        QVERIFY(!windows.statistik().isVisible());
        QCOMPARE(windows.statistik().Graph1->label(2), QStringLiteral("Richtig"));
    }

    void answersWhileHiddenAreShownOnOpening()
    {
        ScriptedTrainerServices services;
        Settings() = TrainerSettings::defaults();
        // In this mode the part after the underscore is the answer, so "Auto" and "Baum" are right
        // for the two records.
        Settings().queryMode = ForwardMode;
        Settings().playMelodies = 0;
        Settings().showCorrection = 0;
        const QString path = m_dir.filePath(QStringLiteral("s.bib"));
        writeBytes(path, "#G\r\ncar_Auto\r\ntree_Baum\r\n");
        services.openNames = {path};
        TrainerWindows windows;
        FragoloWindow &main = windows.main();
        main.Bibliothek_LadenClick();
        // "falsch" answers neither record, so it counts as wrong whichever question comes third: 3
        // answered, 2 right, 1 wrong.
        for (const char *typed : {"Auto", "Baum", "falsch"}) {
            main.FeldAntwort->setText(QString::fromUtf8(typed));
            QTest::keyClick(main.FeldAntwort, Qt::Key_Return);
        }
        StatistikForm &form = windows.statistik();
        // The window has to be hidden while the answers are counted, otherwise the values below
        // would not show that it follows unseen.
        QVERIFY(!form.isVisible());
        control<QPushButton>(&main, "Graphik")->click();
        QVERIFY(form.isVisible());
        QCOMPARE(form.Graph1->value(1), 3);
        QCOMPARE(form.Graph1->value(2), 2);
        QCOMPARE(form.Graph1->value(3), 1);
    }

    void theScaleHasRoundMarks_data()
    {
        // The rows fit a step of 1, 2 or 5 times a power of ten that needs no more than ten marks,
        // with the top at the first mark not below the largest value. For 21, a step of 2 would
        // need 11 marks, so it is 5 and the top is 25. For 2048, 200 would need 11 marks, so it is
        // 500 and the top is 2500.
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("step");
        // With nothing to show the top is still 1, so the axis keeps a height to divide by.
        QTest::newRow("nothing answered") << 0 << 1 << 1;
        QTest::newRow("negative counts as nothing") << -4 << 1 << 1;
        QTest::newRow("one") << 1 << 1 << 1;
        QTest::newRow("ten") << 10 << 10 << 1;
        QTest::newRow("eleven") << 11 << 12 << 2;
        QTest::newRow("twenty") << 20 << 20 << 2;
        QTest::newRow("twenty-one") << 21 << 25 << 5;
        QTest::newRow("fifty-one") << 51 << 60 << 10;
        QTest::newRow("a long quiz") << 2048 << 2500 << 500;
        QTest::newRow("the largest count") << 32767 << 35000 << 5000;
    }

    void theScaleHasRoundMarks()
    {
        QFETCH(int, largest);
        QFETCH(int, top);
        QFETCH(int, step);
        const StatisticsChart::Axis axis = StatisticsChart::ScaleFor(largest);
        QCOMPARE(axis.top, top);
        QCOMPARE(axis.step, step);
    }

    void barsShowOnlyWhenCounted()
    {
        ScriptedTrainerServices services;
        TrainerWindows windows;
        StatistikForm &form = windows.statistik();
        form.show();
        // This must be exactly the colour the chart paints for a counted right answer. If the
        // chart's colour changes, the last check fails.
        const QColor rightFront(60, 160, 80);
        // All counters at 0: three empty bars, only their footprints.
        QImage empty = form.Graph1->grab().toImage();
        QCOMPARE(pixelsOf(empty, rightFront), 0);
        form.UpdateStatistics(4, 3, 1);
        QImage filled = form.Graph1->grab().toImage();
        // A lower bound is enough here, as the exact number of pixels depends on the size the
        // chart is drawn at.
        QVERIFY(pixelsOf(filled, rightFront) > 100);
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The moc file comes
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestStatisticsWindow)
#include "tst_statistics_window.moc"
