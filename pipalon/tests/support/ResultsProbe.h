// Reading the results window as a test sees it: its cells and the state of its project buttons.
#pragma once

#include "results/Ausgabe.h"

#include <QList>
#include <QStringList>
#include <QToolButton>

// Every cell of the table, column by column.
inline QList<QStringList> tableTexts()
{
    QList<QStringList> texts;
    for (int col = 0; col < Ausgabe_Fenster->colCount(); ++col) {
        QStringList rows;
        for (int row = 0; row < TAusgabe_Fenster::RowCount; ++row)
            rows << Ausgabe_Fenster->cell(col, row);
        texts << rows;
    }
    return texts;
}

// Whether the print, font, zoom and width buttons can be pressed.
inline QList<bool> projectButtons()
{
    QList<bool> enabled;
    for (const QToolButton *b : {Ausgabe_Fenster->SpeedButton6, Ausgabe_Fenster->SpeedButton8,
                                 Ausgabe_Fenster->SpeedButton9, Ausgabe_Fenster->SpeedButton10})
        enabled << b->isEnabled();
    return enabled;
}
