// Every coefficient curve: its points, straight lines between them, the end values beyond them.
#include "engine/CoefficientTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pairs a curve of the engine with a second, independent list of its points, so that a number
// changed by mistake in the engine's table fails a test. A deliberate change has to be made in
// both places.
struct TableCase
{
    const char *name;
    // A reference, not a copy: the tests query the engine's own table, which has to outlive the
    // test cases.
    const CoefficientTable &table;
    std::vector<CurvePoint> expected; // the published points, written out once more
};

// GoogleTest finds this function by the type's namespace, so it has to stay in the same one as
// TableCase. It makes a failing case show the curve's name instead of a dump of the object's
// bytes.
void PrintTo(const TableCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each TEST_P below runs once for every curve in the list further down, so a curve added there
// gets all four checks.
class CoefficientTableTest : public ::testing::TestWithParam<TableCase>
{
};

TEST_P(CoefficientTableTest, HoldsThePublishedPoints)
{
    const TableCase &c = GetParam();
    // Has to stop the test on a mismatch: the loop runs to the expected size and would read past
    // the end of a shorter table.
    ASSERT_EQ(c.table.points.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        // Compared exactly, as nothing is calculated: the same decimal number written in both
        // places gives the same double.
        EXPECT_EQ(c.table.points[i].x, c.expected[i].x) << i;
        EXPECT_EQ(c.table.points[i].y, c.expected[i].y) << i;
    }
}

TEST_P(CoefficientTableTest, GivesEachPointsValueAtThePoint)
{
    // Covers the first and last points too, where the table's end values take over. The comparison
    // is exact, so interpolation must not leave a rounding error at a point.
    for (const CurvePoint &p : GetParam().expected)
        EXPECT_EQ(GetParam().table.at(p.x), p.y) << p.x;
}

TEST_P(CoefficientTableTest, InterpolatesStraightBetweenPoints)
{
    const auto &e = GetParam().expected;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < e.size(); ++i) {
        // A quarter of the way, not half, because at the middle an interpolation with its two ends
        // swapped would give the same value. For BendAngle between 0 and 30 this asks at 7.5 and
        // expects 0.1; swapped ends would give 0.3.
        const double x = e[i].x + 0.25 * (e[i + 1].x - e[i].x);
        EXPECT_NEAR(GetParam().table.at(x), e[i].y + 0.25 * (e[i + 1].y - e[i].y), 1e-12) << x;
    }
}

TEST_P(CoefficientTableTest, TakesTheEndValuesBeyondTheTable)
{
    const auto &e = GetParam().expected;
    // Going out by the table's whole width lands well beyond it on either side. Rectangle is asked
    // at -1 and 2 and has to give 1.5 and 0.88, not a continuation of its outer segments.
    const double span = e.back().x - e.front().x;
    EXPECT_EQ(GetParam().table.at(e.front().x - span), e.front().y);
    EXPECT_EQ(GetParam().table.at(e.back().x + span), e.back().y);
}

