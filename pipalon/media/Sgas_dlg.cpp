/*
 * Lets the user pick a gas and one of its temperatures and shows density and viscosity for the
 * pressure in Edit_Druck. Choosing a gas refills the temperature list and then runs the
 * temperature handler, which fills both value fields. The density is computed from the
 * temperature, the pressure and the molar mass, while the viscosity is read from the table. The
 * take-over button passes on the texts as they are shown, so the fields must be kept up to date
 * with the selection and the pressure.
 */
#include "media/Sgas_dlg.h"

#include "media/GasProperties.h"
#include "media/Luft_dlg.h"
#include "media/Sgas2_dl.h"
#include "widgets/UiServices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// The constructor does not set this pointer, so it stays null until whoever creates the dialog
// assigns it.
TSonstigeGase_Dialog *SonstigeGase_Dialog = nullptr;

namespace {

QListWidget *makeList(QWidget *parent, const char *name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace

TSonstigeGase_Dialog::TSonstigeGase_Dialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("SonstigeGase_Dialog"));
    setWindowTitle(tr("Stoffdaten sonstiger Gase"));

    Label1 = makeLabel(this, "Label1", tr("Medium:"));
    Listbox_Medium = makeList(this, "Listbox_Medium");
    // The items are added in table order, because selectedGas uses the list row directly as the
    // index into GasRows. Sorting the list would show the values of the wrong gas.
    for (const GasRow &gas : GasRows())
        Listbox_Medium->addItem(QString::fromUtf8(gas.name));
    // All twenty gases at once.
    Listbox_Medium->setFixedSize(130, GasRowCount * Listbox_Medium->sizeHintForRow(0)
                                          + 2 * Listbox_Medium->frameWidth() + 2);
    Label1->setBuddy(Listbox_Medium);

    Label2 = makeLabel(this, "Label2", tr("Temperatur:"));
    Listbox_Temperatur = makeList(this, "Listbox_Temperatur");
    Listbox_Temperatur->setFixedWidth(80);
    Label2->setBuddy(Listbox_Temperatur);

    Label3 = makeLabel(this, "Label3", tr("Dichte* in kg/m³:"));
    Edit_Dichte = makeGasValue(this, "Edit_Dichte", QString());
    Label4 = makeLabel(this, "Label4", tr("Dyn.Viskosität** in 10^-6 Pa s:"));
    Edit_Visko = makeGasValue(this, "Edit_Visko", QString());
    Label5 = makeLabel(this, "Label5", tr("Druck (absolut) in mbar:"));
    // The pressure has to be in place before the first call of Listbox_MediumClick below, which
    // computes a density from this text.
    Edit_Druck = makeGasValue(this, "Edit_Druck", QStringLiteral("1013"));
    Btn_Druck_aendern = makePressureButton(this);

    // The one and two stars match the marks in the captions of the density and viscosity fields.
    Memo1 = makeGasNote(this,
                        {tr("* Der Dichtewert ist berechnet"), tr("unter der Voraussetzung, daß es"),
                         tr("sich um ein ideales Gas handelt."), tr("In der Nähe des Siedepunktes"),
                         tr("können die berechneten Werte"), tr("etwas von der Realität"), tr("abweichen."),
                         QString(), tr("** Die Viskositätsangaben sind"), tr("Meßwerte bei Normaldruck."),
                         tr("Die Viskosität ist unabhängig vom"), tr("Druck, es sei denn, das Gas"),
                         tr("befindet sich in der Nähe des"), tr("Siedepunktes.")},
                        false);

    OKBtn = makeOkButton(this, tr("Daten übernehmen"));
    CancelBtn = makeCancelButton(this);

    auto *values = makeGasValueColumn(Label3, Edit_Dichte, Label4, Edit_Visko, Label5, Edit_Druck,
                                      Btn_Druck_aendern);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(Listbox_Medium, 1, 0);
    grid->addWidget(Listbox_Temperatur, 1, 1);
    grid->addLayout(values, 1, 2);
    grid->addWidget(Memo1, 1, 3, Qt::AlignTop);
    // Reads the height that setFixedSize gave the gas list above, so both lists end at the same
    // level.
    Listbox_Temperatur->setFixedHeight(Listbox_Medium->height());

    layOutGasDialog(this, grid, OKBtn, CancelBtn);

    // The signals are not connected yet, so selecting the row triggers nothing and the explicit
    // call fills the temperatures and values exactly once.
    Listbox_Medium->setCurrentRow(0);
    Listbox_MediumClick();

