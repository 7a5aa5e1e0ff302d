// The calculation run of one element: flow form, roughness request, straight pipes, gas
// correction, element count and result texts, with a scripted host.
#include "engine/CalcState.h"
#include "engine/EngineHost.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

namespace {

struct ShownMessage
{
    EngineMessageKind kind;
    QString text;
};

// Answers the roughness request from a script and records every message.
class ScriptedHost : public EngineHost
{
public:
    explicit ScriptedHost(CalcState &state)
        : m_state(state)
    {
    }

    // Next answer of the roughness dialog: a roughness in mm, or cancel.
    void answerRoughness(double mm) { m_answers.push_back(mm); }
    // The queue holds plain doubles, so NaN marks a cancelled dialog. Answers and cancellations
    // therefore share one queue and are consumed in the order they were scripted.
    void cancelRoughness() { m_answers.push_back(std::nan("")); }

    // Each request takes one entry from the front of the queue. A test has to queue one answer for
    // each run that is expected to ask; a run that asks with an empty queue fails the test and
    // then continues as if the user had cancelled.
    std::optional<double> askRoughness() override
    {
        // Counted before the queue is looked at, so a request without a scripted answer shows up
        // in the counter too.
        ++roughnessRequests;
        if (m_answers.empty()) {
            // ADD_FAILURE records the failure without leaving the function, which is needed here
            // because the fatal FAIL() can be used only in functions returning void.
            ADD_FAILURE() << "roughness requested without a scripted answer";
            return std::nullopt;
        }
        const double answer = m_answers.front();
        m_answers.pop_front();
        // NaN compares unequal to everything including itself, so the cancel mark has to be
        // recognised with isnan rather than with ==.
        if (std::isnan(answer))
            return std::nullopt;
        return answer;
    }

    void showMessage(EngineMessageKind kind, const QString &text) override
    {
        messages.push_back({kind, text});
    }

