// Flow velocities, Reynolds numbers and hydraulic diameters of every element type, and the
// friction factor and pressure loss of straight pipes.
// Units: volume flow m³/h, cross-section lengths mm, pipe lengths m, density kg/m³,
// viscosity 10^-6 kg/(m s), velocity m/s, pressure loss bar.
#pragma once

#include "engine/CalcState.h"

// Below this Reynolds number the flow counts as laminar.
constexpr double LaminarLimit = 2320.0;

// A written result whose Reynolds number lies from 2200 up to and including 2320 comes with a
// warning that the flow is in the transition between the two forms.
constexpr bool InTransitionRange(double reynolds)
{
    return reynolds >= 2200.0 && reynolds <= LaminarLimit;
}

struct FlowPoint
{
    double velocity = 0; // m/s
    double reynolds = 0;
    double hydraulicDiameter = 0; // mm
};

// Hydraulic diameter 2 · b · h / (b + h) of the closed rectangle b × h (mm).
double RectangleHydraulicDiameter(double b, double h);

FlowPoint CircularFlow(double q, double d, double rho, double eta);
FlowPoint RectangleFlow(double q, double b, double h, double rho, double eta);
// Open channel of width b and liquid height h: the velocity of the rectangle b × h, the hydraulic
// diameter 4 · b · h / (b + 2 · h) of its wetted perimeter.
FlowPoint ChannelFlow(double q, double b, double h, double rho, double eta);
FlowPoint AnnulusFlow(double q, double d, double di, double rho, double eta);
// Arbitrary shape: area a in m², wetted perimeter u in m.
FlowPoint ArbitraryShapeFlow(double q, double a, double u, double rho, double eta);

// First calculation step: velocities, Reynolds numbers, the hydraulic diameter and their texts
// for the element of the state.
void CalcFlowState(CalcState &state = Calc());

struct FrictionSolution
{
    double lambda = 0;
    int steps = 0;
    // The tolerance was met with a positive, finite factor. Otherwise lambda is only where the
    // iteration stopped (the relation has no root from 0.269 · k / D ≥ 1, k/D about 3.72, on).
    bool converged = false;
};

// The Colebrook relation solved by the fixed-step secant iteration; k and d in the same unit.
FrictionSolution SolveFriction(double k, double re, double d);
// The factor where the iteration stopped; callers that write it use SolveFriction and its flag.
double FrictionFactor(double k, double re, double d);

// Pressure loss in bar of a straight pipe: l in m, d in mm.
double StraightPipeLoss(double lambda, double l, double rho, double w, double d);

// Laminar correction of 64/Re for a rectangle of side ratio r (smaller / larger side) and for an
// annulus of diameter ratio x = D / Di. Ratios outside the tables take the nearest end value.
double RectangleFactor(double r);
double RingFactor(double x);
