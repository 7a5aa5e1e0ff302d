// The trainer's pictures, painted in code: the start picture, the logo in the main window and the
// screen saver, the icons of the command buttons and of the windows.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

class QPainter;
class QRectF;

enum class CommandPicture { Exit, Load, Write, Setup, Chart, Help, Info };

// Two speech bubbles, one asking and one answering, with the program's name under them.
void PaintLogo(QPainter &painter, const QRectF &area);
QPixmap LogoPixmap(QSize size);
// The picture of the start window: the logo on a banner with the program's full title.
void PaintStartPicture(QPainter &painter, const QRectF &area);
QIcon CommandIcon(CommandPicture picture);
// The icon every trainer window carries.
QIcon TrainerIcon();
// The program's icon at one size (square), for the window icon and the desktop's icon theme.
QPixmap TrainerIconPixmap(int size);
