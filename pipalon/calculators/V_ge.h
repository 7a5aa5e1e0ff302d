// The conversion of volume flow into velocity.
#pragma once

#include <QDialog>

class Tv_geschw : public QDialog
{
    Q_OBJECT
public:
    explicit Tv_geschw(QWidget *parent = nullptr);
};

extern Tv_geschw *v_geschw;
