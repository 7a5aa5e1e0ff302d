/*
 * Builds the labels, fields, buttons and option groups that the forms share, and works out where
 * windows go on the screen. The make functions give each widget its parent, which then owns it,
 * and mostly an object name by which it can be found again. The placement functions all work on
 * frame rectangles within an available area, and centreOnScreen and besideOwner both pass their
 * result through keepInside, so its limits have the last word.
 */
#include "widgets/FormKit.h"
#include "widgets/UiServices.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel *makeHeading(QWidget *parent, const char *name, const QString &caption, const QColor &colour)
{
    QLabel *label = makeLabel(parent, name, caption);
    QFont font = label->font();
    font.setUnderline(true);
    font.setBold(true);
    // font() and palette() give copies or read-only references, so the changed font and palette
    // have to be set back on the label.
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A maxLength of 0 or less keeps Qt's own limit. The limit is set before the text, so a longer
// starting text is cut to it as well.
QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setText(text);
    return edit;
}

// Read-only text can still be selected and copied. A focus value other than Click or None keeps
// the line edit's usual policy, Tab included.
QLineEdit *makeShownEdit(QWidget *parent, const char *name, const QString &text, ShownFocus focus)
{
    QLineEdit *edit = makeEdit(parent, name, text, 0);
    edit->setReadOnly(true);
    if (focus == ShownFocus::Click)
        edit->setFocusPolicy(Qt::ClickFocus);
    else if (focus == ShownFocus::None)
        edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QToolButton *makePictureButton(QWidget *parent, const char *name, const QIcon &icon, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(icon);
    button->setIconSize(QSize(18, 16));
    button->setToolTip(hint);
    // A screen reader announces the hint, not "button": the picture is all it shows.
    button->setAccessibleName(hint);
    button->setFixedSize(25, 22);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton *makeOkButton(QWidget *parent, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QStringLiteral("OKBtn"));
    button->setDefault(true);
    return button;
}

QPushButton *makeCommandButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Focused, it takes Enter for itself; elsewhere Enter goes to the dialog's default button.
    button->setAutoDefault(true);
    return button;
}

QPushButton *makeCancelButton(QWidget *parent)
{
    return makeCommandButton(parent, "CancelBtn", QPushButton::tr("Abbrechen"));
}

// The row is created without a parent; the caller has to add it to a layout, which then takes it
// over. The stretch in front pushes both buttons to the right.
QHBoxLayout *makeButtonRow(QPushButton *okButton, QPushButton *cancelButton)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    return row;
}

// The field gets the focus after the message call, so the user can correct the entry at once.
void ShowInputError(QLineEdit *edit, QLabel *label)
{
    UiServices::error(edit->window(), QStringLiteral("Falsche Eingabe im Eingabefeld\n\"") + label->text()
                                          + QStringLiteral("\"!"));
    edit->setFocus();
}

void setUpWindow(QWidget *window, const char *name, const QString &caption, int width, int height)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    window->resize(width, height);
}

OptionGroup::OptionGroup(QWidget *parent)
    : QGroupBox(parent),
      Item0(new QRadioButton(this)),
      Item1(new QRadioButton(this))
{
    Item0->setObjectName(QStringLiteral("Item0"));
    Item1->setObjectName(QStringLiteral("Item1"));
    // The ids 0 and 1 match the item indexes used below, and the group lets only one of the two be
    // checked.
    auto *group = new QButtonGroup(this);
    group->addButton(Item0, 0);
    group->addButton(Item1, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 2);
    layout->addWidget(Item0);
    layout->addWidget(Item1);
}

// An empty caption hides its button. The checked state is left as it was, which itemIndex has to
// allow for.
void OptionGroup::setItems(const QString &first, const QString &second)
{
    Item0->setText(first);
    Item1->setText(second);
    Item0->setVisible(!first.isEmpty());
    Item1->setVisible(!second.isEmpty());
}

QString OptionGroup::itemText(int index) const
{
    return index == 0 ? Item0->text() : index == 1 ? Item1->text() : QString();
}

int OptionGroup::itemIndex() const
{
    // After clearItems a hidden button may still be checked, so a group without captions reports
    // no selection.
    if (Item0->text().isEmpty() && Item1->text().isEmpty())
        return -1;
    if (Item0->isChecked())
        return 0;
    if (Item1->isChecked())
        return 1;
    return -1;
}

// Any index other than 0 or 1 leaves the selection as it is; -1 does not clear it.
void OptionGroup::setItemIndex(int index)
{
    if (index == 0)
        Item0->setChecked(true);
    else if (index == 1)
        Item1->setChecked(true);
}

void OptionGroup::clearItems()
{
    setTitle(QString());
    setItems(QString(), QString());
}

// Without a usable window the primary screen counts. With no screen at all the result is an
// invalid rectangle, which centreOnScreen tests before moving anything.
QRect availableArea(const QWidget *window)
{
    QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void centreOnScreen(QWidget *window)
{
    const QRect available = availableArea(window);
    // The frame is centred: the move places the frame's corner.
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    // Subtracting the frame's own centre gives its corner: on 800 by 600 the centre is (399,299),
    // a 200 by 100 frame has (99,49), so it goes to (300,250).
    if (available.isValid())
        window->move(keepInside(available.center() - QRect(QPoint(), frame).center(), frame, available));
}

QPoint keepInside(const QPoint &wanted, const QSize &frameSize, const QRect &available)
{
    // The far edge is applied first and the near edge last, so a frame wider than the area starts
    // at its left edge. A frame 250 wide wanted at 650 on an 800 wide screen moves to 550.
    const int x = qMax(available.left(),
                       qMin(wanted.x(), available.left() + available.width() - frameSize.width()));
    const int y = qMax(available.top(),
                       qMin(wanted.y(), available.top() + available.height() - frameSize.height()));
    return {x, y};
}

QPoint besideOwner(const QRect &owner, const QRect &above, const QSize &frameSize, const QRect &available)
{
    constexpr int gap = 8;
    // Uses left plus width because QRect::right() is one pixel less.
    int x = owner.left() + owner.width() + gap;
    int y = above.isValid() ? above.top() + above.height() + gap : owner.top();
    // With no room beside the owner, the window goes to the right edge and below the owner. For an
    // owner of 500 by 400 at (0,0) and a frame 250 wide on a 700 wide screen, 508 + 250 is too
    // far, so x becomes 450 and y at least 408. qMax keeps a lower y already set by `above`.
    if (x + frameSize.width() > available.left() + available.width()) {
        x = available.left() + available.width() - frameSize.width();
        y = qMax(y, owner.top() + owner.height() + gap);
    }
    return keepInside({x, y}, frameSize, available);
}
