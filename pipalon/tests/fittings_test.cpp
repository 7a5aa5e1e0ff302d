// Loss coefficients and pressure losses of the fittings, their texts and option rules.
#include "engine/CalcState.h"
#include "engine/CoefficientTables.h"
#include "engine/EngineHost.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Stands in for the user interface and keeps the message texts in order, so a test can prove both
// that a refusal was reported and that an ordinary calculation stayed silent.
class RecordingHost : public EngineHost
{
public:
    std::optional<double> askRoughness() override
    {
        // Not fatal to the running test: a fatal gtest assertion needs a void function, and this
        // one must still return a value.
        ADD_FAILURE() << "fittings never ask for a roughness";
        return std::nullopt;
    }
    void showMessage(EngineMessageKind, const QString &text) override { messages.push_back(text); }
    std::vector<QString> messages;
};

// Builds a state ready for calculation. The values of `va` go to Va1, Va2, Va3 and Va4 in that
// order, so there may be at most four. CalcFlowState comes last because it derives the velocities
// and Reynolds numbers from the fields set before it; a test that changes Volumenstrom afterwards
// has to call it again.
CalcState fittingState(int group, int type, const std::vector<double> &va, int option = 0)
{
    CalcState s;
    s.ElementGroup = group;
    s.ElementType = type;
    double *fields[] = {&s.Va1, &s.Va2, &s.Va3, &s.Va4};
    int i = 0;
    for (double v : va)
        *fields[i++] = v;
    // Va5 scales the total loss, so 1 leaves Dp_bar as the loss of a single piece. The branch test
    // sets 4 and expects four times the through loss.
    s.Va5 = 1;
    s.OptionChoice = option;
    s.Volumenstrom = 100; // turbulent in every fitting below
    s.Volumenstrom_abzw = 50;
    s.Dichte = 1000;
    s.Viskositaet = 1000;
    CalcFlowState(s);
    return s;
}

// Expected loss in bar, worked out apart from the engine: zeta times half the density times the
// velocity squared gives pascals, and 0.00001 turns them into bar. With zeta 0.5, density 1000 and
// 2 m/s this is 1000 Pa, or 0.01 bar.
double loss(double zeta, const CalcState &s, double w)
{
    return zeta * 0.5 * 0.00001 * s.Dichte * w * w;
}

// One table row. `zeta` is the unrounded coefficient and `text` its displayed form with a decimal
// comma; both are needed because rounding hides small errors: 0.047 and 0.05 both show as "0,05".
struct FittingCase
{
    int group;
    int type;
    std::vector<double> va; // Va1 .. Va4 as far as given
    int option;
    double zeta;
    const char *text;
    // True where the coefficient refers to Geschwindigkeit2, the velocity in the second
    // cross-section. The default lets the other rows leave it out.
    bool secondVelocity = false;
};

// gtest finds this through the namespace of FittingCase, so it must stay in the same one. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const FittingCase &c, std::ostream *os)
{
    *os << c.group << "/" << c.type << " option " << c.option;
}

class FittingRule : public ::testing::TestWithParam<FittingCase>
{
};

// Runs once per row and ties together coefficient, text, loss and the velocity the loss refers to.
// The loss tolerance is relative, with a tiny absolute part for rows such as 7/4 with equal
// diameters, where the coefficient and the loss are 0.
TEST_P(FittingRule, CoefficientTextAndLoss)
{
    const FittingCase &c = GetParam();
    CalcState s = fittingState(c.group, c.type, c.va, c.option);
    // Stops the row here if its flow is laminar, since the coefficients below are meant for
    // turbulent flow.
    ASSERT_GE(s.Reynolds, LaminarLimit);
    RecordingHost host;
    CalcFittingLoss(host, s);
    EXPECT_NEAR(s.Zeta, c.zeta, 1e-9);
    EXPECT_EQ(s.ZetaText, QString::fromUtf8(c.text));
    const double w = c.secondVelocity ? s.Geschwindigkeit2 : s.Geschwindigkeit;
    EXPECT_NEAR(s.Dp_bar, loss(c.zeta, s, w), 1e-12 * std::fabs(s.Dp_bar) + 1e-15);
    EXPECT_EQ(s.LossVelocity, w); // the gas correction's check for the speed of sound uses it
    EXPECT_FALSE(s.CalculationAborted);
    EXPECT_TRUE(host.messages.empty());
}

