// The small modeless windows beside the main window (gas data, the extra element inputs): they
// stand in one column right of it, each below the one above, so that none covers another's fields
// or the main window's, and always inside the screen. First shown there; later they stay where
// the user put them.
#pragma once

#include <QDialog>

class SideWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SideWindow(QWidget *parent);

    // The window's frame where it stands, or, before it was first shown, where it will stand.
    QRect slot() const;

protected:
    // The window over this one in the column; nullptr for the first.
    virtual const SideWindow *windowAbove() const { return nullptr; }
    void showEvent(QShowEvent *event) override;

private:
    bool m_placed = false;
};
