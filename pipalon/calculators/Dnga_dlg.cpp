/*
 * Sets up the gas variant of the shared nominal width dialog: medium, title, size.
 */
#include "calculators/Dnga_dlg.h"

TNennw_Ga_Dlg *Nennw_Ga_Dlg = nullptr;

TNennw_Ga_Dlg::TNennw_Ga_Dlg(QWidget *parent)
    : NominalWidthDialog(NominalWidthMedium::Gas, parent)
{
    setObjectName(QStringLiteral("Nennw_Ga_Dlg"));
    setWindowTitle(tr("Wirtscha.Rohrnennweite von Gasen"));
    resize(480, 320);
}
