// Property tables of gases: dry air by temperature, and twenty other gases with their molar mass
// and measured viscosities. Densities away from the tabulated state follow the ideal gas law.
#pragma once

#include <QString>

#include <array>

struct AirRow
{
    const char *temperature; // °C
    const char *density;     // kg/m³ at 1000 mbar absolute
    const char *viscosity;   // 10^-6 Pa s
};

constexpr int AirRowCount = 31;
const std::array<AirRow, AirRowCount> &AirRows();

// The air density of a row scaled to another absolute pressure (mbar): density × p / 1000, two
// decimals with a decimal comma. Both texts may carry a decimal comma; a text that is no number
// counts as 0.
QString DensityAtPressure(const QString &densityText, const QString &pressureText);
// Whether every density of the air table can be written at this pressure text: a pressure beyond
// any use would turn the densities into no number ("INF").
bool AirDensitiesShowableAt(const QString &pressureText);

constexpr int GasSlotCount = 6;

struct GasSlot
{
    const char *temperature; // °C, empty for an unused slot
    const char *viscosity;   // 10^-6 Pa s at normal pressure, empty for an unused slot
};

struct GasRow
{
    const char *name; // UTF-8
    double molarMass; // kg/kmol
    std::array<GasSlot, GasSlotCount> entries;
};

constexpr int GasRowCount = 20;
const std::array<GasRow, GasRowCount> &GasRows();

// Ideal-gas density (kg/m³, two decimals, decimal comma) at a temperature (°C) and an absolute
// pressure (mbar), from the density at 0 °C and 1013 mbar, M / 22.414. An empty or unreadable
// temperature counts as 0 °C, an unreadable pressure as 0.
QString IdealGasDensity(const QString &temperatureText, const QString &pressureText, double molarMass);
