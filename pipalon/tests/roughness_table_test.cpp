/*
 * Checks the lines of the roughness list and the value taken over from each of them. A row holds
 * material, condition and range as separate texts; RoughnessLine joins them into columns and
 * RoughnessValue picks one number out of the range. Fixed samples pin exact results, while the
 * loops rebuild the expected columns and values from the rows themselves. The functions count rows
 * from 0, but LineCase and the failure messages count from 1.
 */
#include "engine/NumberText.h"
#include "media/RoughnessTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The result is UTF-8, so an ß takes two bytes here. Column widths count characters: "Aluminium,
// gezogen/gepreßt" has 26 and gets two blanks to reach 28.
std::string line(int row)
{
    return RoughnessLine(row).toStdString();
}

struct LineCase
{
    int row; // 1-based, as the list shows it
    const char *text;
};

class RoughnessLineTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(RoughnessLineTest, IsLaidOutInColumnsOf28Characters)
{
    const LineCase c = GetParam();
    EXPECT_EQ(line(c.row - 1), std::string(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    SpotRows, RoughnessLineTest,
    ::testing::Values(
        LineCase{1, "Aluminium, gezogen/gepreßt  neu                         0,0013 bis 0,0015 mm"},
        LineCase{13, "Gummidruckschlauck          neu, glatt                  0,0016 mm"},
        LineCase{18, "Gußeisen                    nach mehrjä.Betrieb gesäub. 1,5 mm"},
        LineCase{22, "Kunststoff, gezogen/gepreßt neu                         0,0013 bis 0,0015 mm"},
        // The one condition longer than its column pushes the range two places to the right.
        LineCase{29, "Stahl                       mäßig verrostet,leicht verkru.0,15 bis 0,40 mm"},
        LineCase{36, "Stahl, nahtlos              neu, handelsüblich verzinkt 0,10 bis 0,16 mm"},
        LineCase{40, "Steinzeug                   –                           0,25 mm"},
        LineCase{42, "Ton                         neu, rohe Tonziegel         9,0 mm  "}));

TEST(RoughnessTable, HasFortyTwoRowsInTheListOrder)
{
    ASSERT_EQ(RoughnessRows().size(), 42u);
    const QStringList lines = RoughnessLines();
    ASSERT_EQ(lines.size(), 42);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Aluminium, gezogen/gepreßt")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Ton ")));
    for (int row = 0; row < 42; ++row)
        EXPECT_EQ(lines[row], RoughnessLine(row)) << row + 1;
}

TEST(RoughnessTable, EveryLineKeepsItsColumns)
{
    for (int row = 0; row < RoughnessRowCount; ++row) {
        const RoughnessRow &r = RoughnessRows()[row];
        const QString text = RoughnessLine(row);
        const QString material = QString::fromUtf8(r.material);
        const QString condition = QString::fromUtf8(r.condition);
        const QString range = QString::fromUtf8(r.range);
        // The range normally starts at 28 + 28 = 56. Index 28 has a condition of 30 characters
        // that is not cut off, so its range starts at 28 + 30 = 58.
        const int rangeColumn = row == 28 ? 58 : 56;

        EXPECT_EQ(text.left(28).trimmed(), material) << row + 1;
        EXPECT_EQ(text.mid(28, rangeColumn - 28).trimmed(), condition) << row + 1;
        // Compared without trimming, unlike the two columns before it, because blanks at the end
        // of a range are part of its text.
        EXPECT_EQ(text.mid(rangeColumn), range) << row + 1;
        EXPECT_LE(material.size(), 28) << row + 1;
        // Holds in both directions: index 28 must be too long for its column, and every other
        // condition must fit.
        EXPECT_EQ(condition.size() > 28, row == 28) << row + 1;
        // Only the last line ends in blanks (two of them).
        EXPECT_EQ(text.endsWith(QLatin1Char(' ')), row == 41) << row + 1;
    }
    EXPECT_EQ(QString::fromUtf8(RoughnessRows()[28].condition).size(), 30);
    EXPECT_TRUE(RoughnessLine(41).endsWith(QStringLiteral("mm  ")));
}

// The value taken over is the upper end of the range shown, a number of at most 7 characters.
TEST(RoughnessTable, ValueIsTheUpperEndOfTheRange)
{
    for (int row = 0; row < RoughnessRowCount; ++row) {
        const QString value = RoughnessValue(row);
        // "0,0013 bis 0,0015 mm" splits into four words, with the upper end second to last.
        // Skipping empty parts matters for "9,0 mm  ", whose trailing blanks would otherwise yield
        // empty words after the unit.
        const QStringList words = QString::fromUtf8(RoughnessRows()[row].range)
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(words.size(), 2) << row + 1;
        EXPECT_EQ(words.last(), QStringLiteral("mm")) << row + 1;
        EXPECT_EQ(words[words.size() - 2], value) << row + 1;
        EXPECT_LE(value.size(), 7) << row + 1;

        // The flag is shared state that outlives a call, so it is set again before each
        // conversion; a failure in one row then can't be reported for the next.
        InputsValid = true;
        const double number = TextToReal(value);
        EXPECT_TRUE(InputsValid) << row + 1;
        EXPECT_GT(number, 0.0) << row + 1;
    }
}

TEST(RoughnessTable, SpotValues)
{
    // Index 12 has the single value "0,0016 mm", which counts as its own upper end; index 28 turns
    // "0,15 bis 0,40 mm" into "0,40".
    EXPECT_EQ(RoughnessValue(0), QStringLiteral("0,0015"));
    EXPECT_EQ(RoughnessValue(12), QStringLiteral("0,0016"));
    EXPECT_EQ(RoughnessValue(28), QStringLiteral("0,40"));
    EXPECT_EQ(RoughnessValue(35), QStringLiteral("0,16"));
    EXPECT_EQ(RoughnessValue(38), QStringLiteral("0,008"));
    EXPECT_EQ(RoughnessValue(41), QStringLiteral("9,0"));
}

} // namespace
