/*
 * Holds the property tables of air and twenty other gases and works out gas densities for a given
 * pressure and temperature. The table values are texts with a decimal comma, ready for display;
 * the functions turn the comma into a point, calculate and return a text with two decimals. Air
 * densities are scaled from the table in proportion to the pressure, while those of the other
 * gases come from the molar mass. The tables are constant and no other state is kept.
 */
#include "media/GasProperties.h"

#include "engine/NumberText.h"

#include <cmath>

namespace {

// Rows run by rising temperature, in steps of 20 °C up to 200, 50 up to 500 and 100 up to 1000, so
// a row's index does not give its temperature by one formula. AirRowCount must match the number of
// rows: with fewer, the rest would hold null pointers instead of texts.
const std::array<AirRow, AirRowCount> kAir = {{
    {"-180", "3,8515", "6,44"},  {"-160", "3,1258", "7,85"},  {"-140", "2,6391", "9,20"},
    {"-120", "2,2867", "10,49"}, {"-100", "2,0186", "11,72"}, {"-80", "1,8073", "12,89"},
    {"-60", "1,6364", "14,02"},  {"-40", "1,4952", "15,09"},  {"-20", "1,3765", "16,15"},
    {"0", "1,2754", "17,10"},    {"20", "1,1881", "17,98"},   {"40", "1,1120", "18,81"},
    {"60", "1,0452", "19,73"},   {"80", "0,9859", "20,73"},   {"100", "0,9329", "21,60"},
    {"120", "0,8854", "22,43"},  {"140", "0,8425", "23,19"},  {"160", "0,8036", "24,01"},
    {"180", "0,7681", "24,91"},  {"200", "0,7356", "25,70"},  {"250", "0,6653", "27,40"},
    {"300", "0,6072", "29,20"},  {"350", "0,5585", "30,90"},  {"400", "0,5170", "32,55"},
    {"450", "0,4813", "34,00"},  {"500", "0,4502", "35,50"},  {"600", "0,3986", "38,30"},
    {"700", "0,3577", "40,87"},  {"800", "0,3243", "43,32"},  {"900", "0,2967", "45,65"},
    {"1000", "0,2734", "47,88"},
}};

// Sorted by name. The temperatures differ from gas to gas, so the same slot means different
// things: the first is 0 °C for Aceton, -100 °C for Methan and 100 °C for Wasserdampf. Within a
// row they rise, and unused slots stand at the end as empty texts, so a reader can stop at the
// first empty one.
const std::array<GasRow, GasRowCount> kGases = {{
    {"Aceton",
     58.08,
     {{{"0", "6,60"}, {"25", "7,25"}, {"100", "9,31"}, {"200", "12,1"}, {"300", "14,6"}, {"", ""}}}},
    {"Aethan",
     30.07,
     {{{"-50", "7,15"}, {"0", "8,60"}, {"25", "9,35"}, {"100", "11,5"}, {"200", "14,2"}, {"300", "16,6"}}}},
    {"Aethanol",
     46.07,
     {{{"0", "7,50"}, {"25", "8,34"}, {"100", "10,9"}, {"200", "13,8"}, {"300", "16,5"}, {"", ""}}}},
    {"Aethylen",
     28.05,
     {{{"-100", "5,92"}, {"0", "9,39"}, {"25", "10,2"}, {"100", "12,7"}, {"200", "15,4"}, {"300", "17,8"}}}},
    {"Ammoniak",
     17.03,
     {{{"0", "9,3"}, {"100", "12,8"}, {"200", "16,5"}, {"300", "19,9"}, {"400", "23,4"}, {"500", "26,7"}}}},
    {"Chlor",
     70.91,
     {{{"0", "12,3"}, {"100", "16,8"}, {"200", "21,0"}, {"300", "25,0"}, {"400", "28,6"}, {"500", "32,2"}}}},
    {"Diaethylaether",
     74.12,
     {{{"0", "6,89"}, {"25", "7,55"}, {"100", "9,39"}, {"200", "11,8"}, {"300", "14,1"}, {"", ""}}}},
    {"Kohlendioxid",
     44.01,
     {{{"-50", "11,3"}, {"0", "13,8"}, {"50", "16,2"}, {"100", "18,5"}, {"200", "22,9"}, {"", ""}}}},
    {"Kohlenoxid",
     28.01,
     {{{"-100", "11,2"}, {"0", "16,6"}, {"100", "21,1"}, {"200", "25,1"}, {"300", "28,7"}, {"400", "32,0"}}}},
    {"Methan",
     16.04,
     {{{"-100", "6,70"}, {"0", "10,2"}, {"100", "13,3"}, {"200", "16,1"}, {"300", "18,6"}, {"400", "20,7"}}}},
    {"Methanol",
     32.04,
     {{{"0", "8,70"}, {"25", "9,56"}, {"100", "12,2"}, {"200", "15,6"}, {"300", "18,9"}, {"", ""}}}},
    {"Propan",
     44.09,
     {{{"0", "7,50"}, {"25", "8,15"}, {"100", "10,1"}, {"200", "12,6"}, {"300", "14,4"}, {"", ""}}}},
    {"Propanol",
     60.09,
     {{{"0", "6,81"}, {"25", "7,47"}, {"100", "9,31"}, {"200", "12,4"}, {"300", "14,8"}, {"", ""}}}},
    {"Propanol-iso",
     60.09,
     {{{"0", "7,00"}, {"25", "7,57"}, {"100", "9,51"}, {"200", "12,6"}, {"300", "15,0"}, {"", ""}}}},
    {"Sauerstoff",
     32.00,
     {{{"-100", "13,1"}, {"0", "19,2"}, {"100", "24,3"}, {"200", "28,8"}, {"300", "32,9"}, {"400", "36,7"}}}},
    {"Schwefeldioxid",
     64.06,
     {{{"0", "11,7"}, {"100", "16,3"}, {"200", "20,7"}, {"300", "24,6"}, {"400", "28,0"}, {"500", "31,5"}}}},
    {"Stickoxid (NO)",
     30.01,
     {{{"0", "17,9"}, {"100", "22,7"}, {"200", "26,8"}, {"300", "31,2"}, {"400", "34,7"}, {"500", "38,5"}}}},
    {"Stickstoff",
     28.02,
     {{{"-100", "11,4"}, {"0", "16,6"}, {"100", "20,9"}, {"200", "24,7"}, {"300", "28,2"}, {"400", "31,4"}}}},
    {"Wasserdampf",
     18.02,
     {{{"100", "12,8"}, {"200", "16,6"}, {"300", "20,1"}, {"400", "23,5"}, {"", ""}, {"", ""}}}},
    {"Wasserstoff",
     2.02,
     {{{"-50", "7,3"}, {"0", "8,4"}, {"50", "9,4"}, {"100", "10,3"}, {"200", "12,1"}, {"300", "13,9"}}}},
}};

// A pressure text as the pressure dialogs accept it (TextToReal's grammar: blanks ignored, decimal
// comma), without touching TextToReal's flags. Reading it with ReadDecimal alone would turn an
// accepted "2 000" into 0.
double readPressure(const QString &text)
{
    QString cleaned = text;
    cleaned.remove(QLatin1Char(' '));
    // "1 013,25" becomes "1013,25", then "1013.25", and is read as 1013.25.
    return ReadDecimal(ReplaceChar(cleaned, QLatin1Char(','), QLatin1Char('.'))).value;
}

} // namespace