    // Counts over the whole life of the host. A test that runs several calculations with one host
    // checks the sum, not the requests of the last run.
    int roughnessRequests = 0;
    // Grows over all runs as well: an unchanged size after a second run proves that the second run
    // showed nothing.
    std::vector<ShownMessage> messages;

private:
    CalcState &m_state;
    std::deque<double> m_answers;
};

// Builds the state of one element with default operating data: 10 m³/h of water at 10 bar. The
// meaning of va1 to va4 depends on group and type; for the circular pipe (1, 1) they start with
// the diameter in mm and the length in m. Tests change single fields afterwards, before the flow
// state is calculated.
CalcState element(int group, int type, double va1, double va2 = 0, double va3 = 0, double va4 = 0)
{
    CalcState s;
    s.ElementGroup = group;
    s.ElementType = type;
    s.Va1 = va1;
    s.Va2 = va2;
    s.Va3 = va3;
    s.Va4 = va4;
    // Va5 is the element count that multiplies the finished loss, so it has to be 1 for the loss
    // of a single element.
    s.Va5 = 1;
    s.Volumenstrom = 10;
    s.Dichte = 998.2;
    s.Viskositaet = 1002;
    s.Eingangsdruck_bar = 10;
    // The two temperatures differ, which matters as soon as a test turns on GasFlag: the gas
    // correction works with both, so expected values must use 573.15 K and 523.15 K unless the
    // test overwrites them.
    s.Eingangstemperatur_K = 300 + 273.15;
    s.Ausgangstemperatur_K = 250 + 273.15;
    return s;
}

// Runs both stages in their required order: the flow state supplies the velocity, Reynolds number
// and hydraulic diameter from which the loss is then calculated. Tests that need to change a value
// between the stages call the two functions themselves.
void run(CalcState &s, ScriptedHost &host)
{
    CalcFlowState(s);
    CalcPressureLoss(host, s);
}

// Compared as a whole with the shown message, so any change of wording or of the line break in the
// engine has to be repeated here. Arbitrary pipe shapes and fittings share this text.
const QString laminarText = QStringLiteral(
    "Mit den angegebenen Daten ergibt sich eine laminare Strömungsform. Eine Berechnung ist bei "
    "diesem Element nur für den turbulenten Bereich möglich!\n"
    "Bitte vergrößern Sie den Volumenstrom oder verkleinern Sie den Rohrdurchmesser!");

TEST(CalcPressureLoss, WaterThroughFiftyMillimetresOverHundredMetres)
{
    CalcState s = element(1, 1, 50, 100);
    ScriptedHost host(s);
    host.answerRoughness(0.1);
    run(s, host);

    EXPECT_EQ(host.roughnessRequests, 1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(s.CalculationAborted);
    EXPECT_FALSE(s.LaminarFlow);
    EXPECT_EQ(s.GeschwText, "1,41");
    // The texts use a decimal comma and a four-digit exponent whatever the locale of the test
    // machine, so they are compared as fixed strings.
    EXPECT_EQ(s.ReynoldsText, "7,05E+0004");
    EXPECT_EQ(s.LambdaText, "0,0257");
    EXPECT_EQ(s.ZetaText, "51,4");
    EXPECT_NEAR(s.Zeta, 51.39, 0.005);
    EXPECT_EQ(s.DpMbarText, "513,384");
    EXPECT_EQ(s.DpBarText, "0,513");
    EXPECT_NEAR(s.Dp_bar, 0.51338, 1e-5);
}

// Flow that gives a Reynolds number of exactly `re` in a 100 mm pipe with ρ = 1000, η = 1000.
CalcState pipeAtReynolds(double re)
{
    CalcState s = element(1, 1, 100, 10);
    s.Dichte = 1000;
    s.Viskositaet = 1000;
    const double w = re / 1e5; // Re = 100 mm · 1000 kg/m³ · w · 1000 / 1000
    // Inverts the velocity formula for D in mm and flow in m³/h. At 100 mm this is w · 28.274, so
    // Re = 2250 gives w = 0.0225 m/s and a flow of about 0.636 m³/h.
    s.Volumenstrom = w * 100.0 * 100 * std::numbers::pi * 36 / (4 * 10000);
    return s;
}

TEST(CalcPressureLoss, LaminarBelowAndTurbulentFrom2320)
{
    CalcState s = element(1, 1, 100, 10);
    ScriptedHost host(s);
    CalcFlowState(s);
    // Overwritten between the two stages so that the limit is hit exactly. Going through the flow
    // would bring in rounding, and a value just beside 2320 could fall on the wrong side.
    s.Reynolds = 2319.999;
    CalcPressureLoss(host, s);
    EXPECT_TRUE(s.LaminarFlow);
    EXPECT_EQ(host.roughnessRequests, 0);
    EXPECT_DOUBLE_EQ(s.Rohrreibungszahl, 64 / 2319.999);

    s.Reynolds = 2320;
    // Queued only now: had the laminar calculation above asked for a roughness, the empty queue
    // would already have failed the test.
    host.answerRoughness(0.1);
    CalcPressureLoss(host, s);
    EXPECT_FALSE(s.LaminarFlow);
    EXPECT_EQ(host.roughnessRequests, 1);
    EXPECT_DOUBLE_EQ(s.Rohrreibungszahl, FrictionFactor(0.1, 2320, 100));
    EXPECT_TRUE(host.messages.empty());
}

// Both ends belong to the range. At exactly 2320 the pressure loss is already calculated as
// turbulent, yet the value still counts as being in the transition range, so the two limits must
// not be merged into one condition.
TEST(TransitionRange, From2200UpToAndIncluding2320)
{
    EXPECT_FALSE(InTransitionRange(2199.99));
    EXPECT_TRUE(InTransitionRange(2200));
    EXPECT_TRUE(InTransitionRange(2250));
    EXPECT_TRUE(InTransitionRange(2320));
    EXPECT_FALSE(InTransitionRange(2320.01));
}

// With λ = 64 / 2250 = 0.02844 over 10 m of 100 mm pipe, ζ is 2.844 and is shown as 2,8. No answer
// is queued, because laminar friction does not depend on the roughness.
TEST(CalcPressureLoss, LaminarCircularPipe)
{
    CalcState s = pipeAtReynolds(2250);
    ScriptedHost host(s);
    run(s, host);
    ASSERT_NEAR(s.Reynolds, 2250, 1e-6);
    EXPECT_TRUE(s.LaminarFlow);
    EXPECT_FALSE(s.CalculationAborted);
    const double lambda = 64 / s.Reynolds;
    EXPECT_DOUBLE_EQ(s.Rohrreibungszahl, lambda);
    // Length is in metres and diameter in millimetres, hence the factor 1000.
    EXPECT_DOUBLE_EQ(s.Zeta, lambda * 10 / 100 * 1000);
    EXPECT_EQ(s.ZetaText, "2,8");
    EXPECT_DOUBLE_EQ(s.Dp_bar, StraightPipeLoss(lambda, 10, 1000, s.Geschwindigkeit, 100));
    EXPECT_EQ(s.LambdaText, "0,0284");
}

// In laminar flow each shape scales the circular value: λ = factor · 64 / Re, with Re formed from
// the hydraulic diameter. The 10 × 40 mm rectangle has the side ratio 0.25 and gets 1.15, the same
// factor as the 200 × 50 mm duct in the hand cases, so the order in which the sides are entered
// does not matter.
TEST(CalcPressureLoss, LaminarRectangleAndAnnulusUseTheirShapeFactors)
{
    struct Case
    {
        int type;
        double va1, va2;
        double factor;
    } cases[] = {
        {2, 100, 100, 0.88}, {4, 100, 5, 1.42}, {2, 10, 40, 1.15}, {3, 100, 1, 1.25}, {3, 100, 50, 1.4875}};
    for (const Case &c : cases) {
        CalcState s = element(1, c.type, c.va1, c.va2, 2);
        s.Volumenstrom = 0.01;
        ScriptedHost host(s);
        // A leftover text from an earlier calculation. Laminar flow in these shapes must clear the
        // ζ column, unlike the circular pipe, which shows its value.
        s.ZetaText = "9,9";
        run(s, host);
        ASSERT_TRUE(s.LaminarFlow) << c.type;
        const double lambda = c.factor * 64 / s.Reynolds;
        // The tolerance is relative because the product may be formed in another order in the
        // engine and then differ in the last digits.
        EXPECT_NEAR(s.Rohrreibungszahl, lambda, 1e-12 * lambda) << c.type;
        EXPECT_NEAR(s.Dp_bar, StraightPipeLoss(lambda, 2, 998.2, s.Geschwindigkeit, s.Hydr_Durchmesser),
                    1e-12 * s.Dp_bar);
        EXPECT_EQ(s.ZetaText, "") << c.type;
        EXPECT_FALSE(s.CalculationAborted);
    }
}

// Unlike the rectangle, annulus and channel, type 5 cannot be calculated in laminar flow. The run
// still sets LaminarFlow, then aborts with one error and without asking for a roughness.
TEST(CalcPressureLoss, ArbitraryShapeIsRefusedInLaminarFlow)
{
    CalcState s = element(1, 5, 0.01, 0.4, 1);
    s.Volumenstrom = 0.01;
    ScriptedHost host(s);
    run(s, host);
    EXPECT_TRUE(s.LaminarFlow);
    EXPECT_TRUE(s.CalculationAborted);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, EngineMessageKind::Error);
    EXPECT_EQ(host.messages[0].text, laminarText);
    EXPECT_EQ(host.roughnessRequests, 0);
}

// For types 2 to 5 the hydraulic diameter takes the place of the pipe diameter everywhere: in the
// friction factor, in ζ and in the loss. The expected values are rebuilt from the engine's own
// Reynolds number and diameter, so this checks how they are combined, while the hand cases check
// the figures themselves.
TEST(CalcPressureLoss, TurbulentNonCircularPipesUseTheHydraulicDiameter)
{
    const double va[][3] = {{100, 50, 20}, {100, 50, 20}, {1000, 500, 20}, {0.01, 0.4, 20}};
    for (int type = 2; type <= 5; ++type) {
        // Row 0 belongs to type 2 and row 3 to type 5, so the rows must stay in the order of the
        // types.
        const double *v = va[type - 2];
        CalcState s = element(1, type, v[0], v[1], v[2]);
        s.Volumenstrom = 50;
        ScriptedHost host(s);
        host.answerRoughness(0.05);
        run(s, host);
        // Fatal on purpose: in laminar flow the friction comparison below would make no sense.
        ASSERT_FALSE(s.LaminarFlow) << type;
        const double dh = s.Hydr_Durchmesser;
        const double lambda = FrictionFactor(0.05, s.Reynolds, dh);
        EXPECT_DOUBLE_EQ(s.Rohrreibungszahl, lambda) << type;
        EXPECT_DOUBLE_EQ(s.Zeta, lambda * 20 / dh * 1000) << type;
        EXPECT_DOUBLE_EQ(s.Dp_bar, StraightPipeLoss(lambda, 20, 998.2, s.Geschwindigkeit, dh)) << type;
        EXPECT_FALSE(s.ZetaText.isEmpty()) << type;
    }
}

TEST(CalcPressureLoss, CancellingTheRoughnessAbortsButStillComputes)
{
    CalcState s = element(1, 1, 50, 100);
    // The roughness already in the state. After the cancel the calculation goes on with this
    // value, which is why the loss equals that of the reference case answered with 0.1 mm,
    // although the run is marked as aborted.
    s.Rauhigkeit = 0.1;
    ScriptedHost host(s);
    host.cancelRoughness();
    run(s, host);
    EXPECT_TRUE(s.CalculationAborted);
    EXPECT_NEAR(s.Dp_bar, 0.51338, 1e-5);
    EXPECT_TRUE(host.messages.empty());
}

// Outer and inner diameter are equal, so the ring has no area and no velocity can be formed. The
// refusal comes before the roughness request, and the loss column shows zero instead of an old or
// infinite figure.
TEST(CalcPressureLoss, AnnulusWithoutCrossSectionIsRefused)
{
    CalcState s = element(1, 3, 100, 100, 1);
    ScriptedHost host(s);
    run(s, host);
    EXPECT_TRUE(s.CalculationAborted);
    EXPECT_EQ(host.roughnessRequests, 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, AnnulusWithoutCrossSectionMessage());
    EXPECT_EQ(s.DpBarText, "0,000");
}

// While a characteristic curve is calculated, many points are run in a row, so dialogs and
// messages are suppressed. The roughness is taken from the state, and a refusal is visible only
// through the flags.
TEST(CalcPressureLoss, CharacteristicRunAsksNothingAndShowsNothing)
{
    CalcState s = element(1, 1, 50, 100);
    s.CharacteristicRunning = true;
    s.Rauhigkeit = 0.1;
    ScriptedHost host(s);
    run(s, host);
    EXPECT_EQ(host.roughnessRequests, 0);
    EXPECT_NEAR(s.Dp_bar, 0.51338, 1e-5);
    EXPECT_FALSE(s.CalculationAborted);

    QuietEngineHost quiet;
    CalcState again = element(1, 1, 50, 100);
    again.CharacteristicRunning = true;
    again.Rauhigkeit = 0.1;
    CalcFlowState(again);
    CalcPressureLoss(quiet, again);
    EXPECT_FALSE(again.CalculationAborted);
    // Exact equality is intended: both hosts lead through the same arithmetic, so the choice of
    // host must not influence a single digit.
    EXPECT_EQ(again.Dp_bar, s.Dp_bar);

    CalcState valve = element(7, 2, 100);
    // At 0.1 m³/h in 100 mm the Reynolds number is about 350, so the valve is refused as laminar.
    // The shared host must still hold no message afterwards.
    valve.Volumenstrom = 0.1;
    valve.CharacteristicRunning = true;
    run(valve, host);
    EXPECT_TRUE(valve.CalculationAborted);
    EXPECT_TRUE(host.messages.empty());
}

TEST(CalcPressureLoss, FittingInLaminarFlowIsRefused)
{
    CalcState s = element(7, 2, 100);
    s.Volumenstrom = 0.4; // Reynolds about 1400
    ScriptedHost host(s);
    run(s, host);
    EXPECT_LT(s.Reynolds, 2320);
    EXPECT_TRUE(s.LaminarFlow);
    EXPECT_TRUE(s.CalculationAborted);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, laminarText);
}

