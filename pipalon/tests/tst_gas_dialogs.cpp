// The air dialog and the dialog of other gases with their pressure dialogs, opened from the main
// window through the scripted services, down to what they write into the main and gas windows.
#include "TestHelpers.h"
#include "WindowTest.h"

#include "app/Gasdaten.h"
#include "app/Hauptfe.h"
#include "app/Startup.h"
#include "engine/CalcState.h"
#include "engine/NumberText.h"
#include "media/Luf2_dlg.h"
#include "media/Luft_dlg.h"
#include "media/Sgas2_dl.h"
#include "media/Sgas_dlg.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

const QString kMbarError = QStringLiteral("Falsche Eingabe im Eingabefeld\n\"mbar\"!");

// The click is handled before this returns, and a dialog opened by the button runs its script
// within that time. The script for such a dialog must therefore be queued before the click.
void click(QWidget *parent, const char *name)
{
    QTest::mouseClick(control<QPushButton>(parent, name), Qt::LeftButton);
}

// A mouse click on a row, the way a user picks it (also on the row already selected).
void clickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    // visualItemRect gives viewport coordinates, so the row is scrolled into view first; a click
    // on a row outside the view would miss it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

QString text(QWidget *parent, const char *name)
{
    return control<QLineEdit>(parent, name)->text();
}

// Types a pressure into a pressure dialog and presses OK; returns the dialog's result.
std::function<int(QDialog &)> enterPressure(const QString &pressure)
{
    // The lambda runs later, when the dialog opens, so it keeps its own copy of the text. The
    // field is emptied first because the dialog opens with the current pressure in it.
    return [pressure](QDialog &dialog) {
        auto *edit = control<QLineEdit>(&dialog, "Edit_Druck");
        edit->clear();
        QTest::keyClicks(edit, pressure);
        click(&dialog, "OKBtn");
        // A refused text leaves the dialog open. Reporting Rejected then keeps the opener from
        // taking over a pressure that was not accepted.
        return dialog.isVisible() ? int(QDialog::Rejected) : int(QDialog::Accepted);
    };
}

} // namespace

