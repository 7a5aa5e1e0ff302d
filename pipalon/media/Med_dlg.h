// The property dialog of other liquids: a medium and one of its temperatures, whose density and
// viscosity are taken over with the medium's name into the main window's medium panel.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TMedienDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TMedienDialog(QWidget *parent = nullptr);

    QLabel *Label1;
    QListWidget *MediumListbox; // the selection of medium and temperature stays between showings
    QLabel *Label2;
    QListWidget *TemperaturListbox; // six rows, empty temperatures as empty rows
    QLabel *Label3;
    QLineEdit *DichteEdit; // kg/m³
    QLabel *Label4;
    QLineEdit *ViskoEdit; // 10^-6 Pa s
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

public slots:
    void MediumListboxClick();
    void TemperaturListboxClick();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TMedienDialog *MedienDialog;
