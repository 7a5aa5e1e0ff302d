// The water property dialog, opened from the main window the way the user does and answered
// through the scripted services.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "media/Wa_dlg.h"
#include "results/Ausgabe.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

QListWidget *temperatures(QDialog &dialog)
{
    return control<QListWidget>(&dialog, "TemperaturListBox");
}

QString shown(QDialog &dialog, const char *name)
{
    return control<QLineEdit>(&dialog, name)->text();
}

// Clicks the row with the given temperature text, as a user does.
void clickTemperature(QDialog &dialog, const QString &temperature)
{
    QListWidget *list = temperatures(dialog);
    // The match has to be exact: a search for "4" by prefix would also find 40 and 45.
    const QList<QListWidgetItem *> found = list->findItems(temperature, Qt::MatchExactly);
    // QVERIFY leaves only this helper when it fails. The script step that called it still presses
    // its button, so the modal call ends and the test is marked as failed.
    QVERIFY(found.size() == 1);
    // visualItemRect is measured in the viewport, so a row scrolled out of view would have a
    // centre outside it and the click would miss. Hence the scroll comes first.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// Builds one script step for the modal dialog: choose a row, press a button, give back the result
// the press left in the dialog. An empty temperature skips the choice, so the row that is already
// current is used. The step runs after this function has returned, so it captures by value;
// `button` is kept as a bare pointer and must be a string literal or live as long.
std::function<int(QDialog &)> chooseAndPress(const QString &temperature, const char *button)
{
    return [temperature, button](QDialog &dialog) {
        if (!temperature.isEmpty())
            clickTemperature(dialog, temperature);
        QTest::mouseClick(control<QPushButton>(&dialog, button), Qt::LeftButton);
        return dialog.result();
    };
}

} // namespace

// Each test that opens the dialog first queues a step in services->modalScript, then opens it,
// then compares the main window's fields with the table's texts. The step has to be queued before
// the opening, because it is what answers the dialog.
class TestWaterDialog : public WindowTest
{
    Q_OBJECT

    QString field(const char *name) { return control<QLineEdit>(MyWindow, name)->text(); }

    // The tests read the fields straight after this call, so they rely on the click returning only
    // once the dialog has been answered.
    void openFromButton() { QTest::mouseClick(MyWindow->Btn_Stoffdaten_Wasser, Qt::LeftButton); }

protected:
    void setUpTest() override
    {
        // Texts no table row has, to see what the dialog writes.
        MyWindow->Eingabe_Medium->setText(QStringLiteral("Öl"));
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("1"));
        MyWindow->Eingabe_Viskositaet->setText(QStringLiteral("2"));
        // The table has no volume flow, so this "3" has to survive a take-over; the calculation
        // test finds it again in its result row.
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("3"));
    }

