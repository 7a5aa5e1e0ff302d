#include "media/Med_dlg.h"

TMedienDialog *MedienDialog = nullptr;

TMedienDialog::TMedienDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MedienDialog"));
    setWindowTitle(tr("Datenbank sonstige Flüssigkeiten"));
    resize(420, 300);
}
