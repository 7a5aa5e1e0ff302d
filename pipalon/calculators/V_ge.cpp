#include "calculators/V_ge.h"

#include "app/Hauptfe.h"
#include "calculators/CalculatorInput.h"
#include "calculators/NominalWidth.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

Tv_geschw *v_geschw = nullptr;

Tv_geschw::Tv_geschw(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("v_geschw"));
    setWindowTitle(tr("Umrechnung Volumenstrom in Geschwindigkeit"));

    Label_Volumenstrom = new QLabel(tr("Volumenstrom in m³/h:"), this);
    Label_Volumenstrom->setObjectName(QStringLiteral("Label_Volumenstrom"));
    Edit_Volumenstrom = new QLineEdit(this);
    Edit_Volumenstrom->setObjectName(QStringLiteral("Edit_Volumenstrom"));
    Label_Volumenstrom->setBuddy(Edit_Volumenstrom);
    Label_Rohrdurchmesser = new QLabel(tr("Rohrdurchmesser in mm:"), this);
    Label_Rohrdurchmesser->setObjectName(QStringLiteral("Label_Rohrdurchmesser"));
    Edit_Rohrdurchmesser = new QLineEdit(this);
    Edit_Rohrdurchmesser->setObjectName(QStringLiteral("Edit_Rohrdurchmesser"));
    Label_Rohrdurchmesser->setBuddy(Edit_Rohrdurchmesser);
    Edit_Geschwindigkeit = new QLineEdit(this);
    Edit_Geschwindigkeit->setObjectName(QStringLiteral("Edit_Geschwindigkeit"));
    Edit_Geschwindigkeit->setReadOnly(true);
    Edit_Geschwindigkeit->setFocusPolicy(Qt::NoFocus);

    OKBtn = new QPushButton(tr("Berechnen"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label_Volumenstrom, 0, 0);
    layout->addWidget(Edit_Volumenstrom, 0, 1);
    layout->addWidget(Label_Rohrdurchmesser, 1, 0);
    layout->addWidget(Edit_Rohrdurchmesser, 1, 1);
    layout->addWidget(Edit_Geschwindigkeit, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons, 3, 0, 1, 2);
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

bool Tv_geschw::CalcVelocity()
{
    InputsValid = true;
    double q = 0, d = 0;
    if (!ReadCalculatorInput(Edit_Volumenstrom, Label_Volumenstrom, q)
        || !ReadCalculatorInput(Edit_Rohrdurchmesser, Label_Rohrdurchmesser, d))
        return false;
    if (d > 0)
        Edit_Geschwindigkeit->setText(tr("Strömungsgeschwindigkeit in m/s: ") + FormatDecimal(PipeVelocity(q, d), 2));
    else
        Edit_Geschwindigkeit->clear();
    return true;
}

void Tv_geschw::FormShow()
{
    Edit_Volumenstrom->setText(MyWindow ? MyWindow->Eingabe_Volumenstrom->text() : QString());
    Edit_Rohrdurchmesser->setText(MyWindow ? MyWindow->Va1_Edit->text() : QString());
    if (CalcVelocity())
        Edit_Volumenstrom->setFocus();
}

void Tv_geschw::OKBtnClick()
{
    if (CalcVelocity())
        Edit_Volumenstrom->setFocus();
}
