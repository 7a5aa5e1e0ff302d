// The result column of the project table, both ways: the 25 rows a calculation writes, and the
// main window's inputs read back from a column (the copy into the input fields). The table holds
// only texts; the project file and the system curve keep and read the same rows.
#pragma once

#include "model/ResultRows.h"

#include <QString>
#include <QStringList>
#include <array>

struct CalcState;
struct ElementSpec;

// The element names are written cut to this length.
constexpr int ResultElementNameLength = 40;

// A calculation's inputs as the main window shows them: every text as typed.
struct ColumnInputs
{
    QString medium;
    bool liquid = true;
    QString flow;
    QString density;
    QString viscosity;
    int group = 1;
    int type = 1;
    QString count;                   // the element count's text
    std::array<QString, 4> captions; // of the four value fields, also the unused ones
    std::array<QString, 4> values;
    QString optionCaption; // the option group's caption as shown (for an element with an option)
    QString optionItem;    // its chosen item
    QString roughness;     // the roughness as taken (straight pipes in turbulent flow)
};

// The rows of calculation `number`'s column. Rows the element does not fill stay empty, so no
// text of an earlier calculation passes for one of this; rows 5 and 6 (the user's) are empty too.
QStringList ResultColumnRows(int number, const ColumnInputs &inputs, const CalcState &calc);

// The inputs a column gives back.
struct ColumnReading
{
    // The element named in the column; nullptr when the name is none of the catalogue's (then
    // the current element stays).
    const ElementSpec *element = nullptr;
    QString count;
    std::array<QString, 4> values; // the text after each value caption
    // For the element then current (`element`, or the one kept): 0 when the column names its
    // option's first item, 1 otherwise; -1 for an element without an option.
    int optionIndex = -1;
    QString medium;
    bool liquid = true;
    QString flow;
    QString density;
    QString viscosity;
};

// Reads a column's rows (at least ResultRow::Count); the element kept when the column names none
// is (group, type).
ColumnReading ReadResultColumn(const QStringList &rows, int group, int type);
