// The curve window of the system characteristic.
#pragma once

#include <QDialog>

class TKurve : public QDialog
{
    Q_OBJECT
public:
    explicit TKurve(QWidget *parent = nullptr);
};

extern TKurve *Kurve;
