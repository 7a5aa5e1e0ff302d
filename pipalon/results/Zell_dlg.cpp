#include "results/Zell_dlg.h"

TZellbreiteDlg *ZellbreiteDlg = nullptr;

TZellbreiteDlg::TZellbreiteDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ZellbreiteDlg"));
    setWindowTitle(tr("Ändern Zellenbreite"));
    resize(189, 147);
}
