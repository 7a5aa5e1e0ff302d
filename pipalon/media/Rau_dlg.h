// The roughness dialog.
#pragma once

#include <QDialog>

class TRauDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TRauDialog(QWidget *parent = nullptr);
};

extern TRauDialog *RauDialog;