// A test queues callbacks in modalScript and then triggers a command. A callback gets the modal
// dialog that was opened, acts as the user would and returns the dialog's result. A dialog opened
// from within a callback takes the next one in the queue, which is why the nested pushes stand
// before the click that needs them. Afterwards modalDialogs tells which dialogs were opened and in
// what order.
class TestGasDialogs : public WindowTest
{
    Q_OBJECT

protected:
    // Starting on liquid lets the tests tell a take-over, which switches to gas, from a Cancel,
    // which does not.
    void setUpTest() override { MyWindow->Radio_Fluessig->setChecked(true); }

private slots:
    void airDialogAsDesigned()
    {
        QCOMPARE(LuftDialog->windowTitle(), QStringLiteral("Stoffdaten von trockener Luft"));
        auto *list = control<QListWidget>(LuftDialog, "ListBox_Temperatur");
        QCOMPARE(list->count(), 31);
        QCOMPARE(list->item(0)->text(), QStringLiteral("-180"));
        QCOMPARE(list->item(30)->text(), QStringLiteral("1000"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(text(LuftDialog, "Edit_Dichte"), QStringLiteral("3,8515"));
        QCOMPARE(text(LuftDialog, "Edit_Visko"), QStringLiteral("6,44"));
        QCOMPARE(text(LuftDialog, "Edit_Druck"), QStringLiteral("1000"));
        // The user cannot type into these three fields; they follow the chosen row and the
        // pressure dialog.
        for (const char *name : {"Edit_Dichte", "Edit_Visko", "Edit_Druck"})
            QVERIFY(control<QLineEdit>(LuftDialog, name)->isReadOnly());
        QStringList labels;
        for (const char *name : {"Label1", "Label2", "Label3", "Label4"})
            labels << control<QLabel>(LuftDialog, name)->text();
        QCOMPARE(labels, QStringList({"Temperatur in °C:", "Dichte in kg/m³:", "Viskosität in 10^-6 Pa s:",
                                      "Druck (absolut) in mbar:"}));
        auto *memo = control<QPlainTextEdit>(LuftDialog, "Memo1");
        QVERIFY(memo->isReadOnly());
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines.first(), QStringLiteral("Die Daten beziehen sich auf"));
        QCOMPARE(lines[3], QStringLiteral("vernachläßigt werden."));
        QCOMPARE(lines[13], QStringLiteral("umgerechnet. Bei höheren Drücken ist die"));
        QCOMPARE(lines.last(), QStringLiteral("betrachten."));
        QCOMPARE(control<QPushButton>(LuftDialog, "Btn_Druck_aendern")->text(),
                 QStringLiteral("Druck ändern"));
        QCOMPARE(control<QPushButton>(LuftDialog, "OKBtn")->text(), QStringLiteral("Daten übernehmen"));
        QVERIFY(control<QPushButton>(LuftDialog, "OKBtn")->isDefault());
        control<QPushButton>(LuftDialog, "CancelBtn");

        QCOMPARE(LuftDialog2->windowTitle(), QStringLiteral("Druck ändern"));
        QCOMPARE(control<QLabel>(LuftDialog2, "Label1")->text(), QStringLiteral("Druck ändern auf:"));
        QCOMPARE(control<QLabel>(LuftDialog2, "Label2")->text(), QStringLiteral("mbar"));
        QCOMPARE(control<QLabel>(LuftDialog2, "Label3")->text(), QStringLiteral("(max. 250 bar)"));
        QCOMPARE(control<QPushButton>(LuftDialog2, "OKBtn")->text(), QStringLiteral("OK"));
        QVERIFY(control<QPushButton>(LuftDialog2, "OKBtn")->isDefault());
        QVERIFY(!control<QLineEdit>(LuftDialog2, "Edit_Druck")->isReadOnly());
    }

    // The table text at exactly "1000", a computed density for any other pressure text.
    void airDensityFollowsPressureText()
    {
        services->modalScript.push_back([this](QDialog &dialog) {
            auto *list = control<QListWidget>(&dialog, "ListBox_Temperatur");
            clickRow(list, 9); // 0 °C
            // QCOMPARE leaves its function with a bare return, which does not compile in a
            // callback that returns an int. It is therefore wrapped in a void lambda called on the
            // spot. A failure is still recorded, but it ends just the small lambda, and the
            // callback goes on with its next step.
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("1,2754")); }();
            [&] { QCOMPARE(text(&dialog, "Edit_Visko"), QStringLiteral("17,10")); }();

            // "1000,0" is the same number as "1000" but another text, so the next click on the 0
            // °C row gives the computed density with two decimals, 1,28, in place of the table's
            // 1,2754.
            services->modalScript.push_back(enterPressure(QStringLiteral("1000,0")));
            click(&dialog, "Btn_Druck_aendern");
            [&] { QCOMPARE(text(&dialog, "Edit_Druck"), QStringLiteral("1000,0")); }();
            clickRow(list, 9);
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("1,28")); }();

