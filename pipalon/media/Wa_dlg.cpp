#include "media/Wa_dlg.h"

TWasser_Dialog *Wasser_Dialog = nullptr;

TWasser_Dialog::TWasser_Dialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Wasser_Dialog"));
    setWindowTitle(tr("Stoffdaten von Wasser"));
    resize(420, 300);
}
