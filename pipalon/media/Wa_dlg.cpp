/*
 * Lets the user pick a temperature and hands on the matching density and viscosity as texts.
 * Selecting a row fills both edits; OK then passes on what the edits hold without asking the table
 * again. The row number is the only link between list and table, so both need the same order.
 */
#include "media/Wa_dlg.h"

#include "media/WaterProperties.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TWasser_Dialog *Wasser_Dialog = nullptr;

TWasser_Dialog::TWasser_Dialog(QWidget *parent)
    : TemperatureTableDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint,
                             "Wasser_Dialog", tr("Stoffdaten von Wasser"))
{
    const auto density = makeValue(Label2, "Label2", tr("Dichte in kg/m³:"), DichteEdit, "DichteEdit");
    const auto viscosity = makeValue(Label3, "Label3", tr("Dyn.Viskosität in 10^-6 Pa s:"), ViskoEdit,
                                     "ViskoEdit");
    TemperaturListBox = buildForm(Label1, "TemperaturListBox", WaterTemperatures(), {density, viscosity},
                                  OKBtn, CancelBtn);

    connect(TemperaturListBox, &QListWidget::currentRowChanged, this,
            &TWasser_Dialog::TemperaturListBoxClick);
    connect(OKBtn, &QPushButton::clicked, this, &TWasser_Dialog::OKBtnClick);

    // Comes after the connects, because the change to row 0 fills the edits only through the
    // connected slot.
    TemperaturListBox->setCurrentRow(0);
}

void TWasser_Dialog::TemperaturListBoxClick()
{
    const int row = TemperaturListBox->currentRow();
    DichteEdit->setText(WaterDensity(row));
    ViskoEdit->setText(WaterViscosity(row));
}

void TWasser_Dialog::OKBtnClick()
{
    takeOverLiquid(tr("Wasser"), DichteEdit->text(), ViskoEdit->text());
    accept();
}