            // 2000 mbar at 20 °C: computed at once, the viscosity stays.
            clickRow(list, 10);
            services->modalScript.push_back(enterPressure(QStringLiteral("2000")));
            click(&dialog, "Btn_Druck_aendern");
            // The density grows in proportion to the pressure: twice the table's 1,1881 is 2,3762,
            // shown as 2,38.
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("2,38")); }();
            [&] { QCOMPARE(text(&dialog, "Edit_Visko"), QStringLiteral("17,98")); }();

            // Back to 1000: computed until the row is clicked again.
            services->modalScript.push_back(enterPressure(QStringLiteral("1000")));
            click(&dialog, "Btn_Druck_aendern");
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("1,19")); }();
            clickRow(list, 10);
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("1,1881")); }();
            // The air dialog ends as rejected, so this test is about the dialog's own fields and
            // not about a take-over.
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(MyWindow->Btn_Stoffdaten_Luft, Qt::LeftButton);
        QCOMPARE(services->modalDialogs,
                 QStringList({"LuftDialog", "LuftDialog2", "LuftDialog2", "LuftDialog2"}));
        // The pressure and the row stay for the next showing.
        QCOMPARE(LuftDialog->Edit_Druck->text(), QStringLiteral("1000"));
        QCOMPARE(LuftDialog->ListBox_Temperatur->currentRow(), 10);
    }

    // The keyboard picks rows as the mouse does, and Enter in the pressure field is OK.
    void airByKeyboard()
    {
        services->modalScript.push_back([this](QDialog &dialog) {
            auto *list = control<QListWidget>(&dialog, "ListBox_Temperatur");
            list->setFocus();
            // Moves from row 0 to row 1 without a click, so the values must follow the selection
            // and not the mouse.
            QTest::keyClick(list, Qt::Key_Down);
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("3,1258")); }();
            [&] { QCOMPARE(text(&dialog, "Edit_Visko"), QStringLiteral("7,85")); }();
            services->modalScript.push_back([](QDialog &pressure) {
                auto *edit = control<QLineEdit>(&pressure, "Edit_Druck");
                // The pressure field must have the focus on opening, so that the user can type at
                // once.
                [&] { QCOMPARE(pressure.focusWidget(), edit); }();
                edit->clear();
                QTest::keyClicks(edit, QStringLiteral("500"));
                QTest::keyClick(edit, Qt::Key_Return);
                return pressure.isVisible() ? int(QDialog::Rejected) : int(QDialog::Accepted);
            });
            click(&dialog, "Btn_Druck_aendern");
            // Half the pressure gives half the density: 3,1258 / 2 = 1,5629, shown as 1,56.
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("1,56")); }();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(MyWindow->Btn_Stoffdaten_Luft, Qt::LeftButton);
        // The pressure was accepted in its own dialog, so it stays even though the air dialog was
        // rejected afterwards.
        QCOMPARE(LuftDialog->Edit_Druck->text(), QStringLiteral("500"));
    }

    void airTakeOver()
    {
        // The flow rate is not among the data of the air dialog; this value is here to show that
        // the take-over leaves it alone.
        MyWindow->Eingabe_Volumenstrom->setText(QStringLiteral("12,5"));
        services->modalScript.push_back([this](QDialog &dialog) {
            clickRow(control<QListWidget>(&dialog, "ListBox_Temperatur"), 14); // 100 °C
            services->modalScript.push_back(enterPressure(QStringLiteral("3000")));
            click(&dialog, "Btn_Druck_aendern");
            click(&dialog, "OKBtn");
            return dialog.result();
        });
        // Opens the dialog by the menu command, where the neighbouring tests use the button; both
        // must lead to the same dialog.
        MyWindow->StoffdatenLuft1->trigger();
        QCOMPARE(services->modalDialogs, QStringList({"LuftDialog", "LuftDialog2"}));
        QVERIFY(MyWindow->Radio_Gas->isChecked());
        QVERIFY(Gasdaten->isVisible());
        // Computed for 3000 mbar at 100 °C: 300000 Pa / (287 J/(kg K) * 373 K) is about 2,80
        // kg/m³. The viscosity below is taken as the row has it.
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), QStringLiteral("2,80"));
        QCOMPARE(MyWindow->Eingabe_Viskositaet->text(), QStringLiteral("21,60"));
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Luft"));
        QCOMPARE(MyWindow->Eingabe_Volumenstrom->text(), QStringLiteral("12,5"));
        // The dialog has one temperature, and it goes into both the inlet and the outlet field.
        QCOMPARE(Gasdaten->Edit_Eingangstemperatur->text(), QStringLiteral("100"));
        QCOMPARE(Gasdaten->Edit_Ausgangstemperatur->text(), QStringLiteral("100"));
        QCOMPARE(Gasdaten->Edit_Eingangsdruck->text(), QStringLiteral("3000"));
        QVERIFY(services->messages.isEmpty());
    }

    void airTakeOverWithGasSelected()
    {
        // With gas already selected, the radio button does not change and sends no toggled signal,
        // so the take-over must write its values without relying on one.
        MyWindow->Radio_Gas->setChecked(true);
        services->modalScript.push_back([](QDialog &dialog) {
            click(&dialog, "OKBtn");
            return dialog.result();
        });
        QTest::mouseClick(MyWindow->Btn_Stoffdaten_Luft, Qt::LeftButton);
        QVERIFY(MyWindow->Radio_Gas->isChecked());
        // No row was clicked and the pressure is still "1000", so the table text of the first row,
        // -180 °C, arrives with all its four decimals.
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), QStringLiteral("3,8515"));
        QCOMPARE(Gasdaten->Edit_Eingangstemperatur->text(), QStringLiteral("-180"));
        QCOMPARE(Gasdaten->Edit_Eingangsdruck->text(), QStringLiteral("1000"));
    }

    void airCancelChangesNothing()
    {
        // The values before the dialog opens are kept for the comparison at the end, so the test
        // does not depend on what the program starts with.
        const QString medium = MyWindow->Eingabe_Medium->text();
        const QString density = MyWindow->Eingabe_Dichte->text();
        const QString inlet = Gasdaten->Edit_Eingangsdruck->text();
        services->modalScript.push_back([this](QDialog &dialog) {
            clickRow(control<QListWidget>(&dialog, "ListBox_Temperatur"), 20);
            // The pressure dialog starts from the air dialog's pressure; its Cancel keeps it.
            services->modalScript.push_back([](QDialog &pressure) {
                [&] { QCOMPARE(text(&pressure, "Edit_Druck"), QStringLiteral("1000")); }();
                // This text is typed but not confirmed. Had it been taken, the pressure would read
                // 5000 and the density would be about five times the 0,6653 checked below.
                control<QLineEdit>(&pressure, "Edit_Druck")->setText(QStringLiteral("5000"));
                click(&pressure, "CancelBtn");
                return pressure.result();
            });
            click(&dialog, "Btn_Druck_aendern");
            [&] { QCOMPARE(text(&dialog, "Edit_Druck"), QStringLiteral("1000")); }();
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("0,6653")); }();
            click(&dialog, "CancelBtn");
            return dialog.result();
        });
        QTest::mouseClick(MyWindow->Btn_Stoffdaten_Luft, Qt::LeftButton);
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        QCOMPARE(MyWindow->Eingabe_Medium->text(), medium);
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), density);
        QCOMPARE(Gasdaten->Edit_Eingangsdruck->text(), inlet);
    }

    // A text that is no number is refused with the standard message; the dialog stays open.
    void pressureNotANumber_data()
    {
        QTest::addColumn<bool>("air");
        QTest::newRow("air") << true;
        QTest::newRow("other gases") << false;
    }

    void pressureNotANumber()
    {
        QFETCH(bool, air);
        // The two dialogs are of different classes, and a conditional expression needs one common
        // type; casting one branch to QDialog* lets the other convert.
        QDialog *main = air ? static_cast<QDialog *>(LuftDialog) : SonstigeGase_Dialog;
        QDialog *pressure = air ? static_cast<QDialog *>(LuftDialog2) : Sonstige_Gase2_Dialog;
        const QString density = text(main, "Edit_Dichte");
        // The callback may capture by reference because it runs inside the click below, before
        // this function returns.
        services->modalScript.push_back([&](QDialog &pressureDialog) {
            auto *edit = control<QLineEdit>(&pressureDialog, "Edit_Druck");
            edit->setText(QStringLiteral("abc"));
            click(&pressureDialog, "OKBtn");
            [&] { QVERIFY(pressureDialog.isVisible()); }();
            [&] { QCOMPARE(services->messageTexts(), QStringList({kMbarError})); }();
            // A sound pressure afterwards is taken.
            edit->setText(QStringLiteral("0"));
            click(&pressureDialog, "OKBtn");
            [&] { QVERIFY(!pressureDialog.isVisible()); }();
            return pressureDialog.result();
        });
        // The click goes straight to the button of the main dialog, which is not itself opened as
        // a modal one, so the record of modal dialogs holds the pressure dialog alone.
        click(main, "Btn_Druck_aendern");
        QCOMPARE(services->modalDialogs, QStringList({pressure->objectName()}));
        // The one message belongs to "abc"; the 0 that followed was taken without any.
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].title, QStringLiteral("Fehler"));
        QCOMPARE(services->messages[0].icon, QMessageBox::Critical);
        QCOMPARE(text(main, "Edit_Druck"), QStringLiteral("0"));
        QCOMPARE(text(main, "Edit_Dichte"), QStringLiteral("0,00"));
        // Makes sure that 0,00 is a new value, computed from the pressure 0, and not what the
        // field showed from the start.
        QVERIFY(density != QStringLiteral("0,00"));
    }

    // A pressure that would make a density beyond the range of numbers is refused; no "INF" is shown.
    void airPressureBeyondTheRangeOfNumbers()
    {
        const QString density = text(LuftDialog, "Edit_Dichte");
        services->modalScript.push_back([&](QDialog &pressureDialog) {
            // 1E308 is still within the range of a double, which ends at about 1,8E308. It is
            // therefore a valid number, and the refusal must come from the density computed with
            // it, hence a message other than the one for "abc".
            control<QLineEdit>(&pressureDialog, "Edit_Druck")->setText(QStringLiteral("1E308"));
            click(&pressureDialog, "OKBtn");
            [&] { QVERIFY(pressureDialog.isVisible()); }();
            return QDialog::Rejected;
        });
        click(LuftDialog, "Btn_Druck_aendern");
        QCOMPARE(
            services->messageTexts(),
            QStringList{QStringLiteral("Mit diesem Druck ergibt sich keine darstellbare Dichte, da der "
                                       "Zahlenbereich überschritten wird!\nBitte prüfen Sie den Druck!")});
        // A refusal leaves the main dialog as it was: the old density stays, and the refused text
        // does not appear as its pressure.
        QCOMPARE(text(LuftDialog, "Edit_Dichte"), density);
        QVERIFY(!text(LuftDialog, "Edit_Druck").contains(QLatin1String("E308")));
    }

    void gasDialogAsDesigned()
    {
        auto *dialog = SonstigeGase_Dialog;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Stoffdaten sonstiger Gase"));
        auto *media = control<QListWidget>(dialog, "Listbox_Medium");
        QCOMPARE(media->count(), 20);
        QCOMPARE(media->item(0)->text(), QStringLiteral("Aceton"));
        QCOMPARE(media->item(16)->text(), QStringLiteral("Stickoxid (NO)"));
        QCOMPARE(media->item(19)->text(), QStringLiteral("Wasserstoff"));
        QCOMPARE(media->currentRow(), 0);
        auto *temperatures = control<QListWidget>(dialog, "Listbox_Temperatur");
        // The list has six slots. Aceton fills five of them; the last has no text but is still a
        // row that can be chosen, which later tests do.
        QStringList rows;
        for (int i = 0; i < temperatures->count(); ++i)
            rows << temperatures->item(i)->text();
        QCOMPARE(rows, QStringList({"0", "25", "100", "200", "300", ""}));
        QCOMPARE(temperatures->currentRow(), 0);
        QCOMPARE(text(dialog, "Edit_Visko"), QStringLiteral("6,60"));
        QCOMPARE(text(dialog, "Edit_Dichte"), QStringLiteral("2,59"));
        // This dialog starts from 1013 mbar, not from the 1000 of the air dialog, and the density
        // above belongs to that pressure.
        QCOMPARE(text(dialog, "Edit_Druck"), QStringLiteral("1013"));
        for (const char *name : {"Edit_Dichte", "Edit_Visko", "Edit_Druck"})
            QVERIFY(control<QLineEdit>(dialog, name)->isReadOnly());
        QStringList labels;
        for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
            labels << control<QLabel>(dialog, name)->text();
        QCOMPARE(labels, QStringList({"Medium:", "Temperatur:", "Dichte* in kg/m³:",
                                      "Dyn.Viskosität** in 10^-6 Pa s:", "Druck (absolut) in mbar:"}));
        const QStringList lines
            = control<QPlainTextEdit>(dialog, "Memo1")->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines[0], QStringLiteral("* Der Dichtewert ist berechnet"));
        QCOMPARE(lines[1], QStringLiteral("unter der Voraussetzung, daß es"));
        QCOMPARE(lines[7], QString());
        QCOMPARE(lines[8], QStringLiteral("** Die Viskositätsangaben sind"));
        QCOMPARE(lines[13], QStringLiteral("Siedepunktes."));
        QCOMPARE(control<QPushButton>(dialog, "OKBtn")->text(), QStringLiteral("Daten übernehmen"));
        QVERIFY(control<QPushButton>(dialog, "OKBtn")->isDefault());
        QCOMPARE(control<QPushButton>(dialog, "Btn_Druck_aendern")->text(), QStringLiteral("Druck ändern"));

        QCOMPARE(Sonstige_Gase2_Dialog->windowTitle(), QStringLiteral("Druck ändern"));
        QCOMPARE(control<QLabel>(Sonstige_Gase2_Dialog, "Label1")->text(),
                 QStringLiteral("Druck ändern auf:"));
        QCOMPARE(control<QLabel>(Sonstige_Gase2_Dialog, "Label2")->text(), QStringLiteral("mbar"));
        // In the air dialog Label3 names the upper limit of the pressure; here there must be no
        // such label. findChild returns null for a missing child, which is the result wanted.
        QVERIFY(!Sonstige_Gase2_Dialog->findChild<QLabel *>(QStringLiteral("Label3")));
    }

    // A slot is a row of the temperature list counted from 0, and its temperature depends on the
    // gas: slot 0 is -100 °C for Stickstoff, -50 °C for Wasserstoff and 0 °C for Aceton.
    void gasDensityAndViscosity_data()
    {
        QTest::addColumn<int>("gas");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("viscosity");
        // As a check by hand: 101300 Pa / (297 J/(kg K) * 273 K) is about 1,25 kg/m³.
        QTest::newRow("Stickstoff 0 °C") << 17 << 1 << "1,25"
                                         << "16,6";
        QTest::newRow("Stickstoff 100 °C") << 17 << 2 << "0,92"
                                           << "20,9";
        QTest::newRow("Wasserstoff -50 °C") << 19 << 0 << "0,11"
                                            << "7,3";
        // The empty slot still shows a density, the same 2,59 as the 0 °C slot, while its
        // viscosity is empty.
        QTest::newRow("Aceton empty slot") << 0 << 5 << "2,59"
                                           << "";
    }

    void gasDensityAndViscosity()
    {
        QFETCH(int, gas);
        QFETCH(int, slot);
        QFETCH(QString, density);
        QFETCH(QString, viscosity);
        services->modalScript.push_back([&](QDialog &dialog) {
            // The medium comes first: choosing it refills the temperature list and goes to its
            // first slot, so a slot clicked earlier would be lost.
            clickRow(control<QListWidget>(&dialog, "Listbox_Medium"), gas);
            clickRow(control<QListWidget>(&dialog, "Listbox_Temperatur"), slot);
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), density); }();
            [&] { QCOMPARE(text(&dialog, "Edit_Visko"), viscosity); }();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(MyWindow->Btn_Stoffdaten_Gase, Qt::LeftButton);
        QCOMPARE(services->modalDialogs, QStringList({"SonstigeGase_Dialog"}));
    }

    // A new pressure counts for every further click; the viscosity never follows it.
    void gasPressureChange()
    {
        services->modalScript.push_back([this](QDialog &dialog) {
            auto *media = control<QListWidget>(&dialog, "Listbox_Medium");
            auto *temperatures = control<QListWidget>(&dialog, "Listbox_Temperatur");
            clickRow(media, 17);
            // The first slot held 0 °C for Aceton; the new text shows that the list now belongs to
            // Stickstoff.
            [&] { QCOMPARE(temperatures->item(0)->text(), QStringLiteral("-100")); }();
            clickRow(temperatures, 1);
            services->modalScript.push_back([](QDialog &pressure) {
                [&] { QCOMPARE(text(&pressure, "Edit_Druck"), QStringLiteral("1013")); }();
                // Twice the 1013 of the start, so the densities that follow are easy to check:
                // 1,25 at 0 °C becomes 2,50.
                control<QLineEdit>(&pressure, "Edit_Druck")->setText(QStringLiteral("2026"));
                click(&pressure, "OKBtn");
                return pressure.result();
            });
            click(&dialog, "Btn_Druck_aendern");
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("2,50")); }();
            [&] { QCOMPARE(text(&dialog, "Edit_Visko"), QStringLiteral("16,6")); }();
            clickRow(temperatures, 2);
            // At 1013 mbar this slot shows 0,92, yet twice the pressure gives 1,83 and not 1,84:
            // the density is computed anew and rounded last, not derived from the text shown
            // before.
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("1,83")); }();
            clickRow(media, 19); // Wasserstoff, slot 1 (-50 °C)
            // Choosing the medium went back to the first slot although row 2 was selected: 0,22 is
            // twice the 0,11 of -50 °C, and 7,3 is the viscosity of that slot.
            [&] { QCOMPARE(text(&dialog, "Edit_Dichte"), QStringLiteral("0,22")); }();
            [&] { QCOMPARE(text(&dialog, "Edit_Visko"), QStringLiteral("7,3")); }();
            return int(QDialog::Rejected);
        });
        MyWindow->StoffdatensonstigeGase1->trigger();
        QCOMPARE(services->modalDialogs, QStringList({"SonstigeGase_Dialog", "Sonstige_Gase2_Dialog"}));
        // The accepted pressure outlasts the rejected gas dialog, as it does in the air dialog.
        QCOMPARE(SonstigeGase_Dialog->Edit_Druck->text(), QStringLiteral("2026"));
    }

    void gasTakeOver()
    {
        services->modalScript.push_back([](QDialog &dialog) {
            clickRow(control<QListWidget>(&dialog, "Listbox_Medium"), 17);
            clickRow(control<QListWidget>(&dialog, "Listbox_Temperatur"), 2);
            click(&dialog, "OKBtn");
            return dialog.result();
        });
        QTest::mouseClick(MyWindow->Btn_Stoffdaten_Gase, Qt::LeftButton);
        QVERIFY(MyWindow->Radio_Gas->isChecked());
        QVERIFY(Gasdaten->isVisible());
        // The name comes from the chosen row of the media list, while the air dialog enters
        // "Luft".
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Stickstoff"));
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), QStringLiteral("0,92"));
        QCOMPARE(MyWindow->Eingabe_Viskositaet->text(), QStringLiteral("20,9"));
        QCOMPARE(Gasdaten->Edit_Eingangstemperatur->text(), QStringLiteral("100"));
        QCOMPARE(Gasdaten->Edit_Ausgangstemperatur->text(), QStringLiteral("100"));
        QCOMPARE(Gasdaten->Edit_Eingangsdruck->text(), QStringLiteral("1013"));
    }

    void gasTakeOverOfEmptySlot()
    {
        services->modalScript.push_back([](QDialog &dialog) {
            // No medium is clicked, so Aceton, selected from the start, applies; row 5 is its
            // empty slot.
            clickRow(control<QListWidget>(&dialog, "Listbox_Temperatur"), 5);
            click(&dialog, "OKBtn");
            return dialog.result();
        });
        QTest::mouseClick(MyWindow->Btn_Stoffdaten_Gase, Qt::LeftButton);
        QCOMPARE(MyWindow->Eingabe_Medium->text(), QStringLiteral("Aceton"));
        QCOMPARE(MyWindow->Eingabe_Dichte->text(), QStringLiteral("2,59"));
        // Empty texts are taken over like any others. They replace what the fields held, so no
        // viscosity or temperature of an earlier medium stays beside the new density.
        QCOMPARE(MyWindow->Eingabe_Viskositaet->text(), QString());
        QCOMPARE(Gasdaten->Edit_Eingangstemperatur->text(), QString());
        QCOMPARE(Gasdaten->Edit_Ausgangstemperatur->text(), QString());
    }

    void gasCancelChangesNothing()
    {
        const QString medium = MyWindow->Eingabe_Medium->text();
        services->modalScript.push_back([](QDialog &dialog) {
            clickRow(control<QListWidget>(&dialog, "Listbox_Medium"), 4);
            click(&dialog, "CancelBtn");
            return dialog.result();
        });
        QTest::mouseClick(MyWindow->Btn_Stoffdaten_Gase, Qt::LeftButton);
        QVERIFY(MyWindow->Radio_Fluessig->isChecked());
        QCOMPARE(MyWindow->Eingabe_Medium->text(), medium);
        // Cancel spares the main window but does not undo the choice inside the dialog: row 4 is
        // still selected for the next showing.
        QCOMPARE(SonstigeGase_Dialog->Listbox_Medium->currentRow(), 4);
    }
};

// The class has Q_OBJECT in a .cpp file, so the code generated by moc must be included here, after
// the class it refers to.
QTEST_MAIN(TestGasDialogs)
#include "tst_gas_dialogs.moc"
