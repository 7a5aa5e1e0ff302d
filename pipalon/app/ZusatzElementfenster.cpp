#include "app/ZusatzElementfenster.h"

#include "app/FormKit.h"

#include <QVBoxLayout>

TZusatzElementfenster *ZusatzElementfenster = nullptr;

TZusatzElementfenster::TZusatzElementfenster(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ZusatzElementfenster"));
    setWindowTitle(tr("Zusätzlich benötigte Daten"));
    setModal(false);

    RadioGroup1 = new OptionGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setTitle(tr("Die Rohroberfläche ist:"));
    RadioGroup1->setItems(tr("glatt"), tr("rauh"));
    RadioGroup1->setItemIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    resize(240, 70);
}

void TZusatzElementfenster::showEvent(QShowEvent *event)
{
    // First shown beside the main window, so that it covers none of the element's fields; later
    // it stays where the user put it.
    if (!m_placed && parentWidget()) {
        move(parentWidget()->frameGeometry().topRight() + QPoint(8, 0));
        m_placed = true;
    }
    QDialog::showEvent(event);
}
