// Conversions of the unit calculator and the pump head.
#include "calculators/UnitConversion.h"

#include <gtest/gtest.h>

namespace {

// 100 l/min are 6000 l/h or 6 m³/h, and 100 l/s are 360 m³/h. Zero is compared exactly, as no
// rounding can arise there.
TEST(UnitCalculator, VolumeFlow)
{
    EXPECT_NEAR(VolumeFlowToCubicMetresPerHour(100, VolumeFlowUnit::LitresPerMinute), 6, 1e-12);
    EXPECT_NEAR(VolumeFlowToCubicMetresPerHour(100, VolumeFlowUnit::LitresPerSecond), 360, 1e-12);
    EXPECT_EQ(VolumeFlowToCubicMetresPerHour(0, VolumeFlowUnit::LitresPerSecond), 0);
}

// The mass flow is divided by the density: 1 kg/s is 3600 kg/h, at 1000 kg/m³ that is 3.6 m³/h.
TEST(UnitCalculator, MassFlow)
{
    struct Case
    {
        double x, density;
        MassFlowUnit unit;
        double expected;
    };
    const Case cases[] = {
        {1, 1000, MassFlowUnit::KgPerSecond, 3.6},
        {60, 1000, MassFlowUnit::KgPerMinute, 3.6},
        {998.2, 998.2, MassFlowUnit::KgPerHour, 1},
        {0, 998.2, MassFlowUnit::KgPerSecond, 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(MassFlowToCubicMetresPerHour(c.x, c.density, c.unit), c.expected, 1e-12);
}

// The result is in 10^-6 Pa s. A dynamic 1.002 mPa s becomes 1002 whatever the density; a
// kinematic 1.004 is multiplied by 998.2.
TEST(UnitCalculator, Viscosity)
{
    EXPECT_NEAR(ViscosityToDynamic(1.002, 998.2, ViscosityUnit::DynamicMilliPascalSeconds), 1002, 1e-9);
    EXPECT_NEAR(ViscosityToDynamic(1.004, 998.2, ViscosityUnit::KinematicMicroSquareMetresPerSecond),
                1002.1928, 1e-9);
}

// The expected heads fit pressure · 100000 / (density · 9.81), as in 100000 / 9792.342 = 10.2121.
TEST(UnitCalculator, PumpHead)
{
    EXPECT_NEAR(PumpHead(1, 998.2), 10.2121, 1e-4);
    EXPECT_NEAR(PumpHead(0.5, 1000), 5.0968, 1e-4);
    EXPECT_NEAR(PumpHead(100, 1000), 1019.3680, 1e-4);
}

} // namespace