// R / d_h of the rectangular bend 50 × 20 with R = 100: d_h = 200/7, so R / d_h = 3.5.
const double rectBendSmooth = 0.14 + (0.11 - 0.14) * 0.75; // f_bend smooth at 3.5, f_angle(90) = 1
// Gives 0.2475; times the side ratio 20/50 = 0.4 that is 0.099, shown as "0,10". The smooth value
// 0.1175 becomes 0.047, shown as "0,05".
const double rectBendRough = 0.3 + (0.23 - 0.3) * 0.75;

// Expected values are written as formulas where they do not fall on a round number. For the
// expansion 50 to 100 the areas are as 1 to 4, so (4 - 1)² = 9 on the velocity of the wider pipe.
// The diameter 77.4596... in 9/2 is chosen so that m = 0.6.
INSTANTIATE_TEST_SUITE_P(
    AllElements, FittingRule,
    ::testing::Values(
        // Inlets: fixed texts and one decimal.
        FittingCase{2, 1, {100}, 0, 0.5, "0,5"}, FittingCase{2, 1, {100}, 1, 0.25, "0,25"},
        FittingCase{2, 2, {100}, 0, 0.05, "0,05"}, FittingCase{2, 3, {100, 90}, 0, 0.5, "0,5"},
        FittingCase{2, 3, {100, 0}, 0, 1.0, "1,0"},
        FittingCase{2, 3, {100, 45}, 0, 0.5 + 0.3 * std::cos(std::numbers::pi / 4) + 0.1, "0,8"},
        FittingCase{2, 4, {100}, 0, 3.0, "3,0"}, FittingCase{2, 4, {100}, 1, 1.0, "1,0"},
        // Changes of cross-section.
        FittingCase{3, 1, {50, 100}, 0, 9, "9,0", true}, FittingCase{3, 2, {50, 100, 20}, 0, 0.5625, "0,6"},
        FittingCase{3, 2, {50, 100, 5}, 0, 0.16 * 0.5625, "0,1"},
        FittingCase{3, 3, {100, 50}, 0, 0.75 * (1 / 0.63 - 1) * (1 / 0.63 - 1), "0,3", true},
        FittingCase{3, 4, {100, 50, 10}, 0, 0.05, "0,05", true},
        // Bends and knees.
        FittingCase{4, 1, {50, 500, 180}, 0, 1.7 * 0.11, "0,19"},
        FittingCase{4, 1, {50, 100, 90}, 1, 0.3, "0,30"},
        FittingCase{4, 1, {50, 150, 45}, 0, 0.55 * 0.125, "0,07"},
        FittingCase{4, 2, {100, 90}, 0, 0.25, "0,25"},
        FittingCase{4, 2, {100, 50}, 0, 0.15 + 0.05 / 3, "0,17"}, FittingCase{4, 3, {150}, 0, 1.65, "1,65"},
        FittingCase{4, 3, {600}, 0, 2.2, "2,20"},
        FittingCase{4, 4, {50, 20, 100, 90}, 0, rectBendSmooth * 0.4, "0,05"},
        FittingCase{4, 4, {50, 20, 100, 90}, 1, rectBendRough * 0.4, "0,10"},
        FittingCase{4, 5, {100, 45}, 0, 0.24, "0,24"}, FittingCase{4, 5, {100, 45}, 1, 0.32, "0,32"},
        FittingCase{4, 6, {100, 100, 75}, 0, 1.48, "1,48"},
        // Branches.
        FittingCase{5, 1, {100}, 0, 1.3, "1,30"}, FittingCase{5, 2, {100}, 0, 5.0, "5,00"},
        FittingCase{5, 3, {100}, 0, 0.7, "0,70"}, FittingCase{5, 4, {100}, 0, 0.9, "0,90"},
        FittingCase{5, 7, {100, 20}, 0, 0.2, "0,20"}, FittingCase{5, 8, {100, 150}, 0, 0.25, "0,25"},
        // Compensators.
        FittingCase{6, 1, {100, 3}, 0, 0.6, "0,60"}, FittingCase{6, 2, {100}, 0, 0.7, "0,70"},
        FittingCase{6, 2, {100}, 1, 1.4, "1,40"}, FittingCase{6, 3, {100, 100}, 0, 0.27, "0,27"},
        FittingCase{6, 3, {100, 800}, 0, 0.21, "0,21"},
        // Valves.
        FittingCase{7, 1, {100}, 0, 6.5, "6,50"}, FittingCase{7, 1, {100}, 1, 4.0, "4,00"},
        FittingCase{7, 2, {100}, 0, 2.0, "2,00"}, FittingCase{7, 3, {100}, 0, 3.0, "3,00"},
        FittingCase{7, 4, {100, 100}, 0, 0, "0,00"}, FittingCase{7, 4, {100, 50}, 0, 2.06, "2,06"},
        FittingCase{7, 5, {100, 45}, 0, 58, "58,00"},
        // The flap's last point is 751 (its growth toward the closed valve); 65 degrees lies halfway.
        FittingCase{7, 6, {100, 70}, 0, 751, "751,0"}, FittingCase{7, 6, {100, 65}, 0, 434.5, "434,5"},
        FittingCase{7, 6, {100, 60}, 0, 118, "118,0"},
        // Check valves.
        FittingCase{8, 1, {100}, 0, 5.5, "5,50"}, FittingCase{8, 2, {100}, 0, 2.5, "2,50"},
        FittingCase{8, 3, {200}, 0, 1.0, "1,00"}, FittingCase{8, 3, {20}, 0, 2.2, "2,20"},
        FittingCase{8, 3, {125}, 0, 1.4, "1,40"},
        // Throttling devices over m = (D2 / D1)².
        FittingCase{9, 1, {100, 50}, 0, 34, "34,00"},
        FittingCase{9, 1, {100, 80}, 0, 2, "2,00"}, // m = 0.64: the end value
        FittingCase{9, 2, {100, 50}, 0, 11.5, "11,50"},
        FittingCase{9, 2, {100, 77.459666924148337}, 0, 0.6, "0,60"},
        FittingCase{9, 3, {100, 50}, 0, 2, "2,00"}, FittingCase{9, 3, {100, 50}, 1, 3.4, "3,40"},
        // Known coefficient.
        FittingCase{10, 2, {100, 2.5}, 0, 2.5, "2,50"}));

