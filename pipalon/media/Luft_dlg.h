// The property dialog of dry air: density and viscosity by temperature, the density corrected for
// a chosen absolute pressure, taken over into the main window as a gaseous medium.
#pragma once

#include "widgets/FormKit.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

class TLuftDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TLuftDialog(QWidget *parent = nullptr);

    QLabel *Label1;
    QListWidget *ListBox_Temperatur;
    QLabel *Label2;
    QLineEdit *Edit_Dichte;
    QLabel *Label3;
    QLineEdit *Edit_Visko;
    QLabel *Label4;
    QLineEdit *Edit_Druck; // absolute pressure in mbar; the only place the pressure is kept
    QPushButton *Btn_Druck_aendern;
    QPlainTextEdit *Memo1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    // The density of the selected row at the pressure in Edit_Druck, always computed.
    virtual void RecalcDensity();
    QString DensityAtPressure(const QString &densityText, const QString &pressureText) const;

public slots:
    void ListBox_TemperaturClick();
    void Btn_Druck_aendernClick();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TLuftDialog *LuftDialog;

// A value the gas dialogs show: read-only, 90 pixels wide.
QLineEdit *makeGasValue(QWidget *parent, const char *name, const QString &text);
// "Druck ändern": opens a gas dialog's pressure dialog; never the default button.
QPushButton *makePressureButton(QWidget *parent);
// Density, viscosity and pressure under their captions, the pressure button below them.
QVBoxLayout *makeGasValueColumn(QLabel *densityCaption, QLineEdit *density, QLabel *viscosityCaption,
                                QLineEdit *viscosity, QLabel *pressureCaption, QLineEdit *pressure,
                                QPushButton *pressureButton);
// The frame of the gas and pressure dialogs: the content over the OK/Abbrechen row, fixed in size.
void layOutGasDialog(QDialog *dialog, QLayout *content, QPushButton *ok, QPushButton *cancel);
// The read-only note of the gas dialogs: blue text on the dialog's grey, sized to show all lines.
QPlainTextEdit *makeGasNote(QWidget *parent, const QStringList &lines, bool scrollBar);
// Takes a gas over into the main window and the gas-state window: selects the gas option, writes
// density, viscosity and name, and the temperature (as inlet and outlet) and inlet pressure.
void takeOverGas(const QString &name, const QString &density, const QString &viscosity,
                 const QString &temperature, const QString &pressure);
