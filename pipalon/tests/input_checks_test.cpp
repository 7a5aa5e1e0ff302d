/*
 * Pins down the limits and the German messages of CheckRange, which returns nothing for an
 * accepted value and otherwise a message with the name of the field to correct.
 */
#include "model/InputChecks.h"

#include <gtest/gtest.h>

TEST(CheckRange, RefusesZeroNegativeAndTheBoundItself)
{
    const QString label = QStringLiteral("Dichte in kg/m³:");
    EXPECT_FALSE(CheckRange(0.1, std::nullopt, label, QStringLiteral("Eingabe_Dichte")));
    // The upper bound is optional and exclusive: 89.9 passes, 90 itself is refused below.
    EXPECT_FALSE(CheckRange(89.9, 90.0, label, QStringLiteral("f")));

    const auto zero = CheckRange(0, std::nullopt, label, QStringLiteral("Eingabe_Dichte"));
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->message,
              QStringLiteral("Der Wert im Eingabefeld \n>> Dichte in kg/m³: << \nmuß größer als Null sein!"));
    EXPECT_EQ(zero->field, QStringLiteral("Eingabe_Dichte"));
    EXPECT_TRUE(CheckRange(-1, 90.0, label, QStringLiteral("f")));

    const auto bound = CheckRange(90, 90.0, QStringLiteral("Winkel in Grad:"), QStringLiteral("Va2_Edit"));
    ASSERT_TRUE(bound);
    // The bound appears with one decimal and a comma.
    EXPECT_EQ(bound->message, QStringLiteral("Der Wert im Eingabefeld \n>> Winkel in Grad: << \nmuß kleiner "
                                             "als\n>> 90,0 << \nsein! Bitte berichtigen!"));
}
