// The extra input window of the rectangular bend: its surface option, for which the element panel
// has no room beside four value fields. Modeless, always on top; it keeps its choice while hidden.
#pragma once

#include <QDialog>

class OptionGroup;

class TZusatzElementfenster : public QDialog
{
    Q_OBJECT
public:
    explicit TZusatzElementfenster(QWidget *parent = nullptr);

    // "Die Rohroberfläche ist:" with "glatt" (index 0) and "rauh" (index 1).
    OptionGroup *RadioGroup1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_placed = false;
};

extern TZusatzElementfenster *ZusatzElementfenster;
