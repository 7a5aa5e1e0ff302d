// The extra input of the branch pieces: the volume flow of the branch pipe.
#pragma once

#include "app/SideWindow.h"

class QLabel;
class QLineEdit;

class TZusatzVolumenstromfenster : public SideWindow
{
    Q_OBJECT
public:
    explicit TZusatzVolumenstromfenster(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Edit_abzwVolumenstrom; // m³/h
    QLabel *Label2;

protected:
    const SideWindow *windowAbove() const override;
};

extern TZusatzVolumenstromfenster *ZusatzVolumenstromfenster;