// The refusal applies even though the coefficient is typed in and no friction factor is needed; at
// 0.4 m³/h in 100 mm the Reynolds number is again about 1400.
TEST(CalcPressureLoss, KnownZetaIsRefusedInLaminarFlow)
{
    CalcState s = element(10, 2, 100, 2);
    s.Volumenstrom = 0.4;
    ScriptedHost host(s);
    run(s, host);
    EXPECT_TRUE(s.CalculationAborted);
    ASSERT_EQ(host.messages.size(), 1u);
}

// Only the loss in bar and mbar is multiplied by the count. ζ, velocity and the loss of the branch
// describe one element and must stay the same, otherwise the columns would contradict each other.
TEST(CalcPressureLoss, ElementCountMultipliesOnlyTheLoss)
{
    CalcState s = element(5, 5, 100);
    s.Volumenstrom = 40;
    s.Volumenstrom_abzw = 20;
    ScriptedHost host(s);
    run(s, host);
    const double single = s.Dp_bar;
    const QString zeta = s.ZetaText, abzw = s.DpAbzwText, velocity = s.GeschwText;

    // The same state is run again, so an exact factor of 3 also shows that the second run starts
    // afresh and does not build on the loss already stored.
    s.Va5 = 3;
    run(s, host);
    EXPECT_DOUBLE_EQ(s.Dp_bar, 3 * single);
    EXPECT_DOUBLE_EQ(s.Dp_mbar, 3000 * single);
    EXPECT_EQ(s.ZetaText, zeta);
    EXPECT_EQ(s.DpAbzwText, abzw);
    EXPECT_EQ(s.GeschwText, velocity);
}

TEST(CalcPressureLoss, LargeLossesInExponentFormWithTheBlankKept)
{
    // ζ = 12 / (0.5 · 1e-5 · 1000 · w²) gives exactly 12 bar at w from the flow state.
    CalcState s = element(10, 2, 100, 0);
    s.Dichte = 1000;
    s.Viskositaet = 1000;
    // The flow state has to come first, since the coefficient below is derived from its velocity.
    // With 10 m³/h in 100 mm, w is 0.3537 m/s and ζ becomes about 19190.
    CalcFlowState(s);
    s.Va2 = 12 / (0.5 * 0.00001 * 1000 * s.Geschwindigkeit * s.Geschwindigkeit);
    ScriptedHost host(s);
    CalcPressureLoss(host, s);
    EXPECT_NEAR(s.Dp_bar, 12, 1e-9);
    EXPECT_EQ(s.DpBarText, "12,000");
    // 12000 mbar switches to exponent form, which carries a leading blank, while 12 bar in the
    // other column stays in fixed notation. The blank is part of the expected text.
    EXPECT_EQ(s.DpMbarText, " 1,20E+0004");
}

// A typed coefficient is shown with all its integer digits instead of in exponent form. From the
// examples, 1234.5 loses its decimals while 800 keeps one.
TEST(CalcPressureLoss, TypedZetaKeepsItsIntegerDigits)
{
    CalcState s = element(10, 2, 100, 123456);
    ScriptedHost host(s);
    run(s, host);
    EXPECT_EQ(s.ZetaText, "123456");
    s.Va2 = 1234.5;
    run(s, host);
    EXPECT_EQ(s.ZetaText, "1234");
    s.Va2 = 800;
    run(s, host);
    EXPECT_EQ(s.ZetaText, "800,0");
}

// The loss is height · density · 9.81 · 1e-5, here 10 · 998.2 · 9.81 · 1e-5 = 0.979 bar. Flow 0 is
// included because it gives no velocity at all, and the laminar flag must not lead to the refusal
// that other elements of this group get.
TEST(CalcPressureLoss, HeightDifferenceIsIndependentOfTheFlow)
{
    for (double flow : {0.0, 1.0, 100.0}) {
        CalcState s = element(10, 1, 10);
        s.Volumenstrom = flow;
        // A leftover from an earlier element; a height difference has no ζ, so the column must end
        // up empty.
        s.ZetaText = "1,00";
        ScriptedHost host(s);
        run(s, host);
        EXPECT_TRUE(s.LaminarFlow);
        EXPECT_FALSE(s.CalculationAborted);
        EXPECT_NEAR(s.Dp_bar, 10 * 998.2 * 9.81 * 0.00001, 1e-15);
        EXPECT_EQ(s.DpBarText, "0,979");
        EXPECT_EQ(s.ZetaText, "");
        EXPECT_TRUE(host.messages.empty());
    }
    // A downward step gains pressure. The negative sign has to survive into the text and is not
    // treated as an error.
    CalcState down = element(10, 1, -10);
    ScriptedHost host(down);
    run(down, host);
    EXPECT_EQ(down.DpBarText, "-0,979");
}

