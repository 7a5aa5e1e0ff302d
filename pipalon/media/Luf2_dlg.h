// The pressure input of the air dialog.
#pragma once

#include <QDialog>

class TLuftDialog2 : public QDialog
{
    Q_OBJECT
public:
    explicit TLuftDialog2(QWidget *parent = nullptr);
};

extern TLuftDialog2 *LuftDialog2;
