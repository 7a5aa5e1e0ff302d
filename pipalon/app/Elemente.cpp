#include "app/Elemente.h"

TBtnBottomDlg *BtnBottomDlg = nullptr;

TBtnBottomDlg::TBtnBottomDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BtnBottomDlg"));
    setWindowTitle(tr("Rohrleitungselemente-Auswahl"));
    resize(367, 396);
}
