/*
 * Looks up density and viscosity of water by row in a fixed table. WaterTemperatures lists the
 * temperatures in the order of kRows, so a position in that list is the row for the other lookups.
 * The steps are uneven, so a row can't be computed from a temperature with one factor: row 10 is
 * 20 °C, row 21 is 45 °C and row 33 is 150 °C.
 */
#include "media/WaterProperties.h"

namespace {
// Steps of 2 K up to 40 °C, of 5 K up to 100 °C, of 50 K up to 300 °C; no interpolation between.
const std::array<WaterRow, WaterRowCount> kRows = {{
    {"0", "999,8", "1787"},  {"2", "999,9", "1671"},  {"4", "1000", "1562"},   {"6", "999,9", "1464"},
    {"8", "999,8", "1376"},  {"10", "999,7", "1305"}, {"12", "999,4", "1226"}, {"14", "999,2", "1161"},
    {"16", "998,9", "1104"}, {"18", "998,5", "1052"}, {"20", "998,2", "1002"}, {"22", "997,7", "955"},
    {"24", "997,2", "911"},  {"26", "996,6", "872"},  {"28", "996,1", "834"},  {"30", "995,7", "797"},
    {"32", "994,9", "764"},  {"34", "994,2", "741"},  {"36", "993,4", "700"},  {"38", "992,8", "680"},
    {"40", "992,2", "653"},  {"45", "990,2", "598"},  {"50", "988,0", "548"},  {"55", "985,7", "505"},
    {"60", "983,2", "467"},  {"65", "980,6", "434"},  {"70", "977,8", "404"},  {"75", "974,8", "378"},
    {"80", "971,8", "355"},  {"85", "968,6", "334"},  {"90", "965,3", "315"},  {"95", "961,8", "298"},
    {"100", "958,4", "282"}, {"150", "916,9", "186"}, {"200", "864,6", "136"}, {"250", "799,2", "109"},
    {"300", "712,4", "89"},
}};

// Valid rows are 0 to 36. The lookups ask here before they index kRows, because operator[] of
// std::array does not promise a bounds check.
bool inTable(int row)
{
    return row >= 0 && row < WaterRowCount;
}
} // namespace

const std::array<WaterRow, WaterRowCount> &WaterRows()
{
    return kRows;
}

QString WaterTemperature(int row)
{
    return inTable(row) ? QString::fromUtf8(kRows[row].temperature) : QString();
}

QString WaterDensity(int row)
{
    return inTable(row) ? QString::fromUtf8(kRows[row].density) : QString();
}

QString WaterViscosity(int row)
{
    return inTable(row) ? QString::fromUtf8(kRows[row].viscosity) : QString();
}

QStringList WaterTemperatures()
{
    QStringList texts;
    for (const WaterRow &row : kRows)
        texts << QString::fromUtf8(row.temperature);
    return texts;
}
