// Flow state of every element type and the straight-pipe formulas.
#include "engine/FlowState.h"

#include "catalog/ElementCatalog.h"
#include "engine/CoefficientTables.h"
#include "engine/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double reynoldsOf(double dh, double rho, double w, double eta)
{
    // dh in mm, eta in 10^-6 kg/(m s): the two factors meet in the 1000.
    return dh * rho * w * 1000 / eta;
}

} // namespace

FlowPoint CircularFlow(double q, double d, double rho, double eta)
{
    FlowPoint p;
    // The factor 10000 / 36 combines 10^6 mm² per m² with 3600 s per hour. For 36 m³/h through 100
    // mm this gives about 1.27 m/s.
    p.velocity = q * 4 * 10000 / (d * d * std::numbers::pi * 36);
    p.hydraulicDiameter = d;
    p.reynolds = reynoldsOf(d, rho, p.velocity, eta);
    return p;
}

double RectangleHydraulicDiameter(double b, double h)
{
    return 2 * b * h / (b + h);
}

FlowPoint RectangleFlow(double q, double b, double h, double rho, double eta)
{
    FlowPoint p;
    p.velocity = q * 10000 / (h * b * 36);
    p.hydraulicDiameter = RectangleHydraulicDiameter(b, h);
    p.reynolds = reynoldsOf(p.hydraulicDiameter, rho, p.velocity, eta);
    return p;
}

FlowPoint ChannelFlow(double q, double b, double h, double rho, double eta)
{
    FlowPoint p = RectangleFlow(q, b, h, rho, eta);
    // The free surface is no wall: the wetted perimeter is the bottom and the two sides.
    p.hydraulicDiameter = 4 * b * h / (b + 2 * h);
    p.reynolds = reynoldsOf(p.hydraulicDiameter, rho, p.velocity, eta);
    return p;
}

FlowPoint AnnulusFlow(double q, double d, double di, double rho, double eta)
{
    FlowPoint p;
    // The outer diameter d must be larger than di, otherwise the area is zero or negative.
    p.velocity = q * 4 * 10000 / ((d * d - di * di) * 113.09733552923255); // 36 π
    // Four times the area over both wetted circles, (d² - di²) / (d + di), reduces to this
    // difference.
    p.hydraulicDiameter = d - di;
    p.reynolds = reynoldsOf(p.hydraulicDiameter, rho, p.velocity, eta);
    return p;
}

FlowPoint ArbitraryShapeFlow(double q, double a, double u, double rho, double eta)
{
    FlowPoint p;
    // The area is already in m², so only the hours have to be converted.
    p.velocity = q / (a * 3600);
    p.hydraulicDiameter = (4 * a / u) * 1000; // m to mm
    p.reynolds = reynoldsOf(p.hydraulicDiameter, rho, p.velocity, eta);
    return p;
}

void CalcFlowState(CalcState &s)
{
    const double q = s.Volumenstrom;
    const double rho = s.Dichte;
    const double eta = s.Viskositaet;
    const ElementSpec *element = FindElement(s.ElementGroup, s.ElementType);
    if (!element)
        return;
    const CrossSection shape = element->shape;

    FlowPoint p;
    switch (shape) {
    case CrossSection::Unset:
        return;
    case CrossSection::NoFlow:
        // No velocity: a Reynolds number of 0 sends the element down the laminar path.
        s.Reynolds = 0;
        break;
    case CrossSection::Circular:
        p = CircularFlow(q, s.Va1, rho, eta);
        break;
    case CrossSection::TwoCircles: {
        p = CircularFlow(q, s.Va1, rho, eta);
        const FlowPoint second = CircularFlow(q, s.Va2, rho, eta);
        s.Geschwindigkeit2 = second.velocity;
        s.Reynolds2 = second.reynolds;
        if (s.ResultTexts) {
            storeText(s.Geschw2Text, FormatDecimal(s.Geschwindigkeit2, 2), TextLength::Geschw);
            storeText(s.Reynolds2Text, FormatLarge(s.Reynolds2, 0, true), TextLength::Reynolds);
        }
        break;
    }
    case CrossSection::Rectangle:
        p = RectangleFlow(q, s.Va1, s.Va2, rho, eta);
        s.Hydr_Durchmesser = p.hydraulicDiameter;
        break;
    case CrossSection::Channel:
        p = ChannelFlow(q, s.Va1, s.Va2, rho, eta);
        s.Hydr_Durchmesser = p.hydraulicDiameter;
        break;
    case CrossSection::Annulus:
        p = AnnulusFlow(q, s.Va1, s.Va2, rho, eta);
        s.Hydr_Durchmesser = p.hydraulicDiameter;
        break;
    case CrossSection::Arbitrary:
        p = ArbitraryShapeFlow(q, s.Va1, s.Va2, rho, eta);
        s.Hydr_Durchmesser = p.hydraulicDiameter;
        break;
    }
    if (shape != CrossSection::NoFlow) {
        s.Geschwindigkeit = p.velocity;
        s.Reynolds = p.reynolds;
    }
    if (s.ResultTexts) {
        storeText(s.GeschwText, FormatDecimal(s.Geschwindigkeit, 2), TextLength::Geschw);
        storeText(s.ReynoldsText, FormatLarge(s.Reynolds, 0, true), TextLength::Reynolds);
    }
}

