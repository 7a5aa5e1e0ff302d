// The coefficient curves as data: every curve's points in one place.
#include "engine/CoefficientTables.h"

// Straight line through (x1, y1) and (x2, y2). x1 and x2 must differ, since their difference is
// the divisor; x itself is not limited here, so a value outside the segment would be extrapolated.
// Example with the diffuser points (10, 0.16) and (15, 0.27): x = 12 gives 0.16 + 0.11 * 2 / 5 =
// 0.204.
double Interpolate(double x, double x1, double x2, double y1, double y2)
{
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// Needs at least one point, as the first and last are read without a check, and x values in rising
// order. Both ends are settled before the search, so the loop only meets values strictly inside
// the table.
double CoefficientTable::at(double x) const
{
    const std::size_t n = points.size();
    if (x <= points.front().x)
        return points.front().y;
    // The last point must be caught here, because the half-open segments of the loop leave it out.
    if (x >= points[n - 1].x)
        return points[n - 1].y;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // An inner point belongs to the segment it starts, where the interpolation returns exactly
        // its y. The condition can only hold when the next x is larger, so the division in
        // Interpolate never sees a zero width.
        if (x >= points[i].x && x < points[i + 1].x)
            return Interpolate(x, points[i].x, points[i + 1].x, points[i].y, points[i + 1].y);
    }
    return points[n - 1].y; // not reached for a sorted table and a finite x
}

namespace {
constexpr CurvePoint rectangle[] = {{0, 1.5},    {0.1, 1.34}, {0.2, 1.2},  {0.3, 1.1},
                                    {0.4, 1.02}, {0.5, 0.97}, {0.6, 0.94}, {0.7, 0.92},
                                    {0.8, 0.9},  {0.9, 0.89}, {1.0, 0.88}};
constexpr CurvePoint ring[] = {{1, 1.5}, {5, 1.45}, {10, 1.4}, {20, 1.35}, {50, 1.28}, {100, 1.25}};
// Read with the full opening angle, while the element stores half of it: GradualExpansion passes 2
// * Va3. Beyond 40 degrees the factor stays 1.0.
constexpr CurvePoint diffuser[] = {{0, 0},     {5, 0.13},  {7.5, 0.14}, {10, 0.16},
                                   {15, 0.27}, {20, 0.43}, {40, 1.0}};
// A factor relative to the 90 degree bend, where it is 1.0; bendFactor multiplies it by the value
// for the radius ratio. 45 degrees gives 0.55.
constexpr CurvePoint bendAngle[] = {{0, 0},      {30, 0.4},  {60, 0.7}, {90, 1.0},
                                    {120, 1.25}, {150, 1.5}, {180, 1.7}};
// Not monotonic: the lowest value lies at 6 and the curve rises again to 10, so a larger radius
// does not always mean a smaller coefficient.
constexpr CurvePoint bendSmooth[] = {{1, 0.21}, {2, 0.14}, {4, 0.11}, {6, 0.09}, {10, 0.11}};
constexpr CurvePoint bendRough[] = {{1, 0.51}, {2, 0.3}, {4, 0.23}, {6, 0.18}, {10, 0.2}};
constexpr CurvePoint segment[] = {{0, 0}, {30, 0.1}, {45, 0.15}, {60, 0.2}, {90, 0.25}};
constexpr CurvePoint castIron[] = {{50, 1.3}, {100, 1.5}, {200, 1.8}, {300, 2.1}, {400, 2.2}};
constexpr CurvePoint kneeSmooth[] = {{0, 0}, {22.5, 0.07}, {30, 0.11}, {45, 0.24}, {60, 0.47}, {90, 1.13}};
constexpr CurvePoint kneeRough[] = {{0, 0}, {22.5, 0.11}, {30, 0.17}, {45, 0.32}, {60, 0.68}, {90, 1.27}};
constexpr CurvePoint kneeRect[] = {{0, 0}, {30, 0.15}, {45, 0.52}, {60, 1.08}, {75, 1.48}, {90, 1.6}};
// Negative coefficients are intended in the branch tables: the passage then gains pressure, and
// the loss computed from them is negative too.
constexpr CurvePoint separationThrough45[] = {{0, 0.04},   {0.2, -0.06}, {0.4, -0.04},
                                              {0.6, 0.07}, {0.8, 0.2},   {1.0, 0.33}};
constexpr CurvePoint separationThrough90[] = {{0, 0.04},   {0.2, -0.08}, {0.4, -0.05},
                                              {0.6, 0.07}, {0.8, 0.21},  {1.0, 0.35}};
constexpr CurvePoint separationBranch45[] = {{0, 0.9},    {0.2, 0.68}, {0.4, 0.5},
                                             {0.6, 0.38}, {0.8, 0.35}, {1.0, 0.48}};
constexpr CurvePoint separationBranch90[] = {{0, 0.95},   {0.2, 0.88}, {0.4, 0.89},
                                             {0.6, 0.95}, {0.8, 1.1},  {1.0, 1.28}};
constexpr CurvePoint unionThrough45[] = {{0, 0.04},   {0.2, 0.17},  {0.4, 0.19},
                                         {0.6, 0.09}, {0.8, -0.17}, {1.0, -0.54}};
constexpr CurvePoint unionThrough90[] = {{0, 0.04},   {0.2, 0.17}, {0.4, 0.3},
                                         {0.6, 0.41}, {0.8, 0.51}, {1.0, 0.6}};
constexpr CurvePoint unionBranch45[] = {{0, -0.92},  {0.2, -0.38}, {0.4, 0},
                                        {0.6, 0.22}, {0.8, 0.37},  {1.0, 0.37}};
constexpr CurvePoint unionBranch90[] = {{0, -1.2},   {0.2, -0.4}, {0.4, 0.08},
                                        {0.6, 0.47}, {0.8, 0.72}, {1.0, 0.91}};
constexpr CurvePoint wye[] = {{0, 0}, {10, 0.1}, {30, 0.3}, {45, 0.7}, {60, 1.0}, {90, 1.4}};
constexpr CurvePoint wyeBend[] = {{0.5, 1.1}, {0.75, 0.6}, {1, 0.4}, {1.5, 0.25}, {2, 0.2}};
constexpr CurvePoint uBend[] = {{0, 0.33}, {2, 0.21}, {5, 0.21}};
// The coefficient falls as the opening grows. Below 0.125 it stays at 97.8, so a closed gate still
// yields a finite loss.
constexpr CurvePoint gate[] = {{0.125, 97.8}, {0.2, 35},   {0.3, 10},   {0.4, 4.6},  {0.5, 2.06},
                               {0.6, 0.98},   {0.7, 0.44}, {0.8, 0.17}, {0.9, 0.06}, {1.0, 0}};
constexpr CurvePoint cock[] = {{0, 0}, {10, 0.31}, {20, 1.84}, {30, 6.15}, {40, 20.7}, {50, 95.3}};
// The butterfly valve's classic series; 751 at 70 degrees keeps the growth toward the closed valve.
constexpr CurvePoint flap[] = {{0, 0},     {10, 0.52}, {20, 1.54}, {30, 3.91},
                               {40, 10.8}, {50, 32.6}, {60, 118},  {70, 751}};
constexpr CurvePoint checkFlap[] = {{25, 2.2}, {50, 2.0}, {100, 1.5}, {150, 1.3}, {200, 1.2}};
constexpr CurvePoint orifice[] = {{0.05, 800}, {0.1, 250}, {0.2, 50}, {0.3, 18},
                                  {0.4, 8},    {0.5, 4},   {0.6, 2}};
// The steps are uneven: there is no point at 0.6, where the line from 0.5 to 0.7 gives 0.6.
constexpr CurvePoint nozzle[] = {{0.1, 80}, {0.2, 18}, {0.3, 5}, {0.4, 2}, {0.5, 1}, {0.7, 0.2}};
constexpr CurvePoint venturi15[] = {{0.1, 13}, {0.2, 3}, {0.3, 1}, {0.4, 0.5}, {0.5, 0.27}, {0.6, 0.15}};
constexpr CurvePoint venturi30[] = {{0.1, 22}, {0.2, 5}, {0.3, 1.8}, {0.4, 0.8}, {0.5, 0.4}, {0.6, 0.2}};
} // namespace

