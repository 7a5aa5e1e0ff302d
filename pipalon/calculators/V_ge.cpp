/*
 * Turns a volume flow and a pipe diameter into a flow velocity shown as one line of text. Each
 * time the dialog is shown, both inputs are reloaded from the main window and calculated at once;
 * the button repeats the calculation with what the fields then hold.
 */
#include "calculators/V_ge.h"

#include "calculators/CalculatorInput.h"
#include "calculators/NominalWidth.h"
#include "widgets/MainInputs.h"

#include <QGridLayout>
#include <QPushButton>

// Starts as null and is not set by the constructor, so whoever creates the dialog must assign it.
Tv_geschw *v_geschw = nullptr;

Tv_geschw::Tv_geschw(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("v_geschw"));
    setWindowTitle(tr("Umrechnung Volumenstrom in Geschwindigkeit"));

    Edit_Volumenstrom = makeCalculatorField(this, Label_Volumenstrom, "Label_Volumenstrom",
                                            tr("Volumenstrom in m³/h:"), "Edit_Volumenstrom");
    Edit_Rohrdurchmesser = makeCalculatorField(this, Label_Rohrdurchmesser, "Label_Rohrdurchmesser",
                                               tr("Rohrdurchmesser in mm:"), "Edit_Rohrdurchmesser");
    Edit_Geschwindigkeit = makeShownEdit(this, "Edit_Geschwindigkeit", {}, ShownFocus::None);

    OKBtn = makeOkButton(this, tr("Berechnen"));
    CancelBtn = makeCancelButton(this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label_Volumenstrom, 0, 0);
    layout->addWidget(Edit_Volumenstrom, 0, 1);
    layout->addWidget(Label_Rohrdurchmesser, 1, 0);
    layout->addWidget(Edit_Rohrdurchmesser, 1, 1);
    layout->addWidget(Edit_Geschwindigkeit, 2, 0, 1, 2);
    layout->addLayout(makeButtonRow(OKBtn, CancelBtn), 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    resize(400, 170);

    connect(OKBtn, &QPushButton::clicked, this, &Tv_geschw::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void Tv_geschw::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// The diameter is read only if the flow could be read. Also returns false when the velocity cannot
// be shown. As an example, 36 m³/h through 100 mm is 0.01 m³/s over 0.00785 m², about 1.27 m/s.
bool Tv_geschw::CalcVelocity()
{
    InputsValid = true;
    double q = 0, d = 0;
    if (!ReadCalculatorInput(Edit_Volumenstrom, Label_Volumenstrom, q)
        || !ReadCalculatorInput(Edit_Rohrdurchmesser, Label_Rohrdurchmesser, d))
        return false;
    Edit_Geschwindigkeit->clear();
    // A diameter of 0 or less has no cross-section to divide by; the result stays empty, but this
    // counts as success.
    if (d <= 0)
        return true;
    const double v = PipeVelocity(q, d);
    if (!ResultIsShowable(this, v))
        return false;
    Edit_Geschwindigkeit->setText(tr("Strömungsgeschwindigkeit in m/s: ") + FormatDecimal(v, 2));
    return true;
}

void Tv_geschw::FormShow()
{
    Edit_Volumenstrom->setText(MainWindowInputs ? *MainWindowInputs->medium().flow : QString());
    Edit_Rohrdurchmesser->setText(MainWindowInputs ? MainWindowInputs->elementInputs().values[0] : QString());
    // The focus moves only after a successful calculation; otherwise it is left where the failed
    // one put it.
    if (CalcVelocity())
        Edit_Volumenstrom->setFocus();
}

void Tv_geschw::OKBtnClick()
{
    if (CalcVelocity())
        Edit_Volumenstrom->setFocus();
}
