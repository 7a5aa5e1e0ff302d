// The property dialog of dry air.
#pragma once

#include <QDialog>

class TLuftDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TLuftDialog(QWidget *parent = nullptr);
};

extern TLuftDialog *LuftDialog;
