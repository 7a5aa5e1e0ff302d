/*
 * Checks the water table both through its accessor functions by row index and through the raw
 * rows. Chosen rows are compared text by text, and the whole table is then tested for its
 * temperature steps, text widths, readable numbers and falling values. The numeric tests go
 * through TextToReal, so they also depend on it reading the decimal comma.
 */
#include "engine/NumberText.h"
#include "media/WaterProperties.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct WaterCase
{
    int row; // 0-based, as the list index
    const char *temperature;
    const char *density;
    const char *viscosity;
};

class WaterRowTest : public ::testing::TestWithParam<WaterCase>
{
};

TEST_P(WaterRowTest, GivesTheTextsAsWritten)
{
    const WaterCase c = GetParam();
    EXPECT_EQ(WaterTemperature(c.row).toStdString(), c.temperature);
    EXPECT_EQ(WaterDensity(c.row).toStdString(), c.density);
    EXPECT_EQ(WaterViscosity(c.row).toStdString(), c.viscosity);
}

// The rows include both ends and the places where the step changes: 20 to 22 around 40 °C, and 32
// and 33 around 100 °C.
INSTANTIATE_TEST_SUITE_P(
    Rows, WaterRowTest,
    ::testing::Values(WaterCase{0, "0", "999,8", "1787"}, WaterCase{2, "4", "1000", "1562"},
                      WaterCase{10, "20", "998,2", "1002"}, WaterCase{20, "40", "992,2", "653"},
                      WaterCase{21, "45", "990,2", "598"}, WaterCase{22, "50", "988,0", "548"},
                      WaterCase{32, "100", "958,4", "282"}, WaterCase{33, "150", "916,9", "186"},
                      WaterCase{36, "300", "712,4", "89"}));

TEST(WaterTable, Has37RowsInSteps_2_5_And50Kelvin)
{
    const QStringList temperatures = WaterTemperatures();
    ASSERT_EQ(temperatures.size(), 37);
    // Starting at -2 makes the first row, 0, count as a step of 2 like those after it.
    int previous = -2;
    for (const QString &text : temperatures) {
        const int t = static_cast<int>(TextToReal(text));
        const int step = t - previous;
        // The step is chosen by the temperature before it: from 38 to 40 it is 2, from 40 to 45 it
        // is 5, from 100 to 150 it is 50. That gives 21 + 12 + 4 = 37 rows.
        EXPECT_EQ(step, previous < 40 ? 2 : previous < 100 ? 5 : 50) << text.toStdString();
        previous = t;
    }
    EXPECT_EQ(previous, 300);
}

TEST(WaterTable, EveryTextFitsItsWidthAndIsANumber)
{
    for (const WaterRow &row : WaterRows()) {
        EXPECT_LE(std::strlen(row.temperature), 3u);
        EXPECT_LE(std::strlen(row.density), 5u);
        EXPECT_LE(std::strlen(row.viscosity), 4u);
        for (const char *text : {row.temperature, row.density, row.viscosity}) {
            // Reset for each text, so that one bad entry does not make the later ones fail as
            // well.
            InputsValid = true;
            const double value = TextToReal(QString::fromUtf8(text));
            EXPECT_EQ(ConversionCode, 0) << text;
            EXPECT_TRUE(InputsValid) << text;
            EXPECT_GE(value, 0.0) << text;
        }
    }
}

TEST(WaterTable, DensityAndViscosityFallAboveFourDegrees)
{
    double lastDensity = 1e9;
    double lastViscosity = 1e9;
    // Starts at row 2, which is 4 °C, because water is densest there: density still rises from
    // 999,8 at 0 °C to 1000. The 1e9 start values let the first comparison pass.
    for (int row = 2; row < WaterRowCount; ++row) {
        const double density = TextToReal(WaterDensity(row));
        const double viscosity = TextToReal(WaterViscosity(row));
        EXPECT_LT(density, lastDensity) << row;
        EXPECT_LT(viscosity, lastViscosity) << row;
        lastDensity = density;
        lastViscosity = viscosity;
    }
}

TEST(WaterTable, RowsOutsideTheTableAreEmpty)
{
    // These are the nearest indexes outside on either side: one before the first row and one past
    // the last.
    for (int row : {-1, WaterRowCount}) {
        EXPECT_TRUE(WaterTemperature(row).isEmpty());
        EXPECT_TRUE(WaterDensity(row).isEmpty());
        EXPECT_TRUE(WaterViscosity(row).isEmpty());
    }
}

} // namespace
