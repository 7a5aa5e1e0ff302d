// The roughness database.
#pragma once

#include <QDialog>

// Hands its choice to RauDialog->Edit1 and stores no roughness itself.
class TRauDatenbank : public QDialog
{
    Q_OBJECT
public:
    explicit TRauDatenbank(QWidget *parent = nullptr);
};

extern TRauDatenbank *RauDatenbank;