    connect(Listbox_Medium, &QListWidget::currentRowChanged, this,
            &TSonstigeGase_Dialog::Listbox_MediumClick);
    connect(Listbox_Temperatur, &QListWidget::currentRowChanged, this,
            &TSonstigeGase_Dialog::Listbox_TemperaturClick);
    // currentRowChanged stays silent when the row already selected is clicked again; itemClicked
    // covers that case. A click on another row may run the handler twice, which only writes the
    // same texts again.
    connect(Listbox_Temperatur, &QListWidget::itemClicked, this,
            &TSonstigeGase_Dialog::Listbox_TemperaturClick);
    connect(Btn_Druck_aendern, &QPushButton::clicked, this, &TSonstigeGase_Dialog::Btn_Druck_aendernClick);
    connect(OKBtn, &QPushButton::clicked, this, &TSonstigeGase_Dialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Without a selection currentRow is -1, which is raised to 0, so the result is always a valid
// index and the first gas stands in for a missing choice.
int TSonstigeGase_Dialog::selectedGas() const
{
    return qBound(0, Listbox_Medium->currentRow(), GasRowCount - 1);
}

// Bounded like selectedGas: -1, as after clearing the list, becomes slot 0.
int TSonstigeGase_Dialog::selectedSlot() const
{
    return qBound(0, Listbox_Temperatur->currentRow(), GasSlotCount - 1);
}

QString TSonstigeGase_Dialog::IdealGasDensity(const QString &temperatureText, const QString &pressureText,
                                              double molarMass) const
{
    // The leading :: is essential. Without it the name would find this member function, which
    // would call itself without end.
    return ::IdealGasDensity(temperatureText, pressureText, molarMass);
}

// Each change of gas puts the temperature back to the first entry, because the entries belong to
// the gas and an old row may stand for another temperature.
void TSonstigeGase_Dialog::Listbox_MediumClick()
{
    const GasRow &gas = GasRows()[selectedGas()];
    {
        // Refilling the list is not a click on a temperature.
        const QSignalBlocker blocker(Listbox_Temperatur);
        Listbox_Temperatur->clear();
        for (const GasSlot &slot : gas.entries)
            Listbox_Temperatur->addItem(QString::fromUtf8(slot.temperature));
        Listbox_Temperatur->setCurrentRow(0);
    }
    // The refill was silent, so the values of the new gas have to be brought up by this direct
    // call.
    Listbox_TemperaturClick();
}

void TSonstigeGase_Dialog::Listbox_TemperaturClick()
{
    const GasRow &gas = GasRows()[selectedGas()];
    const GasSlot &slot = gas.entries[selectedSlot()];
    Edit_Dichte->setText(
        IdealGasDensity(QString::fromUtf8(slot.temperature), Edit_Druck->text(), gas.molarMass));
    Edit_Visko->setText(QString::fromUtf8(slot.viscosity));
}

// For a changed pressure: only the density is computed again. The viscosity field is left alone,
// since its table value does not depend on the pressure.
void TSonstigeGase_Dialog::RecalcDensity()
{
    const GasRow &gas = GasRows()[selectedGas()];
    const GasSlot &slot = gas.entries[selectedSlot()];
    Edit_Dichte->setText(
        IdealGasDensity(QString::fromUtf8(slot.temperature), Edit_Druck->text(), gas.molarMass));
}

// Nothing is read back or recomputed after the pressure dialog closes. Whatever changes Edit_Druck
// must also call RecalcDensity, or the density shown still belongs to the old pressure.
void TSonstigeGase_Dialog::Btn_Druck_aendernClick()
{
    if (Sonstige_Gase2_Dialog)
        UiServices::instance().execModal(*Sonstige_Gase2_Dialog);
}

void TSonstigeGase_Dialog::OKBtnClick()
{
    const GasRow &gas = GasRows()[selectedGas()];
    // Density, viscosity and pressure come from the fields as shown, name and temperature from the
    // table through the same selection.
    takeOverGas(QString::fromUtf8(gas.name), Edit_Dichte->text(), Edit_Visko->text(),
                QString::fromUtf8(gas.entries[selectedSlot()].temperature), Edit_Druck->text());
    accept();
}

// Only centres the dialog and resets nothing, so the lists and the pressure appear as they were
// left.
void TSonstigeGase_Dialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}
