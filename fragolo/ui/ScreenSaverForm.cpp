/*
 * Shows a dark frameless window whose picture jumps until a click on the background closes it. The
 * constructor starts the timer, and each tick takes two random draws and turns them into the next
 * position. Closing also deletes the object, because WA_DeleteOnClose is set, so it must be made
 * with new and not used after close().
 */
#include "ui/ScreenSaverForm.h"
#include "ui/Forms.h"
#include "ui/TrainerPictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {
// The logo on a light card, so that it stands out on the dark background.
QPixmap saverPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(QColor(235, 235, 225));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 10, 10);
    PaintLogo(painter, QRectF(6, 4, size.width() - 12, size.height() - 8));
    return pixmap;
}
} // namespace

ScreenSaverForm::ScreenSaverForm(RandomDraw draw, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_draw(std::move(draw))
{
    setObjectName(QStringLiteral("ScreenSaverForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(64, 64, 64));
    dark.setColor(QPalette::WindowText, QColor(128, 128, 128));
    setPalette(dark);
    setAutoFillBackground(true);

    Image1 = MakeLabel(this, "Image1", QString());
    Image1->setGeometry(Twips(1200), Twips(720), Twips(2505), Twips(1470));
    Image1->setPixmap(saverPicture(Image1->size()));

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Klick Maus für Ende....."));
    Label1->setGeometry(Twips(2520), Twips(2520), Twips(2295), Twips(255));
    Label1->adjustSize();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &ScreenSaverForm::Timer1Timer);
    Timer1->start();
}

QPoint ScreenSaverForm::JumpPosition(double r1, double r2, QSize window, QSize picture)
{
    // In a window 800 wide with a picture 160 wide, a draw of 0 gives 1 - 160 = -159, where one
    // column stays visible. A draw of 0.999 gives 800 - 160 = 640, flush with the right edge.
    const int x = int(std::floor(r1 * window.width() + 1)) - picture.width();
    const int y = int(std::floor(r2 * window.height() + 1)) - picture.height();
    return QPoint(x, y);
}

void ScreenSaverForm::Timer1Timer()
{
    // The draws are taken in separate statements because C++ leaves the order of evaluating
    // arguments open, and a fixed sequence could otherwise swap x and y.
    const double r1 = m_draw();
    const double r2 = m_draw();
    Image1->move(JumpPosition(r1, r2, size(), Image1->size()));
}

void ScreenSaverForm::mousePressEvent(QMouseEvent *event)
{
    // A click the picture or the label did not take reaches us too; only the background ends.
    if (!childAt(event->position().toPoint()))
        close();
}
