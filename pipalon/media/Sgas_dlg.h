// The property dialog of other gases: viscosity by temperature from a table, density by the ideal
// gas law for the chosen temperature and absolute pressure, taken over as a gaseous medium.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TSonstigeGase_Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit TSonstigeGase_Dialog(QWidget *parent = nullptr);

    QLabel *Label1;
    QListWidget *Listbox_Medium;
    QLabel *Label2;
    QListWidget *Listbox_Temperatur; // the six slots of the gas, empty ones as empty rows
    QLabel *Label3;
    QLineEdit *Edit_Dichte;
    QLabel *Label4;
    QLineEdit *Edit_Visko;
    QLabel *Label5;
    QLineEdit *Edit_Druck; // absolute pressure in mbar; the only place the pressure is kept
    QPushButton *Btn_Druck_aendern;
    QPlainTextEdit *Memo1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    // The density of the selected gas and slot at the pressure in Edit_Druck.
    virtual void RecalcDensity();
    QString IdealGasDensity(const QString &temperatureText, const QString &pressureText,
                            double molarMass) const;

public slots:
    void Listbox_MediumClick();
    void Listbox_TemperaturClick();
    void Btn_Druck_aendernClick();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    int selectedGas() const;
    int selectedSlot() const;
};

extern TSonstigeGase_Dialog *SonstigeGase_Dialog;
