// Velocities, Reynolds numbers, hydraulic diameters and their texts for every element type.
#include "engine/CalcState.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Builds a state with a fixed flow of 10 m³/h of water, so each test varies just the element and
// its sizes. What Va1 to Va4 mean depends on group and type: a diameter, a side, an area or a
// perimeter. Sizes that a test leaves out are 0.
CalcState water(int group, int type, double va1, double va2 = 0, double va3 = 0, double va4 = 0)
{
    CalcState s;
    s.ElementGroup = group;
    s.ElementType = type;
    s.Va1 = va1;
    s.Va2 = va2;
    s.Va3 = va3;
    s.Va4 = va4;
    s.Va5 = 1;
    s.Volumenstrom = 10;
    s.Dichte = 998.2;
    s.Viskositaet = 1002;
    return s;
}

TEST(CalcFlowState, CircularPipeAndItsTexts)
{
    CalcState s = water(1, 1, 50, 100);
    CalcFlowState(s);
    // 10 m³/h are 0.0027778 m³/s; through 50 mm, or 0.0019635 m², that gives 1.41471 m/s.
    EXPECT_NEAR(s.Geschwindigkeit, 1.41471, 1e-5);
    EXPECT_NEAR(s.Reynolds, 70467.27, 0.01);
    EXPECT_EQ(s.GeschwText, "1,41");
    EXPECT_EQ(s.ReynoldsText, "7,05E+0004"); // exponent form with the sign blank trimmed
}

TEST(CalcFlowState, SmallReynoldsNumbersAreWrittenWithoutDecimals)
{
    CalcState s = water(1, 1, 100, 1);
    // Replaces the helper's 10 m³/h: 1 m³/h through 100 mm gives 0.0354 m/s and a Reynolds number
    // of about 3523.4, small enough to be written out instead of in exponent form.
    s.Volumenstrom = 1;
    CalcFlowState(s);
    EXPECT_EQ(s.ReynoldsText, "3523");
    EXPECT_EQ(s.GeschwText, "0,04");
}

TEST(CalcFlowState, RectangleIsAClosedDuct)
{
    CalcState s = water(1, 2, 100, 50, 1);
    CalcFlowState(s);
    // 10000 / 36 is 10^6 mm²/m² divided by 3600 s/h, so m³/h over mm² comes out in m/s: here
    // 0.5556.
    const double w = 10 * 10000 / (50.0 * 100 * 36);
    // Four times the area over the full perimeter, shortened by 2: 10000 / 150 = 66.67 mm. All
    // four sides count as wall.
    const double dh = 2 * 100.0 * 50 / 150;
    EXPECT_DOUBLE_EQ(s.Geschwindigkeit, w);
    EXPECT_DOUBLE_EQ(s.Hydr_Durchmesser, dh);
    EXPECT_DOUBLE_EQ(s.Reynolds, dh * 998.2 * w * 1000 / 1002);
}

// The channel's free surface is no wall: d_h = 4 · B · H / (B + 2 · H), the velocity that of the
// rectangle B × H.
TEST(CalcFlowState, ChannelCountsTheBottomAndTwoSidesAsWall)
{
    struct Case
    {
        double b, h, dh;
    };
    // The 100 x 50 case separates channel from duct: 4 · 5000 / (100 + 2 · 50) = 100 mm, where the
    // closed rectangle of the same size has 66.67 mm. Width and height are not interchangeable
    // here, because the width enters the wall length once and the height twice.
    for (const Case c : {Case{1000, 1000, 4000.0 / 3}, Case{100, 50, 100}, Case{1000, 100, 1000.0 / 3}}) {
        CalcState s = water(1, 4, c.b, c.h, 1);
        CalcFlowState(s);
        const double w = 10 * 10000 / (c.b * c.h * 36);
        EXPECT_DOUBLE_EQ(s.Geschwindigkeit, w) << c.b << " x " << c.h;
        EXPECT_NEAR(s.Hydr_Durchmesser, c.dh, 1e-12 * c.dh) << c.b << " x " << c.h;
        EXPECT_NEAR(s.Reynolds, c.dh * 998.2 * w * 1000 / 1002, 1e-9 * s.Reynolds) << c.b << " x " << c.h;
    }
    CalcState square = water(1, 4, 1000, 1000, 1);
    CalcFlowState(square);
    EXPECT_EQ(FormatDecimal(square.Hydr_Durchmesser, 1), QStringLiteral("1333,3"));
}

// Va1 is the outer and Va2 the inner diameter. The hydraulic diameter is their plain difference,
// 100 - 50 = 50 mm, while the velocity needs the ring area of about 5890 mm².
TEST(CalcFlowState, AnnulusUsesTheDifferenceOfDiameters)
{
    CalcState s = water(1, 3, 100, 50, 1);
    CalcFlowState(s);
    const double area = (100.0 * 100 - 50.0 * 50) * std::numbers::pi / 4 * 1e-6; // m²
    EXPECT_NEAR(s.Geschwindigkeit, 10 / 3600.0 / area, 1e-12);
    EXPECT_DOUBLE_EQ(s.Hydr_Durchmesser, 50);
    EXPECT_NEAR(s.Reynolds, 50 * 998.2 * s.Geschwindigkeit * 1000 / 1002, 1e-6);
}

