// Friction factor iteration, straight-pipe loss and the laminar shape factors.
#include "engine/CoefficientTables.h"
#include "engine/FlowState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The iteration without the guard against non-positive steps, as a yardstick.
double unguardedFriction(double k, double re, double d, bool &leftRange)
{
    // Residual of the Colebrook equation, zero at the wanted lambda. The factor 0.868588 turns the
    // natural logarithm into 2 · log10.
    const auto g = [=](double l) {
        return 1 / std::sqrt(l) + 0.868588 * std::log(0.269 * k / d + 2.51 / (re * std::sqrt(l)));
    };
    double lambda = 0.02;
    leftRange = false;
    for (int step = 0; step < 100; ++step) {
        const double old = lambda;
        const double g0 = g(lambda);
        // Newton step whose slope is a forward difference over 1e-8. If the step overshoots to
        // zero or below, the next square root and logarithm have no usable value.
        lambda = lambda - 1e-8 * g0 / (g(lambda + 1e-8) - g0);
        // Written as a negation so that NaN counts as leaving the range too; lambda <= 0 would be
        // false for it.
        if (!(lambda > 0))
            leftRange = true;
        // With NaN this comparison stays false, so a derailed iteration runs through all 100
        // steps.
        if (std::fabs(old - lambda) < 1e-8)
            break;
    }
    return lambda;
}

// Measures how well a factor satisfies the equation itself, which lets tests judge a lambda for
// which they have no reference value.
double colebrookResidual(double lambda, double k, double re, double d)
{
    return 1 / std::sqrt(lambda) + 0.868588 * std::log(0.269 * k / d + 2.51 / (re * std::sqrt(lambda)));
}

TEST(FrictionFactor, WaterAtOneCubicMetrePerHourInHundredMillimetres)
{
    const FlowPoint p = CircularFlow(1.0, 100, 998.2, 1002);
    EXPECT_NEAR(p.velocity, 0.035368, 1e-6);
    EXPECT_NEAR(p.reynolds, 3523.4, 0.05);
    const FrictionSolution s = SolveFriction(0.1, p.reynolds, 100);
    // The step count is part of the expectation: a changed start value, slope or tolerance may
    // reach the same lambda and still fail here.
    EXPECT_EQ(s.steps, 6);
    EXPECT_NEAR(s.lambda, 0.042393, 1e-6);
}

TEST(FrictionFactor, WaterAtTenCubicMetresPerHourInFiftyMillimetres)
{
    const FlowPoint p = CircularFlow(10, 50, 998.2, 1002);
    EXPECT_NEAR(p.velocity, 1.41471, 1e-5);
    EXPECT_NEAR(p.reynolds, 70467, 0.5);
    const FrictionSolution s = SolveFriction(0.1, p.reynolds, 50);
    EXPECT_EQ(s.steps, 5);
    EXPECT_NEAR(s.lambda, 0.025697, 1e-6);
    // 0.025697 · 100 m · 998.2 · 1.41471² / (2 · 0.05 m) is about 51338 Pa, or 0.51338 bar.
    EXPECT_NEAR(StraightPipeLoss(s.lambda, 100, 998.2, p.velocity, 50), 0.51338, 1e-5);
}

TEST(FrictionFactor, SmoothPipeIsTheSameRelationWithZeroRoughness)
{
    const double lambda = FrictionFactor(0, 1e5, 100);
    EXPECT_NEAR(colebrookResidual(lambda, 0, 1e5, 100), 0, 1e-6);
    EXPECT_NEAR(lambda, 0.018, 0.0005);
}

TEST(FrictionFactor, StopsAfterAHundredStepsWithoutConvergence)
{
    // A roughness ten times the diameter never settles within the tolerance.
    const FrictionSolution s = SolveFriction(1000, 1e5, 100);
    // With k/D = 10 the logarithm's argument is above 2.69, so both terms of the residual are
    // positive and no root exists. A step count of 100 is how a caller recognises this.
    EXPECT_EQ(s.steps, 100);
}

