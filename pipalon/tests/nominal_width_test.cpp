// Economical nominal widths: interpolation, the standard series and the proposal texts.
#include "calculators/NominalWidth.h"

#include <gtest/gtest.h>

namespace {

// One row of the interpolation test: flow q in m³/h, and the diameter in whole millimetres that
// the table must give for it.
struct DiameterCase
{
    // A pointer, so that one loop can run over liquid and gas tables alike without copying them.
    const FlowTable *table;
    double q;
    int dn;
};

TEST(NominalWidth, EconomicDiameterInterpolatesAndRoundsHalvesToEven)
{
    // The 42.86 row must round up to 43. Flow 1 lies midway between 0.52 and 1.48, so the
    // high-viscosity result is 20 + 0.5 * 10 = 25. Outside a table nothing is extrapolated: a flow
    // below the first point gives 1, one above the last gives 2000, while the end points
    // themselves still belong to the table. That is why 0.71 gives 10 in one gas table and 1 in
    // the other.
    const DiameterCase cases[] = {
        {&LiquidLowViscosity, 10, 43}, // 42.86
        {&LiquidHighViscosity, 10, 63},
        {&LiquidHighViscosity, 1, 25}, // exactly between 0.52 (20) and 1.48 (30)
        {&LiquidLowViscosity, 1, 17},
        {&LiquidLowViscosity, 0.05, 1}, // below the first point
        {&LiquidHighViscosity, 0.05, 1},
        {&LiquidLowViscosity, 6000, 653},
        {&LiquidHighViscosity, 6000, 2000},    // above the last point
        {&LiquidHighViscosity, 5654.87, 2000}, // the last point itself
        {&LiquidLowViscosity, 0.22, 10},       // the first point itself
        {&GasLowPressure, 100, 65},            // 64.67
        {&GasHighPressure, 100, 44},
        {&GasLowPressure, 0.71, 10},
        {&GasHighPressure, 0.71, 1},
        {&GasLowPressure, 50000, 944},
        {&GasHighPressure, 50000, 609},
        {&GasLowPressure, 200000, 2000},
        {&GasHighPressure, 200000, 2000},
    };
    for (const DiameterCase &c : cases)
        EXPECT_EQ(EconomicDiameter(c.q, *c.table), c.dn) << "Q = " << c.q;
}

// The flows are built from the table's own first two points, so the interpolated value falls on a
// half whatever those points are.
TEST(NominalWidth, ExactHalfGoesToEvenNeighbour)
{
    // 12.5 mm and 13.5 mm in the low-viscosity table: halfway on the 10–20 mm segment.
    const double span = LiquidLowViscosity[1] - LiquidLowViscosity[0];
    // A quarter of the segment is 10 + 2.5 = 12.5 mm, and the even neighbour is below it.
    EXPECT_EQ(EconomicDiameter(LiquidLowViscosity[0] + span * 0.25, LiquidLowViscosity), 12);
    // Three quarters is 17.5 mm, where the even neighbour is above. Plain rounding up would pass
    // here but fail on the line before.
    EXPECT_EQ(EconomicDiameter(LiquidLowViscosity[0] + span * 0.75, LiquidLowViscosity), 18);
}

// Interpolation needs strictly rising flows: two equal neighbours would make a segment of zero
// width, and a falling one would make the choice of segment ambiguous.
TEST(NominalWidth, TablesAscend)
{
    for (const FlowTable *table :
         {&LiquidLowViscosity, &LiquidHighViscosity, &GasLowPressure, &GasHighPressure}) {
        for (std::size_t k = 1; k < table->size(); ++k)
            EXPECT_LT((*table)[k - 1], (*table)[k]);
    }
    EXPECT_EQ(StandardWidths.size(), 23u);
}

TEST(NominalWidth, StandardNeighbours)
{
    EXPECT_TRUE(IsStandardWidth(25));
    EXPECT_TRUE(IsStandardWidth(1000));
    EXPECT_FALSE(IsStandardWidth(43));
    EXPECT_FALSE(IsStandardWidth(1));
    // Each row holds a width, its lower and its upper neighbour. Below 10 both neighbours are 1
    // and above 1000 both are 2000, the same values EconomicDiameter gives outside its tables,
    // although IsStandardWidth does not accept 1.
    const int cases[][3] = {{43, 40, 50}, {11, 10, 15}, {999, 900, 1000},   {653, 600, 700},
                            {9, 1, 1},    {1, 1, 1},    {1001, 2000, 2000}, {2000, 2000, 2000}};
    for (const auto &c : cases) {
        EXPECT_EQ(LowerStandardWidth(c[0]), c[1]) << c[0];
        EXPECT_EQ(UpperStandardWidth(c[0]), c[2]) << c[0];
    }
}

// Flow is in m³/h, diameter in mm and velocity in m/s. For 10 m³/h in 40 mm: 10 / 3600 / (pi / 4 *
// 0.04²) = 2.2105. A diameter of zero is checked for the flow only, where it gives 0.
TEST(NominalWidth, VelocityAndFlowAreInverse)
{
    EXPECT_NEAR(PipeVelocity(10, 40), 2.2105, 1e-4);
    EXPECT_NEAR(PipeVelocity(10, 50), 1.4147, 1e-4);
    EXPECT_NEAR(PipeFlow(1.5, 100), 42.4115, 1e-4);
    EXPECT_NEAR(PipeVelocity(PipeFlow(0.85, 80), 80), 0.85, 1e-12);
    EXPECT_DOUBLE_EQ(PipeFlow(2, 0), 0);
}

// Joins the pieces tested separately: 43 and 63 come from the two liquid tables, and each brings
// its standard neighbours with their velocities. The flow is also passed as text, which is what
// the heading shows.
TEST(NominalWidth, LiquidReportForTen)
{
    const QStringList expected = {
        QStringLiteral("Wirtschaftliche Rohrnennweite für eine Fördermenge"),
        QStringLiteral("von 10 m³/h:"),
        QString(),
        QStringLiteral("Niedrige Viskosität (ca.10^-6 m²/s)"),
        QStringLiteral("Optimaler Rohrdurchmesser ca.: 43 mm"),
        QStringLiteral("Möglicher Rohrdurchmesser: DN 40 ==> Geschwindigkeit 2,21 m/s"),
        QStringLiteral("Möglicher Rohrdurchmesser: DN 50 ==> Geschwindigkeit 1,41 m/s"),
        QString(),
        QStringLiteral("Hohe Viskosität (100*10^-6 m²/s)"),
        QStringLiteral("Optimaler Rohrdurchmesser ca.: 63 mm"),
        QStringLiteral("Möglicher Rohrdurchmesser: DN 50 ==> Geschwindigkeit 1,41 m/s"),
        QStringLiteral("Möglicher Rohrdurchmesser: DN 65 ==> Geschwindigkeit 0,84 m/s"),
    };
    EXPECT_EQ(NominalWidthReport(NominalWidthMedium::Liquid, 10, QStringLiteral("10")), expected);
}

TEST(NominalWidth, ResultBlocks)
{
    // Diameter and flow are independent inputs here, so the limits can be tested without finding a
    // flow that leads to them.
    struct BlockCase
    {
        int dn;
        double q;
        QStringList lines;
    };
    // A standard width gets a single proposal, any other width from 10 to 1000 gets the lower and
    // the upper one. The pairs 9 and 10, 1000 and 1001 fix both limits; beyond them only the
    // message remains and no velocity is shown.
    const BlockCase cases[] = {
        {25,
         1,
         {QStringLiteral("Optimaler Rohrdurchmesser ca.: 25 mm"),
          QStringLiteral("Möglicher Rohrdurchmesser: DN 25 ==> Geschwindigkeit 0,57 m/s")}},
        {17,
         1,
         {QStringLiteral("Optimaler Rohrdurchmesser ca.: 17 mm"),
          QStringLiteral("Möglicher Rohrdurchmesser: DN 15 ==> Geschwindigkeit 1,57 m/s"),
          QStringLiteral("Möglicher Rohrdurchmesser: DN 20 ==> Geschwindigkeit 0,88 m/s")}},
        {10,
         0.71,
         {QStringLiteral("Optimaler Rohrdurchmesser ca.: 10 mm"),
          QStringLiteral("Möglicher Rohrdurchmesser: DN 10 ==> Geschwindigkeit 2,51 m/s")}},
        {1000,
         30000,
         {QStringLiteral("Optimaler Rohrdurchmesser ca.: 1000 mm"),
          QStringLiteral("Möglicher Rohrdurchmesser: DN 1000 ==> Geschwindigkeit 10,61 m/s")}},
        {9, 1, {QStringLiteral("Optimaler Rohrdurchmesser < 10 mm!!")}},
        {1, 0.05, {QStringLiteral("Optimaler Rohrdurchmesser < 10 mm!!")}},
        {1001, 1, {QStringLiteral("Optimaler Rohrdurchmesser > 1000 mm!!")}},
        {2000, 6000, {QStringLiteral("Optimaler Rohrdurchmesser > 1000 mm!!")}},
    };
    for (const BlockCase &c : cases)
        EXPECT_EQ(ResultBlock(c.dn, c.q), c.lines) << c.dn;
}

// The low-pressure result 65 is itself a standard width, so its block has one proposal, while 44
// gets DN 40 and DN 50. The comparison is exact, including the blank that ends the first heading
// line here but not in the liquid report.
TEST(NominalWidth, GasReportForHundred)
{
    const QStringList expected = {
        QStringLiteral("Wirtschaftliche Rohrnennweite für eine Fördermenge "),
        QStringLiteral("von 100 m³/h:"),
        QString(),
        QStringLiteral("Niedriger Druck (ca. 1 bar)"),
        QStringLiteral("Optimaler Rohrdurchmesser ca.: 65 mm"),
        QStringLiteral("Möglicher Rohrdurchmesser: DN 65 ==> Geschwindigkeit 8,37 m/s"),
        QString(),
        QStringLiteral("Hoher Druck (viel größer als 1 bar)"),
        QStringLiteral("Optimaler Rohrdurchmesser ca.: 44 mm"),
        QStringLiteral("Möglicher Rohrdurchmesser: DN 40 ==> Geschwindigkeit 22,10 m/s"),
        QStringLiteral("Möglicher Rohrdurchmesser: DN 50 ==> Geschwindigkeit 14,15 m/s"),
    };
    EXPECT_EQ(NominalWidthReport(NominalWidthMedium::Gas, 100, QStringLiteral("100")), expected);
}

} // namespace
