/*
 * Checks the table of liquids in two ways: selected slots against their exact texts, and all media
 * against rules that a typing slip would break. A medium is addressed by its position and has a
 * fixed number of slots, each holding temperature, density and viscosity as text, and each of
 * these may be empty on its own. The rules cover text width, readability as a number and the fall
 * of both properties with rising temperature. Indexes outside the table must give empty texts.
 */
#include "engine/NumberText.h"
#include "media/LiquidProperties.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Expected texts of one slot. An empty string means that the table has no value there, which
// differs from "0", a valid temperature.
struct SlotCase
{
    int medium; // 0-based
    int slot;   // 0-based
    const char *temperature;
    const char *density;
    const char *viscosity;
};

// Carries the parameter alone; it has no state of its own.
class LiquidSlotTest : public ::testing::TestWithParam<SlotCase>
{
};

TEST_P(LiquidSlotTest, GivesTheTextsAsWritten)
{
    const SlotCase c = GetParam();
    // The three texts are fetched by separate calls, so a slot with some of them missing still
    // delivers the rest.
    EXPECT_EQ(LiquidTemperature(c.medium, c.slot).toStdString(), c.temperature);
    EXPECT_EQ(LiquidDensity(c.medium, c.slot).toStdString(), c.density);
    EXPECT_EQ(LiquidViscosity(c.medium, c.slot).toStdString(), c.viscosity);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, LiquidSlotTest,
    ::testing::Values(SlotCase{0, 0, "-40", "855", "713"}, // Aceton
                      SlotCase{1, 0, "", "", ""},          // Ameisensäure: first slot empty
                      SlotCase{1, 3, "60", "1169", "890"},
                      SlotCase{6, 1, "20", "1049", "1210"}, // Essigsäure: 1049, not 1490
                      SlotCase{6, 2, "40", "1028", "900"},
                      SlotCase{9, 1, "20", "1263", "1412000"}, // Glycerin: seven characters
                      SlotCase{9, 2, "40", "1251", "284000"}, SlotCase{9, 3, "60", "1237", "81600"},
                      SlotCase{9, 4, "80", "1224", "31900"}, SlotCase{9, 5, "100", "1210", "14800"},
                      SlotCase{10, 4, "80", "736", ""},        // Methanol: no viscosity
                      SlotCase{11, 0, "0", "960", ""},         // Methylchlorid
                      SlotCase{13, 0, "", "", "3091"},         // Nitrobenzol: value, no temperature
                      SlotCase{14, 0, "-20", "1184", "12959"}, // Sole
                      SlotCase{16, 5, "", "", ""},             // Transformatorenöl
                      SlotCase{18, 5, "100", "791", "272"}));  // Toluol

TEST(LiquidTable, Has19MediaInTheirOrder)
{
    const QStringList names = LiquidNames();
    // Ends the test on a wrong size, because at() below needs valid positions. The order matters
    // as well: the medium numbers used in these tests are positions in this list.
    ASSERT_EQ(names.size(), 19);
    EXPECT_EQ(names.first(), QStringLiteral("Aceton"));
    EXPECT_EQ(names.at(1), QStringLiteral("Ameisensäure"));
    EXPECT_EQ(names.at(14), QStringLiteral("Sole (20% MgCl)"));
    EXPECT_EQ(names.at(15), QStringLiteral("Spindelöl"));
    EXPECT_EQ(names.at(17), QStringLiteral("Tetrachlorkohlenstoff"));
    EXPECT_EQ(names.last(), QStringLiteral("Toluol"));
}

TEST(LiquidTable, EveryTemperatureListHasSixRowsEmptyOnesIncluded)
{
    const QStringList ameisen = LiquidTemperatures(1);
    // Empty rows keep their place in front and at the end, so row n of the list is slot n of the
    // medium. Dropping them would pair temperatures with the wrong density and viscosity.
    EXPECT_EQ(ameisen, (QStringList{"", "20", "40", "60", "", ""}));
    for (int medium = 0; medium < LiquidCount; ++medium)
        EXPECT_EQ(LiquidTemperatures(medium).size(), 6);
}