// Wherever the plain iteration stays in range, the guarded one gives the very same bits.
TEST(FrictionFactor, GuardLeavesConvergingCasesBitIdentical)
{
    // Counts the cases really compared. The grid has 7 · 37 = 259 points, and skipping those that
    // leave the range must not empty the test unnoticed.
    int compared = 0;
    for (double kd : {0.0, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 0.05}) {
        for (double re = 2320; re < 2e8; re *= 1.37) {
            bool leftRange = false;
            const double plain = unguardedFriction(kd * 100, re, 100, leftRange);
            if (leftRange)
                continue;
            // Exact equality on purpose: a tolerance would hide a guard that also touches harmless
            // steps.
            EXPECT_EQ(FrictionFactor(kd * 100, re, 100), plain) << "k/D " << kd << " Re " << re;
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
}

// One point where the plain iteration leaves the range: relative roughness k/D and Reynolds
// number. The tests multiply kd by a diameter of 100 mm to get k.
struct DivergingCase
{
    double kd;
    double re;
};

class FrictionGuard : public ::testing::TestWithParam<DivergingCase>
{
};

TEST_P(FrictionGuard, SmoothPipesAtHighReynoldsNumbersConvergeInsteadOfNaN)
{
    const DivergingCase c = GetParam();
    bool leftRange = false;
    const double plain = unguardedFriction(c.kd * 100, c.re, 100, leftRange);
    // Proves first that the case really needs the guard; otherwise the checks below would pass
    // without exercising it.
    EXPECT_TRUE(leftRange);
    EXPECT_FALSE(plain > 0); // the fault: NaN or a negative factor

    const FrictionSolution s = SolveFriction(c.kd * 100, c.re, 100);
    EXPECT_LT(s.steps, 100);
    // Stops the test here, since the residual divides by the root of lambda and takes a logarithm.
    ASSERT_GT(s.lambda, 0);
    // Wider than the 1e-6 used for the smooth pipe above, because small factors magnify errors:
    // the slope of 1/√lambda is about 700 at lambda = 0.008.
    EXPECT_NEAR(colebrookResidual(s.lambda, c.kd * 100, c.re, 100), 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrictionGuard,
                         ::testing::Values(DivergingCase{0, 5.9e6}, DivergingCase{0, 1e7},
                                           DivergingCase{0, 1e9}, DivergingCase{1e-5, 1.25e7},
                                           DivergingCase{1e-5, 1e8}));

TEST(FrictionGuard, AirAtTenBarInDn500AtTwentyMetresPerSecond)
{
    // Air at 10 bar and 20 °C: about 11.9 kg/m³ and 18.2·10^-6 kg/ms.
    const double re = 500 * 11.9 * 20 * 1000 / 18.2;
    const double lambda = FrictionFactor(0, re, 500);
    ASSERT_TRUE(std::isfinite(lambda));
    EXPECT_NEAR(lambda, 0.0086, 0.0003);
}

TEST(StraightPipeLoss, UsesMetresForLengthAndMillimetresForDiameter)
{
    // 0.02 · 10 m · 1000 kg/m³ · (2 m/s)² / (2 · 0.1 m) = 4000 Pa = 0.04 bar.
    EXPECT_NEAR(StraightPipeLoss(0.02, 10, 1000, 2, 100), 0.04, 1e-12);
}

struct FactorCase
{
    double x;
    double factor;
};

TEST(LaminarFactors, RectangleSideRatio)
{
    // Values between the nodes are interpolated linearly: 0.05 lies midway between 0 (1.5) and 0.1
    // (1.34), giving 1.42. Ratios outside 0 to 1 take the factor of the nearer end, as -0.5 and
    // 2.0 show.
    const FactorCase cases[] = {{1.0, 0.88},  {0.0, 1.5},  {0.05, 1.42},  {0.1, 1.34},
                                {0.25, 1.15}, {0.5, 0.97}, {0.95, 0.885}, {0.3, 1.1},
                                {0.7, 0.92},  {-0.5, 1.5}, {2.0, 0.88}};
    for (const FactorCase &c : cases)
        EXPECT_NEAR(RectangleFactor(c.x), c.factor, 1e-12) << c.x;
}

TEST(LaminarFactors, RingDiameterRatio)
{
    // Same scheme over ratios from 1 to 100: 3 lies midway between 1 (1.5) and 5 (1.45), giving
    // 1.475. Below 1 and above 100 the end values hold.
    const FactorCase cases[] = {{1, 1.5},    {3, 1.475},  {5, 1.45},  {15, 1.375}, {50, 1.28},
                                {75, 1.265}, {100, 1.25}, {0.5, 1.5}, {200, 1.25}};
    for (const FactorCase &c : cases)
        EXPECT_NEAR(RingFactor(c.x), c.factor, 1e-12) << c.x;
}

} // namespace
