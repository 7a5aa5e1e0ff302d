/*
 * Plain arithmetic without state: each function brings its value to the main window's units or to
 * metres of head.
 */
#include "calculators/UnitConversion.h"

double VolumeFlowToCubicMetresPerHour(double x, VolumeFlowUnit unit)
{
    switch (unit) {
    case VolumeFlowUnit::LitresPerMinute:
        return x * 60 * 0.001;
    case VolumeFlowUnit::LitresPerSecond:
        return x * 3.6;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

double MassFlowToCubicMetresPerHour(double x, double density, MassFlowUnit unit)
{
    // 10 kg/s at 1000 kg/m³ are 36 m³/h; the cases per minute and per hour divide this further.
    const double perSecond = x * 3600 / density;
    switch (unit) {
    case MassFlowUnit::KgPerSecond:
        return perSecond;
    case MassFlowUnit::KgPerMinute:
        return perSecond / 60;
    case MassFlowUnit::KgPerHour:
        return perSecond / 60 / 60;
    }
    return 0;
}

double ViscosityToDynamic(double x, double density, ViscosityUnit unit)
{
    // mPa s is 10^-3 kg/ms; 10^-6 m²/s times kg/m³ is already 10^-6 kg/ms.
    return unit == ViscosityUnit::DynamicMilliPascalSeconds ? x * 1000 : x * density;
}

// 1 bar at 1000 kg/m³ gives about 10.19 m.
double PumpHead(double pressureBar, double density)
{
    // 1 bar = 100000 Pa; g = 9.81 m/s².
    return pressureBar / density / 9.81 * 100000;
}
