#include "curves/Alkl.h"

TAnlagenkennlinie_Dlg *Anlagenkennlinie_Dlg = nullptr;

TAnlagenkennlinie_Dlg::TAnlagenkennlinie_Dlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Anlagenkennlinie_Dlg"));
    setWindowTitle(tr("Druckverlust = f (Volumenstrom)"));
    resize(400, 260);
}
