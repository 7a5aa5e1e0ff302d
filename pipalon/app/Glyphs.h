// The button pictures and window icons of the calculator, drawn in code.
#pragma once

#include <QIcon>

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
    Program,       // window icon and about box picture
};

QIcon glyphIcon(Glyph glyph);
