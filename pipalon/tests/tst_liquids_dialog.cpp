// The dialog of other liquids, opened from the main window and answered through the scripted
// services.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "media/Med_dlg.h"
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

// Finds one of the dialog's lists by object name, so the tests reach it without the dialog class
// exposing it; the list stays owned by the dialog.
QListWidget *list(QDialog &dialog, const char *name)
{
    return control<QListWidget>(&dialog, name);
}

// Reads the text of the visible field, not the database behind it, so the checks see exactly what
// a user would see.
QString shown(QDialog &dialog, const char *name)
{
    return control<QLineEdit>(&dialog, name)->text();
}

// Clicks a row (0-based) of one of the lists, as a user does.
void clickRow(QDialog &dialog, const char *name, int row)
{
    // A failed QVERIFY returns from this helper alone; the test is marked as failed, but the
    // calling script goes on and still presses its button.
    QListWidget *widget = list(dialog, name);
    QListWidgetItem *item = widget->item(row);
    QVERIFY(item);
    // visualItemRect is in viewport coordinates, so a row further down the long media list, such
    // as 18, must be scrolled into view before its centre can be clicked.
    widget->scrollToItem(item);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(item).center());
}

// Clicks the button instead of calling accept(), so that the dialog's own handling of the button
// runs and sets the result the scripts return.
void pressOk(QDialog &dialog)
{
    QTest::mouseClick(control<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
}

// Snapshot of the dialog's texts, filled by the function choose() returns. The test must keep it
// alive until the dialog has been opened and answered, because only a pointer to it is held.
struct Seen
{
    // One entry for each row, empty slots included. Rows are appended, so a Seen used for a second
    // dialog would keep the first one's entries as well.
    QStringList temperatures;
    QString density;
    QString viscosity;
};

// Chooses a medium (and a slot when one is given, 0-based), notes what the dialog shows, then
// presses the named button.
std::function<int(QDialog &)> choose(int medium, int slot, const char *button, Seen *seen = nullptr)
{
    // The lambda runs later, when the dialog opens, so the arguments are captured by value; a
    // reference to these parameters would dangle by then.
    return [=](QDialog &dialog) {
        // A negative number skips the click and leaves the row as the dialog shows it.
        if (medium >= 0)
            clickRow(dialog, "MediumListbox", medium);
        // The slot has to come after the medium, since choosing another medium puts the slot back
        // to the first one.
        if (slot >= 0)
            clickRow(dialog, "TemperaturListbox", slot);
        // Noted before the button is pressed, while the dialog still shows the chosen medium and
        // slot.
        if (seen) {
            QListWidget *temperatures = list(dialog, "TemperaturListbox");
            for (int row = 0; row < temperatures->count(); ++row)
                seen->temperatures << temperatures->item(row)->text();
            seen->density = shown(dialog, "DichteEdit");
            seen->viscosity = shown(dialog, "ViskoEdit");
        }
        QTest::mouseClick(control<QPushButton>(&dialog, button), Qt::LeftButton);
        // The result was set by the button's handling and goes back as the answer of the modal
        // call.
        return dialog.result();
    };
}

} // namespace

// Each test queues a function in services->modalScript and then opens the dialog from the main
// window; the function receives the open dialog, clicks in it and returns its result. Afterwards
// the test compares the main window's four medium fields with the values set in setUpTest.
// Queueing must come before opening, because the script is what answers the dialog.
class TestLiquidsDialog : public WindowTest
{
    Q_OBJECT

    QString field(const char *name) { return control<QLineEdit>(MyWindow, name)->text(); }

    // Goes through the main window's button, so the connection from button to dialog is tested
    // too.
    void openFromButton() { QTest::mouseClick(MyWindow->Btn_Stoffdaten_Fluessigkeiten, Qt::LeftButton); }

protected:
    // Start values that differ from the texts expected out of the dialog, so a field that was
    // overwritten can be told from one that was left alone.
    void setUpTest() override
    {
        MyWindow->Eingabe_Medium->setText(QStringLiteral("Wasser"));
        MyWindow->Eingabe_Dichte->setText(QStringLiteral("1"));
        MyWindow->Eingabe_Viskositaet->setText(QStringLiteral("2"));
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("3"));
    }

