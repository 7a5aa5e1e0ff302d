// The about box of the calculator.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TueberBox : public QDialog
{
    Q_OBJECT
public:
    explicit TueberBox(QWidget *parent = nullptr);

    // The constructor creates these as children of the dialog, so Qt deletes them with it.
    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QPushButton *OKButton;
};

extern TueberBox *ueberBox;
