// Pieces shared by the property dialogs of water, other liquids and saturated steam: a list to
// choose a row, read-only fields that show it, their columns, the buttons and the take-over of a liquid.
#pragma once

#include "widgets/FormKit.h"

#include <QDialog>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

// A single-choice list filled with the given texts (empty texts stay as empty rows).
QListWidget *makeChoiceList(QWidget *parent, const char *name, const QStringList &items);
// Sizes a list to the given width and to whole rows, so no row is seen cut in half.
void fitRows(QListWidget *list, int width, int rows);
// "Daten übernehmen" (default, accepts) and "Abbrechen" (rejects), in a right-aligned row.
QHBoxLayout *makeTakeOverButtons(QDialog *dialog, QPushButton *&okButton, QPushButton *&cancelButton);
// A caption over the list (or field) it names.
QVBoxLayout *makeCaptioned(QLabel *caption, QWidget *widget);
// Captioned values one under the other, a gap between them and free space below.
QVBoxLayout *makeValueColumn(std::initializer_list<std::pair<QLabel *, QLineEdit *>> values);
// Focuses the dialog's first list and brings its selected row into view, as each showing does.
void focusChoice(QListWidget *list);
// Takes a liquid over into the main window's medium panel and selects the liquid option.
void takeOverLiquid(const QString &name, const QString &density, const QString &viscosity);

// The common form of the dialogs that read a row of a temperature table (water, saturated steam):
// "Temperatur in °C:" over the list of the table's temperatures, the values of the chosen row in
// a column beside it, "Daten übernehmen" and "Abbrechen" below; fixed in size, centred when shown,
// with the focus on the list.
class TemperatureTableDialog : public QDialog
{
    Q_OBJECT
protected:
    TemperatureTableDialog(QWidget *parent, Qt::WindowFlags flags, const char *name, const QString &caption);

    // Builds the form; returns the list, named `listName`, under its caption `listCaption`
    // ("Label1"). The values are shown read-only, 120 pixels wide.
    QListWidget *buildForm(QLabel *&listCaption, const char *listName, const QStringList &temperatures,
                           std::initializer_list<std::pair<QLabel *, QLineEdit *>> values,
                           QPushButton *&okButton, QPushButton *&cancelButton);
    // A value of the form: its caption over a field that only shows it.
    std::pair<QLabel *, QLineEdit *> makeValue(QLabel *&caption, const char *captionName, const QString &text,
                                               QLineEdit *&field, const char *fieldName);

    void showEvent(QShowEvent *event) override;

private:
    QListWidget *m_list = nullptr;
};
