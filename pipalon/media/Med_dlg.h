// The property dialog of other liquids.
#pragma once

#include <QDialog>

class TMedienDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TMedienDialog(QWidget *parent = nullptr);
};

extern TMedienDialog *MedienDialog;
