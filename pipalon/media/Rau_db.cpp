#include "media/Rau_db.h"

TRauDatenbank *RauDatenbank = nullptr;

TRauDatenbank::TRauDatenbank(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RauDatenbank"));
    setWindowTitle(tr("Rauhigkeitswerte von Rohrleitungen"));
    resize(420, 320);
}
