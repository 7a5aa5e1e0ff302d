// The economical nominal width calculator for gases.
#pragma once

#include "calculators/NominalWidthDialog.h"

class TNennw_Ga_Dlg : public NominalWidthDialog
{
    Q_OBJECT
public:
    explicit TNennw_Ga_Dlg(QWidget *parent = nullptr);
};

extern TNennw_Ga_Dlg *Nennw_Ga_Dlg;