// Results worked out by hand from the areas and hydraulic diameters in SI units, the table
// points read off by eye and the Colebrook root found by bisection, independently of the engine.
struct HandCase
{
    const char *name;
    int group, type;
    std::vector<double> va; // Va1 .. Va4
    // Copied to OptionChoice, which selects a variant of the element, such as the rough wall of
    // the rectangular bend.
    int option;
    double flow, branchFlow;
    bool gas;
    double count;
    double roughness; // mm answered in the roughness dialog; NaN: not asked
    double velocity;
    double lambda;     // 0: not a straight pipe
    double zeta;       // NaN: not compared
    double lossBar;    // after gas correction and count
    double branchMbar; // NaN: no branch pipe
    // A null pointer means the text is not compared, whereas an empty string demands an empty
    // column.
    const char *zetaText;
};

// GoogleTest finds this function through the namespace of HandCase, so it has to stay in the same
// one. Without it a failing case would be printed as a dump of bytes.
void PrintTo(const HandCase &c, std::ostream *os)
{
    *os << c.name;
}

class HandComputed : public ::testing::TestWithParam<HandCase>
{
};

// Transfers one table row into a fresh state, runs it and compares the result with the figures of
// the row. Dimensions a row leaves out stay 0, the count replaces the default of 1, and the marker
// values decide which comparisons are made.
TEST_P(HandComputed, EngineAgreesWithTheHandCalculation)
{
    const HandCase &c = GetParam();
    CalcState s = element(c.group, c.type, 0);
    // Maps the list position to the field, which limits a row to four dimensions; a fifth entry
    // would write through a pointer beyond this array.
    double *fields[] = {&s.Va1, &s.Va2, &s.Va3, &s.Va4};
    for (std::size_t i = 0; i < c.va.size(); ++i)
        *fields[i] = c.va[i];
    s.OptionChoice = c.option;
    s.Volumenstrom = c.flow;
    s.Volumenstrom_abzw = c.branchFlow;
    s.Va5 = c.count;
    if (c.gas) {
        // Air; 1000 mbar at 20 °C in, 10 °C out.
        s.GasFlag = true;
        s.Dichte = 1.2;
        s.Viskositaet = 18.2;
        s.Eingangsdruck_bar = 1000 * 0.001;
        s.Eingangstemperatur_K = 20 + 273.15;
        s.Ausgangstemperatur_K = 10 + 273.15;
    }
    ScriptedHost host(s);
    // An answer is queued only for rows that expect the dialog. If another row asked, both the
    // empty queue and the request counter below would report it.
    if (!std::isnan(c.roughness))
        host.answerRoughness(c.roughness);
    run(s, host);

    EXPECT_EQ(host.roughnessRequests, std::isnan(c.roughness) ? 0 : 1);
    EXPECT_FALSE(s.CalculationAborted);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_NEAR(s.Geschwindigkeit, c.velocity, 1e-12 * c.velocity);
    if (c.lambda > 0) {
        EXPECT_NEAR(s.Rohrreibungszahl, c.lambda, 1e-9);
    }
    if (!std::isnan(c.zeta)) {
        // The absolute value is needed because the branch piece has a negative coefficient, and a
        // negative tolerance could not be met.
        EXPECT_NEAR(s.Zeta, c.zeta, 1e-7 * std::fabs(c.zeta));
    }
    EXPECT_NEAR(s.Dp_bar, c.lossBar, 1e-7 * std::fabs(c.lossBar));
    // The value is a thousand times larger than in bar, so 1e-4 of the loss in bar is the same
    // relative tolerance of 1e-7 as in the line above.
    EXPECT_NEAR(s.Dp_mbar, 1000 * c.lossBar, 1e-4 * std::fabs(c.lossBar));
    if (!std::isnan(c.branchMbar)) {
        EXPECT_NEAR(s.Dp_abzw_mbar, c.branchMbar, 1e-9 * std::fabs(c.branchMbar));
    }
    if (c.zetaText) {
        EXPECT_EQ(s.ZetaText, QString::fromUtf8(c.zetaText));
    }
}

// Marks a table field that does not apply: no roughness dialog, ζ not compared or no branch,
// depending on the column. It has to be tested with isnan.
const double none = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Elements, HandComputed,
    ::testing::Values(
        // 200 × 100 mm duct, 50 m, 100 m³/h, k = 0.1 mm: d_h = 133.3 mm.
        HandCase{"RectangleDuct",
                 1,
                 2,
                 {200, 100, 50},
                 0,
                 100,
                 0,
                 false,
                 1,
                 0.1,
                 1.3888888888888886,
                 0.020105865440451634,
                 7.539699540169363,
                 0.07258996991702407,
                 none,
                 "7,5"},
        // The same kind of duct, 200 × 50 mm, laminar: r = 0.25, factor 1.15.
        HandCase{"RectangleDuctLaminar",
                 1,
                 2,
                 {200, 50, 10},
                 0,
                 0.05,
                 0,
                 false,
                 1,
                 none,
                 0.0013888888888888887,
                 0.664921658986175,
                 none,
                 8.002083333333329e-07,
                 none,
                 ""},
        // Open channel 1000 mm wide, 500 mm deep, 100 m, 1800 m³/h, k = 1 mm: w = 1 m/s and
        // d_h = 4 · 0.5 m² / 2 m = 1000 mm (the closed duct's 667 mm gave 0.0165 bar).
        HandCase{"Channel",
                 1,
                 4,
                 {1000, 500, 100},
                 0,
                 1800,
                 0,
                 false,
                 1,
                 1,
                 1.0,
                 0.019923210147264947,
                 1.9923210147264947,
                 0.009943674184499936,
                 none,
                 "2,0"},
        // Annulus 100 / 60 mm, 10 m, 20 m³/h, k = 0.05 mm: d_h = 40 mm.
        HandCase{"Annulus",
                 1,
                 3,
                 {100, 60, 10},
                 0,
                 20,
                 0,
                 false,
                 1,
                 0.05,
                 1.105242660360384,
                 0.025078755686686986,
                 6.269688921671746,
                 0.03822511866249095,
                 none,
                 "6,3"},
        // Laminar annulus: D / Di = 5/3, ring factor 1.4917.
        HandCase{"AnnulusLaminar",
                 1,
                 3,
                 {100, 60, 10},
                 0,
                 0.1,
                 0,
                 false,
                 1,
                 none,
                 0.00552621330180192,
                 0.43352513256345904,
                 none,
                 1.6519509423076482e-05,
                 none,
                 ""},
        // 50 → 100 mm: Borda-Carnot (A2/A1 − 1)² = 9 with the velocity of the wider pipe.
        HandCase{"SuddenExpansion",
                 3,
                 1,
                 {50, 100},
                 0,
                 10,
                 0,
                 false,
                 1,
                 none,
                 1.4147106052612919,
                 0,
                 9,
                 0.005618822528432311,
                 none,
                 "9,0"},
        // Smooth bend D 100, R 300, 45°: 0.55 · 0.125.
        HandCase{"Bend",
                 4,
                 1,
                 {100, 300, 45},
                 0,
                 50,
                 0,
                 false,
                 1,
                 none,
                 1.7683882565766147,
                 0,
                 0.06875,
                 0.0010730390245270035,
                 none,
                 "0,07"},
        // Rough rectangular bend 100 × 200, R 300, 90°: R / d_h = 2.25, H / B = 2.
        HandCase{"RectangularBend",
                 4,
                 4,
                 {100, 200, 300, 90},
                 1,
                 50,
                 0,
                 false,
                 1,
                 none,
                 0.6944444444444443,
                 0,
                 0.411889700041164,
                 0.0009913876798348037,
                 none,
                 "0,41"},
        // Separation at 90°, 15 of 50 m³/h into the branch: x = 0.3.
        HandCase{"BranchPiece",
                 5,
                 5,
                 {100},
                 1,
                 50,
                 15,
                 false,
                 1,
                 none,
                 1.7683882565766147,
                 0,
                 -0.065,
                 -0.001014509623189167,
                 13.812938715729427,
                 nullptr},
        // Flap at 35° and a gate valve a quarter open.
        HandCase{"Flap",
                 7,
                 6,
                 {100, 35},
                 0,
                 50,
                 0,
                 false,
                 1,
                 none,
                 1.7683882565766147,
                 0,
                 7.355,
                 0.11479566582394342,
                 none,
                 nullptr},
        HandCase{"GateValve",
                 7,
                 4,
                 {100, 25},
                 0,
                 50,
                 0,
                 false,
                 1,
                 none,
                 1.7683882565766147,
                 0,
                 22.5,
                 0.35117640802701927,
                 none,
                 "22,50"},
        // Orifice 60 in 100 mm: m = 0.36.
        HandCase{"Orifice",
                 9,
                 1,
                 {100, 60},
                 0,
                 50,
                 0,
                 false,
                 1,
                 none,
                 1.7683882565766147,
                 0,
                 12,
                 0.18729408428107697,
                 none,
                 "12,00"},
        // Air, 500 m³/h through 100 m of DN 100, k = 0.05 mm; three such pipes, each corrected alone.
        HandCase{"GasPipe",
                 1,
                 1,
                 {100, 100},
                 0,
                 500,
                 0,
                 true,
                 3,
                 0.05,
                 17.683882565766147,
                 0.019925810329490375,
                 none,
                 0.11235228278283504,
                 none,
                 nullptr}),
    [](const ::testing::TestParamInfo<HandCase> &info) { return std::string(info.param.name); });

