// The pump head calculator: the delivery head that overcomes a pressure loss.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFoerderhoehe_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TFoerderhoehe_Dlg(QWidget *parent = nullptr);

    QLabel *Label1; // explanation
    QLabel *Label2;
    QLineEdit *Edit_Druck;
    QLabel *Label3;
    QLineEdit *Edit_Dichte;
    QLineEdit *Edit_Foerderhoehe; // result line
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    // False when an input was no number (its message has been shown).
    bool CalcHead();

public slots:
    void FormShow();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFoerderhoehe_Dlg *Foerderhoehe_Dlg;
