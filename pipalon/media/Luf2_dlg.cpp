#include "media/Luf2_dlg.h"

#include "app/Hauptfe.h"
#include "engine/NumberText.h"
#include "media/Luft_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TLuftDialog2 *LuftDialog2 = nullptr;

bool acceptPressureText(QLineEdit *edit, QLabel *unit)
{
    // Only whether the text is a number matters here; the dialogs keep the text as typed.
    InputsValid = true;
    TextToReal(edit->text());
    if (!InputsValid) {
        TMyWindow::ShowInputError(edit, unit);
        return false;
    }
    return true;
}

TLuftDialog2::TLuftDialog2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("LuftDialog2"));
    setWindowTitle(tr("Druck ändern"));

    Label1 = new QLabel(tr("Druck ändern auf:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit_Druck = new QLineEdit(this);
    Edit_Druck->setObjectName(QStringLiteral("Edit_Druck"));
    Edit_Druck->setFixedWidth(90);
    Label1->setBuddy(Edit_Druck);
    Label2 = new QLabel(tr("mbar"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(tr("(max. 250 bar)"), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Edit_Druck, 1, 0);
    grid->addWidget(Label2, 1, 1);
    grid->addWidget(Label3, 2, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKBtn, &QPushButton::clicked, this, &TLuftDialog2::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TLuftDialog2::OKBtnClick()
{
    if (!acceptPressureText(Edit_Druck, Label2))
        return;
    if (LuftDialog) {
        LuftDialog->Edit_Druck->setText(Edit_Druck->text());
        LuftDialog->RecalcDensity();
    }
    accept();
}

void TLuftDialog2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    if (LuftDialog)
        Edit_Druck->setText(LuftDialog->Edit_Druck->text());
    Edit_Druck->setFocus();
}
