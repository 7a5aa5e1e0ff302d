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

void fitRows(QListWidget *list, int width, int rows)
{
    list->setFixedSize(width, rows * qMax(1, list->sizeHintForRow(0)) + 2 * list->frameWidth());
}

QLineEdit *makeShownValue(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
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
    if (QListWidgetItem *item = list->currentItem())
        list->scrollToItem(item);
}

void takeOverLiquid(const QString &name, const QString &density, const QString &viscosity)
{
    if (!MainWindowInputs)
        return;
    // Selecting the liquid option runs its handler, which hides the gas-state window.
    if (MainWindowInputs->Radio_Gas->isChecked())
        MainWindowInputs->Radio_Fluessig->setChecked(true);
    MainWindowInputs->Eingabe_Dichte->setText(density);
    MainWindowInputs->Eingabe_Viskositaet->setText(viscosity);
    MainWindowInputs->Eingabe_Medium->setText(name);
}
