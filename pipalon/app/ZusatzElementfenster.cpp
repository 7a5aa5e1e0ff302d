#include "app/ZusatzElementfenster.h"

TZusatzElementfenster *ZusatzElementfenster = nullptr;

TZusatzElementfenster::TZusatzElementfenster(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ZusatzElementfenster"));
    setWindowTitle(tr("Zusätzlich benötigte Daten"));
    resize(250, 70);
}
