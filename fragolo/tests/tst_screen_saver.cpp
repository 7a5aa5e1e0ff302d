// The screen saver: its look, the jumps of the picture once a second and how it ends.
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "ui/ScreenSaverForm.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>

// Checks the window's design, the arithmetic of the jumps and the ways a click may or may not end
// it. Chance is replaced by script(), which hands the form prepared numbers, so each position can
// be computed beforehand with JumpPosition. A tick uses two numbers, the horizontal one first. The
// form deletes itself on closing, so the test that closes it creates it with new, while the others
// keep it on the stack and leave it open.
class TestScreenSaver : public TrainerWindowTest
{
    Q_OBJECT

    // Draws that hand out the given numbers in order.
    static RandomDraw script(std::deque<double> numbers)
    {
        // The lambda owns a copy of the numbers and is mutable so that it can remove them. It does
        // not check for an empty queue: a test has to supply two numbers for each tick, and
        // script({}) fits only where no tick takes place.
        return [numbers]() mutable {
            const double next = numbers.front();
            numbers.pop_front();
            return next;
        };
    }

private slots:
    void theWindowAsDesigned()
    {
        ScreenSaverForm saver(script({}));
        QCOMPARE(saver.objectName(), QStringLiteral("ScreenSaverForm"));
        QVERIFY(saver.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(saver.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(saver.palette().color(QPalette::Window), QColor(64, 64, 64));
        QLabel *picture = control<QLabel>(&saver, "Image1");
        QCOMPARE(picture->geometry(), QRect(80, 48, 167, 98));
        QLabel *label = control<QLabel>(&saver, "Label1");
        QCOMPARE(label->text(), QStringLiteral("Klick Maus für Ende....."));
        QCOMPARE(label->pos(), QPoint(168, 168));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        QTimer *timer = saver.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1000);
        // Running already after construction, without the window having been shown.
        QVERIFY(timer->isActive());
    }

    // The expected value is the draw times the window's size, cut to a whole number, plus 1, less
    // the picture's size. For 0.2999 that is 239.92, cut to 239, plus 1 is 240, less 167 is 73. A
    // draw of 0 leaves one column and one row of the picture visible; the largest gives 799 + 1 =
    // 800, so the right edges meet.
    void jumpPositions_data()
    {
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<QPoint>("expected");
        // Window 800 x 600, picture 167 x 98.
        QTest::newRow("both zero: beyond the left and top edges") << 0.0 << 0.0 << QPoint(1 - 167, 1 - 98);
        QTest::newRow("middle") << 0.5 << 0.5 << QPoint(401 - 167, 301 - 98);
        QTest::newRow("fraction cut off") << 0.2999 << 0.7501 << QPoint(240 - 167, 451 - 98);
        QTest::newRow("largest draw: flush with right and bottom")
            << 0.9999999999999999 << 0.9999999999999999 << QPoint(800 - 167, 600 - 98);
    }

    void jumpPositions()
    {
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(QPoint, expected);
        QCOMPARE(ScreenSaverForm::JumpPosition(r1, r2, QSize(800, 600), QSize(167, 98)), expected);
    }

    void everyTickMovesThePictureButNotTheLabel()
    {
        ScreenSaverForm saver(script({0.5, 0.25, 0.0, 0.9}));
        saver.showFullScreen();
        // The size depends on the screen the test runs on, so the expected positions are computed
        // from it instead of being written down.
        const QSize size = saver.size();
        QVERIFY(size.width() > 300 && size.height() > 200);
        const QPoint labelAt = saver.Label1->pos();
        // The tick is called directly: the test need not wait for seconds and uses exactly its
        // four numbers.
        saver.Timer1Timer();
        QCOMPARE(saver.Image1->pos(), ScreenSaverForm::JumpPosition(0.5, 0.25, size, QSize(167, 98)));
        saver.Timer1Timer();
        QCOMPARE(saver.Image1->pos(), ScreenSaverForm::JumpPosition(0.0, 0.9, size, QSize(167, 98)));
        // right() and bottom() of a QRect are the last pixel inside it, so "less than" means the
        // picture does not stick out there.
        QVERIFY(saver.Image1->geometry().right() < size.width());
        QVERIFY(saver.Image1->geometry().bottom() < size.height());
        QCOMPARE(saver.Label1->pos(), labelAt);
    }

    void onlyTheBackgroundEndsIt()
    {
        // The QPointer turns null when the form is deleted, which a plain pointer could not show.
        QPointer<ScreenSaverForm> saver = new ScreenSaverForm(script({}));
        saver->showFullScreen();
        QTest::mouseClick(saver->Image1, Qt::LeftButton);
        QTest::mouseClick(saver->Label1, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(saver->isVisible());
        // The lower right corner is free background: without a tick the picture and the label are
        // still at their designed places near the upper left.
        QTest::mouseClick(saver, Qt::LeftButton, Qt::NoModifier,
                          QPoint(saver->width() - 5, saver->height() - 5));
        QVERIFY(!saver->isVisible());
        // The window is hidden at once, but deleted only when the event loop runs again, so this
        // check has to wait and let events through.
        QTRY_VERIFY(saver.isNull());
    }
};

QTEST_MAIN(TestScreenSaver)
#include "tst_screen_saver.moc"
