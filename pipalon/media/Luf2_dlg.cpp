#include "media/Luf2_dlg.h"

TLuftDialog2 *LuftDialog2 = nullptr;

TLuftDialog2::TLuftDialog2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LuftDialog2"));
    setWindowTitle(tr("Druck ändern"));
    resize(250, 130);
}
