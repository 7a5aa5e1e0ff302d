// Density and dynamic viscosity of 19 technical liquids at up to six temperatures each, the table
// the dialog of other liquids offers. Every slot holds three independent texts; any of them may
// be empty (a value without its temperature, or a temperature without its viscosity).
#pragma once

#include <QString>
#include <QStringList>

#include <array>

constexpr int LiquidCount = 19;
constexpr int LiquidSlotCount = 6;

struct LiquidMedium
{
    const char *name;                                      // UTF-8
    std::array<const char *, LiquidSlotCount> temperature; // °C
    std::array<const char *, LiquidSlotCount> density;     // kg/m³
    std::array<const char *, LiquidSlotCount> viscosity;   // 10^-6 Pa s
};

const std::array<LiquidMedium, LiquidCount> &LiquidMedia();

// Texts of a medium and slot (both 0-based); indexes outside the table give empty texts.
QString LiquidName(int medium);
QString LiquidTemperature(int medium, int slot);
QString LiquidDensity(int medium, int slot);
QString LiquidViscosity(int medium, int slot);
QStringList LiquidNames();
// The six temperature texts of a medium, empty ones included, as the list shows them.
QStringList LiquidTemperatures(int medium);
