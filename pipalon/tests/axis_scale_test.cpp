// Axis divisions of the curve diagram: nice steps, both scalings and the label texts.
#include "curves/AxisScale.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One row of the table below: the rough step and rule passed to NiceStep, then the step and number
// of decimals expected back.
struct StepCase
{
    double rough;
    LargeStepRule rule;
    double step;
    int decimals;
};

class NiceStepTest : public testing::TestWithParam<StepCase>
{
};

TEST_P(NiceStepTest, StepAndDecimals)
{
    const StepCase c = GetParam();
    const NiceStepResult r = NiceStep(c.rough, c.rule);
    // The tolerance is relative to the step, as the expected steps run from 0.00001 to 25000 and
    // one fixed tolerance would not suit both ends.
    EXPECT_NEAR(r.step, c.step, c.step * 1e-12) << c.rough;
    EXPECT_EQ(r.decimals, c.decimals) << c.rough;
}

// The rule shows in the decimals of large steps: a rough step of 3000 gives 2500 under both, but
// with one decimal under P and four under F.
constexpr auto P = LargeStepRule::PressureAxis;
constexpr auto F = LargeStepRule::FlowAxis;

// The rough step's leading digit, rounded, chooses the step: 60 has a 6 and gives 50, 8.7 rounds
// to 9 and gives 10. The decimals follow the rough step's own decade, so 0.0849 becomes 0.1 but
// keeps two decimals. Four decimals on a step above 1000 are no real decimal places: they ask for
// exponent labels, as LargeFlowsInExponentLabels shows.
INSTANTIATE_TEST_SUITE_P(Table, NiceStepTest,
                         testing::Values(StepCase{0.5, P, 0.5, 1},    // 5 stays
                                         StepCase{0.74, P, 0.5, 1},   // 7 gives 5
                                         StepCase{0.25, P, 0.25, 2},  // 2,5 takes one more decimal
                                         StepCase{0.0849, P, 0.1, 2}, // 8 gives 10
                                         StepCase{1.0, P, 1, 0}, StepCase{2.6, P, 2.5, 1}, // 3 gives 2,5
                                         StepCase{4.4, P, 5, 0}, StepCase{8.7, P, 10, 0},
                                         StepCase{60, P, 50, 0},
                                         StepCase{0.000012, P, 0.00001, 4}, // four decimals at most
                                         StepCase{0.00003, P, 0.000025, 5}, // ... plus one for 2,5
                                         StepCase{2500, P, 2000, 0},        // 2,5 rounds to 2 (even)
                                         StepCase{30000, P, 25000, 4},      // pressure: k of 4
                                         StepCase{3000, P, 2500, 1},
                                         StepCase{3000, F, 2500, 4}, // flow: t above 1000
                                         StepCase{20000, F, 20000, 4}, StepCase{1000, F, 1000, 0}));

TEST(NiceStep, RoughStepsWithoutRangeGiveOne)
{
    // Neither value has a leading digit to choose a step by; the result must still be a positive
    // step that an axis can be divided by.
    for (double s : {0.0, -1.0}) {
        const NiceStepResult r = NiceStep(s, P);
        EXPECT_EQ(r.step, 1);
        EXPECT_EQ(r.decimals, 0);
    }
}

TEST(ExponentText, SignificantDigitsAndFourExponentDigits)
{
    // A space stands where a negative number has its minus, so both signs give texts of equal
    // length.
    EXPECT_EQ(ExponentText(12345.678, 3), QStringLiteral(" 1,23E+0004"));
    EXPECT_EQ(ExponentText(-0.005, 3), QStringLiteral("-5,00E-0003"));
    EXPECT_EQ(ExponentText(0, 3), QStringLiteral(" 0,00E+0000"));
    EXPECT_EQ(ExponentText(0.000025, 2), QStringLiteral(" 2,5E-0005"));
    // Rounding 9,996 to three digits carries over to 10,0, so the mantissa becomes 1,00 and the
    // exponent rises from -3 to -2.
    EXPECT_EQ(ExponentText(9.996e-3, 3), QStringLiteral(" 1,00E-0002"));
}

// The copied curve values read back: the largest doubles are cut, not rounded past the range.
TEST(ExponentText, LargestNumbersReadBack)
{
    // About 1.7977E+308. Rounded to three digits it would read 1,80E+0308, which is more than a
    // double can hold, so 1,79 is expected.
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(ExponentText(largest, 3), QStringLiteral(" 1,79E+0308"));
    EXPECT_EQ(ExponentText(-1.797e308, 3), QStringLiteral("-1,79E+0308"));
    EXPECT_EQ(ExponentText(largest, 1), QStringLiteral(" 1E+0308"));
    EXPECT_EQ(ExponentText(largest, 2), QStringLiteral(" 1,7E+0308"));
    // This number needs no cutting, so its digits must come through unchanged.
    EXPECT_EQ(ExponentText(1.7e308, 3), QStringLiteral(" 1,70E+0308"));
    for (int significant : {1, 2, 3, 4}) {
        // The flag is shared and is set anew for each text, so one unreadable text does not fail
        // the turns after it. The number TextToReal returns is not needed here.
        InputsValid = true;
        TextToReal(ExponentText(largest, significant));
        EXPECT_TRUE(InputsValid) << significant;
    }
}

