/*
 * Fills the side window for gases with three labelled text fields and their start values. Nothing
 * is read or checked here: the main window takes the texts in ReadMediumInputs when it calculates,
 * converts them to bar and kelvin, and shows or hides this window with its two state buttons.
 */
#include "app/Gasdaten.h"
#include "widgets/FormKit.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TGasdaten *Gasdaten = nullptr;

TGasdaten::TGasdaten(QWidget *parent)
    : SideWindow(parent)
{
    setObjectName(QStringLiteral("Gasdaten"));
    setWindowTitle(tr("Zusätzlich benötigte Daten für Gase"));

    Label1 = makeLabel(this, "Label1", tr("Eintrittsdruck in mbar:"));
    // A text in mbar: 10000 becomes 10 bar through the main window's factor of 0.001. Input stops
    // at 10 characters.
    Edit_Eingangsdruck = makeEdit(this, "Edit_Eingangsdruck", QStringLiteral("10000"), 10);
    Label2 = makeLabel(this, "Label2", tr("Eintrittstemperatur in °C:"));
    Edit_Eingangstemperatur = makeEdit(this, "Edit_Eingangstemperatur", QStringLiteral("300"), 10);
    Label3 = makeLabel(this, "Label3", tr("Austrittstemperatur in °C:"));
    Edit_Ausgangstemperatur = makeEdit(this, "Edit_Ausgangstemperatur", QStringLiteral("250"), 10);
    for (auto *edit : {Edit_Eingangsdruck, Edit_Eingangstemperatur, Edit_Ausgangstemperatur})
        edit->setFixedWidth(80);

    // Each field is named by its label, for the keyboard and for a screen reader.
    Label1->setBuddy(Edit_Eingangsdruck);
    Label2->setBuddy(Edit_Eingangstemperatur);
    Label3->setBuddy(Edit_Ausgangstemperatur);
    auto *layout = new QFormLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setVerticalSpacing(4);
    layout->addRow(Label1, Edit_Eingangsdruck);
    layout->addRow(Label2, Edit_Eingangstemperatur);
    layout->addRow(Label3, Edit_Ausgangstemperatur);
}