// Points are listed by rising x, each x once: the tests take neighbours as segments and the first
// and last entries as the table's limits, and two values at one x could not both be returned. The
// function at the end names each test after its curve, so GoogleTest needs the names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Curves, CoefficientTableTest,
    ::testing::Values(
        TableCase{"Rectangle",
                  Curves::Rectangle,
                  {{0, 1.5},
                   {0.1, 1.34},
                   {0.2, 1.2},
                   {0.3, 1.1},
                   {0.4, 1.02},
                   {0.5, 0.97},
                   {0.6, 0.94},
                   {0.7, 0.92},
                   {0.8, 0.9},
                   {0.9, 0.89},
                   {1.0, 0.88}}},
        TableCase{
            "Ring", Curves::Ring, {{1, 1.5}, {5, 1.45}, {10, 1.4}, {20, 1.35}, {50, 1.28}, {100, 1.25}}},
        TableCase{"Diffuser",
                  Curves::Diffuser,
                  {{0, 0}, {5, 0.13}, {7.5, 0.14}, {10, 0.16}, {15, 0.27}, {20, 0.43}, {40, 1.0}}},
        TableCase{"BendAngle",
                  Curves::BendAngle,
                  {{0, 0}, {30, 0.4}, {60, 0.7}, {90, 1.0}, {120, 1.25}, {150, 1.5}, {180, 1.7}}},
        TableCase{"BendSmooth", Curves::BendSmooth, {{1, 0.21}, {2, 0.14}, {4, 0.11}, {6, 0.09}, {10, 0.11}}},
        TableCase{"BendRough", Curves::BendRough, {{1, 0.51}, {2, 0.3}, {4, 0.23}, {6, 0.18}, {10, 0.2}}},
        TableCase{"Segment", Curves::Segment, {{0, 0}, {30, 0.1}, {45, 0.15}, {60, 0.2}, {90, 0.25}}},
        TableCase{"CastIron", Curves::CastIron, {{50, 1.3}, {100, 1.5}, {200, 1.8}, {300, 2.1}, {400, 2.2}}},
        TableCase{"KneeSmooth",
                  Curves::KneeSmooth,
                  {{0, 0}, {22.5, 0.07}, {30, 0.11}, {45, 0.24}, {60, 0.47}, {90, 1.13}}},
        TableCase{"KneeRough",
                  Curves::KneeRough,
                  {{0, 0}, {22.5, 0.11}, {30, 0.17}, {45, 0.32}, {60, 0.68}, {90, 1.27}}},
        TableCase{"KneeRect",
                  Curves::KneeRect,
                  {{0, 0}, {30, 0.15}, {45, 0.52}, {60, 1.08}, {75, 1.48}, {90, 1.6}}},
        TableCase{"SeparationThrough45",
                  Curves::SeparationThrough45,
                  {{0, 0.04}, {0.2, -0.06}, {0.4, -0.04}, {0.6, 0.07}, {0.8, 0.2}, {1.0, 0.33}}},
        TableCase{"SeparationThrough90",
                  Curves::SeparationThrough90,
                  {{0, 0.04}, {0.2, -0.08}, {0.4, -0.05}, {0.6, 0.07}, {0.8, 0.21}, {1.0, 0.35}}},
        TableCase{"SeparationBranch45",
                  Curves::SeparationBranch45,
                  {{0, 0.9}, {0.2, 0.68}, {0.4, 0.5}, {0.6, 0.38}, {0.8, 0.35}, {1.0, 0.48}}},
        TableCase{"SeparationBranch90",
                  Curves::SeparationBranch90,
                  {{0, 0.95}, {0.2, 0.88}, {0.4, 0.89}, {0.6, 0.95}, {0.8, 1.1}, {1.0, 1.28}}},
        TableCase{"UnionThrough45",
                  Curves::UnionThrough45,
                  {{0, 0.04}, {0.2, 0.17}, {0.4, 0.19}, {0.6, 0.09}, {0.8, -0.17}, {1.0, -0.54}}},
        TableCase{"UnionThrough90",
                  Curves::UnionThrough90,
                  {{0, 0.04}, {0.2, 0.17}, {0.4, 0.3}, {0.6, 0.41}, {0.8, 0.51}, {1.0, 0.6}}},
        TableCase{"UnionBranch45",
                  Curves::UnionBranch45,
                  {{0, -0.92}, {0.2, -0.38}, {0.4, 0}, {0.6, 0.22}, {0.8, 0.37}, {1.0, 0.37}}},
        TableCase{"UnionBranch90",
                  Curves::UnionBranch90,
                  {{0, -1.2}, {0.2, -0.4}, {0.4, 0.08}, {0.6, 0.47}, {0.8, 0.72}, {1.0, 0.91}}},
        TableCase{"Wye", Curves::Wye, {{0, 0}, {10, 0.1}, {30, 0.3}, {45, 0.7}, {60, 1.0}, {90, 1.4}}},
        TableCase{"WyeBend", Curves::WyeBend, {{0.5, 1.1}, {0.75, 0.6}, {1, 0.4}, {1.5, 0.25}, {2, 0.2}}},
        TableCase{"UBend", Curves::UBend, {{0, 0.33}, {2, 0.21}, {5, 0.21}}},
        TableCase{"Gate",
                  Curves::Gate,
                  {{0.125, 97.8},
                   {0.2, 35},
                   {0.3, 10},
                   {0.4, 4.6},
                   {0.5, 2.06},
                   {0.6, 0.98},
                   {0.7, 0.44},
                   {0.8, 0.17},
                   {0.9, 0.06},
                   {1.0, 0}}},
        TableCase{"Cock", Curves::Cock, {{0, 0}, {10, 0.31}, {20, 1.84}, {30, 6.15}, {40, 20.7}, {50, 95.3}}},
        TableCase{"Flap",
                  Curves::Flap,
                  {{0, 0}, {10, 0.52}, {20, 1.54}, {30, 3.91}, {40, 10.8}, {50, 32.6}, {60, 118}, {70, 751}}},
        TableCase{"CheckFlap", Curves::CheckFlap, {{25, 2.2}, {50, 2.0}, {100, 1.5}, {150, 1.3}, {200, 1.2}}},
        TableCase{"Orifice",
                  Curves::Orifice,
                  {{0.05, 800}, {0.1, 250}, {0.2, 50}, {0.3, 18}, {0.4, 8}, {0.5, 4}, {0.6, 2}}},
        TableCase{"Nozzle", Curves::Nozzle, {{0.1, 80}, {0.2, 18}, {0.3, 5}, {0.4, 2}, {0.5, 1}, {0.7, 0.2}}},
        TableCase{"Venturi15",
                  Curves::Venturi15,
                  {{0.1, 13}, {0.2, 3}, {0.3, 1}, {0.4, 0.5}, {0.5, 0.27}, {0.6, 0.15}}},
        TableCase{"Venturi30",
                  Curves::Venturi30,
                  {{0.1, 22}, {0.2, 5}, {0.3, 1.8}, {0.4, 0.8}, {0.5, 0.4}, {0.6, 0.2}}}),
    [](const ::testing::TestParamInfo<TableCase> &info) { return std::string(info.param.name); });

