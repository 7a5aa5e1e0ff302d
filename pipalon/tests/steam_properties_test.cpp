/*
 * Checks the steam table, which gives temperature, pressure, density and viscosity as texts with a
 * decimal comma. Samples pin the exact wording of some rows, and the other tests turn the texts
 * into numbers with TextToReal to check steps, validity and order over the whole table. The row
 * index ties the four quantities together: row 12 belongs to 120 degrees.
 */
#include "engine/NumberText.h"
#include "media/SteamProperties.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct SteamCase
{
    int row; // 0-based
    const char *temperature;
    const char *pressure;
    const char *density;
    const char *viscosity;
};

class SteamRowTest : public ::testing::TestWithParam<SteamCase>
{
};

TEST_P(SteamRowTest, GivesTheTextsAsWritten)
{
    const SteamCase c = GetParam();
    // Compares characters, not numbers, so "14,0" in place of "14,00" would fail although the
    // value is the same.
    EXPECT_EQ(SteamTemperature(c.row).toStdString(), c.temperature);
    EXPECT_EQ(SteamPressure(c.row).toStdString(), c.pressure);
    EXPECT_EQ(SteamDensity(c.row).toStdString(), c.density);
    EXPECT_EQ(SteamViscosity(c.row).toStdString(), c.viscosity);
}

INSTANTIATE_TEST_SUITE_P(Rows, SteamRowTest,
                         ::testing::Values(SteamCase{0, "0,0", "6,112", "0,004850", "8,02"},
                                           SteamCase{5, "50", "123,34", "0,08300", "10,02"},
                                           SteamCase{10, "100", "1013,2", "0,5974", "12,02"},
                                           SteamCase{12, "120", "1985,4", "1,121", "12,80"},
                                           SteamCase{18, "180", "10003", "5,160", "14,96"},
                                           SteamCase{23, "230", "27979", "14,00", "16,70"},
                                           SteamCase{30, "300", "85917", "46,25", "19,84"}));

TEST(SteamTable, Has31RowsInStepsOf10Kelvin)
{
    ASSERT_EQ(SteamTemperatures().size(), 31);
    for (int row = 0; row < SteamRowCount; ++row)
        EXPECT_DOUBLE_EQ(TextToReal(SteamTemperature(row)), 10.0 * row) << row;
}

TEST(SteamTable, EveryTextFitsItsWidthAndIsANumber)
{
    for (const SteamRow &row : SteamRows()) {
        // strlen counts bytes, which equals the width shown as long as the texts hold only digits
        // and commas.
        EXPECT_LE(std::strlen(row.temperature), 3u);
        EXPECT_LE(std::strlen(row.pressure), 8u);
        EXPECT_LE(std::strlen(row.density), 8u);
        EXPECT_LE(std::strlen(row.viscosity), 5u);
        for (const char *text : {row.temperature, row.pressure, row.density, row.viscosity}) {
            // Set again for each text, since the flag is shared and an earlier failure could
            // otherwise show up here. The returned number is dropped because only the two status
            // variables matter.
            InputsValid = true;
            TextToReal(QString::fromUtf8(text));
            EXPECT_EQ(ConversionCode, 0) << text;
            EXPECT_TRUE(InputsValid) << text;
        }
    }
}

TEST(SteamTable, PressureDensityAndViscosityRiseWithTheTemperature)
{
    // Starts at 1 because each row is compared with the one before it, and equal neighbours fail
    // too. The comparison needs numbers: as text, "10003" would sort before "1985,4".
    for (int row = 1; row < SteamRowCount; ++row) {
        EXPECT_GT(TextToReal(SteamPressure(row)), TextToReal(SteamPressure(row - 1))) << row;
        EXPECT_GT(TextToReal(SteamDensity(row)), TextToReal(SteamDensity(row - 1))) << row;
        EXPECT_GT(TextToReal(SteamViscosity(row)), TextToReal(SteamViscosity(row - 1))) << row;
    }
}

TEST(SteamTable, RowsOutsideTheTableAreEmpty)
{
    // These are the nearest indices outside either end; both must give empty texts rather than a
    // neighbouring row's values.
    for (int row : {-1, SteamRowCount}) {
        EXPECT_TRUE(SteamTemperature(row).isEmpty());
        EXPECT_TRUE(SteamPressure(row).isEmpty());
        EXPECT_TRUE(SteamDensity(row).isEmpty());
        EXPECT_TRUE(SteamViscosity(row).isEmpty());
    }
}

} // namespace
