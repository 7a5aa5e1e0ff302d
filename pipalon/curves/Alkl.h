// The system characteristic: its volume flow range and its calculation.
#pragma once

#include <QDialog>

class TAnlagenkennlinie_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit TAnlagenkennlinie_Dlg(QWidget *parent = nullptr);
};

extern TAnlagenkennlinie_Dlg *Anlagenkennlinie_Dlg;
