// Economical nominal widths: the standard DN series, the flow–diameter tables of the two liquid and
// the two gas cases, the interpolation and the text of the proposal the two calculators show.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

// Nominal widths in mm, ascending.
inline constexpr std::array<int, 23> StandardWidths = {10,  15,  20,  25,  32,  40,  50,  65,
                                                       80,  100, 125, 150, 200, 250, 300, 350,
                                                       400, 500, 600, 700, 800, 900, 1000};

// Flows Q_1 … Q_20 in m³/h of one case, in the order of the shared diameters (mm).
using FlowTable = std::array<double, 20>;
inline constexpr std::array<double, 20> TableDiameters = {10,  20,  30,  40,  50,  60,  70,  80,  90,  100,
                                                          150, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

extern const FlowTable LiquidLowViscosity;  // about 10^-6 m²/s, like water
extern const FlowTable LiquidHighViscosity; // 100 × 10^-6 m²/s
extern const FlowTable GasLowPressure;      // about 1 bar
extern const FlowTable GasHighPressure;     // much more than 1 bar

// Economical diameter in mm for the flow Q (m³/h): 1 below the table, 2000 from its last point on.
int EconomicDiameter(double q, const FlowTable &table);
bool IsStandardWidth(int dn);
// Standard widths next below / above a DN between two of them; 1 below 10 and 2000 above 1000.
int LowerStandardWidth(int dn);
int UpperStandardWidth(int dn);
// Mean velocity in m/s of Q m³/h through a circular pipe of DN mm.
double PipeVelocity(double q, double dn);
// Volume flow in m³/h of v m/s through a circular pipe of d mm.
double PipeFlow(double v, double d);

// The lines proposing widths for one DN (see NominalWidthReport).
QStringList ResultBlock(int dn, double q);

enum class NominalWidthMedium { Liquid, Gas };
// The whole proposal for both cases of the medium; flowText is the flow as the field shows it.
QStringList NominalWidthReport(NominalWidthMedium medium, double q, const QString &flowText);
