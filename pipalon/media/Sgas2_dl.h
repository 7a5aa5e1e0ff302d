// The pressure input of the other-gases dialog.
#pragma once

#include <QDialog>

class TSonstige_Gase2_Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit TSonstige_Gase2_Dialog(QWidget *parent = nullptr);
};

extern TSonstige_Gase2_Dialog *Sonstige_Gase2_Dialog;
