#include "ui/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace {
template <typename T> T *named(T *widget, const char *name)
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

namespace {
// Switches a window's access keys off while one of its tool windows is active and on again
// otherwise; Qt would share them with the tool window. Activation is when Qt decides which
// window's keys count, so the state follows it.
class AccessKeyKeeper : public QObject
{
public:
    explicit AccessKeyKeeper(QWidget *window)
        : QObject(window),
          m_window(window)
    {
        qApp->installEventFilter(this);
    }

    void add(QShortcut *key) { m_keys.append(key); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
            update();
        return false;
    }

private:
    void update()
    {
        const QWidget *active = QApplication::activeWindow();
        const bool toolActive = active && active != m_window && active->windowType() == Qt::Tool
                                && active->parentWidget() && active->parentWidget()->window() == m_window;
        for (QShortcut *key : std::as_const(m_keys))
            key->setEnabled(!toolActive);
    }

    QWidget *m_window;
    QList<QShortcut *> m_keys;
};
} // namespace

void KeepAccessKeysInWindow(QWidget *window)
{
    auto *keeper = new AccessKeyKeeper(window);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty())
            continue;
        // The button's own key cannot be switched off from outside; a shortcut of the window
        // takes its place and does what the button's key did.
        button->setShortcut(QKeySequence());
        auto *shortcut = new QShortcut(key, window);
        shortcut->setObjectName(button->objectName() + QStringLiteral("_Taste"));
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (!button->isVisible() || !button->isEnabled())
                return;
            button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
        });
        keeper->add(shortcut);
    }
}
