#include "calculators/Foehoehe.h"

TFoerderhoehe_Dlg *Foerderhoehe_Dlg = nullptr;

TFoerderhoehe_Dlg::TFoerderhoehe_Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Foerderhoehe_Dlg"));
    setWindowTitle(tr("Berechnung Förderhöhe"));
    resize(400, 280);
}
