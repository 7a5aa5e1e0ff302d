// Small builders for the calculator's forms: every control gets its objectName from the name the
// form tables use, so tests and other windows find it by that name.
#pragma once

#include <QGroupBox>
#include <QIcon>
#include <QString>

class QDialog;
class QLabel;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption);
// A heading label: coloured and underlined.
QLabel *makeHeading(QWidget *parent, const char *name, const QString &caption, const QColor &colour);
// A text field with its default text and its limit in characters (0: no limit).
QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &text, int maxLength);
// How a field that only shows a value is reached: by the tab key, only by a click (to select and
// copy its text), or not at all (a result line).
enum class ShownFocus { Tab, Click, None };
// A field that only shows a value: read-only.
QLineEdit *makeShownEdit(QWidget *parent, const char *name, const QString &text = {},
                         ShownFocus focus = ShownFocus::Tab);
// A picture button of 25 by 22 pixels with its hint.
QToolButton *makePictureButton(QWidget *parent, const char *name, const QIcon &icon, const QString &hint);
// The confirming button of a dialog ("OKBtn"): the default button, whatever its caption.
QPushButton *makeOkButton(QWidget *parent, const QString &caption);
// A dialog's other buttons: Enter presses the one that has the focus, as Space does.
QPushButton *makeCommandButton(QWidget *parent, const char *name, const QString &caption);
// "Abbrechen" ("CancelBtn"): Enter cancels only when it has the focus; in a field Enter confirms.
QPushButton *makeCancelButton(QWidget *parent);
// The two buttons at the right end of a row.
QHBoxLayout *makeButtonRow(QPushButton *okButton, QPushButton *cancelButton);
// Moves a window to the centre of its screen (the primary screen before it has one), inside the
// screen's available area.
void centreOnScreen(QWidget *window);
// The screen's area free for windows (without panels and docks) where the window is shown.
QRect availableArea(const QWidget *window);
// The frame's top-left corner nearest to `wanted` that keeps the frame inside `available`; its
// top-left corner stays inside when the frame is larger.
QPoint keepInside(const QPoint &wanted, const QSize &frameSize, const QRect &available);
// Where a side window of the main window goes: in a column right of `owner`, below `above` (the
// window over it in that column; an invalid rectangle for the first one), so that it covers none
// of their fields. Where the screen has no room right of the owner, the column moves under the
// owner at the screen's right edge. Always inside `available`.
QPoint besideOwner(const QRect &owner, const QRect &above, const QSize &frameSize, const QRect &available);
// Names and titles a window that gets its content later; its size is the design size.
void setUpWindow(QWidget *window, const char *name, const QString &caption, int width, int height);

// "Falsche Eingabe im Eingabefeld" with the label's caption, over the field's window; focuses
// the field. Every window of the calculator reports a text that is no number this way.
void ShowInputError(QLineEdit *edit, QLabel *label);

// A framed group of two options in two columns, one of them selected (index 0 or 1).
class OptionGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit OptionGroup(QWidget *parent = nullptr);

    void setItems(const QString &first, const QString &second);
    QString itemText(int index) const;
    // Selected item (0 or 1), -1 when the group has no items.
    int itemIndex() const;
    void setItemIndex(int index);
    // Empty caption, no items.
    void clearItems();

    QRadioButton *Item0;
    QRadioButton *Item1;
};
