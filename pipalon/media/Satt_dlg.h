// The saturated steam dialog: a saturation temperature, whose density and viscosity go into the
// main window's medium panel and whose temperature and pressure go into the gas-state window.
#pragma once

#include "media/PropertyForm.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TSattdampfDialog : public TemperatureTableDialog
{
    Q_OBJECT
public:
    explicit TSattdampfDialog(QWidget *parent = nullptr);

    QLabel *Label1;
    QListWidget *Listbox_Temperatur; // the selection stays between showings
    QLabel *Label2;
    QLineEdit *Edit_Dichte; // kg/m³
    QLabel *Label3;
    QLineEdit *Edit_Visko; // 10^-6 Pa s
    QLabel *Label4;
    QLineEdit *Edit_Druck; // saturation pressure, mbar absolute
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

public slots:
    void Listbox_TemperaturClick();
    void OKBtnClick();
};

extern TSattdampfDialog *SattdampfDialog;
