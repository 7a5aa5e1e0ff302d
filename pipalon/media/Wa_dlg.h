// The water property dialog: a temperature from the water table, whose density and viscosity are
// taken over into the main window's medium panel.
#pragma once

#include "media/PropertyForm.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TWasser_Dialog : public TemperatureTableDialog
{
    Q_OBJECT
public:
    explicit TWasser_Dialog(QWidget *parent = nullptr);

    QLabel *Label1;
    QListWidget *TemperaturListBox; // the selection stays between showings
    QLabel *Label2;
    QLineEdit *DichteEdit; // kg/m³
    QLabel *Label3;
    QLineEdit *ViskoEdit; // 10^-6 Pa s
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

public slots:
    void TemperaturListBoxClick();
    void OKBtnClick();
};

extern TWasser_Dialog *Wasser_Dialog;
