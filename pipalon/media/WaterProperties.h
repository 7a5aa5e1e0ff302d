// Density and dynamic viscosity of water from 0 to 300 °C, the table the water dialog offers.
// The values are texts with a decimal comma, handed on exactly as they stand.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

struct WaterRow
{
    const char *temperature; // °C
    const char *density;     // kg/m³
    const char *viscosity;   // 10^-6 Pa s
};

constexpr int WaterRowCount = 37;

const std::array<WaterRow, WaterRowCount> &WaterRows();

// Texts of a row (0-based); an index outside the table gives empty texts.
QString WaterTemperature(int row);
QString WaterDensity(int row);
QString WaterViscosity(int row);
// The temperature texts in table order, as the list shows them.
QStringList WaterTemperatures();
