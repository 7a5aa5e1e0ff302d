// Pieces shared by the property dialogs of water, other liquids and saturated steam: a list to
// choose a row, read-only fields that show it, the take-over and cancel buttons.
#pragma once

#include "app/FormKit.h"

#include <QStringList>

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// A single-choice list filled with the given texts (empty texts stay as empty rows).
QListWidget *makeChoiceList(QWidget *parent, const char *name, const QStringList &items);
// Sizes a list to the given width and to whole rows, so no row is seen cut in half.
void fitRows(QListWidget *list, int width, int rows);
// A field that only shows a value: read-only and out of the tab order, but selectable.
QLineEdit *makeShownValue(QWidget *parent, const char *name);
// "Daten übernehmen" (default, accepts) and "Abbrechen" (rejects), in a right-aligned row.
QHBoxLayout *makeTakeOverButtons(QDialog *dialog, QPushButton *&okButton, QPushButton *&cancelButton);
