// The chooser of the pipe element.
#pragma once

#include <QDialog>

class TBtnBottomDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TBtnBottomDlg(QWidget *parent = nullptr);
};

extern TBtnBottomDlg *BtnBottomDlg;
