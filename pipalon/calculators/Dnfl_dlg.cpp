/*
 * Sets up the liquid variant of the shared nominal width dialog with its medium, title and size.
 */
#include "calculators/Dnfl_dlg.h"

TNennw_Fl_Dlg *Nennw_Fl_Dlg = nullptr;

TNennw_Fl_Dlg::TNennw_Fl_Dlg(QWidget *parent)
    : NominalWidthDialog(NominalWidthMedium::Liquid, parent)
{
    setObjectName(QStringLiteral("Nennw_Fl_Dlg"));
    setWindowTitle(tr("Wirtscha.Rohrnennweite von Flüssigkeiten"));
    resize(480, 320);
}
