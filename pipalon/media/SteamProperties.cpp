/*
 * Looks up values of saturated steam in a fixed table. The four column functions differ only in
 * the member pointer they pass to cell, which tests the row for them. A position in the list from
 * SteamTemperatures is also the row the other lookups expect, since both follow the order of
 * kRows.
 */
#include "media/SteamProperties.h"

namespace {
// Rows are 10 K apart, so row 15 is 150 °C with 4759,7 mbar. A further row needs a larger
// SteamRowCount to compile; too few rows would leave null pointers at the end.
const std::array<SteamRow, SteamRowCount> kRows = {{
    {"0,0", "6,112", "0,004850", "8,02"}, {"10", "12,271", "0,009397", "8,42"},
    {"20", "23,368", "0,01729", "8,82"},  {"30", "42,417", "0,03037", "9,22"},
    {"40", "73,749", "0,05116", "9,62"},  {"50", "123,34", "0,08300", "10,02"},
    {"60", "199,19", "0,1302", "10,42"},  {"70", "311,61", "0,1981", "10,82"},
    {"80", "473,59", "0,2932", "11,22"},  {"90", "701,08", "0,4233", "11,62"},
    {"100", "1013,2", "0,5974", "12,02"}, {"110", "1432,6", "0,8260", "12,42"},
    {"120", "1985,4", "1,121", "12,80"},  {"130", "2701,2", "1,496", "13,17"},
    {"140", "3613,6", "1,966", "13,54"},  {"150", "4759,7", "2,547", "13,90"},
    {"160", "6180,4", "3,259", "14,25"},  {"170", "7920,2", "4,122", "14,61"},
    {"180", "10003", "5,160", "14,96"},   {"190", "12552", "6,398", "15,30"},
    {"200", "15551", "7,865", "15,65"},   {"210", "19080", "9,596", "15,99"},
    {"220", "23201", "11,63", "16,34"},   {"230", "27979", "14,00", "16,70"},
    {"240", "33480", "16,77", "17,07"},   {"250", "39776", "19,99", "17,45"},
    {"260", "46940", "23,74", "17,85"},   {"270", "55051", "28,11", "18,28"},
    {"280", "64191", "33,21", "18,75"},   {"290", "74448", "39,20", "19,27"},
    {"300", "85917", "46,25", "19,84"},
}};

// The member pointer chooses the column: row 10 with &SteamRow::pressure gives "1013,2". Row -1 or
// 31 gives an empty text instead of a read outside the array.
QString cell(int row, const char *SteamRow::*column)
{
    return row >= 0 && row < SteamRowCount ? QString::fromUtf8(kRows[row].*column) : QString();
}
} // namespace

const std::array<SteamRow, SteamRowCount> &SteamRows()
{
    return kRows;
}

QString SteamTemperature(int row)
{
    return cell(row, &SteamRow::temperature);
}
QString SteamPressure(int row)
{
    return cell(row, &SteamRow::pressure);
}
QString SteamDensity(int row)
{
    return cell(row, &SteamRow::density);
}
QString SteamViscosity(int row)
{
    return cell(row, &SteamRow::viscosity);
}

QStringList SteamTemperatures()
{
    QStringList texts;
    for (const SteamRow &row : kRows)
        texts << QString::fromUtf8(row.temperature);
    return texts;
}
