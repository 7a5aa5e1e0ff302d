/*
 * Tests one input value against its limits and returns the first one broken as a German message
 * plus the field to focus.
 */
#include "app/InputChecks.h"
#include "engine/NumberText.h"

std::optional<CheckFinding> CheckRange(double value, std::optional<double> upperBound,
                                       const QString &labelCaption, const QString &field)
{
    const QString head = QStringLiteral("Der Wert im Eingabefeld \n>> ") + labelCaption
                         + QStringLiteral(" << \n");
    if (value <= 0)
        return CheckFinding{head + QStringLiteral("muß größer als Null sein!"), field};
    // The bound itself is refused: with a bound of 100, 100 fails and 99.9 passes.
    if (upperBound && value >= *upperBound)
        return CheckFinding{head + QStringLiteral("muß kleiner als\n>> ") + FormatDecimal(*upperBound, 1)
                                + QStringLiteral(" << \nsein! Bitte berichtigen!"),
                            field};
    return std::nullopt;
}
