/*
 * Calculates the head in metres that a pump needs to overcome a pressure loss in bar for a liquid
 * of given density. FormShow fills the fields from the result window and the main window and
 * calculates at once if the density is a number; after that the button repeats the calculation
 * with the user's own values. Both ways go through CalcHead, which reads the inputs, checks the
 * result and writes the result line.
 */
#include "calculators/Foehoehe.h"

#include "calculators/CalculatorInput.h"
#include "calculators/UnitConversion.h"
#include "results/Ausgabe.h"
#include "widgets/MainInputs.h"

#include <QGridLayout>
#include <QPushButton>

TFoerderhoehe_Dlg *Foerderhoehe_Dlg = nullptr;

TFoerderhoehe_Dlg::TFoerderhoehe_Dlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Foerderhoehe_Dlg"));
    setWindowTitle(tr("Berechnung Förderhöhe"));

    Label1 = new QLabel(tr("Berechnet wird die Förderhöhe, die eine Pumpe liefern muss, um einen "
                           "gegebenen Druckverlust in der Rohrleitung zu überwinden."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Edit_Druck = makeCalculatorField(this, Label2, "Label2", tr("Druckverlust in bar:"), "Edit_Druck");
    Edit_Dichte = makeCalculatorField(this, Label3, "Label3", tr("Dichte in kg/m³:"), "Edit_Dichte");
    Edit_Foerderhoehe = makeShownEdit(this, "Edit_Foerderhoehe", {}, ShownFocus::None);

    OKBtn = makeOkButton(this, tr("Berechnen"));
    CancelBtn = makeCancelButton(this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Label2, 1, 0);
    layout->addWidget(Edit_Druck, 1, 1);
    layout->addWidget(Label3, 2, 0);
    layout->addWidget(Edit_Dichte, 2, 1);
    layout->addWidget(Edit_Foerderhoehe, 3, 0, 1, 2);
    layout->addLayout(makeButtonRow(OKBtn, CancelBtn), 4, 0, 1, 2);
    setFixedSize(380, 210);

    connect(OKBtn, &QPushButton::clicked, this, &TFoerderhoehe_Dlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TFoerderhoehe_Dlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred anew on each show, after the base class has handled the event.
    centreOnScreen(this);
    FormShow();
}

// Returns false also when the inputs are numbers but the head cannot be shown; the result line is
// then cleared.
bool TFoerderhoehe_Dlg::CalcHead()
{
    InputsValid = true;
    double pressure = 0, density = 0;
    if (!ReadCalculatorInput(Edit_Druck, Label2, pressure)
        || !ReadCalculatorInput(Edit_Dichte, Label3, density))
        return false;
    // The head is pressure over density times gravity, so a density of 0 would divide by zero.
    if (density > 0) {
        // For example, 1 bar at 1000 kg/m³ gives about 10.2 m, and 0.5 bar about 5.1 m.
        const double head = PumpHead(pressure, density);
        if (!ResultIsShowable(this, head)) {
            Edit_Foerderhoehe->clear();
            return false;
        }
        // At least four characters: a head below 10 m gets a leading blank.
        Edit_Foerderhoehe->setText(tr("Förderhöhe in Meter: ")
                                   + FormatDecimal(head, 1).rightJustified(4, QLatin1Char(' ')));
    }
    return true;
}

void TFoerderhoehe_Dlg::FormShow()
{
    InputsValid = true;
    Edit_Foerderhoehe->clear();
    // Each source window may be absent, in which case its field starts empty.
    Edit_Druck->setText(Ausgabe_Fenster ? Ausgabe_Fenster->SummeBarText : QString());
    Edit_Dichte->setText(MainWindowInputs ? *MainWindowInputs->medium().density : QString());
    // A density that is no number waits for the user instead of greeting them with a message.
    if (NumberFromText(Edit_Dichte->text().left(kCalculatorInputLength)))
        CalcHead();
    Edit_Druck->setFocus();
}

void TFoerderhoehe_Dlg::OKBtnClick()
{
    InputsValid = true;
    // After a failure the focus is not moved to the pressure field.
    if (CalcHead())
        Edit_Druck->setFocus();
}
