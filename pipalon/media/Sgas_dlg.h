// The property dialog of other gases.
#pragma once

#include <QDialog>

class TSonstigeGase_Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit TSonstigeGase_Dialog(QWidget *parent = nullptr);
};

extern TSonstigeGase_Dialog *SonstigeGase_Dialog;
