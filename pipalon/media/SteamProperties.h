// Saturation pressure, density and dynamic viscosity of saturated steam from 0 to 300 °C, the
// table the saturated steam dialog offers. Texts with a decimal comma, handed on as they stand.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

struct SteamRow
{
    const char *temperature; // °C
    const char *pressure;    // saturation pressure, mbar (absolute)
    const char *density;     // kg/m³
    const char *viscosity;   // 10^-6 Pa s
};

constexpr int SteamRowCount = 31;

const std::array<SteamRow, SteamRowCount> &SteamRows();

// Texts of a row (0-based); an index outside the table gives empty texts.
QString SteamTemperature(int row);
QString SteamPressure(int row);
QString SteamDensity(int row);
QString SteamViscosity(int row);
// The temperature texts in table order, as the list shows them.
QStringList SteamTemperatures();
