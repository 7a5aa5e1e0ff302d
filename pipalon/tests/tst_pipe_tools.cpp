// The pipe dimensions dialog and the Kv/zeta calculator, opened from the Extras menu and from the
// pipe buttons of the element panel, and what they hand to the main window.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Hauptfe.h"
#include "calculators/Kvzeta_dlg.h"
#include "calculators/Rohrabm_dlg.h"
#include "catalog/ElementCatalog.h"
#include "engine/CalcState.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace {

// Opens the two pipe tools by menu action or pipe button, works their fields in a scripted step
// and checks which values arrive in the element's fields. A test first selects an element through
// the shared calculation state, because the element decides which pipe buttons show and where a
// result goes. run() then queues the step and fires the command, and the step's return value
// stands for the dialog's result. Refused input is judged by the recorded messages, compared with
// the two texts here.
const QString kInputError = QStringLiteral("Falsche Eingabe im Eingabefeld\n\"%1\"!");
// The blanks and line breaks belong to the text, since messages are compared exactly. An empty
// field gets this message and not the one above.
const QString kNotPositive = QStringLiteral("Der Wert im Eingabefeld \n>> %1 << \nmuß größer als Null sein!");

// Group and type must both be set before the inputs are shown, as the panel is built from the
// pair. The tests also rely on the values the fields hold afterwards, for example 50 in the first
// field for group 3, type 1.
void chooseElement(int group, int type)
{
    Calc().ElementGroup = group;
    Calc().ElementType = type;
    MyWindow->ShowElementInputs();
}

// Asks isHidden() because isVisible() is also false when a parent window is not shown. The names
// come in the fixed order Va1 to Va4, so the lists can be compared directly.
QStringList visiblePipeButtons()
{
    QStringList names;
    for (QToolButton *button :
         {MyWindow->Va1_Rohr, MyWindow->Va2_Rohr, MyWindow->Va3_Rohr, MyWindow->Va4_Rohr}) {
        if (!button->isHidden())
            names << button->objectName();
    }
    return names;
}

} // namespace

// Every test goes through the global MyWindow, and all but the last two kinds of check, button
// layout and access keys, open their dialog through run().
class TestPipeTools : public WindowTest
{
    Q_OBJECT