// Sets the velocity by hand and skips CalcFlowState, which would derive it from flow and diameter
// instead.
TEST(Fittings, SharpInletAtTwoMetresPerSecond)
{
    CalcState s;
    s.ElementGroup = 2;
    s.ElementType = 1;
    s.Geschwindigkeit = 2;
    s.Dichte = 1000;
    RecordingHost host;
    CalcFittingLoss(host, s);
    EXPECT_DOUBLE_EQ(s.Dp_bar, 0.01);
}

// Takes the curve values from the engine's own tables, so only the factor for the side ratio is
// under test. For 100 × 400 the hydraulic diameter is 160, the bend curve is read at 400 / 160 =
// 2.5, and the factor is 2, not the ratio 4.
TEST(Fittings, RectangularBendScalesBySideRatio)
{
    struct Case
    {
        double b, h, factor;
    } cases[] = {{100, 400, 2.0}, {100, 50, 0.5}, {100, 100, 1.0}};
    for (const Case &c : cases) {
        CalcState s = fittingState(4, 4, {c.b, c.h, 400, 90});
        RecordingHost host;
        CalcFittingLoss(host, s);
        const double zetaC = Curves::BendAngle.at(90) * Curves::BendSmooth.at(400 / s.Hydr_Durchmesser);
        EXPECT_NEAR(s.Zeta, c.factor * zetaC, 1e-12) << c.h;
        EXPECT_NEAR(s.Dp_bar, loss(s.Zeta, s, s.Geschwindigkeit), 1e-15) << c.h;
    }
}

