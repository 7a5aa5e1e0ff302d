/*
 * Shows pressure, density and viscosity for the saturation temperature chosen in the list and
 * hands them over as a gas. The list row is the index into the steam table, and a change of row
 * refills the three fields. OK passes on the texts as shown, without converting them.
 */
#include "media/Satt_dlg.h"

#include "media/Luft_dlg.h"
#include "media/SteamProperties.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TSattdampfDialog *SattdampfDialog = nullptr;

TSattdampfDialog::TSattdampfDialog(QWidget *parent)
    : TemperatureTableDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint, "SattdampfDialog",
                             tr("Stoffdaten von Sattdampf"))
{
    const auto pressure = makeValue(Label4, "Label4", tr("Druck in mbar:"), Edit_Druck, "Edit_Druck");
    const auto density = makeValue(Label2, "Label2", tr("Dichte in kg/m³:"), Edit_Dichte, "Edit_Dichte");
    const auto viscosity = makeValue(Label3, "Label3", tr("Dyn.Viskosität in 10^-6 Pa s:"), Edit_Visko,
                                     "Edit_Visko");
    // The order in the braces is the order of the values in the column.
    Listbox_Temperatur = buildForm(Label1, "Listbox_Temperatur", SteamTemperatures(),
                                   {pressure, density, viscosity}, OKBtn, CancelBtn);

    connect(Listbox_Temperatur, &QListWidget::currentRowChanged, this,
            &TSattdampfDialog::Listbox_TemperaturClick);
    connect(OKBtn, &QPushButton::clicked, this, &TSattdampfDialog::OKBtnClick);

    // Must follow the connection above, so that the change to row 0 fills the fields: 6,112 mbar,
    // 0,004850 kg/m³ and 8,02.
    Listbox_Temperatur->setCurrentRow(0);
}

void TSattdampfDialog::Listbox_TemperaturClick()
{
    // Without a selection the row is -1, for which the steam functions give empty texts, so the
    // fields go blank.
    const int row = Listbox_Temperatur->currentRow();
    Edit_Druck->setText(SteamPressure(row));
    Edit_Dichte->setText(SteamDensity(row));
    Edit_Visko->setText(SteamViscosity(row));
}

void TSattdampfDialog::OKBtnClick()
{
    // Steam flows at its saturation temperature, so inlet and outlet have the same one; the
    // saturation pressure is the absolute inlet pressure.
    takeOverGas(tr("Sattdampf"), Edit_Dichte->text(), Edit_Visko->text(),
                SteamTemperature(Listbox_Temperatur->currentRow()), Edit_Druck->text());
    accept();
}
