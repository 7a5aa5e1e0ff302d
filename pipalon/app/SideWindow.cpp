/*
 * Places a window at its first show, asking the one above for its slot, which is predicted
 * recursively if that one is still unshown.
 */
#include "app/SideWindow.h"
#include "widgets/FormKit.h"

SideWindow::SideWindow(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(false);
}

QRect SideWindow::slot() const
{
    if (m_placed)
        return frameGeometry();
    const QSize size = frameGeometry().size().expandedTo(sizeHint());
    if (!parentWidget())
        return QRect(pos(), size);
    const SideWindow *above = windowAbove();
    return QRect(besideOwner(parentWidget()->frameGeometry(), above ? above->slot() : QRect(), size,
                             availableArea(parentWidget())),
                 size);
}

void SideWindow::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        // Must precede setting m_placed, since slot() then returns the current frame instead of
        // computing a place.
        move(slot().topLeft());
        m_placed = true;
    }
    QDialog::showEvent(event);
}
