#include "calculators/Ge_v.h"

Tgeschw_v *geschw_v = nullptr;

Tgeschw_v::Tgeschw_v(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("geschw_v"));
    setWindowTitle(tr("Umrechnung Geschwindigkeit in Volumenstrom"));
    resize(400, 220);
}