// `share` is the branch flow divided by the total flow and may lie outside 0 to 1. `through` is
// expected in Zeta, `branch` in Zeta_abzw.
struct BranchCase
{
    int type;
    int option;
    double share;
    double through;
    double branch;
};

// Both coefficients refer to the velocity of the total flow, so changing the branch flow needs no
// new CalcFlowState. The branch loss is in mbar, hence the factor 1000, and is not multiplied by
// Va5. A share of 1.5 must give the same pair as 1.0, and -0.5 the same as 0.0.
TEST(Fittings, BranchPiecesComputeThroughPassageAndBranchPipe)
{
    const BranchCase cases[] = {
        {5, 0, 1.0, 0.33, 0.48},   {5, 1, 1.0, 0.35, 1.28}, {5, 0, 0.5, 0.015, 0.44},
        {5, 1, 0.1, -0.02, 0.915}, {6, 0, 0.4, 0.19, 0},    {6, 1, 0.4, 0.3, 0.08},
        {6, 0, 1.0, -0.54, 0.37},  {6, 1, 0.0, 0.04, -1.2}, {5, 0, 1.5, 0.33, 0.48},
        {6, 1, -0.5, 0.04, -1.2}, // branch flow beyond the total or negative: end values
    };
    for (const BranchCase &c : cases) {
        CalcState s = fittingState(5, c.type, {100}, c.option);
        s.Volumenstrom_abzw = c.share * s.Volumenstrom;
        s.Va5 = 4;
        RecordingHost host;
        CalcPressureLoss(host, s);
        EXPECT_EQ(s.FirstOption, c.option == 0);
        EXPECT_NEAR(s.Zeta, c.through, 1e-12) << c.type << " " << c.share;
        EXPECT_NEAR(s.Zeta_abzw, c.branch, 1e-12) << c.type << " " << c.share;
        const double w = s.Geschwindigkeit;
        EXPECT_NEAR(s.Dp_abzw_mbar, loss(c.branch, s, w) * 1000, 1e-12);
        EXPECT_NEAR(s.Dp_bar, 4 * loss(c.through, s, w), 1e-12); // only the through loss is counted
        EXPECT_EQ(s.ZetaAbzwText, FormatDecimal(c.branch, 2));
        EXPECT_EQ(s.DpAbzwText, FormatDecimal(s.Dp_abzw_mbar, 3));
    }
}

// The velocity enters squared, so the sign of the coefficient alone decides the sign of the loss,
// and it must survive into the text.
TEST(Fittings, NegativeCoefficientsGiveAPressureGain)
{
    CalcState s = fittingState(5, 6, {100}, 0);
    s.Volumenstrom_abzw = 0;
    RecordingHost host;
    CalcPressureLoss(host, s);
    EXPECT_LT(s.Zeta_abzw, 0);
    EXPECT_LT(s.Dp_abzw_mbar, 0);
    EXPECT_TRUE(s.DpAbzwText.startsWith('-'));
}

// During the characteristic run the option elements keep the coefficient loaded from the table.
TEST(Fittings, CharacteristicRunKeepsTheLoadedCoefficientOfOptionElements)
{
    // Option 1 is chosen while FirstOption is preset to true, so evaluating the option would show:
    // 6/2 would change from 0.7 to 1.4, and 9/3 would clear FirstOption. The loss must still be
    // computed, from the loaded 0.7.
    const int optionElements[][2] = {{2, 1}, {2, 4}, {4, 1}, {4, 4}, {4, 5},
                                     {6, 2}, {7, 1}, {9, 3}, {5, 5}, {5, 6}};
    for (const auto &e : optionElements) {
        CalcState s = fittingState(e[0], e[1], {100, 50, 100, 90}, 1);
        s.CharacteristicRunning = true;
        s.Zeta = 0.7;
        s.ZetaText = "0,70";
        s.FirstOption = true;
        RecordingHost host;
        CalcFittingLoss(host, s);
        EXPECT_EQ(s.Zeta, 0.7) << e[0] << "/" << e[1];
        EXPECT_EQ(s.ZetaText, "0,70") << e[0] << "/" << e[1];
        EXPECT_TRUE(s.FirstOption) << e[0] << "/" << e[1];
        EXPECT_NEAR(s.Dp_bar, loss(0.7, s, s.Geschwindigkeit), 1e-15) << e[0] << "/" << e[1];
    }
}

