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
// A picture button of 25 by 22 pixels with its hint.
QToolButton *makePictureButton(QWidget *parent, const char *name, const QIcon &icon,
                               const QString &hint);
// The confirming button of a dialog ("OKBtn"): the default button, whatever its caption.
QPushButton *makeOkButton(QWidget *parent, const QString &caption);
// "Abbrechen" ("CancelBtn"): never the default button, so Enter does not cancel.
QPushButton *makeCancelButton(QWidget *parent);
// The two buttons at the right end of a row.
QHBoxLayout *makeButtonRow(QPushButton *okButton, QPushButton *cancelButton);
// Moves a window to the centre of its screen (the primary screen before it has one).
void centreOnScreen(QWidget *window);
// Names and titles a window that gets its content later; its size is the design size.
void setUpWindow(QWidget *window, const char *name, const QString &caption, int width, int height);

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
