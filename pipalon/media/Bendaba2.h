// The chooser of the user media database.
#pragma once

#include <QDialog>

class TBen_Daba_Dlg2 : public QDialog
{
    Q_OBJECT
public:
    explicit TBen_Daba_Dlg2(QWidget *parent = nullptr);
};

extern TBen_Daba_Dlg2 *Ben_Daba_Dlg2;
