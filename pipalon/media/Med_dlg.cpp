/*
 * Lets the user choose a liquid and a temperature and takes the matching table texts over. The
 * list rows serve directly as medium and slot indexes, so both lists must keep the table's order
 * and length. A new medium refills the temperatures and then updates the values, while a new
 * temperature only updates the values. OK passes on the shown texts as they are, empty ones
 * included.
 */
#include "media/Med_dlg.h"

#include "media/LiquidProperties.h"
#include "media/PropertyForm.h"
#include "widgets/FormKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TMedienDialog *MedienDialog = nullptr;

TMedienDialog::TMedienDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("MedienDialog"));
    setWindowTitle(tr("Datenbank sonstige Flüssigkeiten"));

    Label1 = makeLabel(this, "Label1", tr("Medium:"));
    MediumListbox = makeChoiceList(this, "MediumListbox", LiquidNames());
    fitRows(MediumListbox, 190, LiquidCount); // every medium at once
    Label1->setBuddy(MediumListbox);
    Label2 = makeLabel(this, "Label2", tr("Temperatur:"));
    // Starts with the temperatures of medium 0; each choice of a medium replaces them.
    TemperaturListbox = makeChoiceList(this, "TemperaturListbox", LiquidTemperatures(0));
    // All six rows at once, so an empty row is seen as a row.
    fitRows(TemperaturListbox, 80, LiquidSlotCount);
    TemperaturListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label2->setBuddy(TemperaturListbox);
    Label3 = makeLabel(this, "Label3", tr("Dichte in kg/m³:"));
    DichteEdit = makeShownEdit(this, "DichteEdit", {}, ShownFocus::Click);
    Label4 = makeLabel(this, "Label4", tr("Dyn.Viskosität in 10^-6 Pa s:"));
    ViskoEdit = makeShownEdit(this, "ViskoEdit", {}, ShownFocus::Click);
    for (QLineEdit *edit : {DichteEdit, ViskoEdit})
        edit->setFixedWidth(120);

    auto *temperature = makeCaptioned(Label2, TemperaturListbox);
    temperature->addStretch();
    auto *values = makeValueColumn({{Label3, DichteEdit}, {Label4, ViskoEdit}});

    auto *columns = new QHBoxLayout;
    columns->addLayout(makeCaptioned(Label1, MediumListbox));
    columns->addSpacing(12);
    columns->addLayout(temperature);
    columns->addSpacing(12);
    columns->addLayout(values);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(makeTakeOverButtons(this, OKBtn, CancelBtn));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(MediumListbox, &QListWidget::currentRowChanged, this, &TMedienDialog::MediumListboxClick);
    connect(TemperaturListbox, &QListWidget::currentRowChanged, this, &TMedienDialog::TemperaturListboxClick);
    connect(OKBtn, &QPushButton::clicked, this, &TMedienDialog::OKBtnClick);

    // Comes after the connections, so that the row change reaches MediumListboxClick and fills the
    // value fields, which are created empty.
    MediumListbox->setCurrentRow(0);
}

void TMedienDialog::MediumListboxClick()
{
    const int medium = MediumListbox->currentRow();
    {
        // Refilling the list passes through "no row"; only the final slot 1 is to be shown.
        const QSignalBlocker blocker(TemperaturListbox);
        TemperaturListbox->clear();
        TemperaturListbox->addItems(LiquidTemperatures(medium));
        TemperaturListbox->setCurrentRow(0);
    }
    // The blocker has held back the list's signals, so the values are updated by hand. Without
    // this call they would still belong to the previous medium. For Benzol the first slot is empty
    // and both fields go blank; choosing the second row then shows 879 and 647.
    TemperaturListboxClick();
}

void TMedienDialog::TemperaturListboxClick()
{
    // Either row can be -1 when nothing is selected; the lookups answer that with empty texts, so
    // no test is needed here.
    const int medium = MediumListbox->currentRow();
    const int slot = TemperaturListbox->currentRow();
    DichteEdit->setText(LiquidDensity(medium, slot));
    ViskoEdit->setText(LiquidViscosity(medium, slot));
}

void TMedienDialog::OKBtnClick()
{
    // The name comes from the table and the values from the fields, which belong together because
    // each row change updates the fields at once.
    takeOverLiquid(LiquidName(MediumListbox->currentRow()), DichteEdit->text(), ViskoEdit->text());
    accept();
}

void TMedienDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    focusChoice(MediumListbox);
}
