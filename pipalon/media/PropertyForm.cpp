/*
 * Builds the widgets and layouts that the table dialogs have in common and hands a chosen liquid
 * to the main window. A derived dialog makes its value fields with makeValue and passes the
 * resulting pairs to buildForm, which creates the list, lays everything out and remembers the
 * list. From then on showEvent can put the focus on that list. Created widgets go back to the
 * dialog through reference parameters.
 */
#include "media/PropertyForm.h"

#include "widgets/MainInputs.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

QListWidget *makeChoiceList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->addItems(items);
    return list;
}

// The row height comes from the first item, so the list must be filled before this is called. With
// rows 17 pixels high and a frame of 1, 14 rows give 14 * 17 + 2 = 240. An empty list reports -1
// as its row height; qMax turns that into 1, so the size stays positive.
void fitRows(QListWidget *list, int width, int rows)
{
    list->setFixedSize(width, rows * qMax(1, list->sizeHintForRow(0)) + 2 * list->frameWidth());
}

QHBoxLayout *makeTakeOverButtons(QDialog *dialog, QPushButton *&okButton, QPushButton *&cancelButton)
{
    okButton = makeOkButton(dialog, QDialog::tr("Daten übernehmen"));
    cancelButton = makeCancelButton(dialog);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    return makeButtonRow(okButton, cancelButton);
}

QVBoxLayout *makeCaptioned(QLabel *caption, QWidget *widget)
{
    auto *column = new QVBoxLayout;
    column->addWidget(caption);
    column->addWidget(widget);
    return column;
}

QVBoxLayout *makeValueColumn(std::initializer_list<std::pair<QLabel *, QLineEdit *>> values)
{
    auto *column = new QVBoxLayout;
    bool first = true;
    for (const auto &[caption, field] : values) {
        // The gap goes before each pair except the first, so three values get two gaps and the
        // column starts level with its top.
        if (!first)
            column->addSpacing(12);
        first = false;
        column->addWidget(caption);
        column->addWidget(field);
    }
    column->addStretch();
    return column;
}

void focusChoice(QListWidget *list)
{
    list->setFocus();
    // currentItem is null while no row has been chosen; the list then only gets the focus.
    if (QListWidgetItem *item = list->currentItem())
        list->scrollToItem(item);
}

void takeOverLiquid(const QString &name, const QString &density, const QString &viscosity)
{
    // Without a main window panel the values are dropped silently, and the caller is not told.
    if (!MainWindowInputs)
        return;
    // Selecting the liquid option runs its handler, which hides the gas-state window.
    MediumInputs medium;
    medium.name = name;
    medium.liquid = true;
    medium.density = density;
    medium.viscosity = viscosity;
    MainWindowInputs->setMedium(medium);
}

TemperatureTableDialog::TemperatureTableDialog(QWidget *parent, Qt::WindowFlags flags, const char *name,
                                               const QString &caption)
    : QDialog(parent, flags)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

// Returns the pair in the form makeValueColumn expects, and also stores both pointers in the
// caller's variables, so the dialog can fill the field later.
std::pair<QLabel *, QLineEdit *> TemperatureTableDialog::makeValue(QLabel *&caption, const char *captionName,
                                                                   const QString &text, QLineEdit *&field,
                                                                   const char *fieldName)
{
    caption = makeLabel(this, captionName, text);
    field = makeShownEdit(this, fieldName, {}, ShownFocus::Click);
    field->setFixedWidth(120);
    return {caption, field};
}

QListWidget *TemperatureTableDialog::buildForm(QLabel *&listCaption, const char *listName,
                                               const QStringList &temperatures,
                                               std::initializer_list<std::pair<QLabel *, QLineEdit *>> values,
                                               QPushButton *&okButton, QPushButton *&cancelButton)
{
    listCaption = makeLabel(this, "Label1", tr("Temperatur in °C:"));
    m_list = makeChoiceList(this, listName, temperatures);
    // Must follow the filling of the list, because fitRows measures the first row.
    fitRows(m_list, 120, 14);
    listCaption->setBuddy(m_list);

    auto *columns = new QHBoxLayout;
    columns->addLayout(makeCaptioned(listCaption, m_list));
    columns->addSpacing(24);
    columns->addLayout(makeValueColumn(values));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(makeTakeOverButtons(this, okButton, cancelButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return m_list;
}

void TemperatureTableDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    // m_list is null until buildForm has run, so a dialog shown without its form is only centred.
    if (m_list)
        focusChoice(m_list);
}
