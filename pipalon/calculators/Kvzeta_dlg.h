// The Kv/Cv and zeta calculator: from a valve's Kv or Cv value and the diameter it refers to, the
// loss coefficient, and back; "Übernehmen" chooses the element of known loss coefficient and
// writes the diameter and zeta into its fields, through the main window's element inputs.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TKvZeta_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TKvZeta_Dlg(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1;
    QRadioButton *Radio_Kv;
    QRadioButton *Radio_Cv;
    QRadioButton *Radio_Zeta;
    QLabel *Label_Wert;
    QLineEdit *Edit_Wert;
    QLabel *Label_Durchmesser;
    QLineEdit *Edit_Durchmesser;
    QLineEdit *Edit_Zeta; // result lines
    QLineEdit *Edit_Kv;
    QLineEdit *Edit_Cv;
    QPushButton *OKBtn;
    QPushButton *UebernahmeBtn;
    QPushButton *CancelBtn;

    // The last result's zeta as a value field takes it, and the diameter it was calculated for.
    QString LastZetaText;
    QString LastDiameterText;

    // False when an input was no number or not positive (its message has been shown).
    bool CalcValues();

public slots:
    void FormShow();
    void RadioGroup1Click();
    void OKBtnClick();
    void UebernahmeBtnClick();

signals:
    // Zeta and the diameter in mm, as the value fields of the element take them.
    void zetaTaken(const QString &zetaText, const QString &diameterText);

protected:
    void showEvent(QShowEvent *event) override;
};

// Zeta as a value field of six characters takes it: two decimals, three below 1, fewer where the
// number is long.
QString ZetaFieldText(double zeta);
