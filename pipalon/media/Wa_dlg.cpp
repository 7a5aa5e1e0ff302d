#include "media/Wa_dlg.h"

#include "app/FormKit.h"
#include "app/Hauptfe.h"
#include "media/PropertyForm.h"
#include "media/WaterProperties.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TWasser_Dialog *Wasser_Dialog = nullptr;

TWasser_Dialog::TWasser_Dialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Wasser_Dialog"));
    setWindowTitle(tr("Stoffdaten von Wasser"));

    Label1 = makeLabel(this, "Label1", tr("Temperatur in °C:"));
    TemperaturListBox = makeChoiceList(this, "TemperaturListBox", WaterTemperatures());
    fitRows(TemperaturListBox, 120, 14);
    Label1->setBuddy(TemperaturListBox);
    Label2 = makeLabel(this, "Label2", tr("Dichte in kg/m³:"));
    DichteEdit = makeShownValue(this, "DichteEdit");
    Label3 = makeLabel(this, "Label3", tr("Dyn.Viskosität in 10^-6 Pa s:"));
    ViskoEdit = makeShownValue(this, "ViskoEdit");
    for (QLineEdit *edit : {DichteEdit, ViskoEdit})
        edit->setFixedWidth(120);

    auto *values = new QVBoxLayout;
    values->addWidget(Label2);
    values->addWidget(DichteEdit);
    values->addSpacing(12);
    values->addWidget(Label3);
    values->addWidget(ViskoEdit);
    values->addStretch();

    auto *choice = new QVBoxLayout;
    choice->addWidget(Label1);
    choice->addWidget(TemperaturListBox);

    auto *columns = new QHBoxLayout;
    columns->addLayout(choice);
    columns->addSpacing(24);
    columns->addLayout(values);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(makeTakeOverButtons(this, OKBtn, CancelBtn));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(TemperaturListBox, &QListWidget::currentRowChanged, this,
            &TWasser_Dialog::TemperaturListBoxClick);
    connect(OKBtn, &QPushButton::clicked, this, &TWasser_Dialog::OKBtnClick);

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
    if (MyWindow) {
        // Selecting the liquid option runs its handler, which hides the gas-state window.
        if (MyWindow->Radio_Gas->isChecked())
            MyWindow->Radio_Fluessig->setChecked(true);
        MyWindow->Eingabe_Dichte->setText(DichteEdit->text());
        MyWindow->Eingabe_Viskositaet->setText(ViskoEdit->text());
        MyWindow->Eingabe_Medium->setText(tr("Wasser"));
    }
    accept();
}

void TWasser_Dialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    TemperaturListBox->setFocus();
    if (QListWidgetItem *item = TemperaturListBox->currentItem())
        TemperaturListBox->scrollToItem(item);
}
