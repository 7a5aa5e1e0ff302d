// The editor of the user media database.
#pragma once

#include <QDialog>

class TBen_Daba_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TBen_Daba_Dlg(QWidget *parent = nullptr);
};

extern TBen_Daba_Dlg *Ben_Daba_Dlg;
