#include "media/PropertyForm.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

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

