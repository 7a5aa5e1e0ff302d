/*
 * Converts a flow velocity in m/s and a pipe diameter in mm into a volume flow in m³/h. CalcFlow
 * does the work for both FormShow and the button: it stores the flow in the shared calculation
 * state, keeps its text in LastFlowText and shows it with a caption. UebernahmeBtnClick later
 * passes that text to the main window's medium panel.
 */
#include "calculators/Ge_v.h"

#include "calculators/CalculatorInput.h"
#include "calculators/NominalWidth.h"
#include "engine/CalcState.h"
#include "widgets/MainInputs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

Tgeschw_v *geschw_v = nullptr;

Tgeschw_v::Tgeschw_v(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("geschw_v"));
    setWindowTitle(tr("Umrechnung Geschwindigkeit in Volumenstrom"));

    Edit_Geschwindigkeit = makeCalculatorField(this, Label_Geschwindigkeit, "Label_Geschwindigkeit",
                                               tr("Strömungsgeschwindigkeit in m/s:"),
                                               "Edit_Geschwindigkeit");
    Edit_Rohrdurchmesser = makeCalculatorField(this, Label_Rohrdurchmesser, "Label_Rohrdurchmesser",
                                               tr("Rohrdurchmesser in mm:"), "Edit_Rohrdurchmesser");
    Edit_Volumenstrom = makeShownEdit(this, "Edit_Volumenstrom", {}, ShownFocus::None);

    OKBtn = makeOkButton(this, tr("Berechnen"));
    UebernahmeBtn = makeCommandButton(this, "UebernahmeBtn", tr("Daten übernehmen"));
    CancelBtn = makeCancelButton(this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label_Geschwindigkeit, 0, 0);
    layout->addWidget(Edit_Geschwindigkeit, 0, 1);
    layout->addWidget(Label_Rohrdurchmesser, 1, 0);
    layout->addWidget(Edit_Rohrdurchmesser, 1, 1);
    layout->addWidget(Edit_Volumenstrom, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(UebernahmeBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    resize(420, 170);

    connect(OKBtn, &QPushButton::clicked, this, &Tgeschw_v::OKBtnClick);
    connect(UebernahmeBtn, &QPushButton::clicked, this, &Tgeschw_v::UebernahmeBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void Tgeschw_v::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

bool Tgeschw_v::CalcFlow()
{
    // The flag is shared with the other calculators and must not carry over an earlier failure.
    InputsValid = true;
    double v = 0, d = 0;
    if (!ReadCalculatorInput(Edit_Geschwindigkeit, Label_Geschwindigkeit, v)
        || !ReadCalculatorInput(Edit_Rohrdurchmesser, Label_Rohrdurchmesser, d))
        return false;
    // For example, 1 m/s through 100 mm gives about 28.27 m³/h.
    const double q = PipeFlow(v, d);
    // This check comes before the flow is stored, so a value that cannot be shown does not reach
    // the calculation state or LastFlowText.
    if (!ResultIsShowable(this, q)) {
        Edit_Volumenstrom->clear();
        return false;
    }
    // The next calculation reads the volume flow from the panel again.
    Calc().Volumenstrom = q;
    // Kept without the caption, because the result line also holds words and could not serve as a
    // flow input.
    LastFlowText = CutToField(FormatDecimal(q, 2), kCalculatorInputLength);
    Edit_Volumenstrom->setText(tr("Volumenstrom in m³/h: ") + LastFlowText);
    return true;
}

void Tgeschw_v::FormShow()
{
    // The velocity comes from the shared calculation state; 0 counts as none and leaves the field
    // empty.
    const double v = Calc().Geschwindigkeit;
    Edit_Geschwindigkeit->setText(v != 0 ? FormatDecimal(v, 2) : QString());
    // Takes the first value field of the element panel as the diameter, whatever element is shown.
    Edit_Rohrdurchmesser->setText(MainWindowInputs ? MainWindowInputs->elementInputs().values[0] : QString());
    bool ok = true;
    // With no velocity there is nothing to calculate, and opening the dialog then leaves the
    // stored volume flow alone.
    if (!Edit_Geschwindigkeit->text().isEmpty())
        ok = CalcFlow();
    else
        Edit_Volumenstrom->clear();
    if (ok)
        Edit_Geschwindigkeit->setFocus();
}

void Tgeschw_v::OKBtnClick()
{
    if (CalcFlow())
        Edit_Geschwindigkeit->setFocus();
}

void Tgeschw_v::UebernahmeBtnClick()
{
    if (MainWindowInputs) {
        // Only the flow is assigned; density and viscosity are not part of this conversion.
        MediumInputs medium;
        medium.flow = LastFlowText;
        MainWindowInputs->setMedium(medium);
    }
    accept();
}
