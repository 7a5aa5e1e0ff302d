// The column width dialog of the results table: shows the table's default column width, takes a
// new one with OK or the standard width with "Standard". The results window applies the answer.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TZellbreiteDlg : public QDialog
{
    Q_OBJECT
public:
    // The dialog's result when closed with "Standard".
    static constexpr int StandardResult = 2;
    static constexpr int StandardWidth = 150;

    explicit TZellbreiteDlg(QWidget *parent = nullptr);

    QLineEdit *Edit1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
    QPushButton *StandardBtn;

public slots:
    void OKBtnClick();
    void CancelBtnClick();
    void StandardBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TZellbreiteDlg *ZellbreiteDlg;
