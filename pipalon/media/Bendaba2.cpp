#include "media/Bendaba2.h"

TBen_Daba_Dlg2 *Ben_Daba_Dlg2 = nullptr;

TBen_Daba_Dlg2::TBen_Daba_Dlg2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Ben_Daba_Dlg2"));
    setWindowTitle(tr("Benutzerdefinierte Datenbank"));
    resize(420, 300);
}
