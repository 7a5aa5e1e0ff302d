// The window shared by the two economical nominal width calculators: a flow field, a calculate
// button and the proposal as text. The liquid and gas calculators differ only in their tables and
// headings.
#pragma once

#include "calculators/NominalWidth.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class NominalWidthDialog : public QDialog
{
    Q_OBJECT
public:
    NominalWidthDialog(NominalWidthMedium medium, QWidget *parent);

    QLabel *Label1;
    QLineEdit *Edit_Volumenstrom;
    QPushButton *Btn_Berechnung;
    QPushButton *CancelBtn;
    QPlainTextEdit *Memo_Ausgabe;

public slots:
    void FormShow();
    void Btn_BerechnungClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    NominalWidthMedium m_medium;
};
