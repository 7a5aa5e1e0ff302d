// Kv, Cv and the loss coefficient, against the values of the makers' sheets.
#include "calculators/KvZeta.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

namespace {

// One coefficient is given, the table lists all three; the given one must come back unchanged
// apart from rounding to two decimals.
struct ConversionCase
{
    FlowCoefficient given;
    double value;
    double diameter;  // mm
    const char *zeta; // two decimals
    const char *kv;
    const char *cv;
};

TEST(KvZeta, ConvertsBothWays)
{
    // The rows fit Kv = d² / (25 · √zeta) and Cv = 1.156 · Kv: for zeta 16 in 16 mm, 256 / (25 ·
    // 4) = 2.56 and 2.56 · 1.156 = 2.96.
    const ConversionCase cases[] = {
        {FlowCoefficient::Zeta, 16, 16, "16,00", "2,56", "2,96"},
        {FlowCoefficient::Kv, 2.56, 16, "16,00", "2,56", "2,96"},
        {FlowCoefficient::Cv, 3, 16, "15,57", "2,60", "3,00"},
        {FlowCoefficient::Kv, 10.37, 25, "5,81", "10,37", "11,99"},
        // A valve of Kv 250 in DN 100: zeta 2,56, the order of a globe valve.
        {FlowCoefficient::Kv, 250, 100, "2,56", "250,00", "289,00"},
        {FlowCoefficient::Zeta, 0.3, 100, "0,30", "730,30", "844,22"},
    };
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<KvZetaResult> r = ConvertFlowCoefficient(c.given, c.value, c.diameter);
        ASSERT_TRUE(r);
        EXPECT_EQ(FormatDecimal(r->zeta, 2), QString::fromUtf8(c.zeta));
        EXPECT_EQ(FormatDecimal(r->kv, 2), QString::fromUtf8(c.kv));
        EXPECT_EQ(FormatDecimal(r->cv, 2), QString::fromUtf8(c.cv));
    }
}

TEST(KvZeta, RoundTripReturnsTheValue)
{
    for (const double zeta : {0.05, 1.0, 16.0, 500.0}) {
        const auto kv = KvFromZeta(zeta, 50);
        ASSERT_TRUE(kv);
        // The tolerance grows with zeta, so 0.05 and 500 are held to the same relative accuracy.
        EXPECT_NEAR(*ZetaFromKv(*kv, 50), zeta, zeta * 1e-12);
    }
    EXPECT_NEAR(KvFromCv(CvFromKv(7.5)), 7.5, 1e-12);
}

TEST(KvZeta, RefusesValuesThatAreNotPositive)
{
    for (const FlowCoefficient given : {FlowCoefficient::Kv, FlowCoefficient::Cv, FlowCoefficient::Zeta}) {
        EXPECT_FALSE(ConvertFlowCoefficient(given, 0, 16));
        EXPECT_FALSE(ConvertFlowCoefficient(given, -1, 16));
        EXPECT_FALSE(ConvertFlowCoefficient(given, 2, 0));
        EXPECT_FALSE(ConvertFlowCoefficient(given, 2, -16));
        // NaN fails every comparison, so a check for value <= 0 alone would let it through.
        EXPECT_FALSE(ConvertFlowCoefficient(given, std::nan(""), 16));
    }
    // Beyond the range of numbers.
    EXPECT_FALSE(ConvertFlowCoefficient(FlowCoefficient::Kv, 1e-300, 1e100));
}

} // namespace
