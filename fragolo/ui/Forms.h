// Small helpers that build the trainer's controls in code and give each its objectName, so a form
// reads like its table of controls and tests find every control by name.
#pragma once

#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Sizes of the forms are given in twips: 15 twips make one pixel at 96 dpi.
constexpr int Twips(int twips)
{
    return twips / 15;
}

// A sunken panel that groups controls (drawn as a pair of rectangles on the old forms).
QFrame *MakePanel(QWidget *parent, const char *name);
QGroupBox *MakeFrame(QWidget *parent, const char *name, const QString &title);
QLineEdit *MakeField(QWidget *parent, const char *name, bool readOnly);
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text);
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text);
QCheckBox *MakeCheck(QWidget *parent, const char *name, const QString &text);
QRadioButton *MakeOption(QWidget *parent, const char *name, const QString &text);
// A 32 x 32 picture beside an option.
QLabel *MakePicture(QWidget *parent, const char *name, int standardPixmap);

// Left = (screen width - window width) / 2, top likewise, then show and raise.
void ShowCentred(QWidget &window);

// The access keys of the buttons of `window` are off while one of its tool windows is active. Qt
// keeps a window's keys working in its tool windows (the editor, the manual), so a letter both
// use would be shared there and the tool window's own key would need a second press. Call it
// once all the window's buttons exist; a button's caption keeps its underlined letter.
void KeepAccessKeysInWindow(QWidget *window);
