/*
 * Fills a side window with one two-way option group, whose title and choices come from the element
 * catalogue's texts. The first choice is preset, so the group has a selection before the user
 * touches it.
 */
#include "app/ZusatzElementfenster.h"

#include "app/Gasdaten.h"
#include "catalog/ElementCatalog.h"
#include "widgets/FormKit.h"

#include <QVBoxLayout>

TZusatzElementfenster *ZusatzElementfenster = nullptr;

TZusatzElementfenster::TZusatzElementfenster(QWidget *parent)
    : SideWindow(parent)
{
    setObjectName(QStringLiteral("ZusatzElementfenster"));
    setWindowTitle(tr("Zusätzlich benötigte Daten"));

    RadioGroup1 = new OptionGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setTitle(elementText(ExtraWindowOptionCaption));
    RadioGroup1->setItems(elementText(ExtraWindowOption1), elementText(ExtraWindowOption2));
    RadioGroup1->setItemIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    resize(240, 70);
}

// Below the gas window, which may be shown at the same time.
const SideWindow *TZusatzElementfenster::windowAbove() const
{
    // Read on each call, so a null global is returned as null.
    return Gasdaten;
}
