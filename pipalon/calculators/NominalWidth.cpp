/*
 * Proposes economical pipe widths for a volume flow. NominalWidthReport runs the two cases of a
 * medium through the same path: EconomicDiameter interpolates a diameter in that case's table, and
 * ResultBlock turns it into text, with the velocity the flow would have in the nearest standard
 * widths. The diameters 1 and 2000 act as markers for "below the table" and "from its end on", and
 * ResultBlock answers them with a message instead of a width.
 */
#include "calculators/NominalWidth.h"

#include "engine/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The flows must rise strictly from entry to entry, and entry k belongs to TableDiameters[k]. The
// search and the division in EconomicDiameter depend on both.
const FlowTable LiquidLowViscosity = {0.22,    1.41,    4.07,    8.23,    14.42,    23,      34.08,
                                      47.77,   63.9,    81.71,   216.3,   429.77,   1096.76, 2094.56,
                                      3357.58, 4967.23, 6927.21, 9047.79, 11451.11, 14137.17};
const FlowTable LiquidHighViscosity = {0.08,    0.52,    1.48,    3.17,    5.51,    8.78,   12.82,
                                       18.1,    24.28,   31.95,   84.61,   174.17,  440.23, 827.87,
                                       1357.17, 1995.04, 2757.03, 3619.11, 4580.44, 5654.87};
const FlowTable GasLowPressure = {0.71,     4.64,     13.56,    28.5,     51.6,     81.43,   121.23,
                                  168.29,   229.02,   300.56,   821.93,   1696.46,  4351.42, 8278.72,
                                  13571.68, 19950.37, 27431.76, 35829.24, 45346.38, 55983.18};
const FlowTable GasHighPressure = {1.98,     12.72,    37.64,    78.22,    135.5,     210.7,    316.71,
                                   439.54,   588.59,   766.23,   2003.94,  4071.5,    10331.44, 20077.04,
                                   32727.54, 48349.11, 66639.78, 88215.92, 111648.28, 137837.38};

int EconomicDiameter(double q, const FlowTable &table)
{
    double d;
    // Written as a negation so that NaN also ends here and never reaches the search loop.
    if (!(q >= table.front())) {
        d = 1;
    } else if (q >= table.back()) {
        d = 2000;
    } else {
        std::size_t k = 0;
        // Needs no bounds check: the branches above leave only flows from the first entry up to
        // just below the last, so some interval matches.
        while (!(table[k] <= q && q < table[k + 1]))
            ++k;
        // Linear interpolation, e.g. 10 m³/h in LiquidLowViscosity lies between 8.23 (40 mm) and
        // 14.42 (50 mm): 40 + 1.77 * 10 / 6.19 = 42.86, rounded to 43.
        d = TableDiameters[k]
            + (q - table[k]) * (TableDiameters[k + 1] - TableDiameters[k]) / (table[k + 1] - table[k]);
    }
    return RoundHalfEven(d);
}

bool IsStandardWidth(int dn)
{
    return std::find(StandardWidths.begin(), StandardWidths.end(), dn) != StandardWidths.end();
}

int LowerStandardWidth(int dn)
{
    if (dn < StandardWidths.front())
        return 1;
    if (dn > StandardWidths.back())
        return 2000;
    // Needs a dn that is not itself in the series, which ResultBlock ensures through
    // IsStandardWidth. For 43, lower_bound finds 50 and the step back gives 40.
    return *(std::lower_bound(StandardWidths.begin(), StandardWidths.end(), dn) - 1);
}

int UpperStandardWidth(int dn)
{
    if (dn < StandardWidths.front())
        return 1;
    if (dn > StandardWidths.back())
        return 2000;
    return *std::upper_bound(StandardWidths.begin(), StandardWidths.end(), dn);
}

// The factor 10000 / 36 is 10^6 mm² per m² divided by 3600 s per hour. 10 m³/h through DN 50 gives
// 1.41 m/s.
double PipeVelocity(double q, double dn)
{
    // m³/h to m³/s over the cross-section of DN mm in m².
    return q * 4 * 10000 / (std::numbers::pi * dn * dn * 36);
}

double PipeFlow(double v, double d)
{
    // d in mm, v in m/s, the flow in m³/h.
    return d * std::numbers::pi * d * v * 0.0036 * 0.25;
}

namespace {

QString widthLine(int dn, double q)
{
    return QStringLiteral("Möglicher Rohrdurchmesser: DN %1 ==> Geschwindigkeit %2 m/s")
        .arg(dn)
        .arg(FormatDecimal(PipeVelocity(q, dn), 2));
}

} // namespace

QStringList ResultBlock(int dn, double q)
{
    // Interpolated diameters stay within 10 to 1000, so from EconomicDiameter only the markers
    // 2000 and 1 reach these two messages.
    if (dn > 1000)
        return {QStringLiteral("Optimaler Rohrdurchmesser > 1000 mm!!")};
    if (dn < 10)
        return {QStringLiteral("Optimaler Rohrdurchmesser < 10 mm!!")};
    QStringList lines{QStringLiteral("Optimaler Rohrdurchmesser ca.: %1 mm").arg(dn)};
    if (IsStandardWidth(dn)) {
        lines << widthLine(dn, q);
    } else {
        lines << widthLine(LowerStandardWidth(dn), q) << widthLine(UpperStandardWidth(dn), q);
    }
    return lines;
}

// The calculation uses q alone; flowText is only quoted in the heading, so the caller must keep
// the two in step.
QStringList NominalWidthReport(NominalWidthMedium medium, double q, const QString &flowText)
{
    const bool gas = medium == NominalWidthMedium::Gas;
    QStringList lines;
    // The gas calculator's heading ends in a blank, the liquid one's does not.
    lines << (gas ? QStringLiteral("Wirtschaftliche Rohrnennweite für eine Fördermenge ")
                  : QStringLiteral("Wirtschaftliche Rohrnennweite für eine Fördermenge"))
          << QStringLiteral("von ") + flowText + QStringLiteral(" m³/h:") << QString()
          << (gas ? QStringLiteral("Niedriger Druck (ca. 1 bar)")
                  : QStringLiteral("Niedrige Viskosität (ca.10^-6 m²/s)"))
          << ResultBlock(EconomicDiameter(q, gas ? GasLowPressure : LiquidLowViscosity), q) << QString()
          << (gas ? QStringLiteral("Hoher Druck (viel größer als 1 bar)")
                  : QStringLiteral("Hohe Viskosität (100*10^-6 m²/s)"))
          << ResultBlock(EconomicDiameter(q, gas ? GasHighPressure : LiquidHighViscosity), q);
    return lines;
}