// Starts at 0.02 and follows the slope of the residual towards its root. It stops once a step
// changes lambda by less than 1e-8, or after 100 steps with converged still false.
FrictionSolution SolveFriction(double k, double re, double d)
{
    // Colebrook residual; the constants are the calculator's own, not 2/ln 10 and 1/3.71.
    const auto g = [k, re, d](double lambda) {
        // The roughness enters only as k / d, so the unit cancels. Lambda must be positive for the
        // square root and the division.
        return 1 / std::sqrt(lambda) + 0.868588 * std::log(0.269 * k / d + 2.51 / (re * std::sqrt(lambda)));
    };
    constexpr double h = 1e-8;
    FrictionSolution result{0.02, 0};
    while (result.steps < 100) {
        const double lambdaOld = result.lambda;
        const double g0 = g(lambdaOld);
        // A Newton step whose derivative is replaced by the difference quotient over h. The test
        // that follows is written as !(lambda > 0) so that it also catches NaN, which lambda <= 0
        // would let through.
        double lambda = lambdaOld - h * g0 / (g(lambdaOld + h) - g0);
        // Smooth pipes at very high Reynolds numbers overshoot past zero on the first step; halving
        // keeps the iteration in the valid range, from where it converges from below. Steps that
        // stay positive are untouched.
        if (!(lambda > 0))
            lambda = 0.5 * lambdaOld;
        result.lambda = lambda;
        ++result.steps;
        // The new value is stored before this test, so the result holds the latest step and not
        // the one before it.
        if (std::fabs(lambdaOld - lambda) < 1e-8) {
            result.converged = std::isfinite(lambda) && lambda > 0;
            break;
        }
    }
    return result;
}

double FrictionFactor(double k, double re, double d)
{
    return SolveFriction(k, re, d).lambda;
}

// With lambda 0.02, 100 m, density 1000, 2 m/s and 100 mm this gives 80 / 200 = 0.4 bar.
double StraightPipeLoss(double lambda, double l, double rho, double w, double d)
{
    // l in m and d in mm; 0.01 turns Pa·1000 into bar.
    return lambda * l * rho * w * w * 0.01 / (2 * d);
}

double RectangleFactor(double r)
{
    // Clamping also keeps the index below from becoming negative.
    r = std::clamp(r, 0.0, 1.0);
    const auto &p = Curves::Rectangle.points;
    // The points lie 0.1 apart, so the index is that of the point to the left of r: 0.25 gives 2
    // and interpolates between 1.2 and 1.1 to 1.15. At index 10 there is no right neighbour, so
    // the last value is returned directly.
    const int i = std::min(int(r * 10), 10);
    if (i >= 10)
        return p[10].y;
    return Interpolate(r, p[i].x, p[i + 1].x, p[i].y, p[i + 1].y);
}

double RingFactor(double x)
{
    // A ratio of 15 lies halfway between the points at 10 and 20 and gives 1.375.
    return Curves::Ring.at(std::clamp(x, 1.0, 100.0));
}
