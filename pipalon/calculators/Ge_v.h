// The conversion of velocity into volume flow; the flow can be taken into the main window.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class Tgeschw_v : public QDialog
{
    Q_OBJECT
public:
    explicit Tgeschw_v(QWidget *parent = nullptr);

    QLabel *Label_Geschwindigkeit;
    QLineEdit *Edit_Geschwindigkeit;
    QLabel *Label_Rohrdurchmesser;
    QLineEdit *Edit_Rohrdurchmesser;
    QLineEdit *Edit_Volumenstrom; // result line
    QPushButton *OKBtn;
    QPushButton *UebernahmeBtn;
    QPushButton *CancelBtn;

    // The last computed volume flow as shown (two decimals, at most 20 characters).
    QString LastFlowText;

    // False when an input was no number (its message has been shown).
    bool CalcFlow();

public slots:
    void FormShow();
    void OKBtnClick();
    void UebernahmeBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern Tgeschw_v *geschw_v;