// Gas correction.

CalcState gasLoss(double dp, double p1, double t1, double t2)
{
    // Sets just the four inputs of the correction, so GasCorrection can be tested directly with
    // round numbers and without a flow calculation. Pressures are in bar, temperatures in kelvin.
    CalcState s;
    s.Dp_bar = dp;
    s.Eingangsdruck_bar = p1;
    s.Eingangstemperatur_K = t1;
    s.Ausgangstemperatur_K = t2;
    return s;
}

// The expected figures follow from Δp = p1 · (1 − √(1 − x)) with x = 2 · loss · Tm / (p1 · T1) and
// Tm the mean temperature. Here x = 2 · 1 / 10 = 0.2 and the loss rises from 1 to 1.0557 bar. With
// the outlet at 250 K, x drops to 0.183 and the loss to about 0.963 bar.
TEST(GasCorrection, ExpansionAlongTheElement)
{
    CalcState s = gasLoss(1, 10, 300, 300);
    ScriptedHost host(s);
    EXPECT_TRUE(GasCorrection(host, s));
    EXPECT_NEAR(s.Dp_bar, 10 * (1 - std::sqrt(0.8)), 1e-12);
    EXPECT_NEAR(s.Dp_bar, 1.0557, 1e-4);

    CalcState cooler = gasLoss(1, 10, 300, 250);
    EXPECT_TRUE(GasCorrection(host, cooler));
    EXPECT_LT(cooler.Dp_bar, s.Dp_bar);
    EXPECT_TRUE(host.messages.empty());
}

// At a loss of 5 bar from 10 bar, x is exactly 1, the root is 0 and the whole inlet pressure is
// used up; this is still accepted. Slightly above, the root would be negative: the function
// returns false, sets the abort flag and leaves the uncorrected loss in place.
TEST(GasCorrection, HalfTheInletPressureIsTheLimit)
{
    CalcState edge = gasLoss(5, 10, 300, 300);
    ScriptedHost host(edge);
    EXPECT_TRUE(GasCorrection(host, edge));
    EXPECT_DOUBLE_EQ(edge.Dp_bar, 10);
    EXPECT_FALSE(edge.CalculationAborted);

    CalcState above = gasLoss(5.000001, 10, 300, 300);
    EXPECT_FALSE(GasCorrection(host, above));
    EXPECT_TRUE(above.CalculationAborted);
    EXPECT_DOUBLE_EQ(above.Dp_bar, 5.000001);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, EngineMessageKind::Error);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Der Druckverlust des gasförmigen Mediums ist zu groß, um berechnet werden zu "
                             "können!\nAbhilfe: Volumenstrom verrringern oder Durchmesser vergrößern oder "
                             "Eingangsdruck erhöhen."));
}

// With 6 of 10 bar x is 1.2, beyond the limit. The separate gas flag lets the curve calculation
// tell this reason apart from other aborts, since no message is shown.
TEST(GasCorrection, CharacteristicRunFlagsInsteadOfShowing)
{
    CalcState s = gasLoss(6, 10, 300, 300);
    s.CharacteristicRunning = true;
    ScriptedHost host(s);
    EXPECT_FALSE(GasCorrection(host, s));
    EXPECT_TRUE(s.CalculationAborted);
    EXPECT_TRUE(s.CharacteristicGasError);
    EXPECT_TRUE(host.messages.empty());
}

// The limit is on x, not simply on half the inlet pressure: 4.5 of 10 bar is below half, but the
// mean temperature of 350 K raises x from 0.9 to 1.05. A zero inlet pressure or temperature would
// mean dividing by zero, and with a negative loss x would be minus infinity, which a plain
// comparison with 1 lets through.
TEST(GasCorrection, CasesWithoutARealSolutionCountAsTooLarge)
{
    const CalcState cases[] = {
        gasLoss(4.5, 10, 300, 400), // warmer outlet: x = 1.05
        gasLoss(-1, 0, 300, 300),   // no inlet pressure
        gasLoss(1, 10, 0, 300),     // no inlet temperature
    };
    // Copied for each pass, because the correction changes the state and the table is constant.
    for (CalcState s : cases) {
        ScriptedHost host(s);
        EXPECT_FALSE(GasCorrection(host, s));
        EXPECT_TRUE(s.CalculationAborted);
        EXPECT_TRUE(std::isfinite(s.Dp_bar));
        EXPECT_EQ(host.messages.size(), 1u);
    }
}

