// The economical nominal width calculator for liquids.
#pragma once

#include "calculators/NominalWidthDialog.h"

class TNennw_Fl_Dlg : public NominalWidthDialog
{
    Q_OBJECT
public:
    explicit TNennw_Fl_Dlg(QWidget *parent = nullptr);
};

extern TNennw_Fl_Dlg *Nennw_Fl_Dlg;
