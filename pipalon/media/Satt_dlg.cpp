#include "media/Satt_dlg.h"

TSattdampfDialog *SattdampfDialog = nullptr;

TSattdampfDialog::TSattdampfDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SattdampfDialog"));
    setWindowTitle(tr("Stoffdaten von Sattdampf"));
    resize(420, 300);
}
