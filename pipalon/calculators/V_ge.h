// The conversion of volume flow into velocity.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class Tv_geschw : public QDialog
{
    Q_OBJECT
public:
    explicit Tv_geschw(QWidget *parent = nullptr);

    QLabel *Label_Volumenstrom;
    QLineEdit *Edit_Volumenstrom;
    QLabel *Label_Rohrdurchmesser;
    QLineEdit *Edit_Rohrdurchmesser;
    QLineEdit *Edit_Geschwindigkeit; // result line
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    // False when an input was no number (its message has been shown).
    bool CalcVelocity();

public slots:
    void FormShow();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern Tv_geschw *v_geschw;
