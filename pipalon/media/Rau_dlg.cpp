#include "media/Rau_dlg.h"

TRauDialog *RauDialog = nullptr;

TRauDialog::TRauDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RauDialog"));
    setWindowTitle(tr("Rauhigkeitswerte"));
    resize(330, 230);
}
