// The conversion of velocity into volume flow.
#pragma once

#include <QDialog>

class Tgeschw_v : public QDialog
{
    Q_OBJECT
public:
    explicit Tgeschw_v(QWidget *parent = nullptr);
};

extern Tgeschw_v *geschw_v;
