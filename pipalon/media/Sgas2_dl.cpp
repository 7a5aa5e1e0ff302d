#include "media/Sgas2_dl.h"

#include "media/Luf2_dlg.h"
#include "media/Luft_dlg.h"
#include "media/Sgas_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSonstige_Gase2_Dialog *Sonstige_Gase2_Dialog = nullptr;

TSonstige_Gase2_Dialog::TSonstige_Gase2_Dialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Sonstige_Gase2_Dialog"));
    setWindowTitle(tr("Druck ändern"));

    Label1 = new QLabel(tr("Druck ändern auf:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit_Druck = new QLineEdit(this);
    Edit_Druck->setObjectName(QStringLiteral("Edit_Druck"));
    Edit_Druck->setFixedWidth(90);
    Label1->setBuddy(Edit_Druck);
    Label2 = new QLabel(tr("mbar"), this);
    Label2->setObjectName(QStringLiteral("Label2"));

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

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKBtn, &QPushButton::clicked, this, &TSonstige_Gase2_Dialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSonstige_Gase2_Dialog::OKBtnClick()
{
    if (!acceptPressureText(Edit_Druck, Label2))
        return;
    if (SonstigeGase_Dialog) {
        SonstigeGase_Dialog->Edit_Druck->setText(Edit_Druck->text());
        SonstigeGase_Dialog->RecalcDensity();
    }
    accept();
}

void TSonstige_Gase2_Dialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    if (SonstigeGase_Dialog)
        Edit_Druck->setText(SonstigeGase_Dialog->Edit_Druck->text());
    Edit_Druck->setFocus();
}
