#include "media/Luft_dlg.h"

TLuftDialog *LuftDialog = nullptr;

TLuftDialog::TLuftDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LuftDialog"));
    setWindowTitle(tr("Stoffdaten von trockener Luft"));
    resize(420, 300);
}
