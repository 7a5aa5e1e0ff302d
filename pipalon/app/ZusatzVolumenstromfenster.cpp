/*
 * Lays out one row of caption, input field and unit in a side window. The field starts empty and
 * its text stays as typed: nothing here parses it or checks its range.
 */
#include "app/ZusatzVolumenstromfenster.h"
#include "app/Gasdaten.h"
#include "widgets/FormKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TZusatzVolumenstromfenster *ZusatzVolumenstromfenster = nullptr;

TZusatzVolumenstromfenster::TZusatzVolumenstromfenster(QWidget *parent)
    : SideWindow(parent)
{
    setObjectName(QStringLiteral("ZusatzVolumenstromfenster"));
    setWindowTitle(tr("Zusätzlich benötigte Daten"));

    Label1 = makeLabel(this, "Label1", tr("Volumenstrom des abzw.Rohres:"));
    Edit_abzwVolumenstrom = makeEdit(this, "Edit_abzwVolumenstrom", QString(), 10);
    Edit_abzwVolumenstrom->setFixedWidth(80);
    Label2 = makeLabel(this, "Label2", tr("m³/h"));
    Label1->setBuddy(Edit_abzwVolumenstrom);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(Label1);
    layout->addWidget(Edit_abzwVolumenstrom);
    layout->addWidget(Label2);
}

// Below the gas window, which may be shown at the same time.
const SideWindow *TZusatzVolumenstromfenster::windowAbove() const
{
    // The global is read on each call, so the result follows it, null included.
    return Gasdaten;
}
