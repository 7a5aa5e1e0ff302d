// The points of the project's pump characteristic: up to ten rows of volume flow and head.
#pragma once

#include "curves/PumpCurve.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TPumpenkennlinie_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TPumpenkennlinie_Dlg(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label_Q;
    QLabel *Label_H;
    QLabel *Label_Nr[MaxPumpPoints];
    QLineEdit *Edit_Q[MaxPumpPoints];
    QLineEdit *Edit_H[MaxPumpPoints];
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
    QPushButton *LoeschenBtn;

    // The medium's density in kg/m³: heads whose pressure it cannot give are refused (0: none).
    double Density = 0;

    // Fills the rows with the points (the rest empty).
    void SetPoints(const PumpPoints &points);
    // The points confirmed by OK; empty when the curve was removed (all rows empty).
    PumpPoints Points() const { return m_points; }

public slots:
    void OKBtnClick();
    void LoeschenBtnClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    PumpPoints m_points;
};
