// The element panel of the main window: its layout for every element, the extra windows, the
// picture (with the copy beside the program and a missing file) and the element checks as shown.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Elemente.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "app/ZusatzElementfenster.h"
#include "app/ZusatzVolumenstromfenster.h"
#include "catalog/ElementCatalog.h"
#include "engine/CalcState.h"
#include "widgets/FormKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The pair goes into the shared calculation state first, because ShowElementInputs takes no
// arguments and lays the panel out for the element it finds there.
void choose(int group, int type)
{
    Calc().ElementGroup = group;
    Calc().ElementType = type;
    MyWindow->ShowElementInputs();
}

// The index counts from 0 while the field names count from 1: edit(0) is Va1_Edit and edit(3) is
// Va4_Edit, and nothing else is in range. The list is built at each call, so it reads the pointers
// of the present MyWindow.
QLineEdit *edit(int k)
{
    return QList<QLineEdit *>{MyWindow->Va1_Edit, MyWindow->Va2_Edit, MyWindow->Va3_Edit,
                              MyWindow->Va4_Edit}[k];
}
QLabel *label(int k)
{
    return QList<QLabel *>{MyWindow->Va1_Static, MyWindow->Va2_Static, MyWindow->Va3_Static,
                           MyWindow->Va4_Static}[k];
}

} // namespace

// Besides the window, the tests share the calculation state that choose() writes and the current
// folder of the process, where pictures are looked up by their bare file name. The folder is kept
// in startDir and restored after each test, so that one picture test does not decide what the next
// one loads.
class TestElementPanel : public WindowTest
{
    Q_OBJECT
    QString startDir;

protected:
    // A test that moves to another folder comes back for the next one.
    void tearDownTest() override { QDir::setCurrent(startDir); }

private slots:
    void initTestCase() { startDir = QDir::currentPath(); }

