// The water property dialog.
#pragma once

#include <QDialog>

class TWasser_Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit TWasser_Dialog(QWidget *parent = nullptr);
};

extern TWasser_Dialog *Wasser_Dialog;
