// The extra input window of the rectangular bend (its surface option).
#pragma once

#include <QDialog>

class TZusatzElementfenster : public QDialog
{
    Q_OBJECT
public:
    explicit TZusatzElementfenster(QWidget *parent = nullptr);
};

extern TZusatzElementfenster *ZusatzElementfenster;
