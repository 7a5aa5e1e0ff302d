// The extra inputs of a gaseous medium: inlet pressure and inlet and outlet temperature. Shown
// beside the main window while "gasförmig" is selected.
#pragma once

#include "app/SideWindow.h"

class QLabel;
class QLineEdit;

class TGasdaten : public SideWindow
{
    Q_OBJECT
public:
    explicit TGasdaten(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Edit_Eingangsdruck; // mbar
    QLabel *Label2;
    QLineEdit *Edit_Eingangstemperatur; // °C
    QLabel *Label3;
    QLineEdit *Edit_Ausgangstemperatur; // °C
};

extern TGasdaten *Gasdaten;
