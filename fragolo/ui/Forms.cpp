/*
 * Creates the forms' controls and brings windows up centred on their screen. Each Make function
 * constructs its widget with the given parent and passes it through named(), which sets the object
 * name. The parent owns the result, as usual in Qt, so callers keep the pointer only for access
 * and do not delete it.
 */
#include "ui/Forms.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Returns the pointer in its own type, so a control can be created, named and returned in one
// expression.
template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace

QFrame *MakePanel(QWidget *parent, const char *name)
{
    auto *panel = named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return panel;
}

QGroupBox *MakeFrame(QWidget *parent, const char *name, const QString &title)
{
    return named(new QGroupBox(title, parent), name);
}

QLineEdit *MakeField(QWidget *parent, const char *name, bool readOnly)
{
    auto *field = named(new QLineEdit(parent), name);
    field->setReadOnly(readOnly);
    return field;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text)
{
    return named(new QLabel(text, parent), name);
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text)
{
    return named(new QPushButton(text, parent), name);
}

QCheckBox *MakeCheck(QWidget *parent, const char *name, const QString &text)
{
    return named(new QCheckBox(text, parent), name);
}

QRadioButton *MakeOption(QWidget *parent, const char *name, const QString &text)
{
    return named(new QRadioButton(text, parent), name);
}

QLabel *MakePicture(QWidget *parent, const char *name, int standardPixmap)
{
    auto *picture = named(new QLabel(parent), name);
    // The header takes a plain int and so needs no QStyle; callers must pass a
    // QStyle::StandardPixmap value.
    const QIcon icon = parent->style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardPixmap));
    picture->setPixmap(icon.pixmap(32, 32));
    // An icon may deliver less than the size asked for; the fixed size keeps the space equal.
    picture->setFixedSize(32, 32);
    return picture;
}

void ShowCentred(QWidget &window)
{
    // A window not shown before still has its default size until its layout runs; centre the size
    // it is going to be shown in.
    window.ensurePolished();
    if (QLayout *layout = window.layout())
        layout->activate();
    // The screen's own origin is added because further screens start elsewhere: on one that begins
    // at x = 1920 and is 1920 wide, a window of 400 goes to 1920 + 760 = 2680.
    const auto centre = [&window] {
        if (const QScreen *screen = window.screen()) {
            const QRect area = screen->geometry();
            const QSize size = window.frameGeometry().size();
            window.move(area.x() + (area.width() - size.width()) / 2,
                        area.y() + (area.height() - size.height()) / 2);
        }
    };
    centre();
    const QSize before = window.frameGeometry().size();
    window.show();
    // The frame is known only once the window is shown; centre again when it changed the size.
    if (window.frameGeometry().size() != before)
        centre();
    // show() alone does not bring forward a window that is already visible behind others.
    window.raise();
    window.activateWindow();
}
