#include "curves/Kurveu.h"

TKurve *Kurve = nullptr;

TKurve::TKurve(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Kurve"));
    setWindowTitle(tr("Druckverlust = f (Volumenstrom)"));
    resize(600, 420);
}