private slots:
    // Inspects the dialog object directly, without opening it: the lists and fields must already
    // be filled for the first medium at its first slot.
    void dialogAsDesigned()
    {
        TMedienDialog &dialog = *MedienDialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("MedienDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Datenbank sonstige Flüssigkeiten"));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QListWidget *media = list(dialog, "MediumListbox");
        // 19 media occupy rows 0 to 18; the row numbers used in the other tests depend on this
        // order.
        QCOMPARE(media->count(), 19);
        QCOMPARE(media->item(0)->text(), QStringLiteral("Aceton"));
        QCOMPARE(media->item(18)->text(), QStringLiteral("Toluol"));
        QCOMPARE(media->currentRow(), 0);
        QListWidget *temperatures = list(dialog, "TemperaturListbox");
        QCOMPARE(temperatures->count(), 6);
        QCOMPARE(temperatures->item(0)->text(), QStringLiteral("-40"));
        QCOMPARE(temperatures->item(5)->text(), QStringLiteral("60"));
        QCOMPARE(temperatures->currentRow(), 0);
        QCOMPARE(shown(dialog, "DichteEdit"), QStringLiteral("855"));
        QCOMPARE(shown(dialog, "ViskoEdit"), QStringLiteral("713"));
        for (const char *name : {"DichteEdit", "ViskoEdit"})
            QVERIFY(control<QLineEdit>(&dialog, name)->isReadOnly());
        auto *ok = control<QPushButton>(&dialog, "OKBtn");
        QCOMPARE(ok->text(), QStringLiteral("Daten übernehmen"));
        QVERIFY(ok->isDefault());
        control<QPushButton>(&dialog, "CancelBtn");
        QStringList labels;
        // The labels are compared by their texts alone, so neither their object names nor their
        // order matters here.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        for (const char *text :
             {"Medium:", "Temperatur:", "Dichte in kg/m³:", "Dyn.Viskosität in 10^-6 Pa s:"})
            QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
    }

    // Rows for takeOver(), which Qt Test pairs by the _data suffix. medium and slot are 0-based
    // list rows, and -1 means no click.
    void takeOver_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("viscosity");
        QTest::newRow("first medium at once") << -1 << -1 << "Aceton"
                                              << "855"
                                              << "713";
        // The three Glycerin rows differ only in the slot: 1, 2 and 5 give viscosities 1412000,
        // 284000 and 14800, so a slot that was ignored or shifted by one would show.
        QTest::newRow("Glycerin 20 °C") << 9 << 1 << "Glycerin"
                                        << "1263"
                                        << "1412000";
        QTest::newRow("Glycerin 40 °C") << 9 << 2 << "Glycerin"
                                        << "1251"
                                        << "284000";
        QTest::newRow("Glycerin 100 °C") << 9 << 5 << "Glycerin"
                                         << "1210"
                                         << "14800";
        QTest::newRow("Essigsäure 20 °C") << 6 << 1 << "Essigsäure"
                                          << "1049"
                                          << "1210";
        QTest::newRow("Sole") << 14 << 2 << "Sole (20% MgCl)"
                              << "1184"
                              << "2855";
        QTest::newRow("Tetrachlorkohlenstoff") << 17 << 5 << "Tetrachlorkohlenstoff"
                                               << "1420"
                                               << "404";
        // The density is known here but the viscosity is not; the field must become empty instead
        // of keeping the 2 from setUpTest.
        QTest::newRow("Methanol 80 °C, no viscosity") << 10 << 4 << "Methanol"
                                                      << "736"
                                                      << "";
    }

    void takeOver()
    {
        QFETCH(int, medium);
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, density);
        QFETCH(QString, viscosity);
        services->modalScript.push_back(choose(medium, slot, "OKBtn"));
        openFromButton();
        // Exactly one modal dialog was opened, and it was this one.
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("MedienDialog")});
        QCOMPARE(field("Eingabe_Medium"), name);
        QCOMPARE(field("Eingabe_Dichte"), density);
        QCOMPARE(field("Eingabe_Viskositaet"), viscosity);
        // The volume flow is no property of the medium, so the take-over must leave it as entered.
        QCOMPARE(field("Eingabe_Volumenstrom"), QStringLiteral("3"));
    }

    // Covers media whose first slot is incomplete; the dialog selects that slot anyway and does
    // not move on to the first filled one.
    void aMediumShowsItsFirstSlot()
    {
        Seen ameisen;
        services->modalScript.push_back(choose(1, -1, "OKBtn", &ameisen));
        openFromButton();
        // Unused slots stay in the list as empty rows, so a row number keeps meaning the same
        // slot: 20 is at row 1 although it is the first temperature given.
        QCOMPARE(ameisen.temperatures, (QStringList{"", "20", "40", "60", "", ""}));
        QCOMPARE(ameisen.density, QString());
        QCOMPARE(ameisen.viscosity, QString());
        QCOMPARE(field("Eingabe_Medium"), QStringLiteral("Ameisensäure"));
        // Empty texts are taken over as they are and replace the 1 and 2 entered before.
        QCOMPARE(field("Eingabe_Dichte"), QString());
        QCOMPARE(field("Eingabe_Viskositaet"), QString());

        Seen nitro;
        services->modalScript.push_back(choose(13, -1, "CancelBtn", &nitro));
        openFromButton();
        // Temperature, density and viscosity can be missing independently: here the first two are
        // empty and the viscosity is still shown.
        QCOMPARE(nitro.temperatures.first(), QString());
        QCOMPARE(nitro.density, QString());
        QCOMPARE(nitro.viscosity, QStringLiteral("3091"));
    }

    void emptyTextsAreRefusedByTheNextCalculation()
    {
        services->modalScript.push_back(choose(1, -1, "OKBtn"));
        openFromButton();
        QTest::mouseClick(MyWindow->Berechnungsschalter, Qt::LeftButton);
        // value(0) yields an empty string when no message was shown, so the comparison fails
        // instead of reading past the end; first() below relies on this check having passed.
        QCOMPARE(
            services->messageTexts().value(0),
            QStringLiteral("Der Wert im Eingabefeld \n>> Dichte in kg/m³: << \nmuß größer als Null sein!"));
        QCOMPARE(services->messages.first().title, QStringLiteral("Fehler"));
    }

    void gasOptionSwitchesToLiquidAndLiquidStays()
    {
        MyWindow->Radio_Gas->setChecked(true);
        services->modalScript.push_back(choose(7, 1, "OKBtn"));
        openFromButton();
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        QVERIFY(!Gasdaten->isVisible());
        QCOMPARE(field("Eingabe_Medium"), QStringLiteral("Ethanol"));
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("789"));

        int toggles = 0;
        // Connected after the first take-over, so only the second one is counted. Zero means the
        // liquid button was not switched off and on again while it was already selected.
        connect(MyWindow->Radio_Fluessig, &QRadioButton::toggled, this, [&] { ++toggles; });
        services->modalScript.push_back(choose(3, 0, "OKBtn"));
        openFromButton();
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        QCOMPARE(toggles, 0);
    }

    // Opens the dialog twice. The cancelled choice must not reach the main window, yet medium 15
    // and slot 3 must still be selected the second time.
    void cancelChangesNothingButTheChoiceIsKept()
    {
        services->modalScript.push_back(choose(15, 3, "CancelBtn"));
        // This time the menu command opens the dialog, which covers the second way in.
        MyWindow->StoffdatensonstigeMedien1->trigger();
        QCOMPARE(services->modalDialogs, QStringList{QStringLiteral("MedienDialog")});
        QCOMPARE(field("Eingabe_Medium"), QStringLiteral("Wasser"));
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("1"));
        QCOMPARE(field("Eingabe_Viskositaet"), QStringLiteral("2"));

        int medium = -1;
        int slot = -1;
        // Capturing by reference works because the script runs inside openFromButton(), while
        // medium and slot still exist.
        services->modalScript.push_back([&](QDialog &dialog) {
            medium = list(dialog, "MediumListbox")->currentRow();
            slot = list(dialog, "TemperaturListbox")->currentRow();
            pressOk(dialog);
            return dialog.result();
        });
        openFromButton();
        QCOMPARE(medium, 15);
        QCOMPARE(slot, 3);
        QCOMPARE(field("Eingabe_Medium"), QStringLiteral("Spindelöl"));
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("832"));
        QCOMPARE(field("Eingabe_Viskositaet"), QStringLiteral("2830"));
    }

    // The seven characters of Glycerin at 20 °C pass whole through the dialog's field, the main
    // window's viscosity field and the column the calculation writes.
    void sevenCharacterViscosityReachesTheTable()
    {
        Seen glycerin;
        services->modalScript.push_back(choose(9, 1, "OKBtn", &glycerin));
        openFromButton();
        QCOMPARE(glycerin.viscosity, QStringLiteral("1412000"));
        QCOMPARE(field("Eingabe_Viskositaet"), QStringLiteral("1412000"));

        // A laminar straight pipe asks for no roughness.
        Calc().ElementGroup = 1;
        Calc().ElementType = 1;
        // The element's fields are set up for the new group and type first; the count is entered
        // after that.
        MyWindow->ShowElementInputs();
        MyWindow->Va5_Edit->setText(QStringLiteral("1"));
        services->messages.clear(); // a missing element picture is not this test's matter
        QTest::mouseClick(MyWindow->Berechnungsschalter, Qt::LeftButton);
        QCOMPARE(services->messageTexts(), QStringList());
        QCOMPARE(Ausgabe_Fenster->colCount(), 3);
        QCOMPARE(Ausgabe_Fenster->cell(1, 1), QStringLiteral("Glycerin/flü."));
        QCOMPARE(Ausgabe_Fenster->cell(1, 3), QStringLiteral("1263"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 4), QStringLiteral("1412000"));
        QCOMPARE(Ausgabe_Fenster->cell(1, 17), QStringLiteral("laminar"));
        // The text must also arrive as the full number in the calculation state, not just as text
        // in the table.
        QCOMPARE(Calc().Viskositaet, 1412000.0);
    }

    // Slot 4 chosen for medium 7 must not carry over to medium 18: the values taken are those of
    // Toluol's first slot.
    void anotherMediumStartsAtItsFirstSlot()
    {
        services->modalScript.push_back([](QDialog &dialog) {
            clickRow(dialog, "MediumListbox", 7);
            clickRow(dialog, "TemperaturListbox", 4);
            clickRow(dialog, "MediumListbox", 18);
            pressOk(dialog);
            return dialog.result();
        });
        openFromButton();
        QCOMPARE(field("Eingabe_Medium"), QStringLiteral("Toluol"));
        QCOMPARE(field("Eingabe_Dichte"), QStringLiteral("886"));
        QCOMPARE(field("Eingabe_Viskositaet"), QStringLiteral("772"));
    }
};

// The test class is declared in this source file, so the moc output has to be included after it;
// without it the class would have no meta-object code.
QTEST_MAIN(TestLiquidsDialog)
#include "tst_liquids_dialog.moc"
