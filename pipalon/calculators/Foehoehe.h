// The pump head calculator.
#pragma once

#include <QDialog>

class TFoerderhoehe_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TFoerderhoehe_Dlg(QWidget *parent = nullptr);
};

extern TFoerderhoehe_Dlg *Foerderhoehe_Dlg;