TEST(PressureAxis, SubBarLossesInMbarNotFromZero)
{
    // In mbar the range is 200 to 800. A tenth of it is 60, which gives the step 50, and 600 / 50
    // + 1 makes 13 labels.
    const AxisScale a = ScalePressureAxis(0.2, 0.8);
    EXPECT_EQ(a.unit, QStringLiteral("mbar"));
    EXPECT_TRUE(a.thousandfold);
    EXPECT_DOUBLE_EQ(a.min, 200);
    EXPECT_DOUBLE_EQ(a.step, 50);
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(a.labels.size(), 13);
    EXPECT_EQ(a.labels.first(), QStringLiteral("200"));
    EXPECT_EQ(a.labels[1], QStringLiteral("250"));
    EXPECT_EQ(a.labels.last(), QStringLiteral("800"));
    EXPECT_DOUBLE_EQ(a.max, 800);
    EXPECT_EQ(a.leftMargin, 30);
}

TEST(PressureAxis, BarLossesStartOnOneSignificantDigit)
{
    // The start 12 is lowered to 10 before the step is chosen: (15 - 10) / 10 gives 0.5 and 11
    // labels. Taken from 12, a tenth of the range would be only 0.3.
    const AxisScale a = ScalePressureAxis(12, 15);
    EXPECT_EQ(a.unit, QStringLiteral("bar"));
    EXPECT_FALSE(a.thousandfold);
    EXPECT_DOUBLE_EQ(a.min, 10);
    EXPECT_DOUBLE_EQ(a.step, 0.5);
    EXPECT_EQ(a.decimals, 1);
    ASSERT_EQ(a.labels.size(), 11);
    EXPECT_EQ(a.labels.first(), QStringLiteral("10,0"));
    EXPECT_EQ(a.labels.last(), QStringLiteral("15,0"));
}

TEST(PressureAxis, StartsAtZeroForAWideRange)
{
    const AxisScale a = ScalePressureAxis(0.01, 0.5); // 10 mbar × 10 <= 500 mbar
    EXPECT_DOUBLE_EQ(a.min, 0);
    // The step is taken from the range starting at zero: 500 / 10 = 50, hence 11 labels from 0 to
    // 500.
    EXPECT_DOUBLE_EQ(a.step, 50);
    EXPECT_EQ(a.labels.size(), 11);
}

TEST(PressureAxis, TheLastLabelReachesTheLargestLoss)
{
    // 1,24 bar over 10 divisions rounds to 12 steps of 0,1: one more keeps the curve in the frame.
    const AxisScale a = ScalePressureAxis(1.0, 2.24);
    // Twelve steps of 0.1 from 1.0 would end at 2.2, below the largest loss; the thirteenth
    // reaches 2.3.
    EXPECT_GE(a.max, 2.24);
    EXPECT_LE(a.labels.size(), 20);
}

TEST(PressureAxis, ConstantLossGetsAnAxisFromZero)
{
    // Equal limits leave a range of zero, from which no step could be taken, so the axis has to
    // start at zero instead.
    for (double loss : {5.0, 0.0005, 7.0}) {
        const AxisScale a = ScalePressureAxis(loss, loss);
        // The axis limits are in the axis's own unit: 0.0005 bar has to be compared as 0.5 when
        // the axis shows mbar.
        const double shown = a.thousandfold ? loss * 1000 : loss;
        EXPECT_DOUBLE_EQ(a.min, 0) << loss;
        EXPECT_GT(a.range, 0) << loss;
        EXPECT_GE(a.max, shown) << loss;
        EXPECT_GE(a.labels.size(), 2) << loss;
    }
}

TEST(PressureAxis, LossesThatAreNoNumberStillGiveAnAxis)
{
    for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        const AxisScale a = ScalePressureAxis(0.5, bad);
        // The comparison is false for NaN, so a range that is not a number fails here too.
        EXPECT_GT(a.range, 0);
        EXPECT_GE(a.labels.size(), 2);
        const AxisScale x = ScaleFlowAxis(1, bad);
        EXPECT_GT(x.range, 0);
    }
}