private slots:
    // Looks at the dialog without opening it, so row 0 and its two values have to be there from
    // construction, before any click.
    void dialogAsDesigned()
    {
        TWasser_Dialog &dialog = *Wasser_Dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("Wasser_Dialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Stoffdaten von Wasser"));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QListWidget *list = temperatures(dialog);
        QCOMPARE(list->count(), 37);
        QCOMPARE(list->item(0)->text(), QStringLiteral("0"));
        // Rows 0 to 20 are 0 to 40 °C in steps of 2, so index 21 is the first row after the step
        // widens to 5. Index 36 is the last of the 37.
        QCOMPARE(list->item(21)->text(), QStringLiteral("45"));
        QCOMPARE(list->item(36)->text(), QStringLiteral("300"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(shown(dialog, "DichteEdit"), QStringLiteral("999,8"));
        QCOMPARE(shown(dialog, "ViskoEdit"), QStringLiteral("1787"));
        for (const char *name : {"DichteEdit", "ViskoEdit"}) {
            auto *edit = control<QLineEdit>(&dialog, name);
            QVERIFY(edit->isReadOnly());
            // The policy is tested as a bit: TabFocus is part of StrongFocus too, so both fail
            // here, while a field that takes focus by click only passes.
            QVERIFY(!(edit->focusPolicy() & Qt::TabFocus));
        }
        auto *ok = control<QPushButton>(&dialog, "OKBtn");
        QCOMPARE(ok->text(), QStringLiteral("Daten übernehmen"));
        QVERIFY(ok->isDefault());
        control<QPushButton>(&dialog, "CancelBtn");
        QStringList labels;
        // The labels are gathered from all levels of the dialog, so the check does not depend on
        // their order or nesting.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        for (const char *text : {"Temperatur in °C:", "Dichte in kg/m³:", "Dyn.Viskosität in 10^-6 Pa s:"})
            QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
    }

    // Presses OK without touching the list, so the row current from the start, 0 °C, is taken
    // over.
    void firstTakeOverWritesTheZeroDegreeRow()
    {
        services->modalScript.push_back(chooseAndPress(QString(), "OKBtn"));
        openFromButton();
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Wasser_Dialog")});
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("999,8"));
        QCOMPARE(field("Eingabe_Viskositaet"), QStringLiteral("1787"));
        QCOMPARE(field("Eingabe_Medium"), QStringLiteral("Wasser"));
        QCOMPARE(field("Eingabe_Volumenstrom"), QStringLiteral("3"));
        QVERIFY(services->messages.isEmpty());
    }

    // The values are compared as texts, not numbers: "988,0" would fail if the dialog converted it
    // and wrote back "988".
    void takeOverOfAChosenRow_data()
    {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("viscosity");
        QTest::newRow("4 °C") << "4"
                              << "1000"
                              << "1562";
        QTest::newRow("40 °C") << "40"
                               << "992,2"
                               << "653";
        QTest::newRow("50 °C keeps its trailing zero") << "50"
                                                       << "988,0"
                                                       << "548";
        QTest::newRow("300 °C") << "300"
                                << "712,4"
                                << "89";
    }

    void takeOverOfAChosenRow()
    {
        QFETCH(QString, temperature);
        QFETCH(QString, density);
        QFETCH(QString, viscosity);
        QString shownDensity;
        // Capturing by reference works because the step runs inside openFromButton, while these
        // locals still exist. The density shown is read between the row click and OK, which proves
        // that the click alone updates the display.
        services->modalScript.push_back([&](QDialog &dialog) {
            clickTemperature(dialog, temperature);
            shownDensity = shown(dialog, "DichteEdit");
            QTest::mouseClick(control<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
            return dialog.result();
        });
        openFromButton();
        QCOMPARE(shownDensity, density);
        QCOMPARE(field("Eingabe_Dichte"), density);
        QCOMPARE(field("Eingabe_Viskositaet"), viscosity);
        QCOMPARE(field("Eingabe_Medium"), QStringLiteral("Wasser"));
        // The main window can read what it was given.
        InputsValid = true;
        // The returned numbers are not needed. What counts is that InputsValid, set to true just
        // before, is still true after both conversions.
        TextToReal(field("Eingabe_Dichte"));
        TextToReal(field("Eingabe_Viskositaet"));
        QVERIFY(InputsValid);
    }

    // Follows the values through to the result table. Starting with gas selected means that
    // "Wasser/flü." in the result also depends on the take-over having switched to liquid.
    void takenOverWaterIsCalculated()
    {
        MyWindow->Radio_Gas->setChecked(true);
        services->modalScript.push_back(chooseAndPress(QStringLiteral("80"), "OKBtn"));
        openFromButton();
        // Group and type have to be set before ShowElementInputs, and Va5_Edit is filled after it,
        // once the inputs for that element are shown.
        Calc().ElementGroup = 7;
        Calc().ElementType = 1;
        MyWindow->ShowElementInputs();
        MyWindow->Va5_Edit->setText(QStringLiteral("1"));
        services->messages.clear(); // a missing element picture is not this test's matter
        QTest::mouseClick(MyWindow->Berechnungsschalter, Qt::LeftButton);
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        QCOMPARE(Ausgabe_Fenster->cell(1, 1), QStringLiteral("Wasser/flü."));
        // Column 2 is the volume flow from setUpTest; columns 3 and 4 are density and viscosity of
        // the 80 °C row.
        QCOMPARE(Ausgabe_Fenster->cell(1, 2), QStringLiteral("3"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 3), QStringLiteral("971,8"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 4), QStringLiteral("355"));
    }

    // The take-over has to move the selection from gas to liquid and also close the gas window
    // that selecting gas had opened.
    void gasOptionSwitchesToLiquid()
    {
        MyWindow->Radio_Gas->setChecked(true);
        QVERIFY(Gasdaten->isVisible());
        services->modalScript.push_back(chooseAndPress(QStringLiteral("20"), "OKBtn"));
        openFromButton();
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        QVERIFY(!MyWindow->Radio_Gas->isChecked());
        QVERIFY(!Gasdaten->isVisible());
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("998,2"));
    }

    void liquidOptionStaysAsItIs()
    {
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        int liquidToggles = 0;
        // toggled fires on each change of state, so a count of 0 also rules out the option being
        // switched off and on again, which the final isChecked alone would not show.
        connect(MyWindow->Radio_Fluessig, &QRadioButton::toggled, this, [&] { ++liquidToggles; });
        services->modalScript.push_back(chooseAndPress(QStringLiteral("20"), "OKBtn"));
        openFromButton();
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        QCOMPARE(liquidToggles, 0);
    }

    // Opens the dialog twice, once from the menu action and once from the button. Cancel leaves
    // the three fields alone, but row 60 stays current, so the second opening can press OK without
    // choosing and still gets 983,2 and 467.
    void cancelChangesNothingButTheChoiceIsKept()
    {
        services->modalScript.push_back(chooseAndPress(QStringLiteral("60"), "CancelBtn"));
        MyWindow->StoffdatenWasser1->trigger();
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("Wasser_Dialog")});
        QCOMPARE(field("Eingabe_Medium"), QStringLiteral("Öl"));
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("1"));
        QCOMPARE(field("Eingabe_Viskositaet"), QStringLiteral("2"));

        QString row;
        QString density;
        services->modalScript.push_back([&](QDialog &dialog) {
            // Read before OK is pressed, to see what the dialog shows on reopening rather than
            // after the take-over.
            row = temperatures(dialog)->currentItem()->text();
            density = shown(dialog, "DichteEdit");
            QTest::mouseClick(control<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
            return dialog.result();
        });
        openFromButton();
        QCOMPARE(row, QStringLiteral("60"));
        QCOMPARE(density, QStringLiteral("983,2"));
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("983,2"));
        QCOMPARE(field("Eingabe_Viskositaet"), QStringLiteral("467"));
    }

    void keyboardChoiceShowsTheRow()
    {
        services->modalScript.push_back([](QDialog &dialog) {
            QListWidget *list = temperatures(dialog);
            list->setFocus();
            // End goes to row 36 (300 °C) and Up to row 35, whose 799,2 and 109 are expected
            // below. No mouse click is involved, so the display has to follow the current row.
            QTest::keyClick(list, Qt::Key_End);
            QTest::keyClick(list, Qt::Key_Up);
            QTest::keyClick(&dialog, Qt::Key_Return); // the default button takes over
            return dialog.result();
        });
        openFromButton();
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("799,2"));
        QCOMPARE(field("Eingabe_Viskositaet"), QStringLiteral("109"));
    }
};

QTEST_MAIN(TestWaterDialog)
#include "tst_water_dialog.moc"
