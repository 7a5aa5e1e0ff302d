// Property tables of air and the other gases, and the two density formulas.
#include "media/GasProperties.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

QString q(const char *text)
{
    return QString::fromUtf8(text);
}

// Spot checks at both ends and in the middle catch shifted or swapped rows. The table holds
// display texts with a decimal comma, not numbers, so trailing zeros as in "21,60" count.
TEST(AirTable, RowsAsTabulated)
{
    const auto &rows = AirRows();
    EXPECT_EQ(q(rows.front().temperature), "-180");
    EXPECT_EQ(q(rows.front().density), "3,8515");
    EXPECT_EQ(q(rows.front().viscosity), "6,44");
    EXPECT_EQ(q(rows[9].temperature), "0");
    EXPECT_EQ(q(rows[9].density), "1,2754");
    EXPECT_EQ(q(rows[14].viscosity), "21,60");
    EXPECT_EQ(q(rows.back().temperature), "1000");
    EXPECT_EQ(q(rows.back().density), "0,2734");
    EXPECT_EQ(q(rows.back().viscosity), "47,88");
    // Upper limits for the width of each column's texts, checked over the whole table.
    for (const AirRow &row : rows) {
        EXPECT_LE(q(row.temperature).size(), 4);
        EXPECT_LE(q(row.density).size(), 6);
        EXPECT_LE(q(row.viscosity).size(), 5);
    }
}

// Density at 1000 mbar and pressure in mbar, both as text the way a user would type them, with the
// expected text.
struct DensityCase
{
    const char *density;
    const char *pressure;
    const char *expected;
};

TEST(AirTable, DensityAtPressure)
{
    // The density grows in proportion to the pressure over 1000 mbar: 1.1881 · 2500 / 1000 =
    // 2.970. The later rows fix how input is read: blanks inside a number are skipped, point and
    // exponent are accepted, an empty text counts as 0, and a negative pressure is calculated, not
    // refused.
    const DensityCase cases[] = {
        {"1,1881", "2500", "2,97"},   {"1,1881", "2000", "2,38"},   {"1,1881", "1000", "1,19"},
        {"0,9329", "3000", "2,80"},   {"1,2754", "1000,0", "1,28"}, {"1,2754", "0", "0,00"},
        {"1,2754", "-1000", "-1,28"}, {"1,1881", "2 000", "2,38"},  {"1,1881", "2.5e3", "2,97"},
        {"1,1881", "", "0,00"},
    };
    for (const DensityCase &c : cases)
        EXPECT_EQ(DensityAtPressure(q(c.density), q(c.pressure)), q(c.expected))
            << c.density << " at " << c.pressure;
}

TEST(AirTable, PressuresBeyondTheRangeOfNumbersAreNoDensity)
{
    EXPECT_TRUE(AirDensitiesShowableAt(q("250000")));
    EXPECT_TRUE(AirDensitiesShowableAt(q("1E300")));
    // A double reaches to about 1.8E308, so this limit lies below that of the number itself; the
    // largest density in the table, 3.8515, would lift 1E308 beyond it.
    EXPECT_FALSE(AirDensitiesShowableAt(q("1E308")));
    EXPECT_FALSE(AirDensitiesShowableAt(q("-1,7E308")));
}

TEST(GasTable, RowsAsTabulated)
{
    const auto &rows = GasRows();
    EXPECT_EQ(q(rows.front().name), "Aceton");
    EXPECT_DOUBLE_EQ(rows.front().molarMass, 58.08);
    // Gases with fewer measured points leave slots as empty texts, so users of the table must
    // expect them.
    EXPECT_EQ(q(rows.front().entries[5].temperature), "");
    EXPECT_EQ(q(rows.front().entries[5].viscosity), "");
    EXPECT_EQ(q(rows[16].name), "Stickoxid (NO)");
    EXPECT_EQ(q(rows[17].name), "Stickstoff");
    EXPECT_EQ(q(rows[17].entries[1].temperature), "0");
    EXPECT_EQ(q(rows[17].entries[1].viscosity), "16,6");
    EXPECT_EQ(q(rows[18].entries[4].temperature), "");
    EXPECT_EQ(q(rows.back().name), "Wasserstoff");
    EXPECT_EQ(q(rows.back().entries[0].temperature), "-50");
    EXPECT_EQ(q(rows.back().entries[0].viscosity), "7,3");
    for (const GasRow &row : rows) {
        EXPECT_LE(q(row.name).size(), 21);
        // The molar mass is a number, unlike the other columns, because the density formula
        // multiplies by it; zero would make each density vanish.
        EXPECT_GT(row.molarMass, 0.0);
        for (const GasSlot &slot : row.entries) {
            EXPECT_LE(q(slot.temperature).size(), 4);
            EXPECT_LE(q(slot.viscosity).size(), 4);
            // A slot is used or empty as a whole.
            EXPECT_EQ(q(slot.temperature).isEmpty(), q(slot.viscosity).isEmpty()) << row.name;
        }
    }
}

// Temperature in °C and pressure in mbar as text, molar mass in g/mol.
struct IdealCase
{
    const char *temperature;
    const char *pressure;
    double molarMass;
    const char *expected;
};

TEST(GasTable, IdealGasDensity)
{
    // Follows p · M / (R · T) with T in kelvin: 101300 Pa · 0.02802 / (8.314 · 273.15) is about
    // 1.25 kg/m³. Warming to 100 °C scales this by 273 / 373 to 0.92, and doubling the pressure
    // doubles it to 2.50.
    const IdealCase cases[] = {
        {"0", "1013", 28.02, "1,25"}, // Stickstoff
        {"100", "1013", 28.02, "0,92"}, {"0", "2026", 28.02, "2,50"},
        {"-50", "1013", 2.02, "0,11"}, // Wasserstoff
        {"", "1013", 58.08, "2,59"},   // an empty slot counts as 0 °C
        {"0", "0", 28.02, "0,00"},      {"0", "-1013", 28.02, "-1,25"},
        {"0", "2026,0", 28.02, "2,50"}, {"0", "2 026", 28.02, "2,50"},
    };
    for (const IdealCase &c : cases)
        EXPECT_EQ(IdealGasDensity(q(c.temperature), q(c.pressure), c.molarMass), q(c.expected))
            << c.temperature << " °C, " << c.pressure << " mbar, M " << c.molarMass;
}

} // namespace