namespace Curves {
// Each table is only a view of its array above, which lives as long as the program. Views and
// arrays are constants fixed at compile time, so code in other files can use them during its own
// start-up.
const CoefficientTable Rectangle{rectangle};
const CoefficientTable Ring{ring};
const CoefficientTable Diffuser{diffuser};
const CoefficientTable BendAngle{bendAngle};
const CoefficientTable BendSmooth{bendSmooth};
const CoefficientTable BendRough{bendRough};
const CoefficientTable Segment{segment};
const CoefficientTable CastIron{castIron};
const CoefficientTable KneeSmooth{kneeSmooth};
const CoefficientTable KneeRough{kneeRough};
const CoefficientTable KneeRect{kneeRect};
const CoefficientTable SeparationThrough45{separationThrough45};
const CoefficientTable SeparationThrough90{separationThrough90};
const CoefficientTable SeparationBranch45{separationBranch45};
const CoefficientTable SeparationBranch90{separationBranch90};
const CoefficientTable UnionThrough45{unionThrough45};
const CoefficientTable UnionThrough90{unionThrough90};
const CoefficientTable UnionBranch45{unionBranch45};
const CoefficientTable UnionBranch90{unionBranch90};
const CoefficientTable Wye{wye};
const CoefficientTable WyeBend{wyeBend};
const CoefficientTable UBend{uBend};
const CoefficientTable Gate{gate};
const CoefficientTable Cock{cock};
const CoefficientTable Flap{flap};
const CoefficientTable CheckFlap{checkFlap};
const CoefficientTable Orifice{orifice};
const CoefficientTable Nozzle{nozzle};
const CoefficientTable Venturi15{venturi15};
const CoefficientTable Venturi30{venturi30};
} // namespace Curves

// The factor drops in a step at 200 mm: 150 mm gives 1.3 and 175 mm gives 1.25, and just below 200
// mm it is still about 1.2. Call this instead of reading the table directly, which would return
// 1.2 from 200 mm on.
double CheckFlapFactor(double d)
{
    // The point at 200 mm only closes the last segment; from there on the flap counts as 1.0.
    if (d >= 200)
        return 1.0;
    return Curves::CheckFlap.at(d);
}
