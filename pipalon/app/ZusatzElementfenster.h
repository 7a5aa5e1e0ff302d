// The extra input window of the rectangular bend: its surface option, for which the element panel
// has no room beside four value fields. Modeless, always on top; it keeps its choice while hidden.
#pragma once

#include <QDialog>

class QGroupBox;
class QRadioButton;

class TZusatzElementfenster : public QDialog
{
    Q_OBJECT
public:
    explicit TZusatzElementfenster(QWidget *parent = nullptr);

    // Index of the selected surface: 0 "glatt", 1 "rauh".
    int ItemIndex() const;
    void SetItemIndex(int index);

    QGroupBox *RadioGroup1;
    QRadioButton *Item_glatt;
    QRadioButton *Item_rauh;
};

extern TZusatzElementfenster *ZusatzElementfenster;
