#include "media/Sgas_dlg.h"

TSonstigeGase_Dialog *SonstigeGase_Dialog = nullptr;

TSonstigeGase_Dialog::TSonstigeGase_Dialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SonstigeGase_Dialog"));
    setWindowTitle(tr("Stoffdaten sonstiger Gase"));
    resize(420, 300);
}