    void layoutOfEveryElement_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < ElementCount; ++i)
            QTest::newRow(ElementTable[i].name) << i;
    }
    void layoutOfEveryElement()
    {
        QFETCH(int, index);
        const ElementSpec &e = ElementTable[index];
        // start from an element with everything in use, so that every field has to change
        choose(4, 4);
        // The element (4, 4) has no option group, so the group is shown by hand; otherwise an
        // element without options would pass the hidden check below even if the layout never hid
        // it.
        MyWindow->RadioGroup1->show();
        for (int k = 0; k < 4; ++k)
            edit(k)->setText(QStringLiteral("9"));

        choose(e.group, e.type);
        QCOMPARE(MyWindow->Statisch_Element_Name->text(), ElementCaptionLine(e.group, e.type));
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(label(k)->text(), elementText(e.fields[k].caption));
            QCOMPARE(edit(k)->text(), elementText(e.fields[k].defaultText));
            // The first field is shown even with an empty default, the other three only with a
            // non-empty one. The height difference, with "10" in its first field and nothing in
            // the rest, leaves one field.
            const bool shown = k == 0 || !elementText(e.fields[k].defaultText).isEmpty();
            // isHidden tells the field's own state, so the answer does not depend on the window
            // around it being on the screen.
            QCOMPARE(edit(k)->isHidden(), !shown);
        }
        QCOMPARE(MyWindow->focusWidget(), MyWindow->Va1_Edit);

        // An empty caption stands for "no options". Its first character decides that, so
        // optionCaption must point to a string and not be null.
        const bool option = *e.optionCaption != '\0';
        QCOMPARE(MyWindow->RadioGroup1->isHidden(), !option);
        QCOMPARE(MyWindow->RadioGroup1->title(), elementText(e.optionCaption));
        if (option) {
            QCOMPARE(MyWindow->RadioGroup1->itemText(0), elementText(e.option1));
            QCOMPARE(MyWindow->RadioGroup1->itemText(1), elementText(e.option2));
            QCOMPARE(MyWindow->RadioGroup1->itemIndex(), 0);
        }
        // An element asks for at most one of the two windows. Testing both also catches one left
        // open by the element before, as ZusatzElementfenster was for (4, 4).
        QCOMPARE(ZusatzElementfenster->isVisible(), e.extra == ExtraWindow::Zusatzelement);
        QCOMPARE(ZusatzVolumenstromfenster->isVisible(), e.extra == ExtraWindow::ZusatzVolumenstrom);

        // the picture beside the program (tests run in its folder)
        const QPixmap picture = MyWindow->Image1->pixmap();
        QCOMPARE(picture.size(), QSize(105, 105));
        // QImage treats images of different formats as unequal, so the file is brought to the
        // pixmap's format first. A file that cannot be read gives a null image and fails here.
        QVERIFY(picture.toImage()
                == QImage(ElementPictureFile(e.group, e.type)).convertToFormat(picture.toImage().format()));
        QVERIFY(services->messages.isEmpty());
    }

    // The window has a fixed size: every element's layout must fit in it, the option group of the
    // circular bend (three fields, the count and the group) included.
    void everyElementFitsThePanel_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < ElementCount; ++i)
            QTest::newRow(ElementTable[i].name) << i;
    }
    void everyElementFitsThePanel()
    {
        QFETCH(int, index);
        const ElementSpec &e = ElementTable[index];
        // The window must be on the screen: isVisible is false for the children of a hidden
        // window, and then nothing would be measured.
        MyWindow->show();
        choose(e.group, e.type);
        // activate redoes the layout at once, and the event loop delivers what is still posted for
        // nested widgets; sizes read earlier could belong to the layout before.
        MyWindow->layout()->activate();
        QCoreApplication::processEvents();
        int checked = 0;
        for (QWidget *w : MyWindow->Element_Fenster->findChildren<QWidget *>()) {
            // Hidden fields need no room. QLineEditIconButton is Qt's private class for the small
            // button inside a line edit, hence the test by class name; the line edit sets its
            // size.
            if (!w->isVisible() || w->inherits("QLineEditIconButton"))
                continue;
            // A widget needs the largest of its hints and its minimum, but no more than its
            // maximum. With a hint of 80 and a maximum of 60 the need is 60, so a widget kept
            // small on purpose is not reported.
            const QSize hint = w->sizeHint()
                                   .expandedTo(w->minimumSizeHint())
                                   .expandedTo(w->minimumSize())
                                   .boundedTo(w->maximumSize());
            QVERIFY2(w->width() >= hint.width() && w->height() >= hint.height(),
                     qPrintable(QStringLiteral("%1 is %2x%3, needs %4x%5")
                                    .arg(w->objectName())
                                    .arg(w->width())
                                    .arg(w->height())
                                    .arg(hint.width())
                                    .arg(hint.height())));
            ++checked;
        }
        // Guards against a loop that passes because it skipped nearly everything.
        QVERIFY(checked >= 6);
    }

    void circularBendSurfaceCanBeChosen()
    {
        MyWindow->show();
        choose(4, 1);
        QCoreApplication::processEvents();
        QRadioButton *rough = MyWindow->RadioGroup1->Item1;
        QCOMPARE(rough->text(), QStringLiteral("rauh"));
        QVERIFY(rough->isVisible());
        QVERIFY(rough->height() >= rough->sizeHint().height());
        // The click goes near the left end, where the round mark is, at half the height both ways:
        // (10, 10) for a button 20 high. The centre of a wide button may lie beyond its short
        // text.
        QTest::mouseClick(rough, Qt::LeftButton, {}, QPoint(rough->height() / 2, rough->height() / 2));
        QVERIFY(rough->isChecked());
        QCOMPARE(MyWindow->RadioGroup1->itemIndex(), 1);
    }

    void rectangularBendShowsFourFieldsAndTheSurfaceWindow()
    {
        choose(4, 4);
        const QStringList texts = {"50", "20", "100", "90"};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(edit(k)->text(), texts[k]);
            QVERIFY(!edit(k)->isHidden());
        }
        QVERIFY(ZusatzElementfenster->isVisible());
        QVERIFY(MyWindow->RadioGroup1->isHidden());
        QCOMPARE(ZusatzElementfenster->windowTitle(), QStringLiteral("Zusätzlich benötigte Daten"));
        QCOMPARE(ZusatzElementfenster->RadioGroup1->title(), QStringLiteral("Die Rohroberfläche ist:"));
        QCOMPARE(ZusatzElementfenster->RadioGroup1->itemText(0), QStringLiteral("glatt"));
        QCOMPARE(ZusatzElementfenster->RadioGroup1->itemText(1), QStringLiteral("rauh"));
        QCOMPARE(ZusatzElementfenster->RadioGroup1->itemIndex(), 0);
        // The user can go on typing in the main window while this one stays in front, and without
        // a close button it is the choice of another element that takes it away.
        QVERIFY(!ZusatzElementfenster->isModal());
        QVERIFY(ZusatzElementfenster->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(ZusatzElementfenster->windowFlags() & Qt::WindowCloseButtonHint));

        choose(1, 1);
        QVERIFY(!ZusatzElementfenster->isVisible());
    }

    void extraWindowsKeepTheirInputsWhileHidden()
    {
        choose(4, 4);
        ZusatzElementfenster->RadioGroup1->setItemIndex(1);
        choose(5, 5);
        QVERIFY(!ZusatzElementfenster->isVisible());
        QVERIFY(ZusatzVolumenstromfenster->isVisible());
        ZusatzVolumenstromfenster->Edit_abzwVolumenstrom->setText(QStringLiteral("0,4"));
        // (5, 5) and (5, 6) use the same extra window, so it stays open and its text must survive
        // the change.
        choose(5, 6);
        QVERIFY(ZusatzVolumenstromfenster->isVisible());
        QCOMPARE(ZusatzVolumenstromfenster->Edit_abzwVolumenstrom->text(), QStringLiteral("0,4"));
        choose(2, 1);
        QVERIFY(!ZusatzVolumenstromfenster->isVisible());
        choose(4, 4);
        // Unlike the option group in the main window, which goes back to its first item, this one
        // still has the "rauh" chosen above.
        QCOMPARE(ZusatzElementfenster->RadioGroup1->itemIndex(), 1);
        choose(5, 5);
        QCOMPARE(ZusatzVolumenstromfenster->Edit_abzwVolumenstrom->text(), QStringLiteral("0,4"));
    }

    void branchPieceShowsItsAngleOption()
    {
        choose(5, 5);
        QVERIFY(!MyWindow->RadioGroup1->isHidden());
        QCOMPARE(MyWindow->RadioGroup1->title(), QStringLiteral("Winkel w: "));
        QCOMPARE(MyWindow->RadioGroup1->itemText(0), QStringLiteral("45 Grad"));
        QCOMPARE(MyWindow->RadioGroup1->itemIndex(), 0);
        // a second choice of an element with an option starts from its first item again
        MyWindow->RadioGroup1->setItemIndex(1);
        choose(5, 6);
        QCOMPARE(MyWindow->RadioGroup1->itemIndex(), 0);
    }

    void heightDifferenceHasOneField()
    {
        choose(10, 1);
        QCOMPARE(MyWindow->Va1_Static->text(), QStringLiteral("Höhendifferenz H in Meter:"));
        QCOMPARE(MyWindow->Va1_Edit->text(), QStringLiteral("10"));
        for (int k = 1; k < 4; ++k) {
            QVERIFY(edit(k)->isHidden());
            QCOMPARE(label(k)->text(), QString());
        }
        QVERIFY(MyWindow->RadioGroup1->isHidden());
    }

    void setElementFieldsAndOptionDirectly()
    {
        // The order matters: SetElementFields hides the option group, so a caller that wants both
        // must set the fields first and the option afterwards. The reverse order is used here to
        // see the group disappear.
        MyWindow->SetElementOption(QStringLiteral("Art: "), QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY(!MyWindow->RadioGroup1->isHidden());
        QCOMPARE(MyWindow->RadioGroup1->itemIndex(), 0);
        // The arguments are four pairs of caption and default text. Field 2 shows because its
        // default is "2"; field 3 has none and is hidden.
        MyWindow->SetElementFields(QStringLiteral("A:"), QString(), QStringLiteral("B:"), QStringLiteral("2"),
                                   QString(), QString(), QString(), QString());
        // field 1 stays visible even when empty; the option group is hidden by the fields
        QVERIFY(!MyWindow->Va1_Edit->isHidden());
        QCOMPARE(MyWindow->Va1_Edit->text(), QString());
        QVERIFY(!MyWindow->Va2_Edit->isHidden());
        QVERIFY(MyWindow->Va3_Edit->isHidden());
        QVERIFY(MyWindow->RadioGroup1->isHidden());
        QCOMPARE(MyWindow->focusWidget(), MyWindow->Va1_Edit);
    }

    void pictureInTheCurrentFolderComesFirst()
    {
        QTemporaryDir folder;
        QImage own(105, 105, QImage::Format_RGB32);
        own.fill(Qt::red);
        // The file gets the name the program looks up for (4, 5), and its plain red tells it from
        // the picture beside the program.
        QVERIFY(own.save(folder.filePath(QStringLiteral("2105.bmp")), "BMP"));
        QDir::setCurrent(folder.path());
        choose(4, 5);
        QCOMPARE(MyWindow->Image1->pixmap().toImage().pixelColor(50, 50), QColor(Qt::red));
        // another element falls back to the copy beside the program
        const QString beside = QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral("2106.bmp"));
        // Remembers whether the copy is the test's own, so that a file already there is not
        // removed.
        const bool copied = !QFile::exists(beside);
        if (copied)
            QVERIFY(QFile::copy(QDir(startDir).filePath(QStringLiteral("2106.bmp")), beside));
        choose(4, 6);
        // choose has loaded the picture by now, so the copy can go before the checks, which may
        // end the test early.
        if (copied)
            QFile::remove(beside);
        const QImage fallback = MyWindow->Image1->pixmap().toImage();
        QCOMPARE(fallback.size(), QSize(105, 105));
        QVERIFY(fallback.pixelColor(50, 50) != QColor(Qt::red));
        QVERIFY(services->messages.isEmpty());
    }

    // A missing picture must not leave the fields of the previous element under the new pair.
    void missingPictureStillLaysOutThePanel()
    {
        // neither in the (empty) current folder nor beside the test program
        QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        // A copy beside the test program would be found as the fallback, and no message would
        // come.
        QVERIFY(!QFile::exists(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("2601.bmp"))));
        choose(9, 1);

        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].icon, QMessageBox::Critical);
        QCOMPARE(services->messages[0].text,
                 QStringLiteral("Die Bilddatei \"2601.bmp\" kann nicht geöffnet werden.\n"
                                "Das Element wird ohne Bild angezeigt."));
        QVERIFY(MyWindow->Image1->pixmap().isNull());
        QCOMPARE(MyWindow->Statisch_Element_Name->text(), QStringLiteral("Drosselgeräte - Normblende"));
        QCOMPARE(MyWindow->Va1_Static->text(), QStringLiteral("Rohrdurchmesser D1 in mm:"));
        QCOMPARE(MyWindow->Va2_Edit->text(), QStringLiteral("50"));
        QCOMPARE(MyWindow->focusWidget(), MyWindow->Va1_Edit);
    }

    // The checks as the calculate command shows them: messages in order, focus on the last field.
    void checksAreShownInOrderWithTheirFocus()
    {
        // Two rules are broken at once: the length is 0, and 50 against 50 fails because D must be
        // larger than Di, not equal. The first message must not stop the second check.
        choose(1, 3);
        MyWindow->Va1_Edit->setText(QStringLiteral("50"));
        MyWindow->Va2_Edit->setText(QStringLiteral("50"));
        MyWindow->Va3_Edit->setText(QStringLiteral("0"));
        // The focus starts away from Va1_Edit, so the last line proves that the checks moved it.
        MyWindow->Va2_Edit->setFocus();
        MyWindow->BerechnungsschalterClick();
        QCOMPARE(
            services->messageTexts(),
            (QStringList{
                QStringLiteral(
                    "Der Wert im Eingabefeld \n>> Rohrlänge L in Meter: << \nmuß größer als Null sein!"),
                QStringLiteral("Falsche Eingabe im Eingabefeld!\nDer Rohrdurchmesser D muß größer sein als "
                               "der Rohrinnendurchmesser Di!")}));
        QCOMPARE(services->messages[0].title, QStringLiteral("Fehler"));
        QVERIFY(!Calc().ChecksPassed);
        QCOMPARE(MyWindow->focusWidget(), MyWindow->Va1_Edit);
    }

    void checkFocusesTheNamedField()
    {
        choose(4, 2);
        MyWindow->Va2_Edit->setText(QStringLiteral("90,1"));
        // CheckElementInputs works on the numbers in the calculation state, so the text must be
        // read into it first; otherwise the 90,1, just above the limit of 90, would not reach the
        // check.
        MyWindow->ReadElementInputs();
        MyWindow->Va1_Edit->setFocus();
        MyWindow->CheckElementInputs();
        QCOMPARE(services->messageTexts(),
                 QStringList{QStringLiteral(
                     "Falsche Eingabe im Eingabefeld!\nDer Winkel w darf maximal 90 Grad betragen!")});
        QCOMPARE(MyWindow->focusWidget(), MyWindow->Va2_Edit);
    }

    void zetaDiameterMustBePositive()
    {
        choose(10, 2);
        MyWindow->Va1_Edit->clear();
        // One message is expected: the empty first field draws none, and the negative diameter
        // gets the same text as a zero.
        MyWindow->Va2_Edit->setText(QStringLiteral("-4"));
        MyWindow->BerechnungsschalterClick();
        QCOMPARE(
            services->messageTexts(),
            QStringList{QStringLiteral(
                "Der Wert im Eingabefeld \n>> Elementdurchmesser D in mm: << \nmuß größer als Null sein!")});
        QVERIFY(!Calc().ChecksPassed);
    }

    void passingChecksShowNothing()
    {
        choose(9, 1);
        // Set beforehand, so that the last line shows that passing checks do not clear the flag.
        // The two values go straight into the calculation state, past the input fields.
        Calc().ChecksPassed = true;
        Calc().Va1 = 100;
        Calc().Va2 = 50;
        MyWindow->CheckElementInputs();
        QVERIFY(services->messages.isEmpty());
        QVERIFY(Calc().ChecksPassed);
    }
};

QTEST_MAIN(TestElementPanel)
#include "tst_element_panel.moc"
