// The unit conversion of the medium values.
#pragma once

#include <QDialog>

class TEinh_Umr : public QDialog
{
    Q_OBJECT
public:
    explicit TEinh_Umr(QWidget *parent = nullptr);
};

extern TEinh_Umr *Einh_Umr;
