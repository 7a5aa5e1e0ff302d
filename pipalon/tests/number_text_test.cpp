/*
 * Checks the conversion of decimal-comma texts to doubles and back, including the limits of the
 * double range. TextToReal reports through two globals: InputsValid turns false on a bad text, and
 * ConversionCode holds 0 or the 1-based position of the first bad character. The tests therefore
 * set InputsValid before a call whose validity they check. ReadNumberText and NumberFromText must
 * give the same results without touching either global. Several tests feed formatted texts back
 * into TextToReal, so a change to the written form must also suit the reader.
 */
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ReadCase
{
    const char *text;
    bool valid;
    double value;
    int code;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class TextToRealTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(TextToRealTest, ReadsOrNamesTheFirstBadCharacter)
{
    const ReadCase c = GetParam();
    InputsValid = true;
    // No reading gives -1, so a call that forgets to set the code is noticed even where 0 is
    // expected.
    ConversionCode = -1;
    const double value = TextToReal(QString::fromUtf8(c.text));
    EXPECT_EQ(InputsValid, c.valid) << c.text;
    EXPECT_EQ(ConversionCode, c.code) << c.text;
    // For a rejected text only the flag and the position are fixed here, not the returned value.
    if (c.valid) {
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

// An empty text counts as 0, but blanks alone are an error at position 1. In "1.000,5" the comma
// becomes a second decimal point, hence position 6. A text that ends too early is reported one
// past its end: "1," gives 3 and "1e+" gives 4. Overflow does the same, as 1e400 gives 6, while
// underflow is accepted as 0. A tab is not a blank.
INSTANTIATE_TEST_SUITE_P(Texts, TextToRealTest,
                         ::testing::Values(ReadCase{"", true, 0.0, 0}, ReadCase{"  ", false, 0, 1},
                                           ReadCase{"1 000,5", true, 1000.5, 0},
                                           ReadCase{"1.000,5", false, 0, 6},
                                           ReadCase{"1,5E-3", true, 0.0015, 0}, ReadCase{",5", true, 0.5, 0},
                                           ReadCase{"-2,5", true, -2.5, 0}, ReadCase{"1,e2", true, 100, 0},
                                           ReadCase{"1,", false, 0, 3}, ReadCase{"-", false, 0, 2},
                                           ReadCase{"12a", false, 0, 3}, ReadCase{"+7", true, 7, 0},
                                           ReadCase{"1e", false, 0, 3}, ReadCase{"1e+", false, 0, 4},
                                           ReadCase{"1e5x", false, 0, 4}, ReadCase{"e5", false, 0, 1},
                                           ReadCase{"1\t", false, 0, 2}, ReadCase{"998,2", true, 998.2, 0},
                                           ReadCase{"1e400", false, 0, 6}, ReadCase{"1e-400", true, 0.0, 0},
                                           // positions count in the text without its blanks
                                           ReadCase{"1 2 a", false, 0, 3}, ReadCase{" - ", false, 0, 2}));

// ReadDecimal differs from TextToReal: it expects a point, so the comma in "  1,5" is the bad
// character, at position 4 with both blanks counted. An empty text is an error here, and
// InputsValid is left alone.
TEST(ReadDecimal, SkipsLeadingBlanksAndCountsThemInThePosition)
{
    EXPECT_EQ(ReadDecimal(QStringLiteral("  1.5")).position, 0);
    EXPECT_DOUBLE_EQ(ReadDecimal(QStringLiteral("  1.5")).value, 1.5);
    EXPECT_EQ(ReadDecimal(QStringLiteral("  1,5")).position, 4);
    EXPECT_EQ(ReadDecimal(QString()).position, 1);
    InputsValid = true;
    ReadDecimal(QStringLiteral("x"));
    EXPECT_TRUE(InputsValid);
}

TEST(ReplaceChar, ReplacesEveryOccurrence)
{
    EXPECT_EQ(ReplaceChar(QStringLiteral("1,2,3"), QLatin1Char(','), QLatin1Char('.')),
              QStringLiteral("1.2.3"));
    EXPECT_EQ(ReplaceChar(QStringLiteral("123"), QLatin1Char(','), QLatin1Char('.')), QStringLiteral("123"));
}

TEST(IntegerDigits, CountsDigitsOfTheMagnitude)
{
    // The sign does not count, zero has one digit and nothing is rounded up, so 9.99 stays at 1.
    // The value 2.5e10 would not fit a 32-bit integer.
    const std::pair<double, int> cases[] = {{0, 1},       {9.99, 1}, {10, 2},      {99999, 5},
                                            {2.5e10, 11}, {-123, 3}, {9.99e9, 10}, {1e9, 10}};
    for (auto [value, digits] : cases)
        EXPECT_EQ(IntegerDigits(value), digits) << value;
}

struct FormatCase
{
    double value;
    int decimals;
    const char *text;
};

TEST(FormatDecimal, RoundsHalvesAwayFromZero)
{
    // Rounding follows the stored binary value: 0.125 is exact and goes up, whereas 0.145 and
    // 9.995 are stored slightly below the half and go down. A negative value that rounds to zero
    // loses its minus sign.
    const FormatCase cases[] = {{0.5, 2, "0,50"},
                                {-0.06, 2, "-0,06"},
                                {2346.4, 0, "2346"},
                                {2.5, 0, "3"},
                                {-2.5, 0, "-3"},
                                {0.125, 2, "0,13"},
                                {0.145, 2, "0,14"},
                                {9.995, 2, "9,99"},
                                {9.9951, 2, "10,00"},
                                {-0.001, 2, "0,00"},
                                {1234.5678, 3, "1234,568"},
                                {1e20, 1, "100000000000000000000,0"}};
    for (const auto &c : cases)
        EXPECT_EQ(FormatDecimal(c.value, c.decimals), QString::fromUtf8(c.text)) << c.value;
}

TEST(FormatDecimal, HugeAndNonFiniteValuesGiveShortDefinedTexts)
{
    // From this size on the fixed form gives way to three significant digits and a four-digit
    // exponent.
    EXPECT_EQ(FormatDecimal(1e36, 2), QStringLiteral("1,00E+0036"));
    EXPECT_EQ(FormatDecimal(-2.5e300, 2), QStringLiteral("-2,50E+0300"));
    EXPECT_EQ(FormatDecimal(std::numeric_limits<double>::infinity(), 2), QStringLiteral("INF"));
    EXPECT_EQ(FormatDecimal(-std::numeric_limits<double>::infinity(), 2), QStringLiteral("-INF"));
    EXPECT_EQ(FormatDecimal(std::nan(""), 2), QStringLiteral("NAN"));
    EXPECT_EQ(FormatLarge(std::numeric_limits<double>::infinity(), 2, false), QStringLiteral("INF"));
    EXPECT_EQ(FormatLarge(std::nan(""), 2, true), QStringLiteral("NAN"));
    InputsValid = true;
    TextToReal(QStringLiteral("NAN"));
    EXPECT_FALSE(InputsValid) << "a text of no value must not read back as a number";
}

// Every text the program writes reads back: rounded up to three digits, the largest doubles used
// to give "1,80E+0308", which is beyond the range and no number to TextToReal.
TEST(FormatDecimal, LargestNumbersReadBack)
{
    const double largest = std::numeric_limits<double>::max();
    // Normal rounding would give 1,80, which exceeds the largest double, so the digits are cut to
    // 1,79 instead.
    EXPECT_EQ(FormatDecimal(-1.797e308, 2), QStringLiteral("-1,79E+0308"));
    EXPECT_EQ(FormatLarge(largest, 3, false), QStringLiteral(" 1,79E+0308"));
    EXPECT_EQ(FormatDecimal(1.7949e308, 1), QStringLiteral("1,79E+0308"));
    // Rounding 9.996 carries into the exponent. The mantissa keeps two decimals although one was
    // asked for.
    EXPECT_EQ(FormatDecimal(9.996e307, 1), QStringLiteral("1,00E+0308"));
    for (double value : {largest, -largest, 1.797e308, -1.797e308, 1.795e308, 1.7951e308, 9.996e307, 1e308,
                         -5e307, 1e36, 9.9999e35}) {
        for (const QString &text :
             {FormatDecimal(value, 3), FormatLarge(value, 3, false), FormatLarge(value, 0, true)}) {
            InputsValid = true;
            const double back = TextToReal(text);
            EXPECT_TRUE(InputsValid) << value << " as " << text.toStdString();
            // The ratio keeps the tolerance independent of magnitude. Three digits can be off by
            // 0.005 in a mantissa near 1, about 0.5 percent, which 0.006 just covers.
            EXPECT_NEAR(back / value, 1, 0.006) << value << " as " << text.toStdString();
        }
    }
}

// With false as last argument the exponent form gets a leading blank, making 11 characters; with
// true it has none. The fixed form has no such blank.
TEST(FormatLarge, ExponentFormAbove9999)
{
    EXPECT_EQ(FormatLarge(12345, 3, false), QStringLiteral(" 1,23E+0004"));
    EXPECT_EQ(FormatLarge(12345, 3, true), QStringLiteral("1,23E+0004"));
    EXPECT_EQ(FormatLarge(9999, 3, false), QStringLiteral("9999,000"));
    EXPECT_EQ(FormatLarge(9999.5, 0, true), QStringLiteral("1,00E+0004"));
    EXPECT_EQ(FormatLarge(70500, 2, false), QStringLiteral(" 7,05E+0004"));
    EXPECT_EQ(FormatLarge(1.2e40, 2, false), QStringLiteral(" 1,20E+0040"));
    EXPECT_EQ(FormatLarge(12345, 3, false).size(), 11);
    InputsValid = true;
    EXPECT_DOUBLE_EQ(TextToReal(FormatLarge(12345, 3, false)), 12300);
    EXPECT_TRUE(InputsValid);
}

TEST(CutToField, DropsDecimalsOnly)
{
    // Whole digits are never cut, so "123456,00" stays longer than its field of 5. "1234,50" also
    // loses the comma, which would otherwise stand last, and "12,345" is cut, not rounded.
    const std::tuple<const char *, int, const char *> cases[] = {
        {"800,00", 5, "800,0"}, {"123456,00", 5, "123456"}, {"1234,50", 5, "1234"},
        {"0,25", 5, "0,25"},    {"12,345", 5, "12,34"},     {" 1,23E+0004", 11, " 1,23E+0004"}};
    for (auto [text, length, cut] : cases)
        EXPECT_EQ(CutToField(QString::fromUtf8(text), length), QString::fromUtf8(cut)) << text;
}

} // namespace

// The reader without globals: the value or the position TextToReal gives, and neither
// ConversionCode nor InputsValid touched.
TEST(NumberFromText, ReadsAsTextToRealWithoutTheGlobals)
{
    const char *texts[] = {"", "12,5", " 1 000,25 ", "1,2,3", "abc", "   ", "-3E2", "4,"};
    for (const char *text : texts) {
        const QString t = QString::fromUtf8(text);
        InputsValid = true;
        const double expected = TextToReal(t);
        const bool valid = InputsValid;
        const int code = ConversionCode;

        // The results of TextToReal are saved by now, so the globals can take marker values that
        // reveal any write by the two readers below.
        ConversionCode = -7;
        InputsValid = true;
        const DecimalReading reading = ReadNumberText(t);
        const std::optional<double> number = NumberFromText(t);
        EXPECT_EQ(ConversionCode, -7) << text;
        EXPECT_TRUE(InputsValid) << text;
        EXPECT_EQ(reading.position, code) << text;
        // Compared for rejected texts too, so both readers must agree on the value they return
        // after an error.
        EXPECT_EQ(reading.value, expected) << text;
        EXPECT_EQ(number.has_value(), valid) << text;
        if (number) {
            EXPECT_EQ(*number, expected) << text;
        }
    }
    // Leaves the globals in the state of a successful reading for whatever test runs next.
    InputsValid = true;
    ConversionCode = 0;
}
