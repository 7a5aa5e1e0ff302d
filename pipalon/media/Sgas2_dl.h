// The pressure input of the other-gases dialog.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TSonstige_Gase2_Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit TSonstige_Gase2_Dialog(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Edit_Druck; // mbar
    QLabel *Label2;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

public slots:
    void OKBtnClick();

protected:
    // Each showing starts from the gas dialog's pressure.
    void showEvent(QShowEvent *event) override;
};

extern TSonstige_Gase2_Dialog *Sonstige_Gase2_Dialog;
