// The information window: a short notice about the program, its picture and a button that hides
// the window again.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

class InfoForm : public QDialog
{
    Q_OBJECT
public:
    explicit InfoForm(QWidget *parent = nullptr);

    // The lines the window writes onto its surface, top to bottom.
    static QStringList textLines();

    QLabel *Image1;
    QPushButton *Ende;

public slots:
    void EndeClick();

protected:
    void paintEvent(QPaintEvent *event) override;
};
