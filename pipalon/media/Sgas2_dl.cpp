/*
 * Asks for a new pressure and hands it to the other-gases dialog. The input starts from that
 * dialog's Edit_Druck at each showing and goes back to it only through OK, so leaving with Cancel
 * changes nothing there.
 */
#include "media/Sgas2_dl.h"

#include "media/Luf2_dlg.h"
#include "media/Luft_dlg.h"
#include "media/Sgas_dlg.h"

#include <QLineEdit>
#include <QPushButton>

TSonstige_Gase2_Dialog *Sonstige_Gase2_Dialog = nullptr;

TSonstige_Gase2_Dialog::TSonstige_Gase2_Dialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Sonstige_Gase2_Dialog"));
    setWindowTitle(tr("Druck ändern"));

    buildPressureForm(this, Label1, Edit_Druck, Label2, nullptr, OKBtn, CancelBtn);

    connect(OKBtn, &QPushButton::clicked, this, &TSonstige_Gase2_Dialog::OKBtnClick);
}

void TSonstige_Gase2_Dialog::OKBtnClick()
{
    // A refused text ends the method before the hand-over and leaves the dialog open for another
    // try.
    if (!acceptPressureText(Edit_Druck, Label2))
        return;
    handPressureTo(SonstigeGase_Dialog, Edit_Druck->text());
    accept();
}

void TSonstige_Gase2_Dialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    startPressureInput(this, Edit_Druck, SonstigeGase_Dialog ? SonstigeGase_Dialog->Edit_Druck : nullptr);
}
