// The column width dialog of the results table.
#pragma once

#include <QDialog>

class TZellbreiteDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TZellbreiteDlg(QWidget *parent = nullptr);
};

extern TZellbreiteDlg *ZellbreiteDlg;
