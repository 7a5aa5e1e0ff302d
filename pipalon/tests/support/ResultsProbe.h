// The results window as a test sees it: its cells and the state of its project buttons, and
// columns filled in as the calculation writes them.
#pragma once

#include "results/Ausgabe.h"

#include <QList>
#include <QStringList>
#include <QToolButton>

// The captions of the 25 rows, as the table shows them in its first column.
inline const QStringList kResultCaptions = {"Berechnungsnummer:",
                                            "Fördermedium:",
                                            "Volumenstrom in m³/h:",
                                            "Dichte in kg/m³:",
                                            "Dyn.Viskos.in 10^-6 kg/ms:",
                                            "",
                                            "Rohrkennzeichn.(Benutzer):",
                                            "Rohrleitungselement/Anzahl:",
                                            "Elementabmessungen:",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "Strömungsgeschw.in m/s:",
                                            "Reynolds-Zahl:",
                                            "Strömungsgeschw.2 in m/s:",
                                            "Reynolds-Zahl 2:",
                                            "Strömungsform:",
                                            "Rohrrauhigkeit in mm:",
                                            "Rohrreibungszahl:",
                                            "Zeta-Wert:",
                                            "Zeta-Wert abzw.Rohr:",
                                            "Druckv.abzw.Rohr (mbar):",
                                            "Druckverlust in mbar:",
                                            "Druckverlust in bar:"};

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

// Appends the columns (rows 1 to 24 each, row 0 numbered by the window) and updates the sum.
inline void fillResultColumns(const QList<QStringList> &columns)
{
    TAusgabe_Fenster *w = Ausgabe_Fenster;
    for (const QStringList &rows : columns) {
        const int col = w->colCount() - 1;
        for (int row = 1; row < TAusgabe_Fenster::RowCount; ++row)
            w->setCell(col, row, rows.value(row - 1));
        w->appendEmptyColumn();
    }
    w->UpdateSum();
}
