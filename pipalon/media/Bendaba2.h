// The chooser of the user media database: picks one of the own media kept by the editor and takes
// it over into the main window's medium panel (and for gases into the gas-state window).
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TBen_Daba_Dlg2 : public QDialog
{
    Q_OBJECT
public:
    explicit TBen_Daba_Dlg2(QWidget *parent = nullptr);

    QListWidget *Listbox_Medium;
    QRadioButton *Radio_fluessig1;
    QRadioButton *Radio_gas;
    QLineEdit *Edit_Temperatur; // °C
    QLineEdit *Edit_Druck;      // mbar
    QLineEdit *Edit_Dichte;     // kg/m³
    QLineEdit *Edit_Visko;      // 10^-6 kg/(m s)
    QPlainTextEdit *Memo1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    // 1-based position last chosen; kept between showings.
    int CurrentChoice = 1;

    void ShowRecord();

public slots:
    void Listbox_MediumClick();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void clearRecord();
};

extern TBen_Daba_Dlg2 *Ben_Daba_Dlg2;
