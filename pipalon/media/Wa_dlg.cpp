#include "media/Wa_dlg.h"

#include "media/PropertyForm.h"
#include "media/WaterProperties.h"
#include "widgets/FormKit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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

    auto *values = makeValueColumn({{Label2, DichteEdit}, {Label3, ViskoEdit}});

    auto *columns = new QHBoxLayout;
    columns->addLayout(makeCaptioned(Label1, TemperaturListBox));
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
    takeOverLiquid(tr("Wasser"), DichteEdit->text(), ViskoEdit->text());
    accept();
}

void TWasser_Dialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    focusChoice(TemperaturListBox);
}
