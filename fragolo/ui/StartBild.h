// The start picture: a borderless window shown centred at start-up until it is clicked; the click
// brings up the main window. There is no time-out.
#pragma once

#include <QWidget>

class StartBild : public QWidget
{
    Q_OBJECT
public:
    explicit StartBild(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
