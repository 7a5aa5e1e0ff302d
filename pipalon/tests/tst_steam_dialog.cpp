// The saturated steam dialog, opened from the main window and answered through the scripted
// services: it fills the medium panel and the gas-state window.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "media/Satt_dlg.h"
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

// The list of temperatures is the dialog's only input; the three values beside it follow the
// selected row.
QListWidget *temperatures(QDialog &dialog)
{
    return control<QListWidget>(&dialog, "Listbox_Temperatur");
}

// The text as displayed, with decimal comma and trailing zeros, not a number.
QString shown(QDialog &dialog, const char *name)
{
    return control<QLineEdit>(&dialog, name)->text();
}

// Clicks the row (0-based) as a user does, then presses the named button.
std::function<int(QDialog &)> chooseAndPress(int row, const char *button)
{
    // The returned function is run by the scripted services while the dialog is open. It keeps the
    // button name as a bare pointer, so callers must pass a string literal or something else that
    // lives until then.
    return [row, button](QDialog &dialog) {
        // A row of -1 leaves the list alone, and the dialog is confirmed with the row that is
        // already selected.
        if (row >= 0) {
            QListWidget *list = temperatures(dialog);
            QListWidgetItem *item = list->item(row);
            // Needed for the lower rows: the click goes to a place in the visible part of the
            // list, and the rectangle of a row scrolled out of view lies outside it.
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        }
        QTest::mouseClick(control<QPushButton>(&dialog, button), Qt::LeftButton);
        // The click has closed the dialog by now, so this is its accepted or rejected state,
        // handed back as the answer of the modal call.
        return dialog.result();
    };
}

} // namespace

// Uses the base's default session, in which the windows are there before a test begins. A test
// queues an answer in the modal script, opens the dialog and then reads the fields of the main
// window and of the gas window.
class TestSteamDialog : public WindowTest
{
    Q_OBJECT

    QString field(const char *name) { return control<QLineEdit>(MyWindow, name)->text(); }
    // Pressures and temperatures are in the gas window, not in the main window, hence a second
    // reader.
    QString gasField(const char *name) { return control<QLineEdit>(Gasdaten, name)->text(); }

    // Returns only when the scripted dialog is finished, so the answer must be queued before and
    // the fields can be read directly after. Without a queued answer the services reject the
    // dialog and note it as unexpected.
    void openFromButton() { QTest::mouseClick(MyWindow->Btn_Stoffdaten_Sattdampf, Qt::LeftButton); }

protected:
    // Gives the fields known contents that differ from every value the dialog offers. The three
    // gas fields also differ from each other (1, 2, 3), so a test can tell both an untouched field
    // and two exchanged ones.
    void setUpTest() override
    {
        MyWindow->Eingabe_Medium->setText(QStringLiteral("Wasser"));
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("3"));
        Gasdaten->Edit_Eingangsdruck->setText(QStringLiteral("1"));
        Gasdaten->Edit_Eingangstemperatur->setText(QStringLiteral("2"));
        Gasdaten->Edit_Ausgangstemperatur->setText(QStringLiteral("3"));
    }

