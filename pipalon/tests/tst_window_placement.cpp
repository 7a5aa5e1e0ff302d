// Where the windows open: the side windows of the main window cover no field of the main window
// or of each other, the calculators and the curve window open centred, and everything stays
// inside the screen's available area, on a small screen too.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/ZusatzElementfenster.h"
#include "app/ZusatzVolumenstromfenster.h"
#include "calculators/Foehoehe.h"
#include "curves/Alkl.h"
#include "curves/Kurveu.h"
#include "engine/CalcState.h"
#include "widgets/FormKit.h"

#include <QRadioButton>
#include <QTest>

namespace {

void choose(int group, int type)
{
    Calc().ElementGroup = group;
    Calc().ElementType = type;
    MyWindow->ShowElementInputs();
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestWindowPlacement : public WindowTest
{
    Q_OBJECT
private slots:

    // The gas window and the extra window of an element shown together, on this screen.
    void sideWindowsCoverNoFields_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        QTest::newRow("Rechteckkrümmer") << 4 << 4;
        QTest::newRow("Abzweigstück Stromtrennung") << 5 << 5;
    }
    void sideWindowsCoverNoFields()
    {
        QFETCH(int, group);
        QFETCH(int, type);
        MyWindow->Radio_Gas->setChecked(true);
        choose(group, type);
        QDialog *extra = group == 4 ? static_cast<QDialog *>(ZusatzElementfenster)
                                    : static_cast<QDialog *>(ZusatzVolumenstromfenster);
        QVERIFY(Gasdaten->isVisible());
        QVERIFY(extra->isVisible());
        const QRect available = availableArea(MyWindow);
        const QRect main = MyWindow->frameGeometry();
        const QRect gas = Gasdaten->frameGeometry();
        const QRect side = extra->frameGeometry();
        for (const QRect &window : {main, gas, side})
            QVERIFY2(available.contains(window), qPrintable(text(window) + " outside " + text(available)));
        QVERIFY2(!gas.intersects(main), qPrintable(text(gas) + " over the main window " + text(main)));
        QVERIFY2(!side.intersects(main), qPrintable(text(side) + " over the main window " + text(main)));
        QVERIFY2(!side.intersects(gas), qPrintable(text(side) + " over the gas window " + text(gas)));
    }

    // The placement itself on a screen of 800 by 600 and on a large one: inside the screen, over
    // no field of the main window or of the window above.
    void sideWindowColumn_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::newRow("800x600") << QRect(0, 0, 800, 600);
        QTest::newRow("800x600 with a panel on the left") << QRect(60, 0, 740, 600);
        QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024);
    }
    void sideWindowColumn()
    {
        QFETCH(QRect, available);
        // The main window at the top-left corner of the free area, as the desktop puts it.
        const QRect main = MyWindow->frameGeometry().translated(available.topLeft());
        const QSize gasSize = Gasdaten->sizeHint();
        const QRect gas(besideOwner(main, QRect(), gasSize, available), gasSize);
        for (QDialog *extra : {static_cast<QDialog *>(ZusatzElementfenster),
                               static_cast<QDialog *>(ZusatzVolumenstromfenster)}) {
            const QSize size = extra->sizeHint();
            const QRect side(besideOwner(main, gas, size, available), size);
            QVERIFY2(available.contains(side), qPrintable(text(side)));
            QVERIFY2(!side.intersects(gas), qPrintable(text(side) + " " + text(gas)));
            QVERIFY2(!side.intersects(main), qPrintable(text(side)));
        }
        QVERIFY2(available.contains(gas), qPrintable(text(gas)));
        QVERIFY2(!gas.intersects(main), qPrintable(text(gas)));
        if (available.width() >= 1280)
            QCOMPARE(gas.left(), main.right() + 1 + 8);
    }

    void keepInsideMovesIntoTheScreen()
    {
        const QRect screen(0, 0, 800, 600);
        QCOMPARE(keepInside(QPoint(650, 0), QSize(250, 110), screen), QPoint(550, 0));
        QCOMPARE(keepInside(QPoint(-20, 580), QSize(100, 50), screen), QPoint(0, 550));
        QCOMPARE(keepInside(QPoint(10, 10), QSize(900, 700), screen), QPoint(0, 0));
        QCOMPARE(keepInside(QPoint(10, 10), QSize(100, 100), screen), QPoint(10, 10));
    }

    void calculatorsAndTheCurveOpenCentred_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Foerderhoehe_Dlg") << QStringLiteral("Foerderhoehe_Dlg");
        QTest::newRow("Anlagenkennlinie_Dlg") << QStringLiteral("Anlagenkennlinie_Dlg");
        QTest::newRow("Kurve") << QStringLiteral("Kurve");
    }
    void calculatorsAndTheCurveOpenCentred()
    {
        QFETCH(QString, name);
        auto *dialog = MyWindow->findChild<QDialog *>(name);
        QVERIFY(dialog);
        dialog->show();
        QCoreApplication::processEvents();
        const QRect available = availableArea(dialog);
        const QPoint offset = dialog->frameGeometry().center() - available.center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(text(dialog->frameGeometry()) + " in " + text(available)));
        QVERIFY(available.contains(dialog->frameGeometry()));
        dialog->hide();
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