TEST(CalcFlowState, ArbitraryShapeFromAreaAndPerimeter)
{
    // This type takes an area in m² and a perimeter in m, not millimetres: 4 · 0.01 / 0.4 = 0.1 m,
    // stored as 100 mm.
    CalcState s = water(1, 5, 0.01, 0.4, 1);
    CalcFlowState(s);
    EXPECT_NEAR(s.Geschwindigkeit, 10 / (0.01 * 3600), 1e-12);
    EXPECT_NEAR(s.Hydr_Durchmesser, 100, 1e-12); // 4 A / U in mm
    EXPECT_EQ(s.GeschwText, "0,28");
}

TEST(CalcFlowState, ChangeOfCrossSectionComputesBothSections)
{
    CalcState s = water(3, 1, 50, 100);
    CalcFlowState(s);
    EXPECT_NEAR(s.Geschwindigkeit, 1.41471, 1e-5);
    // Twice the diameter has four times the area, so the velocity falls to a quarter, while the
    // Reynolds number, diameter times velocity, falls to half.
    EXPECT_NEAR(s.Geschwindigkeit2, 1.41471 / 4, 1e-5);
    EXPECT_NEAR(s.Reynolds2, 70467.27 / 2, 0.01);
    EXPECT_EQ(s.Geschw2Text, "0,35");
    EXPECT_EQ(s.Reynolds2Text, "3,52E+0004");
}

TEST(CalcFlowState, OtherElementsLeaveTheSecondSectionTextsAlone)
{
    CalcState s = water(3, 1, 50, 100);
    CalcFlowState(s);
    // The same state is reused as a plain pipe. The texts of the second section stay from the
    // earlier calculation, so they say nothing about the current element unless it has two
    // sections.
    s.ElementGroup = 1;
    s.ElementType = 1;
    CalcFlowState(s);
    EXPECT_EQ(s.Geschw2Text, "0,35");
    EXPECT_EQ(s.Reynolds2Text, "3,52E+0004");
}

TEST(CalcFlowState, BendsAndKneesOfRectangularSectionStoreTheHydraulicDiameter)
{
    for (int type : {4, 6}) {
        CalcState s = water(4, type, 50, 20, 100, 90);
        CalcFlowState(s);
        // Va1 and Va2 are the sides: 2000 / 70 = 28.57 mm. Va3 and Va4 are filled in but must not
        // influence the flow values.
        EXPECT_NEAR(s.Hydr_Durchmesser, 2 * 50.0 * 20 / 70, 1e-12) << type;
        EXPECT_NEAR(s.Geschwindigkeit, 10 * 10000 / (20.0 * 50 * 36), 1e-12) << type;
    }
}

TEST(CalcFlowState, EveryCircularFittingUsesVa1)
{
    // Pairs of element group and type whose flow section is a circle.
    const int circular[][2] = {{2, 1}, {2, 4}, {4, 1}, {4, 5}, {5, 1}, {5, 8},
                               {6, 3}, {7, 6}, {8, 3}, {9, 3}, {10, 2}};
    for (const auto &e : circular) {
        // Va2 is 7, so a type that took its diameter from the wrong field would miss 1.41471 m/s
        // by far.
        CalcState s = water(e[0], e[1], 50, 7);
        CalcFlowState(s);
        EXPECT_NEAR(s.Geschwindigkeit, 1.41471, 1e-5) << e[0] << "/" << e[1];
        EXPECT_EQ(s.GeschwText, "1,41") << e[0] << "/" << e[1];
    }
}

TEST(CalcFlowState, HeightDifferenceHasNoReynoldsNumber)
{
    CalcState s = water(10, 1, 10);
    // Reynolds number and velocity start with values other than zero to show the difference
    // between them: the first is reset, the second is left as it was.
    s.Reynolds = 5000;
    s.Geschwindigkeit = 1.5;
    CalcFlowState(s);
    EXPECT_EQ(s.Reynolds, 0);
    EXPECT_EQ(s.Geschwindigkeit, 1.5); // not computed
    EXPECT_EQ(s.ReynoldsText, "0");
}

TEST(CalcFlowState, TypesWithoutAnElementChangeNothing)
{
    // Group 2 has no type 7. With Va1 = 50 a calculation would yield 1.41 m/s, so the preset 3 and
    // its text reveal whether anything was computed.
    CalcState s = water(2, 7, 50);
    s.Geschwindigkeit = 3;
    s.GeschwText = "3,00";
    CalcFlowState(s);
    EXPECT_EQ(s.Geschwindigkeit, 3);
    EXPECT_EQ(s.GeschwText, "3,00");
}

TEST(CalcFlowState, WideVelocitiesKeepTheirIntegerDigits)
{
    // 1e6 m³/h through 10 mm: a velocity of several million m/s; only decimals may go.
    CalcState s = water(1, 1, 10, 1);
    s.Volumenstrom = 1e6;
    CalcFlowState(s);
    EXPECT_EQ(s.GeschwText, "3536776,51"); // exactly ten characters
    // About 353677651.3 m/s: even one decimal would make eleven characters, so the text drops the
    // decimals and the comma but no digit before it.
    s.Volumenstrom = 1e8;
    CalcFlowState(s);
    EXPECT_EQ(s.GeschwText, "353677651");
}

} // namespace
