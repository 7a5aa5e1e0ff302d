// The information window: caption, frame, its picture, six lines, the button and the text it
// writes onto itself.
#include "TestHelpers.h"
#include "TrainerWindowTest.h"
#include "ui/InfoForm.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Builds the information window afresh in each test and checks it from outside: the designed
// captions, sizes and positions, the text painted on its surface, and the button that hides it.
// The first test reads properties without showing the window, while the other two show it before
// they grab its pixels or click.
class TestInfoWindow : public TrainerWindowTest
{
    Q_OBJECT

private slots:
    void theWindowAsDesigned()
    {
        InfoForm info;
        QCOMPARE(info.windowTitle(), QStringLiteral("Info zu Autor und Lizenz"));
        // The window type shares one value with the other window flags, so the mask cuts those off
        // before the comparison.
        QVERIFY((info.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
        QCOMPARE(info.size(), QSize(362, 215));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(info.minimumSize(), info.maximumSize());
        QCOMPARE(info.palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(control<QLabel>(&info, "Image1")->geometry(), QRect(216, 0, 163, 94));
        QVERIFY(!control<QLabel>(&info, "Image1")->pixmap().isNull());
        QPushButton *ende = control<QPushButton>(&info, "Ende");
        QCOMPARE(ende->text(), QStringLiteral("&Ende"));
        QCOMPARE(ende->geometry(), QRect(8, 184, 345, 25));
        const QList<QFrame *> lines = info.findChildren<QFrame *>(
            QRegularExpression(QStringLiteral("^Line[1-6]$")));
        QCOMPARE(lines.size(), 6);
        for (const QFrame *line : lines)
            QCOMPARE(line->frameShape(), QFrame::HLine);
    }

    void theTextStandsOnTheSurface()
    {
        InfoForm info;
        info.show();
        QVERIFY(InfoForm::textLines().size() >= 4);
        QCOMPARE(InfoForm::textLines().first(), QStringLiteral("FRAGOLO"));
        // Somewhere left of the picture, above the lines' end, text was written in the text colour.
        const QImage image = info.grab().toImage();
        const QColor text = info.palette().color(QPalette::WindowText);
        int written = 0;
        // The scan ends at x = 199 and y = 179, short of the picture at x = 216 and the button at
        // y = 184, so neither can add to the count.
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 200; ++x)
                written += image.pixelColor(x, y) == text;
        // Only pixels of exactly the text colour were counted; blended edges of letters add
        // nothing.
        QVERIFY(written > 50);
    }

    void endeHidesTheWindow()
    {
        InfoForm info;
        info.show();
        QTest::mouseClick(info.Ende, Qt::LeftButton);
        QVERIFY(!info.isVisible());
    }
};

QTEST_MAIN(TestInfoWindow)
#include "tst_info_window.moc"
