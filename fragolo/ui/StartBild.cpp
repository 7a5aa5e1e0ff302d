/*
 * Fills the fixed-size start window with its picture and reports a finished click through a
 * signal.
 */
#include "ui/StartBild.h"
#include "ui/Forms.h"
#include "ui/TrainerPictures.h"

#include <QMouseEvent>
#include <QPainter>

StartBild::StartBild(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("StartBild"));
    setWindowTitle(QStringLiteral("FRAGOLO"));
    setFixedSize(Twips(5985), Twips(4500));
    setCursor(Qt::PointingHandCursor);
}

void StartBild::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintStartPicture(painter, rect());
}

void StartBild::mouseReleaseEvent(QMouseEvent *event)
{
    // A left press dragged off the window and released outside counts as no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
