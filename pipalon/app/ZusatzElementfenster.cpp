#include "app/ZusatzElementfenster.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TZusatzElementfenster *ZusatzElementfenster = nullptr;

TZusatzElementfenster::TZusatzElementfenster(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ZusatzElementfenster"));
    setWindowTitle(tr("Zusätzlich benötigte Daten"));
    setModal(false);

    RadioGroup1 = new QGroupBox(tr("Die Rohroberfläche ist:"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    Item_glatt = new QRadioButton(tr("glatt"), RadioGroup1);
    Item_glatt->setObjectName(QStringLiteral("Item_glatt"));
    Item_rauh = new QRadioButton(tr("rauh"), RadioGroup1);
    Item_rauh->setObjectName(QStringLiteral("Item_rauh"));
    auto *columns = new QGridLayout(RadioGroup1);
    columns->addWidget(Item_glatt, 0, 0);
    columns->addWidget(Item_rauh, 0, 1);
    Item_glatt->setChecked(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    resize(240, 70);
}

int TZusatzElementfenster::ItemIndex() const
{
    return Item_rauh->isChecked() ? 1 : 0;
}

void TZusatzElementfenster::SetItemIndex(int index)
{
    (index == 1 ? Item_rauh : Item_glatt)->setChecked(true);
}