private slots:
    void dialogAsDesigned()
    {
        TSattdampfDialog &dialog = *SattdampfDialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("SattdampfDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Stoffdaten von Sattdampf"));
        QListWidget *list = temperatures(dialog);
        // Rows 0 to 30. The tests below count on steps of 10 °C: row 10 is 100 °C, row 20 is 200
        // °C and row 30 is 300 °C.
        QCOMPARE(list->count(), 31);
        QCOMPARE(list->item(0)->text(), QStringLiteral("0,0"));
        QCOMPARE(list->item(30)->text(), QStringLiteral("300"));
        // The first row is selected from the start, so the three values beside the list are filled
        // before the user has clicked anything.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(shown(dialog, "Edit_Druck"), QStringLiteral("6,112"));
        QCOMPARE(shown(dialog, "Edit_Dichte"), QStringLiteral("0,004850"));
        QCOMPARE(shown(dialog, "Edit_Visko"), QStringLiteral("8,02"));
        for (const char *name : {"Edit_Druck", "Edit_Dichte", "Edit_Visko"})
            QVERIFY(control<QLineEdit>(&dialog, name)->isReadOnly());
        auto *ok = control<QPushButton>(&dialog, "OKBtn");
        QCOMPARE(ok->text(), QStringLiteral("Daten übernehmen"));
        // The test of the kept choice relies on this: there Return is pressed instead of the
        // button.
        QVERIFY(ok->isDefault());
        control<QPushButton>(&dialog, "CancelBtn");
        QStringList labels;
        // The labels are looked for by their text alone, so their object names and their places do
        // not matter.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        for (const char *text :
             {"Temperatur in °C:", "Dichte in kg/m³:", "Dyn.Viskosität in 10^-6 Pa s:", "Druck in mbar:"})
            QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
    }

    // The expected values are texts. They must arrive digit for digit, so "0,004850" keeps its
    // last zero and is not rounded or written anew.
    void takeOverFillsMediumAndGasState_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("viscosity");
        // Row -1 presses the button without touching the list: the values of 0 °C must be taken
        // over although no row was ever clicked.
        QTest::newRow("first row at once") << -1 << "0,0"
                                           << "6,112"
                                           << "0,004850"
                                           << "8,02";
        QTest::newRow("100 °C") << 10 << "100"
                                << "1013,2"
                                << "0,5974"
                                << "12,02";
        QTest::newRow("300 °C") << 30 << "300"
                                << "85917"
                                << "46,25"
                                << "19,84";
    }

    void takeOverFillsMediumAndGasState()
    {
        QFETCH(int, row);
        QFETCH(QString, temperature);
        QFETCH(QString, pressure);
        QFETCH(QString, density);
        QFETCH(QString, viscosity);
        services->modalScript.push_back(chooseAndPress(row, "OKBtn"));
        openFromButton();
        // Exactly one dialog was opened, and it was this one.
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("SattdampfDialog")});
        QCOMPARE(field("Eingabe_Dichte"), density);
        QCOMPARE(field("Eingabe_Viskositaet"), viscosity);
        QCOMPARE(field("Eingabe_Medium"), QStringLiteral("Sattdampf"));
        // The volume flow is no property of the steam and has to stay as setUpTest() wrote it.
        QCOMPARE(field("Eingabe_Volumenstrom"), QStringLiteral("3"));
        // The single chosen temperature goes into both fields, for the inlet and for the outlet.
        QCOMPARE(gasField("Edit_Eingangstemperatur"), temperature);
        QCOMPARE(gasField("Edit_Ausgangstemperatur"), temperature);
        QCOMPARE(gasField("Edit_Eingangsdruck"), pressure);
    }

    void firstTemperatureReadsAsZeroDegrees()
    {
        services->modalScript.push_back(chooseAndPress(0, "OKBtn"));
        openFromButton();
        // Set to true first, so that after the two conversions it tells about them and not about
        // an earlier input. The value alone would say little here, as 0.0 is also what a rejected
        // text might give.
        InputsValid = true;
        QCOMPARE(TextToReal(gasField("Edit_Eingangstemperatur")), 0.0);
        QCOMPARE(TextToReal(gasField("Edit_Eingangsdruck")), 6.112);
        QVERIFY(InputsValid);
    }

    void liquidOptionSwitchesToGas()
    {
        // Makes sure of the starting point, without which the switch checked below would prove
        // nothing.
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        QVERIFY(!Gasdaten->isVisible());
        services->modalScript.push_back(chooseAndPress(12, "OKBtn"));
        openFromButton();
        QVERIFY(MyWindow->Radio_Gas->isChecked());
        QVERIFY(Gasdaten->isVisible());
        QCOMPARE(gasField("Edit_Eingangsdruck"), QStringLiteral("1985,4"));
    }

    void gasOptionStaysAsItIs()
    {
        MyWindow->Radio_Gas->setChecked(true);
        int toggles = 0;
        // Connected only after the option was set, so that this first change is not counted. A
        // count of 0 also excludes a short switch to liquid and back, which the state at the end
        // would not show.
        connect(MyWindow->Radio_Gas, &QRadioButton::toggled, this, [&] { ++toggles; });
        services->modalScript.push_back(chooseAndPress(5, "OKBtn"));
        openFromButton();
        QVERIFY(MyWindow->Radio_Gas->isChecked());
        QCOMPARE(toggles, 0);
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("0,08300"));
    }

    void takenOverSteamIsCalculatedAsAGas()
    {
        services->modalScript.push_back(chooseAndPress(15, "OKBtn")); // 150 °C, 4759,7 mbar
        openFromButton();
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("100"));
        // The element must be chosen in the calculation state before ShowElementInputs() is
        // called, and the edit field is filled after that, when the inputs belong to this element.
        Calc().ElementGroup = 7;
        Calc().ElementType = 1;
        MyWindow->ShowElementInputs();
        MyWindow->Va5_Edit->setText(QStringLiteral("1"));
        services->messages.clear(); // a missing element picture is not this test's matter
        QTest::mouseClick(MyWindow->Berechnungsschalter, Qt::LeftButton);
        QCOMPARE(services->messageTexts(), QStringList());
        // One more than the 2 columns of an empty table: the calculation has added one result.
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        QCOMPARE(Ausgabe_Fenster->cell(1, 1), QStringLiteral("Sattdampf/gasf."));
        // Rows 3 and 4 of the result column are density and viscosity, here just as the dialog
        // delivered them for 150 °C.
        QCOMPARE(Ausgabe_Fenster->cell(1, 3), QStringLiteral("2,547"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 4), QStringLiteral("13,90"));
        // Row 24 is the pressure loss in bar. Only its presence is checked, not its value.
        QVERIFY(!Ausgabe_Fenster->cell(1, 24).trimmed().isEmpty());
    }

    void cancelChangesNothingButTheChoiceIsKept()
    {
        // setUpTest() does not set the density, so the present text is remembered for the
        // comparison.
        const QString density = field("Eingabe_Dichte");
        services->modalScript.push_back(chooseAndPress(20, "CancelBtn"));
        // This time the dialog is opened by the menu command and not by the button; both must lead
        // to the same dialog.
        MyWindow->StoffdatenSattdampf1->trigger();
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("SattdampfDialog")});
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        QCOMPARE(field("Eingabe_Medium"), QStringLiteral("Wasser"));
        QCOMPARE(field("Eingabe_Dichte"), density);
        QCOMPARE(gasField("Edit_Eingangsdruck"), QStringLiteral("1"));
        QCOMPARE(gasField("Edit_Eingangstemperatur"), QStringLiteral("2"));
        QCOMPARE(gasField("Edit_Ausgangstemperatur"), QStringLiteral("3"));

        QString row;
        // Captures by reference, which is possible because the function runs inside
        // openFromButton(), while the local variable still exists.
        services->modalScript.push_back([&](QDialog &dialog) {
            row = temperatures(dialog)->currentItem()->text();
            QTest::keyClick(&dialog, Qt::Key_Return); // the default button takes over
            return dialog.result();
        });
        openFromButton();
        // Row 20 was chosen before the dialog was cancelled. Cancelling keeps the fields of the
        // other windows as they were, but not the old selection in the list.
        QCOMPARE(row, QStringLiteral("200"));
        QCOMPARE(gasField("Edit_Eingangsdruck"), QStringLiteral("15551"));
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("7,865"));
    }
};

QTEST_MAIN(TestSteamDialog)
#include "tst_steam_dialog.moc"
