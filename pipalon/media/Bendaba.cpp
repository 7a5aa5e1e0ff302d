#include "media/Bendaba.h"

TBen_Daba_Dlg *Ben_Daba_Dlg = nullptr;

TBen_Daba_Dlg::TBen_Daba_Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Ben_Daba_Dlg"));
    setWindowTitle(tr("Benutzerdefinierte Datenbank bearbeiten"));
    resize(460, 320);
}
