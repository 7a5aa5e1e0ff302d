// The roughness database: typical roughness of pipe materials, one of which can be taken over into
// the roughness dialog.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

class TRauDatenbank : public QDialog
{
    Q_OBJECT
public:
    explicit TRauDatenbank(QWidget *parent = nullptr);

    QListWidget *ListBox1; // one line per row of the roughness table; the selection stays
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

public slots:
    void OKBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TRauDatenbank *RauDatenbank;
