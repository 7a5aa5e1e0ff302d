#include "calculators/V_ge.h"

Tv_geschw *v_geschw = nullptr;

Tv_geschw::Tv_geschw(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("v_geschw"));
    setWindowTitle(tr("Umrechnung Volumenstrom in Geschwindigkeit"));
    resize(400, 220);
}