    void run(const std::function<void()> &command, const std::function<int(QDialog &)> &step)
    {
        services->modalScript.push_back(step);
        command();
        // An empty script proves that the command opened a dialog and the step ran. Otherwise a
        // command that does nothing would skip all the checks inside the step.
        QVERIFY(services->modalScript.empty());
    }

private slots:
    void pipeButtonsStandBesideTheDiameterFields()
    {
        const struct
        {
            int group, type;
            QStringList buttons;
        } cases[] = {
            {1, 1, {QStringLiteral("Va1_Rohr")}},
            {1, 2, {}},                                                       // width and height
            {1, 3, {QStringLiteral("Va1_Rohr"), QStringLiteral("Va2_Rohr")}}, // D and Di
            {3, 2, {QStringLiteral("Va1_Rohr"), QStringLiteral("Va2_Rohr")}}, // D1, D2 and the angle
            {4, 3, {}},                                                       // a nominal width DN
            {9, 3, {QStringLiteral("Va1_Rohr"), QStringLiteral("Va2_Rohr")}},
            {10, 1, {}},
            {10, 2, {QStringLiteral("Va1_Rohr")}},
        };
        for (const auto &c : cases) {
            chooseElement(c.group, c.type);
            QCOMPARE(visiblePipeButtons(), c.buttons);
        }
        // The last case has a pipe button, and the panel must keep its width with it.
        QCOMPARE(MyWindow->Element_Fenster->width(), 381);
        // Beside its button a value field still shows the six characters it takes.
        QLineEdit *field = MyWindow->findChild<QLineEdit *>(QStringLiteral("Va1_Edit"));
        field->setText(QStringLiteral("102,26"));
        QStyleOptionFrame option;
        option.initFrom(field);
        // The style's contents rectangle is the room inside the frame, which is what the text has
        // to fit into; the width of the whole field would be too generous.
        const QRect text = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) <= text.width(),
                 qPrintable(QString::number(text.width())));
    }

    void pipeDimensionsWriteTheInnerDiameterIntoTheirField()
    {
        chooseElement(3, 1); // sudden enlargement, D1 and D2
        QStringList shown;
        run([] { MyWindow->Va2_Rohr->click(); },
            [&](QDialog &d) {
                auto *dialog = qobject_cast<TRohrabmessungen_Dlg *>(&d);
                // The checks sit in a lambda of their own, called at once, because QVERIFY and
                // QCOMPARE leave with a bare return and the step has to return an int.
                [&] {
                    QVERIFY(dialog);
                    QCOMPARE(d.windowTitle(), QStringLiteral("Rohrabmessungen"));
                    QVERIFY(dialog->choose(QStringLiteral("Stahlrohr ASME B36.10M"), QStringLiteral("Sch 40"),
                                           QStringLiteral("NPS 2")));
                }();
                shown = {dialog->Edit_Aussendurchmesser->text(), dialog->Edit_Wanddicke->text(),
                         dialog->Edit_Innendurchmesser->text(), dialog->Label_Quelle->text()};
                dialog->UebernahmeBtn->click();
                return d.result();
            });
        // The inner diameter follows from the other two: 60,3 − 2 × 3,91 = 52,48.
        QCOMPARE(shown, (QStringList{QStringLiteral("60,3"), QStringLiteral("3,91"), QStringLiteral("52,48"),
                                     QStringLiteral("Quelle: ASME B36.10M")}));
        // The button pressed decides the target: Va2_Rohr writes the second field, and the first
        // keeps its 50.
        QCOMPARE(MyWindow->Va1_Edit->text(), QStringLiteral("50"));
        QCOMPARE(MyWindow->Va2_Edit->text(), QStringLiteral("52,48"));

        // From the menu: the first diameter field; a series change keeps the size where it can.
        run([] { MyWindow->Rohrabmessungen1->trigger(); },
            [&](QDialog &d) {
                auto *dialog = static_cast<TRohrabmessungen_Dlg *>(&d);
                [&] {
                    QVERIFY(dialog->choose(QStringLiteral("Gewinderohr EN 10255"),
                                           QStringLiteral("mittel (M)"), QStringLiteral("DN 50 (2\")")));
                    // Changed in the box itself, as a user would. The size stays at DN 50 while
                    // the inner diameter goes to 51,3; back at "mittel (M)" it is 53,1, the value
                    // taken over below.
                    dialog->ComboBox_Reihe->setCurrentText(QStringLiteral("schwer (H)"));
                    QCOMPARE(dialog->ComboBox_Nennweite->currentText(), QStringLiteral("DN 50 (2\")"));
                    QCOMPARE(dialog->Edit_Innendurchmesser->text(), QStringLiteral("51,3"));
                    dialog->ComboBox_Reihe->setCurrentText(QStringLiteral("mittel (M)"));
                }();
                dialog->UebernahmeBtn->click();
                return d.result();
            });
        QCOMPARE(MyWindow->Va1_Edit->text(), QStringLiteral("53,1"));
        QCOMPARE(MyWindow->Va2_Edit->text(), QStringLiteral("52,48"));
    }

    void innerTubeOfAnAnnulusTakesItsOutsideAndCancelWritesNothing()
    {
        chooseElement(1, 3);
        run([] { MyWindow->Va2_Rohr->click(); },
            [&](QDialog &d) {
                auto *dialog = static_cast<TRohrabmessungen_Dlg *>(&d);
                [&] {
                    QVERIFY(dialog->choose(QStringLiteral("Kupferrohr EN 1057"), QStringLiteral("Kupferrohr"),
                                           QStringLiteral("22 x 1")));
                }();
                dialog->UebernahmeBtn->click();
                return d.result();
            });
        // The inner tube bounds the annulus with its outside, so 22 x 1 gives 22,0 and not the
        // inner 22 − 2 × 1 = 20.
        QCOMPARE(MyWindow->Va2_Edit->text(), QStringLiteral("22,0"));
        run([] { MyWindow->Va1_Rohr->click(); },
            [&](QDialog &d) {
                auto *dialog = static_cast<TRohrabmessungen_Dlg *>(&d);
                [&] {
                    QVERIFY(dialog->choose(QStringLiteral("PE 100 EN 12201"),
                                           QStringLiteral("SDR 11 (PN 16)"),
                                           QStringLiteral("d 110 (DN 100)")));
                }();
                dialog->CancelBtn->click();
                return d.result();
            });
        QCOMPARE(MyWindow->Va1_Edit->text(), QStringLiteral("100"));

        // An element without a diameter: the table to look up, nothing to take.
        chooseElement(10, 1);
        // Starts as true so that the check below fails if the step never runs.
        bool takeShown = true;
        run([] { MyWindow->Rohrabmessungen1->trigger(); },
            [&](QDialog &d) {
                takeShown = !static_cast<TRohrabmessungen_Dlg *>(&d)->UebernahmeBtn->isHidden();
                return QDialog::Rejected;
            });
        QVERIFY(!takeShown);
        QCOMPARE(MyWindow->Va1_Edit->text(), QStringLiteral("10"));
    }

    void kvBecomesZetaAndIsTakenIntoTheZetaElement()
    {
        chooseElement(1, 1);
        // The calculator takes this as its reference diameter.
        MyWindow->Va1_Edit->setText(QStringLiteral("16"));
        QStringList results;
        run([] { MyWindow->KvWertZetaWert1->trigger(); },
            [&](QDialog &d) {
                auto *dialog = qobject_cast<TKvZeta_Dlg *>(&d);
                [&] {
                    QVERIFY(dialog);
                    QCOMPARE(d.windowTitle(), QStringLiteral("Umrechnung Kv-Wert / Zeta-Wert"));
                    // The diameter of the element shown.
                    QCOMPARE(dialog->Edit_Durchmesser->text(), QStringLiteral("16"));
                }();
                dialog->Radio_Zeta->setChecked(true);
                dialog->Edit_Wert->setText(QStringLiteral("16"));
                dialog->OKBtn->click();
                results << dialog->Edit_Zeta->text() << dialog->Edit_Kv->text() << dialog->Edit_Cv->text();
                // Changing the kind of input renames the label and clears the results, so a zeta
                // of the old input cannot be mistaken for one of the new.
                dialog->Radio_Cv->setChecked(true);
                results << dialog->Label_Wert->text() << dialog->Edit_Zeta->text();
                dialog->Edit_Wert->setText(QStringLiteral("3"));
                dialog->OKBtn->click();
                results << dialog->Edit_Zeta->text() << dialog->Edit_Kv->text();
                dialog->UebernahmeBtn->click();
                return d.result();
            });
        // Cv is about 1,156 times Kv: 2,56 gives 2,96, and the Cv of 3 gives a Kv of 2,60. The
        // empty text is the zeta cleared by the change to Cv.
        QCOMPARE(results,
                 (QStringList{QStringLiteral("Zeta-Wert: 16,00"), QStringLiteral("Kv-Wert in m³/h: 2,56"),
                              QStringLiteral("Cv-Wert in US gal/min: 2,96"),
                              QStringLiteral("Cv-Wert in US gal/min:"), QString(),
                              QStringLiteral("Zeta-Wert: 15,57"), QStringLiteral("Kv-Wert in m³/h: 2,60")}));
        // Taking over replaces the pipe that was shown by the zeta element, with the diameter in
        // its first field and zeta in the second.
        QCOMPARE(Calc().ElementGroup, 10);
        QCOMPARE(Calc().ElementType, 2);
        QCOMPARE(MyWindow->Statisch_Element_Name->text(), QStringLiteral("Diverses - Zeta-Wert"));
        QCOMPARE(MyWindow->Va1_Edit->text(), QStringLiteral("16"));
        QCOMPARE(MyWindow->Va2_Edit->text(), QStringLiteral("15,57"));
        QCOMPARE(services->messageTexts(), QStringList());
    }

    void kvToCvAndUncalculatedValueIsCalculatedOnTaking()
    {
        chooseElement(1, 2); // no diameter in its first field
        run([] { MyWindow->KvWertZetaWert1->trigger(); },
            [&](QDialog &d) {
                auto *dialog = static_cast<TKvZeta_Dlg *>(&d);
                dialog->Radio_Kv->setChecked(true);
                dialog->Edit_Wert->setText(QStringLiteral("10,37"));
                dialog->Edit_Durchmesser->setText(QStringLiteral("25"));
                // Pressed without OKBtn before it, so taking over has to calculate first.
                dialog->UebernahmeBtn->click();
                [&] { QCOMPARE(dialog->Edit_Cv->text(), QStringLiteral("Cv-Wert in US gal/min: 11,99")); }();
                return d.result();
            });
        QCOMPARE(MyWindow->Va1_Edit->text(), QStringLiteral("25"));
        // Zeta grows with the fourth power of the diameter and falls with the square of Kv. From
        // the 16,00 at 16 mm and Kv 2,56 above: 16 × (25 / 16)⁴ × (2,56 / 10,37)² = 5,81.
        QCOMPARE(MyWindow->Va2_Edit->text(), QStringLiteral("5,81"));
    }

    // Qt Test pairs this with the test of the same name and runs that once per row. A row has one
    // bad field at most and a good value in the other, so a single message is expected. "1x" must
    // be refused whole and not read as 1.
    void badInputIsRefusedInTheCalculatorsWords_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no number") << "abc"
                                   << "16" << kInputError.arg(QStringLiteral("Kv-Wert in m³/h:"))
                                   << "Edit_Wert";
        QTest::newRow("zero") << "0"
                              << "16" << kNotPositive.arg(QStringLiteral("Kv-Wert in m³/h:")) << "Edit_Wert";
        QTest::newRow("negative") << "-2"
                                  << "16" << kNotPositive.arg(QStringLiteral("Kv-Wert in m³/h:"))
                                  << "Edit_Wert";
        QTest::newRow("empty") << ""
                               << "16" << kNotPositive.arg(QStringLiteral("Kv-Wert in m³/h:")) << "Edit_Wert";
        QTest::newRow("diameter no number")
            << "2"
            << "1x" << kInputError.arg(QStringLiteral("Bezugsdurchmesser D in mm:")) << "Edit_Durchmesser";
        QTest::newRow("diameter zero")
            << "2"
            << "0" << kNotPositive.arg(QStringLiteral("Bezugsdurchmesser D in mm:")) << "Edit_Durchmesser";
    }

    void badInputIsRefusedInTheCalculatorsWords()
    {
        QFETCH(QString, value);
        QFETCH(QString, diameter);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        chooseElement(1, 1);
        // Kept to show that a refused value leaves the element's second field alone.
        const QString before = MyWindow->Va2_Edit->text();
        run([] { MyWindow->KvWertZetaWert1->trigger(); },
            [&](QDialog &d) {
                auto *dialog = static_cast<TKvZeta_Dlg *>(&d);
                dialog->Radio_Kv->setChecked(true);
                dialog->Edit_Wert->setText(value);
                dialog->Edit_Durchmesser->setText(diameter);
                dialog->UebernahmeBtn->click();
                [&] {
                    QVERIFY(dialog->isVisible()); // stays open
                    // focusWidget() may be null; the empty name then fails the comparison instead
                    // of crashing the test.
                    QCOMPARE(dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString(), focus);
                    QVERIFY(dialog->Edit_Zeta->text().isEmpty());
                }();
                // The refusal has left the dialog open, so the step itself ends it.
                return QDialog::Rejected;
            });
        QCOMPARE(services->messageTexts(), QStringList{message});
        QCOMPARE(Calc().ElementGroup, 1);
        QCOMPARE(MyWindow->Va2_Edit->text(), before);
    }

    void accessKeysOfTheDialogsDiffer()
    {
        // Made directly and never run, since only their captions matter here.
        for (QDialog *dialog : {static_cast<QDialog *>(new TRohrabmessungen_Dlg(MyWindow)),
                                static_cast<QDialog *>(new TKvZeta_Dlg(MyWindow))}) {
            QList<QChar> keys;
            QStringList texts;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                texts << label->text();
            for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
                texts << button->text();
            for (const QString &text : texts) {
                const int at = text.indexOf(QLatin1Char('&'));
                // Skips captions without an access key and an "&" at the very end, which has no
                // character after it.
                if (at < 0 || at + 1 >= text.size())
                    continue;
                // Alt with a letter does not tell capitals apart, so "&K" and "&k" would clash.
                const QChar key = text.at(at + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(dialog->objectName() + QLatin1Char(' ') + text));
                keys << key;
            }
            // Otherwise the dialog would live on as a child of the main window until that is
            // destroyed.
            delete dialog;
        }
    }
};

QTEST_MAIN(TestPipeTools)
#include "tst_pipe_tools.moc"