TEST(Interpolate, OneStraightSegment)
{
    // The arguments are x, the two ends in x, then the values at these ends: 1 + (15 - 10) / (20 -
    // 10) * (3 - 1) = 2.
    EXPECT_DOUBLE_EQ(Interpolate(15, 10, 20, 1, 3), 2);
    EXPECT_DOUBLE_EQ(Interpolate(10, 10, 20, 1, 3), 1);
    EXPECT_DOUBLE_EQ(Interpolate(20, 10, 20, 1, 3), 3);
    // 1 + 20 / 10 * 2 = 5. Holding the end value is the table's work, not this function's; at()
    // has to stop at its limits before it gets here.
    EXPECT_DOUBLE_EQ(Interpolate(30, 10, 20, 1, 3), 5); // a segment alone extrapolates
    // A falling segment that crosses zero, as the branch curves have: 0.04 + 0.5 * (-0.06 - 0.04)
    // = -0.01.
    EXPECT_DOUBLE_EQ(Interpolate(0.5, 0, 1, 0.04, -0.06), -0.01);
}

TEST(CheckFlapFactor, ValueBelowTableAndFromTwoHundredMillimetres)
{
    // Below the first point, at 25, the factor keeps that point's value.
    EXPECT_EQ(CheckFlapFactor(10), 2.2);
    EXPECT_EQ(CheckFlapFactor(25), 2.2);
    // Halfway between 2.0 at 50 and 1.5 at 100.
    EXPECT_DOUBLE_EQ(CheckFlapFactor(75), 1.75);
    // Just under the limit the curve still counts: 1.3 - 0.1 * 49 / 50 = 1.202 on the segment from
    // 150 to 200.
    EXPECT_NEAR(CheckFlapFactor(199), 1.202, 1e-12);
    // From 200 on the factor is 1.0, although the curve itself ends at 1.2 there. The step belongs
    // to CheckFlapFactor; asking Curves::CheckFlap directly gives 1.2 at and beyond 200.
    EXPECT_EQ(CheckFlapFactor(200), 1.0);
    EXPECT_EQ(CheckFlapFactor(500), 1.0);
}

TEST(NozzleCurve, RunsStraightFromHalfToSevenTenths)
{
    // The curve has no point at 0.6, so the value comes from the segment between 1 at 0.5 and 0.2
    // at 0.7, whose middle is 0.6. A point added there with another value would fail this test.
    EXPECT_NEAR(Curves::Nozzle.at(0.6), 0.6, 1e-12);
}

} // namespace
