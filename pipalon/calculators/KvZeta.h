// Flow coefficients of valves and the loss coefficient: Kv (m³/h of water at 1 bar loss), Cv (US
// gal/min of water at 1 psi loss) and zeta, for the diameter the value refers to.
#pragma once

#include <QString>

#include <optional>

// zeta = KvZetaFactor * D^4 / Kv^2 with D in mm: 2 * 1 bar / (1000 kg/m³ * v²) at the velocity
// of Kv m³/h through D, rounded as the valve makers' sheets and the handbooks give it (the
// unrounded factor 0,0015989 differs by 0,07 %).
inline constexpr double KvZetaFactor = 0.0016;
// Cv = KvToCv * Kv, the factor of the makers' sheets.
inline constexpr double KvToCv = 1.156;

// All three need positive values; nullopt otherwise.
std::optional<double> ZetaFromKv(double kv, double diameterMm);
std::optional<double> KvFromZeta(double zeta, double diameterMm);
double CvFromKv(double kv);
double KvFromCv(double cv);

// What the calculator is given.
enum class FlowCoefficient { Kv, Cv, Zeta };

struct KvZetaResult
{
    double zeta = 0;
    double kv = 0;
    double cv = 0;
};

// The three values from one of them and the diameter (mm); nullopt when a value or the diameter
// is not greater than zero, or the result is no finite number.
std::optional<KvZetaResult> ConvertFlowCoefficient(FlowCoefficient given, double value, double diameterMm);
