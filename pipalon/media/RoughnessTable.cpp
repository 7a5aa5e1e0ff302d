/*
 * Holds a fixed table of wall roughness and turns its rows into text for a list. The row index
 * ties everything together: the line at position n of RoughnessLines belongs to the same row as
 * RoughnessValue(n), so a caller can use the chosen list position directly. The table is constant
 * and the functions keep no state, so they can be called in any order.
 */
#include "media/RoughnessTable.h"

namespace {
// The array size is fixed by RoughnessRowCount, so the count has to change together with the rows.
// One row too many does not compile, but one too few does: the last entry then holds null pointers
// and shows up as an empty line. The values are texts with a decimal comma, not numbers.
const std::array<RoughnessRow, RoughnessRowCount> kRows = {{
    {"Aluminium, gezogen/gepreßt", "neu", "0,0013 bis 0,0015 mm", "0,0015"},
    {"Aluminium, gezogen/gepreßt", "gebraucht", "bis 0,03 mm", "0,03"},
    {"Asbestzement", "neu, glatt", "0,03 bis 0,1 mm", "0,1"},
    {"Beton", "neu, Glattstrich", "0,3 bis 0,8 mm", "0,8"},
    {"Beton", "neu, mittelrauh", "1,0 bis 2,0 mm", "2,0"},
    {"Beton", "neu, rauh", "2,0 bis 3,0 mm", "3,0"},
    {"Beton", "nach mehrjährigem Betrieb", "0,2 bis 0,3 mm", "0,3"},
    {"Beton, Stahl-", "neu, geglättet", "0,1 bis 0,15 mm", "0,15"},
    {"Beton, Schleuder-", "neu, glatt verputzt", "0,1 bis 0,15 mm", "0,15"},
    {"Beton, Schleuder-", "neu, ohne Verputz", "0,2 bis 0,8 mm", "0,8"},
    {"Glas ,gezogen/gepreßt", "neu", "0,0013 bis 0,0015 mm", "0,0015"},
    {"Glas ,gezogen/gepreßt", "gebraucht", "bis 0,03 mm", "0,03"},
    {"Gummidruckschlauck", "neu, glatt", "0,0016 mm", "0,0016"},
    {"Gußeisen", "neu, mit Gußhaut", "0,2 bis 0,6 mm", "0,6"},
    {"Gußeisen", "neu, bituminiert", "0,10 bis 0,13 mm", "0,13"},
    {"Gußeisen", "angerostet", "1,0 bis 1,5 mm", "1,5"},
    {"Gußeisen", "verkrustet", "bis 3,0 mm", "3,0"},
    {"Gußeisen", "nach mehrjä.Betrieb gesäub.", "1,5 mm", "1,5"},
    {"Gußeisen", "Durchschn.i.städt.Kanalis.", "1,2 mm", "1,2"},
    {"Holzrohre", "neu", "0,2 bis 1,0 mm", "1,0"},
    {"Holzrohre", "n.langem Betrieb", "0,1 mm", "0,1"},
    {"Kunststoff, gezogen/gepreßt", "neu", "0,0013 bis 0,0015 mm", "0,0015"},
    {"Kunststoff, gezogen/gepreßt", "gebraucht", "bis 0,03 mm", "0,03"},
    {"Kupfer, gezogen/gepreßt", "neu", "0,0013 bis 0,0015 mm", "0,0015"},
    {"Kupfer, gezogen/gepreßt", "gebraucht", "bis 0,03 mm", "0,03"},
    {"Messing, gezogen/gepreßt", "neu", "0,0013 bis 0,0014 mm", "0,0014"},
    {"Messing, gezogen/gepreßt", "gebraucht", "bis 0,03 mm", "0,03"},
    {"Stahl", "gleichmäßige Rostnarben", "0,15 mm", "0,15"},
    {"Stahl", "mäßig verrostet,leicht verkru.", "0,15 bis 0,40 mm", "0,40"},
    {"Stahl", "stark verkrustet", "2,0 bis 4,0 mm", "4,0"},
    {"Stahl", "nach läng.Betrieb gesäubert", "0,15 bis 0,20 mm", "0,20"},
    {"Stahl, nahtlos", "neu, Walzhaut", "0,02 bis 0,06 mm", "0,06"},
    {"Stahl, nahtlos", "neu, gebeizt", "0,03 bis 0,04 mm", "0,04"},
    {"Stahl, nahtlos", "neu, ungebeizt", "0,03 bis 0,06 mm", "0,06"},
    {"Stahl, nahtlos", "neu, sauber verzinkt", "0,07 bis 0,10 mm", "0,10"},
    {"Stahl, nahtlos", "neu, handelsüblich verzinkt", "0,10 bis 0,16 mm", "0,16"},
    {"Stahl, längsgeschweißt", "neu, Walzhaut", "0,04 bis 0,1 mm", "0,1"},
    {"Stahl, längsgeschweißt", "neu, bituminiert", "0,01 bis 0,05 mm", "0,05"},
    {"Stahl, längsgeschweißt", "neu, galvanisiert", "0,008 mm", "0,008"},
    {"Steinzeug", "–", "0,25 mm", "0,25"},
    {"Ton, Drainagerohr", "neu, gebrannt", "0,7 mm", "0,7"},
    // The last line of the list has always ended in two blanks.
    {"Ton", "neu, rohe Tonziegel", "9,0 mm  ", "9,0"},
}};
} // namespace

// The reference points to static data and stays valid for the whole run of the program.
const std::array<RoughnessRow, RoughnessRowCount> &RoughnessRows()
{
    return kRows;
}

// The padding counts characters after decoding, not UTF-8 bytes, so "ß" takes one place and the
// columns stay aligned. "Stahl" gets 23 blanks to reach 28. The condition "mäßig verrostet,leicht
// verkru." has 30 characters and gets none, so its range starts at position 58 instead of 56,
// directly after the text. A row outside the table makes at() throw std::out_of_range, also for a
// negative row.
QString RoughnessLine(int row)
{
    const RoughnessRow &r = kRows.at(row);
    return QString::fromUtf8(r.material).leftJustified(RoughnessColumnWidth)
           + QString::fromUtf8(r.condition).leftJustified(RoughnessColumnWidth) + QString::fromUtf8(r.range);
}

QStringList RoughnessLines()
{
    QStringList lines;
    lines.reserve(RoughnessRowCount);
    for (int row = 0; row < RoughnessRowCount; ++row)
        lines << RoughnessLine(row);
    return lines;
}

// Gives the bare number text without a unit: row 1 is shown with the range "bis 0,03 mm" and
// yields "0,03". An invalid row, such as the -1 of a list without a selection, throws, so callers
// must check for it first.
QString RoughnessValue(int row)
{
    return QString::fromUtf8(kRows.at(row).value);
}
