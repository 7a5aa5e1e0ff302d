// The screen saver: a full-screen dark window in which the logo jumps to a random place once a
// second until the user clicks the background. It is made anew for every showing and discarded
// when closed.
#pragma once

#include "quiz/QuestionCycle.h"

#include <QWidget>

class QLabel;
class QTimer;

class ScreenSaverForm : public QWidget
{
    Q_OBJECT
public:
    // The draw is the quiz's random source unless a test gives its own.
    explicit ScreenSaverForm(RandomDraw draw = ClockSeededDraw, QWidget *parent = nullptr);

    // Where the picture jumps for two draws in [0, 1): the picture may stand partly beyond the
    // left or top edge, never beyond the right or bottom one.
    static QPoint JumpPosition(double r1, double r2, QSize window, QSize picture);

    QLabel *Image1;
    QLabel *Label1;
    QTimer *Timer1;

public slots:
    void Timer1Timer();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    RandomDraw m_draw;
};
