// The property dialog of saturated steam.
#pragma once

#include <QDialog>

class TSattdampfDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TSattdampfDialog(QWidget *parent = nullptr);
};

extern TSattdampfDialog *SattdampfDialog;
