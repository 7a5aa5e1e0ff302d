#include "calculators/Ehu.h"

TEinh_Umr *Einh_Umr = nullptr;

TEinh_Umr::TEinh_Umr(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Einh_Umr"));
    setWindowTitle(tr("Umrechnung von Einheiten Fördermedium"));
    resize(440, 300);
}
