/*
 * Converts between doubles and decimal-comma texts, in two separate directions. Reading goes from
 * TextToReal or NumberFromText through ReadNumberText, which strips blanks and swaps the comma, to
 * ReadDecimal, which checks the grammar and leaves the value to std::from_chars; a failure travels
 * back as a position. Writing goes from FormatLarge to FormatDecimal and on to digit strings
 * rounded by hand, and CutToField shortens a finished text. Only TextToReal changes the two
 * globals, so the other functions leave a caller's error state alone.
 */
#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

int ConversionCode = 0;
bool InputsValid = true;

namespace {

bool isDigit(QChar c)
{
    // ASCII digits only: QChar::isDigit also accepts other scripts, whose code units would not
    // survive the narrowing to char in ReadDecimal.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits of |value| in fixed notation with `extra` more decimals than asked, then rounded by hand
// at `decimals`: the extra digits show an exact tie, which is rounded away from zero.
std::string roundedFixed(double magnitude, int decimals)
{
    constexpr int extra = 25;
    char buffer[512];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed,
                                   decimals + extra);
    std::string s(buffer, ec == std::errc() ? end : buffer);
    const auto point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1, decimals);
    const bool up = s[point + 1 + decimals] >= '5';
    // The carry runs left through the nines and may add a digit: 9.996 with two decimals starts as
    // "999", becomes "000", then "1000".
    if (up) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }
    // Measured after the carry, so that the comma moves along: "1000" with two decimals splits
    // into "10" and "00".
    const int integerLength = int(digits.size()) - decimals;
    std::string out = digits.substr(0, integerLength);
    if (decimals > 0)
        out += ',' + digits.substr(integerLength);
    return out;
}

// Three significant digits, exponent with sign and four digits: "1,23E+0004".
QString exponentForm(double magnitude)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                   25);
    std::string s(buffer, end);
    const auto e = s.find('e');
    int exponent = std::stoi(s.substr(e + 1));
    std::string digits = s.substr(0, 1) + s.substr(2, 2);
    // s[4] is the fourth significant digit, as s[1] holds the point. 99960 gives "9.996e+04": 999
    // rounds up past its nines to "100" and the exponent becomes 5.
    if (s[4] >= '5') {
        int i = 2;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits = "100";
            ++exponent;
        }
    }
    // Rounded up, the largest numbers would pass the largest double ("1,80E+0308" is no number any
    // more): there the digits are cut instead, so that every written text reads back.
    if (exponent > 308 || (exponent == 308 && digits > "179")) {
        digits = "179";
        exponent = 308;
    }
    const char sign = exponent < 0 ? '-' : '+';
    const QString expDigits = QString::number(std::abs(exponent)).rightJustified(4, QLatin1Char('0'));
    return QString::fromLatin1(digits.substr(0, 1) + ',' + digits.substr(1)) + QLatin1Char('E')
           + QLatin1Char(sign) + expDigits;
}

QString notFinite(double value)
{
    // Must come first: every comparison with NaN is false, so the sign test would report it as
    // INF.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

int RoundHalfEven(double value)
{
    // The half-to-even rule comes from the default floating-point rounding mode; std::nearbyint
    // follows whatever mode is set.
    return int(std::nearbyint(value));
}

QString ReplaceChar(const QString &text, QChar oldChar, QChar newChar)
{
    QString result = text;
    result.replace(oldChar, newChar);
    return result;
}

DecimalReading ReadDecimal(const QString &text)
{
    const int n = int(text.size());
    int i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    // Turns a 0-based index into the 1-based position; fail(n) therefore means the text ended too
    // early.
    auto fail = [](int index) { return DecimalReading{0.0, index + 1}; };

    std::string clean; // what std::from_chars reads: no plus sign
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            clean += '-';
        ++i;
    }
    if (i >= n)
        return fail(n);

    bool point = false;
    int mantissaDigits = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            clean += char(c.unicode());
            ++mantissaDigits;
        } else if (c == QLatin1Char('.') && !point) {
            // Digits may be missing on one side of the point: ".5" and "5.e3" pass, "5." fails at
            // position 3. A second point ends the loop, so "1.2.3" fails at position 4.
            point = true;
            clean += '.';
            if (i + 1 >= n)
                return fail(n); // a point must be followed by a digit or the exponent
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return fail(i < n ? i : n);

    bool hasExponent = false;
    bool negativeExponent = false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        hasExponent = true;
        clean += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negativeExponent = text[i] == QLatin1Char('-');
            if (negativeExponent)
                clean += '-';
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && isDigit(text[i]); ++i) {
            clean += char(text[i].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return fail(i < n ? i : n);
    }
    if (i < n)
        return fail(i);

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    Q_UNUSED(ptr);
    // "1e-400" reads as a valid 0, while "1e400" fails at position 6, one past its end.
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large to hold is no usable number.
        if (hasExponent && negativeExponent)
            return DecimalReading{0.0, 0};
        return fail(n);
    }
    return DecimalReading{value, 0};
}