// Isothermal flow with acceleration, p1² − p2² = ρ1 · p1 · w1² · (K + 2 · ln(p1 / p2)), has a
// subsonic solution only up to an incompressible loss that depends on K = loss / (ρ1 · w1² / 2):
// 0.106 · p1 for K = 0.5, 0.159 for 1, 0.367 for 10, 0.473 for 100 (the limit of 1/2 of the
// correction for a very long element).
TEST(GasSonicSpeed, LimitOfTheIncompressibleLossOverK)
{
    struct Case
    {
        double k;
        double limit; // loss over p1
    };
    const double p1 = 1.0;
    // With p1 = 1 bar this density gives an isothermal speed of sound of √(1e5 / 1.19), about 290
    // m/s, which the inlet check after the loop exceeds by one percent.
    const double rho = 1.19;
    for (const Case c : {Case{0.5, 0.106}, Case{1, 0.159}, Case{10, 0.367}, Case{100, 0.473}}) {
        // Half a percent below and above each limit: the first must be accepted, the second
        // refused. The limits are rounded to three digits, so a much narrower band would test the
        // rounding instead.
        for (const double factor : {0.995, 1.005}) {
            const double loss = factor * c.limit * p1;
            // The velocity that makes this loss one of coefficient K.
            const double w = std::sqrt(2 * loss / (c.k * rho * 0.00001));
            EXPECT_EQ(GasReachesSonicSpeed(loss, rho, w, p1), factor > 1) << "K " << c.k << ", loss " << loss;
        }
    }
    // The inlet beyond the speed of sound already, and no velocity at all.
    EXPECT_TRUE(GasReachesSonicSpeed(0, 1.19, 1.01 * std::sqrt(1e5 / 1.19), 1.0));
    // Without a velocity no coefficient can be formed from the loss, so even 0.4 · p1 has to be
    // answered with false rather than with a division by zero.
    EXPECT_FALSE(GasReachesSonicSpeed(0.4, 1.19, 0, 1.0));
    // A pressure gain (negative coefficient of a branch piece) below the speed of sound.
    EXPECT_FALSE(GasReachesSonicSpeed(-0.01, 1.19, 100, 1.0));
}

namespace {

// Air at 1000 mbar, 20 °C in and out, through a known coefficient in 100 mm; the flow that gives
// the incompressible loss `share` · p1.
CalcState airThroughZeta(double zeta, double share)
{
    CalcState s = element(10, 2, 100, zeta);
    s.GasFlag = true;
    s.Dichte = 1.19;
    s.Viskositaet = 18.2;
    s.Eingangsdruck_bar = 1;
    s.Eingangstemperatur_K = 293.15;
    s.Ausgangstemperatur_K = 293.15;
    // Solves share · p1 = ζ · ρ / 2 · w² for w with p1 = 1e5 Pa. For ζ = 1 and a share of 0.2 this
    // gives about 183 m/s and, through the 100 mm section, a flow of roughly 5180 m³/h. As p1 is 1
    // bar, the share is also the incompressible loss in bar.
    const double w = std::sqrt(2 * share * 1e5 / (zeta * s.Dichte));
    s.Volumenstrom = w * std::numbers::pi / 4 * 0.1 * 0.1 * 3600;
    return s;
}

} // namespace

// Two limits apply to a gas: the correction needs a real root, and the flow must stay below the
// speed of sound. For short elements the second is reached first, so the three states here lie on
// either side of it while all of them would pass the first.
TEST(CalcPressureLoss, GasThatWouldReachTheSpeedOfSoundIsRefused)
{
    const QString sonic = QStringLiteral(
        "Das gasförmige Medium würde in diesem Element die Schallgeschwindigkeit erreichen, der "
        "Druckverlust kann daher nicht berechnet werden!\nAbhilfe: Volumenstrom verrringern oder "
        "Durchmesser vergrößern oder Eingangsdruck erhöhen.");
    EXPECT_EQ(GasSonicSpeedMessage(), sonic);

    // ζ = 1 at 0.2 · p1: beyond the limit of 0.159 · p1, although below half the inlet pressure.
    CalcState choked = airThroughZeta(1, 0.2);
    ScriptedHost host(choked);
    run(choked, host);
    EXPECT_TRUE(choked.CalculationAborted);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, EngineMessageKind::Error);
    EXPECT_EQ(host.messages[0].text, sonic);

    // ζ = 1 at 0.1 · p1: the correction as before, x = 0.2.
    CalcState subsonic = airThroughZeta(1, 0.1);
    ScriptedHost quiet(subsonic);
    run(subsonic, quiet);
    EXPECT_FALSE(subsonic.CalculationAborted);
    EXPECT_TRUE(quiet.messages.empty());
    // The sound check only accepts or refuses; an accepted loss is exactly that of the plain
    // correction, here 0.1056 bar.
    EXPECT_NEAR(subsonic.Dp_bar, 1 - std::sqrt(0.8), 1e-12);

    // During the characteristic run: the curve's gas error, no message.
    CalcState curve = airThroughZeta(1, 0.2);
    curve.CharacteristicRunning = true;
    ScriptedHost silent(curve);
    run(curve, silent);
    EXPECT_TRUE(curve.CalculationAborted);
    // The curve treats reaching the speed of sound like a loss that is too large: both set the
    // same gas flag.
    EXPECT_TRUE(curve.CharacteristicGasError);
    EXPECT_TRUE(silent.messages.empty());
}

// A long pipe (K about 100) chokes only close to half the inlet pressure: at 0.45 · p1 it is
// still calculated with the correction unchanged.
TEST(CalcPressureLoss, LongGasPipeIsStillCalculatedAtFortyFivePercent)
{
    CalcState s = element(1, 1, 50, 250);
    s.Dichte = 1.19;
    s.Viskositaet = 18.2;
    s.Rauhigkeit = 0.05;
    s.Eingangsdruck_bar = 1;
    s.Eingangstemperatur_K = 293.15;
    s.Ausgangstemperatur_K = 293.15;
    s.CharacteristicRunning = true; // no roughness dialog
    // The flow whose incompressible loss is 0.45 bar, by bisection.
    double lo = 1, hi = 1000;
    // The loss grows with the flow, so the target stays between lo and hi. A hundred halvings
    // shrink the interval of 1 to 1000 to the resolution of a double. GasFlag is still off here,
    // so the loss being matched is the incompressible one.
    for (int i = 0; i < 100; ++i) {
        s.Volumenstrom = 0.5 * (lo + hi);
        QuietEngineHost none;
        CalcFlowState(s);
        CalcPressureLoss(none, s);
        (s.Dp_bar < 0.45 ? lo : hi) = s.Volumenstrom;
    }
    ASSERT_NEAR(s.Dp_bar, 0.45, 1e-9);
    // Turns the loss back into the coefficient of the whole pipe, to confirm that the example
    // really is a long element near K = 100, for which the limit lies at about 0.473 · p1.
    const double k = s.Dp_bar / (0.5 * 0.00001 * s.Dichte * s.Geschwindigkeit * s.Geschwindigkeit);
    EXPECT_GT(k, 80);
    EXPECT_LT(k, 120);

    s.CharacteristicRunning = false;
    s.GasFlag = true;
    ScriptedHost host(s);
    // Must equal the roughness used during the bisection; another value would change the friction
    // factor and the loss would no longer be 0.45 bar.
    host.answerRoughness(0.05);
    run(s, host);
    EXPECT_FALSE(s.CalculationAborted);
    EXPECT_TRUE(host.messages.empty());
    // x = 2 · 0.45 = 0.9 gives a loss of 0.684 bar. The root is steep here and multiplies the
    // remaining error of the bisection by about 3, hence the wider tolerance.
    EXPECT_NEAR(s.Dp_bar, 1 - std::sqrt(1 - 0.9), 1e-8);
}

