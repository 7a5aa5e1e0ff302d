#include "media/Sgas2_dl.h"

TSonstige_Gase2_Dialog *Sonstige_Gase2_Dialog = nullptr;

TSonstige_Gase2_Dialog::TSonstige_Gase2_Dialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Sonstige_Gase2_Dialog"));
    setWindowTitle(tr("Druck ändern"));
    resize(250, 130);
}