TEST(PressureAxis, NegativeLossesStayInsideTheAxis)
{
    // A falling pipe run: the static head outweighs the friction at small flows.
    const AxisScale a = ScalePressureAxis(-0.3, 0.5);
    EXPECT_EQ(a.unit, QStringLiteral("mbar"));
    // The start has to be rounded away from zero or kept; moving it towards zero would cut off the
    // lowest losses.
    EXPECT_LE(a.min, -300);
    EXPECT_GE(a.max, 500);
    EXPECT_EQ(a.labels.first(), QStringLiteral("-300"));
}

TEST(PressureAxis, TinyLossesInExponentLabels)
{
    // 0,001 to 0,009 mbar: the step 0,001 needs four decimals, two significant digits.
    const AxisScale four = ScalePressureAxis(1e-6, 9e-6);
    // Four and five decimals stand for exponent labels with two and three significant digits. The
    // wider texts need a wider left margin, 45 and 55 instead of 30.
    EXPECT_EQ(four.decimals, 4);
    EXPECT_EQ(four.leftMargin, 45);
    // The value is in mbar: 1e-6 bar is 0.001 mbar. Axis labels have two exponent digits, where
    // ExponentText writes four.
    EXPECT_EQ(four.labels.first(), QStringLiteral(" 1,0E-03"));
    EXPECT_EQ(four.labels[1], QStringLiteral(" 2,0E-03"));

    // 0,002 to 0,005 mbar: the step 0,00025 needs three significant digits.
    const AxisScale five = ScalePressureAxis(2e-6, 5e-6);
    EXPECT_EQ(five.decimals, 5);
    EXPECT_EQ(five.leftMargin, 55);
    EXPECT_DOUBLE_EQ(five.step, 0.00025);
    EXPECT_EQ(five.labels.first(), QStringLiteral(" 2,00E-03"));
    // 0.002 + 0.00025; with two significant digits this label could not show the quarter step.
    EXPECT_EQ(five.labels[1], QStringLiteral(" 2,25E-03"));
    EXPECT_NEAR(LabelValue(five.labels[1]), 0.00225, 1e-15);
}

TEST(FlowAxis, FromZeroWhenTheRangeIsWide)
{
    // The axis is drawn from 0, not from the smallest flow 1, and 10 / 10 gives the step 1.
    const AxisScale a = ScaleFlowAxis(1, 10);
    EXPECT_DOUBLE_EQ(a.min, 0);
    EXPECT_DOUBLE_EQ(a.step, 1);
    const QStringList expected = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    EXPECT_EQ(a.labels, expected);
    EXPECT_EQ(a.leftMargin, 30);
}

TEST(FlowAxis, KeepsItsStartForANarrowRange)
{
    // The range 5 in ten divisions gives the step 0.5, whose one decimal appears in every label,
    // even in 20,0.
    const AxisScale a = ScaleFlowAxis(20, 25);
    EXPECT_DOUBLE_EQ(a.min, 20);
    EXPECT_DOUBLE_EQ(a.step, 0.5);
    ASSERT_EQ(a.labels.size(), 11);
    EXPECT_EQ(a.labels.first(), QStringLiteral("20,0"));
    EXPECT_EQ(a.labels.last(), QStringLiteral("25,0"));
}

TEST(FlowAxis, StartIsNotRounded)
{
    // Unlike the pressure axis, which moves 12 down to 10, the flow axis begins exactly at the
    // smallest flow.
    const AxisScale a = ScaleFlowAxis(23.7, 31.2);
    EXPECT_DOUBLE_EQ(a.min, 23.7);
    EXPECT_EQ(a.labels.first(), QStringLiteral("23,7"));
    // Allows for rounding errors when the end is worked out from a start such as 23.7, which has
    // no exact binary form.
    EXPECT_GE(a.max, 31.2 - 1e-9);
}

TEST(FlowAxis, LargeFlowsInExponentLabels)
{
    // 200000 / 10 gives the step 20000. Being above 1000 it gets four decimals, and so labels with
    // two significant digits.
    const AxisScale a = ScaleFlowAxis(0, 200000);
    EXPECT_DOUBLE_EQ(a.step, 20000);
    EXPECT_EQ(a.decimals, 4);
    EXPECT_EQ(a.labels[1], QStringLiteral(" 2,0E+04"));
    EXPECT_EQ(a.leftMargin, 30); // only the pressure axis sets the margin
}

TEST(Labels, DrawnTextAndValue)
{
    EXPECT_EQ(LabelDrawText(QStringLiteral("1.5")), QStringLiteral("1,5"));
    // Drawn labels are cut to ten characters, here losing the last two digits.
    EXPECT_EQ(LabelDrawText(QStringLiteral("123456789012")), QStringLiteral("1234567890"));
    EXPECT_DOUBLE_EQ(LabelValue(QStringLiteral("12,5")), 12.5);
    // Reading a label back has to accept the leading space and the exponent that exponent labels
    // carry.
    EXPECT_DOUBLE_EQ(LabelValue(QStringLiteral(" 2,5E-05")), 2.5e-5);
}

} // namespace