// The height difference has no velocity: its loss is never checked against the speed of sound,
// whatever velocity an earlier element left behind.
TEST(CalcPressureLoss, HeightDifferenceOfAGasIsNotCheckedForTheSpeedOfSound)
{
    CalcState s = element(10, 1, 1000);
    s.GasFlag = true;
    s.Dichte = 1.19;
    s.Eingangsdruck_bar = 1;
    s.Eingangstemperatur_K = 293.15;
    s.Ausgangstemperatur_K = 293.15;
    // Faster than the roughly 290 m/s of sound in this gas, so checking the loss with either
    // leftover velocity would refuse the element.
    s.Geschwindigkeit = 400;
    s.LossVelocity = 400;
    ScriptedHost host(s);
    run(s, host);
    EXPECT_FALSE(s.CalculationAborted);
    EXPECT_TRUE(host.messages.empty());
    const double incompressible = 1000 * 1.19 * 9.81 * 0.00001;
    // The density correction itself still applies: 0.1167 bar without expansion becomes about
    // 0.1245 bar.
    EXPECT_NEAR(s.Dp_bar, 1 - std::sqrt(1 - 2 * incompressible), 1e-12);
}

// The correction is not linear in the loss, so the order matters: each element is corrected by
// itself and the result is then multiplied. Correcting the doubled loss would give a slightly
// larger figure, which the strict comparison detects.
TEST(CalcPressureLoss, GasCorrectionBeforeTheElementCount)
{
    CalcState s = element(10, 2, 100, 2);
    s.GasFlag = true;
    s.Dichte = 10;
    s.Viskositaet = 18;
    s.Volumenstrom = 200;
    s.Va5 = 2;
    ScriptedHost host(s);
    run(s, host);
    const double incompressible = 2 * 0.5 * 0.00001 * 10 * s.Geschwindigkeit * s.Geschwindigkeit;
    // The temperatures repeat the defaults set by element(), 300 °C and 250 °C; if those change,
    // this line has to follow.
    CalcState single = gasLoss(incompressible, 10, 573.15, 523.15);
    GasCorrection(host, single);
    EXPECT_DOUBLE_EQ(s.Dp_bar, 2 * single.Dp_bar);
    EXPECT_FALSE(s.CalculationAborted);
}

// The loss of about 0.00125 bar is more than ten times the inlet pressure given here, which a gas
// would be refused for. A liquid ignores the inlet pressure, and the plain formula must hold.
TEST(CalcPressureLoss, LiquidIsNeverCorrected)
{
    CalcState s = element(10, 2, 100, 2);
    s.Eingangsdruck_bar = 0.0001; // would be far too small for a gas
    ScriptedHost host(s);
    run(s, host);
    EXPECT_FALSE(s.CalculationAborted);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_DOUBLE_EQ(s.Dp_bar, 2 * 0.5 * 0.00001 * 998.2 * s.Geschwindigkeit * s.Geschwindigkeit);
}

// The velocity of 0.354 m/s also exceeds √(p1 / ρ) = 0.317 m/s, so both gas refusals would fit.
// Exactly one message may appear, and it is the one about the loss being too large.
TEST(CalcPressureLoss, TooLargeGasLossAbortsWithItsMessage)
{
    CalcState s = element(10, 2, 100, 2);
    s.GasFlag = true;
    s.Eingangsdruck_bar = 0.001;
    ScriptedHost host(s);
    run(s, host);
    EXPECT_TRUE(s.CalculationAborted);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, GasTooLargeMessage());
}

// A fitting refused as laminar must not have the loss of the previous calculation corrected:
// no extra gas message, and during the characteristic run no gas error instead of the laminar one.
TEST(CalcPressureLoss, RefusedFittingGetsNoGasCorrectionOfAnOldLoss)
{
    CalcState s = element(7, 2, 100);
    s.GasFlag = true;
    s.Dp_bar = 50; // left behind by an earlier calculation
    s.Volumenstrom = 0.4;
    ScriptedHost host(s);
    run(s, host);
    EXPECT_TRUE(s.CalculationAborted);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, laminarText);
    // The refusal also clears the old loss, so neither the number nor its text can be mistaken for
    // a result of this run.
    EXPECT_EQ(s.Dp_bar, 0);
    EXPECT_EQ(s.DpBarText, "0,000");

    CalcState curve = s;
    curve.CharacteristicRunning = true;
    // The copy carries the flag over from the refused run. It is cleared so that the check below
    // proves the second run set it itself.
    curve.CalculationAborted = false;
    curve.Dp_bar = 50;
    run(curve, host);
    EXPECT_TRUE(curve.CalculationAborted);
    EXPECT_FALSE(curve.CharacteristicGasError);
    // Still the one message of the first run, because both runs share the host.
    EXPECT_EQ(host.messages.size(), 1u);
}

// A kilometre of 50 mm pipe loses several bar at this density, far more than an inlet pressure of
// 1 bar allows for a gas. After the cancel the user must not be shown a follow-up error about a
// calculation that was just abandoned.
TEST(CalcPressureLoss, CancelledRoughnessShowsNoGasMessage)
{
    CalcState s = element(1, 1, 50, 1000);
    s.GasFlag = true;
    s.Eingangsdruck_bar = 1;
    ScriptedHost host(s);
    host.cancelRoughness();
    run(s, host);
    EXPECT_TRUE(s.CalculationAborted);
    EXPECT_TRUE(host.messages.empty());
}

} // namespace

namespace {

// The friction iteration of the calculator without a convergence check, as it used to run: the
// figures a roughness typed in µm instead of mm used to give.
struct UncheckedRun
{
    double lambda;
    double dpBar;
};

// Repeats the engine's steps for a circular pipe but takes λ from the solver without looking at
// its converged flag, which leads to the meaningless figures checked below.
UncheckedRun uncheckedPipe(double flow, double d, double l, double k)
{
    const FlowPoint p = CircularFlow(flow, d, 998.2, 1002);
    const double lambda = SolveFriction(k, p.reynolds, d).lambda;
    return {lambda, StraightPipeLoss(lambda, l, 998.2, p.velocity, d)};
}

} // namespace