// OptionChoice and FirstOption disagree on purpose. With the whole flow in the branch, the first
// option gives 0.48 and the second 1.28, so the result shows that FirstOption decides during the
// run.
TEST(Fittings, CharacteristicRunStillComputesTheBranchPipeWithTheLastAngle)
{
    CalcState s = fittingState(5, 5, {100}, 1);
    s.Volumenstrom_abzw = s.Volumenstrom;
    s.CharacteristicRunning = true;
    s.FirstOption = true; // left by the last normal calculation: 45 degrees
    RecordingHost host;
    CalcFittingLoss(host, s);
    EXPECT_DOUBLE_EQ(s.Zeta_abzw, 0.48);
}

// The counterpart for elements without an option: the preset 99 must be overwritten by the fixed
// coefficient.
TEST(Fittings, CharacteristicRunComputesElementsWithoutOption)
{
    CalcState s = fittingState(7, 2, {100});
    s.CharacteristicRunning = true;
    s.Zeta = 99;
    RecordingHost host;
    CalcFittingLoss(host, s);
    EXPECT_EQ(s.Zeta, 2.0);
}

// Uses one state for both calls, as FirstOption must be cleared again and not only set.
TEST(Fittings, VenturiNozzleSetsTheFirstOption)
{
    RecordingHost host;
    CalcState s = fittingState(9, 3, {100, 50}, 0);
    CalcFittingLoss(host, s);
    EXPECT_TRUE(s.FirstOption);
    s.OptionChoice = 1;
    CalcFittingLoss(host, s);
    EXPECT_FALSE(s.FirstOption);
}

TEST(Fittings, LaminarSecondCrossSectionIsRefusedButComputed)
{
    // 50 → 1000 mm: turbulent in D1, laminar in D2.
    CalcState s = fittingState(3, 1, {50, 1000});
    // The Reynolds number falls with the diameter at equal flow, here by a factor of 20 from D1 to
    // D2, so this flow lies between the two limits. The assertions below make sure it does.
    s.Volumenstrom = 5;
    CalcFlowState(s);
    ASSERT_GE(s.Reynolds, LaminarLimit);
    ASSERT_LT(s.Reynolds2, LaminarLimit);
    RecordingHost host;
    CalcPressureLoss(host, s);
    EXPECT_TRUE(s.LaminarFlow);
    EXPECT_TRUE(s.CalculationAborted);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], LaminarMessage());
    // Computed despite the refusal: (1000 / 50)² = 400, and (400 - 1)² = 159201.
    EXPECT_NEAR(s.Zeta, 399 * 399, 1e-6);

    // The same case during a characteristic run aborts without a message. The host is shared with
    // the first part, so its count has to stay at 1.
    CalcState curve = fittingState(3, 1, {50, 1000});
    curve.Volumenstrom = 5;
    curve.CharacteristicRunning = true;
    CalcFlowState(curve);
    CalcPressureLoss(host, curve);
    EXPECT_TRUE(curve.CalculationAborted);
    EXPECT_EQ(host.messages.size(), 1u);
}

// The wider pipe has four times the area and a quarter of the velocity; using the first velocity
// by mistake would give 16 times the loss.
TEST(Fittings, ExpansionUsesTheVelocityOfTheWiderPipe)
{
    CalcState s = fittingState(3, 1, {50, 100});
    RecordingHost host;
    CalcPressureLoss(host, s);
    EXPECT_NEAR(s.Dp_bar, 9 * 0.5 * 0.00001 * 1000 * s.Geschwindigkeit2 * s.Geschwindigkeit2, 1e-12);
    EXPECT_FALSE(s.LaminarFlow);
}

} // namespace
