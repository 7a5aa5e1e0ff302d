// Conversions of the side calculators: other units of the medium into the main window's units
// (m³/h, 10^-6 kg/ms) and a pressure loss into a pump's delivery head.
#pragma once

enum class VolumeFlowUnit { LitresPerMinute, LitresPerSecond };
enum class MassFlowUnit { KgPerSecond, KgPerMinute, KgPerHour };
enum class ViscosityUnit { DynamicMilliPascalSeconds, KinematicMicroSquareMetresPerSecond };

// m³/h
double VolumeFlowToCubicMetresPerHour(double x, VolumeFlowUnit unit);
// m³/h of a mass flow with the density in kg/m³ (not 0).
double MassFlowToCubicMetresPerHour(double x, double density, MassFlowUnit unit);
// 10^-6 kg/ms; the density (kg/m³) only takes part for a kinematic viscosity.
double ViscosityToDynamic(double x, double density, ViscosityUnit unit);
// Delivery head in m of a pressure loss in bar for a liquid of the density in kg/m³ (> 0).
double PumpHead(double pressureBar, double density);