// Water 1 m³/h through 25 mm over 10 m with a roughness typed as 100: k/D = 4, beyond 3.72 the
// Colebrook relation has no root, and the iteration stopped after 100 steps at a made-up factor.
TEST(FrictionNotConverged, RoughnessTooLargeForTheDiameterIsRefused)
{
    const UncheckedRun old = uncheckedPipe(1, 25, 10, 100);
    // Only the first ten characters are compared, that is the number up to its second decimal.
    EXPECT_EQ(FormatDecimal(old.lambda, 4).left(10), QStringLiteral("5928484,88"));
    EXPECT_EQ(FormatLarge(old.dpBar, 3, false), QStringLiteral(" 3,79E+0006"));
    const FrictionSolution solution = SolveFriction(100, CircularFlow(1, 25, 998.2, 1002).reynolds, 25);
    EXPECT_FALSE(solution.converged);
    // 100 is the cap of the iteration; together with the missing convergence it shows that the
    // solver gave up instead of finding a root.
    EXPECT_EQ(solution.steps, 100);

    CalcState s = element(1, 1, 25, 10);
    s.Volumenstrom = 1;
    ScriptedHost host(s);
    host.answerRoughness(100);
    run(s, host);
    EXPECT_TRUE(s.CalculationAborted);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, EngineMessageKind::Error);
    EXPECT_EQ(
        host.messages[0].text,
        QStringLiteral("Die Rohrreibungszahl läßt sich mit den angegebenen Daten nicht berechnen, da die "
                       "Iteration zu keinem Ergebnis führt!\nWahrscheinlich ist die Rohrrauhigkeit von "
                       "100 mm zu groß für den Durchmesser von 25 mm. Bitte prüfen Sie die Rauhigkeit "
                       "(Eingabe in mm, nicht in µm)!"));
    // The reason is stored in the state as well as shown, so it remains available where messages
    // are suppressed.
    EXPECT_EQ(s.RefusalMessage, host.messages[0].text);
    EXPECT_EQ(s.Dp_bar, 0);
    EXPECT_EQ(s.DpBarText, QStringLiteral("0,000"));

    // The same slip in a duct names the hydraulic diameter; the intended 0,1 mm goes through.
    CalcState duct = element(1, 2, 20, 30, 10);
    ScriptedHost ductHost(duct);
    ductHost.answerRoughness(200);
    run(duct, ductHost);
    EXPECT_TRUE(duct.CalculationAborted);
    ASSERT_EQ(ductHost.messages.size(), 1u);
    EXPECT_TRUE(ductHost.messages[0].text.contains(
        QStringLiteral("Rohrrauhigkeit von 200 mm zu groß für den hydraulischen Durchmesser von 24 mm")));

    CalcState fine = element(1, 1, 25, 10);
    fine.Volumenstrom = 1;
    ScriptedHost fineHost(fine);
    fineHost.answerRoughness(0.1);
    run(fine, fineHost);
    EXPECT_FALSE(fine.CalculationAborted);
    EXPECT_TRUE(fineHost.messages.empty());
}

// The diameter is fixed at 100 mm, so kd · 100 is the roughness in mm. The values run from a
// smooth wall to 3.0, still below the limit of 3.72, and from the first turbulent Reynolds number
// up to 1e8. All must finish before the cap of 100 steps, so that reaching the cap is a clear sign
// of failure.
TEST(FrictionNotConverged, ConvergedCasesAreFlaggedSo)
{
    for (double kd : {0.0, 1e-4, 0.01, 0.5, 3.0}) {
        for (double re : {2320.0, 1e4, 1e6, 1e8}) {
            const FrictionSolution s = SolveFriction(kd * 100, re, 100);
            EXPECT_TRUE(s.converged) << kd << " " << re;
            EXPECT_LT(s.steps, 100) << kd << " " << re;
        }
    }
    // The limit itself already counts as unsolvable.
    for (double kd : {3.72, 4.0, 10.0, 1e6})
        EXPECT_FALSE(SolveFriction(kd * 100, 1e5, 100).converged) << kd;
}

// No "INF" or "NAN" reaches a column: a result beyond the range of numbers is refused.
TEST(NotFiniteResults, AreRefusedWithAMessage)
{
    struct Case
    {
        const char *what;
        CalcState state;
        bool asksRoughness;
    };
    CalcState valve = element(7, 2, 100, 100);
    // The velocity still fits into a double, but its square does not.
    valve.Volumenstrom = 1e300;
    // Here the overflow happens in the geometry: the square of 1e300 is beyond the largest double
    // of about 1.8e308, so the ring area cannot be formed.
    CalcState annulus = element(1, 3, 1e300, 1e298, 10);
    CalcState counted = element(7, 2, 100, 100);
    // The loss of a single valve stays finite, around 1e295 bar or so; it leaves the range only
    // when multiplied by the count. A check placed before that step would miss it.
    counted.Volumenstrom = 1e150;
    counted.Va5 = 1e300;
    // At 100 m³/h the loss is about 1.06e307 bar, which is still a valid number, but a thousand
    // times that in mbar is not. Both units therefore have to be checked.
    CalcState zeta = element(10, 2, 100, 1.7e308);
    zeta.Volumenstrom = 100;
    const Case cases[] = {
        {"flow 1e300 through a valve", valve, false},
        {"annulus D 1e300, Di 1e298", annulus, false},
        {"count 1e300", counted, false},
        {"zeta 1,7E+0308, its loss in mbar beyond the range", zeta, false},
    };
    for (const Case &c : cases) {
        CalcState s = c.state;
        ScriptedHost host(s);
        run(s, host);
        EXPECT_TRUE(s.CalculationAborted) << c.what;
        // Also holds for the annulus, a pipe that would normally ask for its roughness: the
        // refusal comes first, so the user is not questioned for nothing.
        EXPECT_EQ(host.roughnessRequests, 0) << c.what;
        ASSERT_EQ(host.messages.size(), 1u) << c.what;
        EXPECT_EQ(host.messages[0].text, NotFiniteResultMessage()) << c.what;
        EXPECT_EQ(s.RefusalMessage, NotFiniteResultMessage()) << c.what;
        for (const QString &text : {s.DpBarText, s.DpMbarText}) {
            EXPECT_FALSE(text.contains(QLatin1String("INF")) || text.contains(QLatin1String("NAN")))
                << c.what << " " << text.toStdString();
        }
    }
    EXPECT_EQ(
        NotFiniteResultMessage(),
        QStringLiteral("Mit den angegebenen Daten ergibt sich kein darstellbares Rechenergebnis, da der "
                       "Zahlenbereich überschritten wird!\nBitte prüfen Sie den Volumenstrom und die "
                       "Abmessungen des Elements!"));

    // During the characteristic run the reason is kept for the curve's own message.
    CalcState quiet = valve;
    // With messages suppressed, the host stays silent and RefusalMessage is the one place where
    // the reason can be read afterwards.
    quiet.CharacteristicRunning = true;
    ScriptedHost quietHost(quiet);
    run(quiet, quietHost);
    EXPECT_TRUE(quiet.CalculationAborted);
    EXPECT_TRUE(quietHost.messages.empty());
    EXPECT_EQ(quiet.RefusalMessage, NotFiniteResultMessage());
}