TEST(LiquidTable, EveryTextFitsItsWidthAndEveryNonEmptyTextIsANumber)
{
    for (const LiquidMedium &medium : LiquidMedia()) {
        // Counted in characters after decoding, since an umlaut takes two bytes in UTF-8. The
        // number texts below are counted in bytes.
        EXPECT_LE(QString::fromUtf8(medium.name).size(), 21);
        for (int slot = 0; slot < LiquidSlotCount; ++slot) {
            EXPECT_LE(std::strlen(medium.temperature[slot]), 3u);
            EXPECT_LE(std::strlen(medium.density[slot]), 4u);
            // Glycerin at 20 °C needs seven characters (1412000).
            EXPECT_LE(std::strlen(medium.viscosity[slot]), 7u);
            for (const char *text :
                 {medium.temperature[slot], medium.density[slot], medium.viscosity[slot]}) {
                if (*text == '\0')
                    continue;
                // Set again before each text, so that the check after the conversion speaks about
                // this text alone.
                InputsValid = true;
                TextToReal(QString::fromUtf8(text));
                EXPECT_EQ(ConversionCode, 0) << medium.name << " " << text;
                EXPECT_TRUE(InputsValid) << medium.name << " " << text;
            }
        }
    }
}

// A liquid's density falls and its viscosity falls with the temperature: a text that breaks the
// order of its column is a slip in the table (Glycerin's viscosities once rose from 20 to 40 °C,
// Essigsäure's density fell by 462 kg/m³ in 20 K).
TEST(LiquidTable, DensityAndViscosityFallWithTheTemperature)
{
    for (const LiquidMedium &medium : LiquidMedia()) {
        // Zero means that this medium has shown no value yet; the first value of a column has
        // nothing to be compared with. Both restart for each medium.
        double lastDensity = 0, lastViscosity = 0;
        double densityTemperature = 0;
        for (int slot = 0; slot < LiquidSlotCount; ++slot) {
            // Without a temperature a value has no place in the order, as with Nitrobenzol's first
            // slot, which holds just a viscosity.
            if (*medium.temperature[slot] == '\0')
                continue;
            const double temperature = std::atof(medium.temperature[slot]);
            // Density and viscosity are followed separately because either can be missing:
            // Methanol at 80 °C has a density of 736 but no viscosity.
            if (*medium.density[slot] != '\0') {
                const double density = std::atof(medium.density[slot]);
                if (lastDensity > 0) {
                    // Equal neighbouring densities are allowed, while the viscosity below must
                    // really fall.
                    EXPECT_LE(density, lastDensity) << medium.name << " at " << temperature;
                    // The liquids of the table lose less than 3 kg/m³ per kelvin.
                    EXPECT_LE((lastDensity - density) / (temperature - densityTemperature), 3.0)
                        << medium.name << " at " << temperature;
                }
                lastDensity = density;
                // Remembers the temperature of the last density, not of the last slot, so the loss
                // per kelvin is right across gaps. Essigsäure falls from 1049 to 1028 between 20
                // and 40 °C, or 1.05 per kelvin; with 1490 it would be 23.1 and fail.
                densityTemperature = temperature;
            }
            if (*medium.viscosity[slot] != '\0') {
                const double viscosity = std::atof(medium.viscosity[slot]);
                if (lastViscosity > 0) {
                    EXPECT_LT(viscosity, lastViscosity) << medium.name << " at " << temperature;
                }
                lastViscosity = viscosity;
            }
        }
    }
}

TEST(LiquidTable, IndexesOutsideTheTableGiveEmptyTexts)
{
    EXPECT_TRUE(LiquidName(-1).isEmpty());
    EXPECT_TRUE(LiquidName(LiquidCount).isEmpty());
    EXPECT_TRUE(LiquidDensity(0, -1).isEmpty());
    EXPECT_TRUE(LiquidViscosity(0, LiquidSlotCount).isEmpty());
    EXPECT_TRUE(LiquidTemperature(LiquidCount, 0).isEmpty());
    // Even an unknown medium gives six rows, so the list keeps its length for whoever shows it.
    EXPECT_EQ(LiquidTemperatures(-1), QStringList(6, QString()));
}

} // namespace
