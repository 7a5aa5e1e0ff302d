#include "media/Satt_dlg.h"

#include "media/Luft_dlg.h"
#include "media/PropertyForm.h"
#include "media/SteamProperties.h"
#include "widgets/FormKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSattdampfDialog *SattdampfDialog = nullptr;

TSattdampfDialog::TSattdampfDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("SattdampfDialog"));
    setWindowTitle(tr("Stoffdaten von Sattdampf"));

    Label1 = makeLabel(this, "Label1", tr("Temperatur in °C:"));
    Listbox_Temperatur = makeChoiceList(this, "Listbox_Temperatur", SteamTemperatures());
    fitRows(Listbox_Temperatur, 120, 14);
    Label1->setBuddy(Listbox_Temperatur);
    Label2 = makeLabel(this, "Label2", tr("Dichte in kg/m³:"));
    Edit_Dichte = makeShownValue(this, "Edit_Dichte");
    Label3 = makeLabel(this, "Label3", tr("Dyn.Viskosität in 10^-6 Pa s:"));
    Edit_Visko = makeShownValue(this, "Edit_Visko");
    Label4 = makeLabel(this, "Label4", tr("Druck in mbar:"));
    Edit_Druck = makeShownValue(this, "Edit_Druck");
    for (QLineEdit *edit : {Edit_Dichte, Edit_Visko, Edit_Druck})
        edit->setFixedWidth(120);

    auto *values = makeValueColumn({{Label4, Edit_Druck}, {Label2, Edit_Dichte}, {Label3, Edit_Visko}});

    auto *columns = new QHBoxLayout;
    columns->addLayout(makeCaptioned(Label1, Listbox_Temperatur));
    columns->addSpacing(24);
    columns->addLayout(values);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(makeTakeOverButtons(this, OKBtn, CancelBtn));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Listbox_Temperatur, &QListWidget::currentRowChanged, this,
            &TSattdampfDialog::Listbox_TemperaturClick);
    connect(OKBtn, &QPushButton::clicked, this, &TSattdampfDialog::OKBtnClick);

    Listbox_Temperatur->setCurrentRow(0);
}

void TSattdampfDialog::Listbox_TemperaturClick()
{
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

void TSattdampfDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    focusChoice(Listbox_Temperatur);
}
