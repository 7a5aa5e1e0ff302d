// The button pictures and window icons of the calculator, drawn in code.
#pragma once

#include <QIcon>
#include <QPixmap>

enum class Glyph {
    Calculate,     // pressure-loss calculation
    ChooseElement, // element chooser
    Water,
    Liquid,
    Air,
    Steam,
    Gas,
    Print,
    Font,
    ZoomIn,
    ZoomOut,
    ColumnWidth,
    RemoveColumn,
    Open,
    Save,
    CopyTable,
    CopyToInputs,
    Program, // window icon and about box picture
};

QIcon glyphIcon(Glyph glyph);
// One glyph at one size (square); the program's icon for the desktop's icon theme is drawn so.
QPixmap glyphPixmap(Glyph glyph, int size);
