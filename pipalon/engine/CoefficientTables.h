// Loss-coefficient curves of pipe fittings and the laminar shape factors of straight pipes, each
// a list of points with increasing x, read by straight-line interpolation.
#pragma once

#include <cstddef>
#include <span>

// One straight-line segment: y1 at x1, y2 at x2.
double Interpolate(double x, double x1, double x2, double y1, double y2);

struct CurvePoint
{
    double x;
    double y;
};

struct CoefficientTable
{
    std::span<const CurvePoint> points;

    // Interpolates on [x_i, x_i+1); exactly the last point gives its value. Outside the table the
    // nearest end value is taken (the input checks keep most values inside).
    double at(double x) const;
};

namespace Curves {
// Laminar straight pipes.
extern const CoefficientTable Rectangle; // side ratio 0 .. 1
extern const CoefficientTable Ring;      // D / Di 1 .. 100
// Changes of cross-section.
extern const CoefficientTable Diffuser; // full opening angle in degrees
// Bends.
extern const CoefficientTable BendAngle;  // degrees
extern const CoefficientTable BendSmooth; // R / D
extern const CoefficientTable BendRough;  // R / D
extern const CoefficientTable Segment;    // degrees
extern const CoefficientTable CastIron;   // DN in mm
extern const CoefficientTable KneeSmooth; // degrees
extern const CoefficientTable KneeRough;  // degrees
extern const CoefficientTable KneeRect;   // degrees
// Branch pieces over the branch share x of the volume flow.
extern const CoefficientTable SeparationThrough45;
extern const CoefficientTable SeparationThrough90;
extern const CoefficientTable SeparationBranch45;
extern const CoefficientTable SeparationBranch90;
extern const CoefficientTable UnionThrough45;
extern const CoefficientTable UnionThrough90;
extern const CoefficientTable UnionBranch45;
extern const CoefficientTable UnionBranch90;
extern const CoefficientTable Wye;     // degrees
extern const CoefficientTable WyeBend; // R / D
// Compensators.
extern const CoefficientTable UBend; // L / D
// Valves.
extern const CoefficientTable Gate; // H / D
extern const CoefficientTable Cock; // degrees
extern const CoefficientTable Flap; // degrees
// Check flap over D in mm; 1.0 from 200 mm on (see CheckFlapFactor).
extern const CoefficientTable CheckFlap;
// Throttling devices over the opening ratio m = (D2 / D1)².
extern const CoefficientTable Orifice;
extern const CoefficientTable Nozzle;
extern const CoefficientTable Venturi15;
extern const CoefficientTable Venturi30;
} // namespace Curves

// Check flap of diameter d in mm: 2.2 below 25 mm, the table up to below 200 mm, 1.0 from 200 mm.
double CheckFlapFactor(double d);