const std::array<AirRow, AirRowCount> &AirRows()
{
    return kAir;
}

const std::array<GasRow, GasRowCount> &GasRows()
{
    return kGases;
}

// Density grows in proportion to pressure: "1,1881" at "2000" gives 1.1881 × 2000 × 0.001 =
// 2.3762, returned as "2,38".
QString DensityAtPressure(const QString &densityText, const QString &pressureText)
{
    const double density = ReadDecimal(ReplaceChar(densityText, QLatin1Char(','), QLatin1Char('.'))).value;
    // The table holds densities at 1000 mbar; p in mbar.
    return FormatDecimal(density * readPressure(pressureText) * 0.001, 2);
}

bool AirDensitiesShowableAt(const QString &pressureText)
{
    const double pressure = readPressure(pressureText);
    for (const AirRow &air : kAir) {
        const double density = ReadDecimal(ReplaceChar(QString::fromUtf8(air.density), QLatin1Char(','),
                                                       QLatin1Char('.')))
                                   .value;
        // The same product in the same order as in DensityAtPressure, so the answer holds for the
        // texts that one writes. The order matters: at 1e308 mbar the first row, 3.8515 × 1e308,
        // overflows before the factor 0.001 could bring it back into range. One such row is enough
        // for a no.
        if (!std::isfinite(density * pressure * 0.001))
            return false;
    }
    return true;
}

// Scales the normal density up with pressure and down with absolute temperature. For 28.02 kg/kmol
// at 20 °C and 2026 mbar: 28.02 / 22.414 = 1.2501, times 2026 / 1013 = 2, times 273.15 / 293.15 =
// 0.9318, gives 2.3296 and the text "2,33".
QString IdealGasDensity(const QString &temperatureText, const QString &pressureText, double molarMass)
{
    // 22.414 m³/kmol: molar volume of an ideal gas at 0 °C and 1013 mbar.
    const double normalDensity = molarMass / 22.414;
    // The gas law needs the temperature counted from absolute zero; 20 °C becomes 293.15 K.
    const double kelvin = ReadDecimal(temperatureText).value + 273.15;
    const double pressure = readPressure(pressureText); // mbar
    return FormatDecimal(normalDensity * (pressure / 1013.0) * (273.15 / kelvin), 2);
}
