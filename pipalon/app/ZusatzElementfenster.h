// The extra input window of the rectangular bend: its surface option, for which the element panel
// has no room beside four value fields. Modeless, always on top; it keeps its choice while hidden.
#pragma once

#include "app/SideWindow.h"

class OptionGroup;

class TZusatzElementfenster : public SideWindow
{
    Q_OBJECT
public:
    explicit TZusatzElementfenster(QWidget *parent = nullptr);

    // "Die Rohroberfläche ist:" with "glatt" (index 0) and "rauh" (index 1).
    OptionGroup *RadioGroup1;

protected:
    const SideWindow *windowAbove() const override;
};

extern TZusatzElementfenster *ZusatzElementfenster;
