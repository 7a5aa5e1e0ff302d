// Number texts of the calculator: every number a window reads or writes passes through these
// helpers, so that all texts carry a decimal comma and the same grammar and rounding.
#pragma once

#include <QString>

#include <optional>

// 0 after a successful TextToReal, else the 1-based position of the first character of the
// cleaned text that does not fit the grammar (text length + 1 when the text ends too early).
extern int ConversionCode;
// Cleared by TextToReal on a text that is no number, never set by it; the calculate command
// sets it at its start.
extern bool InputsValid;

struct DecimalReading
{
    double value = 0.0;
    int position = 0; // 0: the text is a number; else as ConversionCode
};

// Every occurrence of oldChar replaced by newChar.
// The nearest integer; an exact half goes to the even neighbour (2,5 to 2, 3,5 to 4), so that
// scaling up and down again lands on the same sizes. The value must fit an int.
int RoundHalfEven(double value);

QString ReplaceChar(const QString &text, QChar oldChar, QChar newChar);

// Reads a text with a decimal point: leading blanks skipped, then the whole rest must be a number.
DecimalReading ReadDecimal(const QString &text);

// The text of an edit field as a number: blanks removed, comma read as point, an empty text is 0;
// position as ConversionCode. Touches no global.
DecimalReading ReadNumberText(const QString &text);
// The same, nullopt for a text that is no number.
std::optional<double> NumberFromText(const QString &text);

// ReadNumberText for the calculate command and the windows that report through the globals: sets
// ConversionCode; clears InputsValid on failure (the returned value is then 0).
double TextToReal(const QString &text);

// Digits before the decimal separator of |value|: 1 below 10 ... 10 below 1e10, 11 from 1e10
// (and for values that are not finite).
int IntegerDigits(double value);

// Fixed point with a decimal comma and exactly `decimals` decimals, halves rounded away from zero.
// Values of 1e36 and more are written in the exponent form of FormatLarge (trimmed); values that
// are not finite as "INF", "-INF" or "NAN".
QString FormatDecimal(double value, int decimals);

// Above 9999: " d,ddE+dddd" (11 characters, a blank in the sign position for positive values;
// the blank removed when trim is set). Otherwise FormatDecimal(value, decimals).
QString FormatLarge(double value, int decimals, bool trim);

// Stores a formatted number text in a field of at most maxLength characters. Only decimals are
// dropped: an integer digit is never lost and no text ends in a bare decimal comma, so a number too
// wide for its field keeps its value's magnitude and stays readable by TextToReal.
QString CutToField(const QString &text, int maxLength);