DecimalReading ReadNumberText(const QString &text)
{
    // Only a truly empty text counts as 0; one made of blanks alone fails at position 1.
    if (text.isEmpty())
        return {};
    QString cleaned = text;
    cleaned.remove(QLatin1Char(' '));
    cleaned = ReplaceChar(cleaned, QLatin1Char(','), QLatin1Char('.'));
    if (cleaned.isEmpty())
        return {0.0, 1};
    const DecimalReading reading = ReadDecimal(cleaned);
    if (reading.position != 0)
        return {0.0, reading.position};
    return reading;
}

std::optional<double> NumberFromText(const QString &text)
{
    const DecimalReading reading = ReadNumberText(text);
    if (reading.position != 0)
        return std::nullopt;
    return reading.value;
}

double TextToReal(const QString &text)
{
    // ConversionCode describes the latest text only, whereas InputsValid stays false after one bad
    // text, so several fields can be read before a single check.
    const DecimalReading reading = ReadNumberText(text);
    ConversionCode = reading.position;
    if (reading.position != 0)
        InputsValid = false;
    return reading.value;
}

int IntegerDigits(double value)
{
    const double a = std::fabs(value);
    if (!std::isfinite(a))
        return 11;
    int digits = 1;
    double limit = 10.0;
    // The cap ends the loop for huge values. The unrounded value is counted: 9999.5 has 4 digits.
    while (digits < 11 && a >= limit) {
        ++digits;
        limit *= 10.0;
    }
    return digits;
}

QString FormatDecimal(double value, int decimals)
{
    if (!std::isfinite(value))
        return notFinite(value);
    if (std::fabs(value) >= 1e36)
        return (value < 0 ? QStringLiteral("-") : QString()) + exponentForm(std::fabs(value));
    decimals = std::max(decimals, 0);
    const std::string magnitude = roundedFixed(std::fabs(value), decimals);
    // Keeps a minus sign off a rounded zero: -0.004 with two decimals is written "0,00".
    const bool shownZero = magnitude.find_first_not_of("0,") == std::string::npos;
    const QString text = QString::fromLatin1(magnitude);
    return (value < 0 && !shownZero) ? QLatin1Char('-') + text : text;
}

QString FormatLarge(double value, int decimals, bool trim)
{
    if (std::isnan(value))
        return notFinite(value);
    // The signed value is compared, so large negative numbers stay in FormatDecimal's form. 9999.4
    // already passes the limit and becomes "1,00E+0004".
    if (value > 9999.0) {
        if (std::isinf(value))
            return notFinite(value);
        const QString text = QLatin1Char(' ') + exponentForm(value);
        return trim ? text.mid(1) : text;
    }
    return FormatDecimal(value, decimals);
}

QString CutToField(const QString &text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // Cutting an exponent text would lose the exponent and change the magnitude, so it is returned
    // whole even when too long.
    if (comma < 0 || text.contains(QLatin1Char('E')))
        return text; // no decimals to drop
    // With maxLength 6, "12345,67" becomes "12345" and "1234,567" becomes "1234,5": decimals are
    // cut, not rounded. Longer integer parts may exceed maxLength.
    if (comma >= maxLength - 1)
        return text.left(comma); // no room for a decimal: keep every integer digit, no bare comma
    return text.left(maxLength);
}
