// The element chooser: its rows and buttons, OK choosing the pressed button's element for every
// one of the 44, Cancel changing nothing, and the down button kept apart from the current element.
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

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {

// Presses the chooser button `button` and then OK (or Cancel) inside the modal run.
std::function<int(QDialog &)> press(const QString &button, bool ok)
{
    // The returned function runs later, from inside the modal run, when the parameters of press()
    // are gone, so both are captured by value.
    return [button, ok](QDialog &dialog) {
        // The name has to belong to a tool button of the dialog, since the pointer is used without
        // a check.
        dialog.findChild<QToolButton *>(button)->click();
        // The order matters: the first click only changes which button is down, this one ends the
        // dialog. click() works synchronously, so result() already holds the outcome when it is
        // read.
        control<QPushButton>(&dialog, ok ? "OKBtn" : "CancelBtn")->click();
        return dialog.result();
    };
}

} // namespace

// Most tests follow one pattern: queue a function in services->modalScript, call the command that
// opens the chooser, then compare Calc() with what the main window shows. The script has to be
// queued first, because the command returns only after the dialog has ended. Several tests count
// on element 1/1 being current when they begin.
class TestChooser : public WindowTest
{
    Q_OBJECT

private slots:

    void rowsAndButtonsAsDesigned()
    {
        TBtnBottomDlg *dlg = BtnBottomDlg;
        QCOMPARE(dlg->objectName(), QStringLiteral("BtnBottomDlg"));
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Rohrleitungselemente-Auswahl"));
        QVERIFY(dlg->isModal());
        QVERIFY(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
        const QStringList rows = {"Gerade Rohre",
                                  "Rohreinläufe",
                                  "Querschnittsveränderungen",
                                  "Rohrumlenkungen",
                                  "Rohrverzweigungen",
                                  "Dehnungsausgleicher",
                                  "Absperr- u.Regelarmaturen",
                                  "Rückschlagarmaturen",
                                  "Drosselgeräte",
                                  "Diverses"};
        // Labels count from 1 and the list from 0: Label1 is compared with rows[0], Label10 with
        // rows[9].
        for (int g = 1; g <= 10; ++g) {
            QLabel *label = control<QLabel>(dlg, qPrintable(QStringLiteral("Label%1").arg(g)));
            QCOMPARE(label->text(), rows[g - 1]);
        }
        // The loop below looks up table entries only, so a surplus button would go unnoticed
        // without this count. findChildren searches recursively and therefore reaches the buttons
        // inside the row frames.
        QCOMPARE(dlg->findChildren<QToolButton *>().size(), 44);
        for (const ElementSpec &e : ElementTable) {
            QToolButton *b = control<QToolButton>(dlg, e.button);
            QCOMPARE(b->toolTip(), elementText(e.hint));
            QVERIFY(b->isCheckable());
            // Only members of the group take part in its exclusivity; a button left out could stay
            // down beside another one.
            QCOMPARE(b->group(), dlg->ButtonGroup);
            QCOMPARE(b->text(), elementText(e.buttonText));
            // every glyph was drawn at build time and found beside the program
            QVERIFY2(!b->icon().isNull(), e.button);
            // the row of the button is the frame of its group's label
            QCOMPARE(b->parentWidget(), dlg->Labels[e.group - 1]->parentWidget());
        }
        // Written out literally, because the loop compares the buttons with the table and would
        // accept a wrong text that stands in both.
        QCOMPARE(control<QToolButton>(dlg, "SB16")->text(), QStringLiteral("GG"));
        QVERIFY(dlg->ButtonGroup->exclusive());
        // Has to come before the clicks on SB30, which release SB01.
        QVERIFY(control<QToolButton>(dlg, "SB01")->isChecked());
        QVERIFY(control<QPushButton>(dlg, "OKBtn"));
        QVERIFY(control<QPushButton>(dlg, "CancelBtn"));

        // exactly one button is down
        control<QToolButton>(dlg, "SB30")->click();
        // The second click is deliberate: in an exclusive group a click on the checked button does
        // not release it, so SB30 must still be down.
        control<QToolButton>(dlg, "SB30")->click();
        QCOMPARE(dlg->ButtonGroup->checkedButton(), control<QToolButton>(dlg, "SB30"));
    }

    // The chooser opens in the middle of the screen, above the main window.
    void shownInTheScreenCentre()
    {
        // With the main window in the corner, a chooser centred on that window instead of the
        // screen would miss the tolerance below.
        MyWindow->move(0, 0);
        // show() returns at once, unlike a modal run, so the geometry can be read here without a
        // script.
        BtnBottomDlg->show();
        const QPoint screenCentre = BtnBottomDlg->screen()->availableGeometry().center();
        // a window frame, where there is one, may shift the client area by a few pixels
        const QPoint offset = BtnBottomDlg->geometry().center() - screenCentre;
        // An offset of (3,-12) passes, (3,31) does not; the message prints the measured pair.
        QVERIFY2(qAbs(offset.x()) <= 10 && qAbs(offset.y()) <= 30,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        BtnBottomDlg->hide();
    }

    // Escape and the window's close box cancel as the Cancel button does.
    void escapeCancels()
    {
        // SB40 is pressed before Escape so that the test can tell cancelling from choosing: if
        // Escape took over the pressed button, the pair would no longer be 1/1.
        services->modalScript.push_back([](QDialog &dialog) {
            dialog.findChild<QToolButton *>(QStringLiteral("SB40"))->click();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return dialog.result();
        });
        MyWindow->SpeedButton1Click();
        QCOMPARE(Calc().ElementGroup, 1);
        QCOMPARE(Calc().ElementType, 1);
        QCOMPARE(MyWindow->Statisch_Element_Name->text(), QStringLiteral("Gerade Rohre - kreisförmig"));
    }

    void okChoosesThePressedElement_data()
    {
        // One row per table entry, named after its button, so a failure names the button
        // concerned. Only the index is passed; the test fetches the entry itself.
        QTest::addColumn<int>("index");
        for (int i = 0; i < ElementCount; ++i)
            QTest::newRow(ElementTable[i].button) << i;
    }
    void okChoosesThePressedElement()
    {
        QFETCH(int, index);
        const ElementSpec &e = ElementTable[index];
        services->modalScript.push_back(press(elementText(e.button), true));
        MyWindow->SpeedButton1Click();
        // The whole list is compared, so a second modal dialog recorded during the choice would
        // fail the test as well.
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("BtnBottomDlg")});
        QCOMPARE(Calc().ElementGroup, e.group);
        QCOMPARE(Calc().ElementType, e.type);
        QCOMPARE(MyWindow->Statisch_Element_Name->text(), ElementCaptionLine(e.group, e.type));
        // Caption and default text of the first field show that the input fields were refilled for
        // the new element, not just the pair in Calc() changed.
        QCOMPARE(MyWindow->Va1_Static->text(), elementText(e.fields[0].caption));
        QCOMPARE(MyWindow->Va1_Edit->text(), elementText(e.fields[0].defaultText));
        QVERIFY(!BtnBottomDlg->isVisible());
        QVERIFY(services->messages.isEmpty());
    }

