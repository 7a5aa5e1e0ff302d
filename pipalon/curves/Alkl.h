// The system characteristic: the volume-flow range, the calculation of its points and the
// hand-over to the curve window.
#pragma once

#include "curves/SystemCurve.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TAnlagenkennlinie_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TAnlagenkennlinie_Dlg(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Edit_Von;
    QLabel *Label3;
    QLineEdit *Edit_Bis;
    QLabel *Label4;
    QLabel *Label5;
    QLineEdit *Edit_Anzahl;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
    QPlainTextEdit *Memo1; // hidden text buffer

    double FlowFrom = 0;   // m³/h
    double FlowTo = 0;     // m³/h
    double PointCount = 0; // as entered
    CurvePoints Points;    // lives until the curve window closes
    double MinLoss = 0;    // bar
    double MaxLoss = 0;    // bar
    double Density = 0;    // kg/m³, of the medium the points were calculated for

    // The results table as the curve reads it.
    static CurveTable Table();

    void CalculateCurve();
    // Releases the points (the curve window does this when it closes).
    void ReleasePoints() { Points.clear(); }

public slots:
    void OKBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TAnlagenkennlinie_Dlg *Anlagenkennlinie_Dlg;