    void menuItemOpensTheChooserToo()
    {
        services->modalScript.push_back(press(QStringLiteral("SB43"), true));
        // trigger() takes the path of the menu action instead of calling SpeedButton1Click
        // directly; SB43 stands for the pair 10/1.
        MyWindow->Rohrleitungselementwhlen1->trigger();
        QCOMPARE(Calc().ElementGroup, 10);
        QCOMPARE(Calc().ElementType, 1);
    }

    void cancelChangesNothing()
    {
        // An element other than the initial one is chosen first; otherwise a Cancel that fell back
        // to 1/1 would look the same as one that changes nothing.
        services->modalScript.push_back(press(QStringLiteral("SB14"), true));
        MyWindow->SpeedButton1Click();
        // Typed values and the switched option would be lost if Cancel filled the fields again.
        // Va2_Edit is left alone and must keep its 100.
        MyWindow->Va1_Edit->setText(QStringLiteral("77"));
        MyWindow->Va3_Edit->setText(QStringLiteral("45"));
        MyWindow->RadioGroup1->setItemIndex(1);

        // SB17 is 4/4 and the current element 4/1, so the group is the same either way and the
        // type is what reveals a choice taken over by mistake.
        services->modalScript.push_back(press(QStringLiteral("SB17"), false));
        MyWindow->SpeedButton1Click();
        QCOMPARE(Calc().ElementGroup, 4);
        QCOMPARE(Calc().ElementType, 1);
        QCOMPARE(MyWindow->Statisch_Element_Name->text(), QStringLiteral("Rohrumlenkungen - Kreiskrümmer"));
        QCOMPARE(MyWindow->Va1_Edit->text(), QStringLiteral("77"));
        QCOMPARE(MyWindow->Va2_Edit->text(), QStringLiteral("100"));
        QCOMPARE(MyWindow->Va3_Edit->text(), QStringLiteral("45"));
        QCOMPARE(MyWindow->Va2_Static->text(), QStringLiteral("Radius R in mm:"));
        // isHidden() asks for the field's own state; isVisible() would also be false whenever a
        // parent window is not shown.
        QVERIFY(MyWindow->Va4_Edit->isHidden());
        QCOMPARE(MyWindow->RadioGroup1->itemIndex(), 1);
        QVERIFY(!ZusatzElementfenster->isVisible());
    }

    void cancelAtStartKeepsTheDesignedElement()
    {
        // No element has been chosen yet, so this text must survive a Cancel that follows the very
        // first opening.
        MyWindow->Va2_Edit->setText(QStringLiteral("12,5"));
        services->modalScript.push_back(press(QStringLiteral("SB44"), false));
        MyWindow->SpeedButton1Click();
        QCOMPARE(Calc().ElementGroup, 1);
        QCOMPARE(Calc().ElementType, 1);
        QCOMPARE(MyWindow->Statisch_Element_Name->text(), QStringLiteral("Gerade Rohre - kreisförmig"));
        QCOMPARE(MyWindow->Va2_Edit->text(), QStringLiteral("12,5"));
    }

    void downButtonIsNotSynchronisedWithThePair()
    {
        services->modalScript.push_back(press(QStringLiteral("SB17"), true));
        MyWindow->SpeedButton1Click();
        // another command changes the element
        Calc().ElementGroup = 9;
        Calc().ElementType = 1;
        // The pair was set directly to 9/1; this call brings the main window up to date but leaves
        // the chooser's buttons alone, so SB17 stays down.
        MyWindow->ShowElementInputs();
        QVERIFY(control<QToolButton>(BtnBottomDlg, "SB17")->isChecked());
        // OK without pressing anything chooses the button that is still down
        services->modalScript.push_back([](QDialog &dialog) {
            control<QPushButton>(&dialog, "OKBtn")->click();
            return dialog.result();
        });
        MyWindow->SpeedButton1Click();
        // The result is 4/4, the element of SB17, and not the 9/1 that was current: OK reads the
        // down button, never Calc().
        QCOMPARE(Calc().ElementGroup, 4);
        QCOMPARE(Calc().ElementType, 4);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc code has to be included after
// it; without that the meta-object would be missing at link time.
QTEST_MAIN(TestChooser)
#include "tst_chooser.moc"
