/*
 * Judges the typed values of an element and turns each breached limit into a finding with a
 * message and the field to focus. CheckElementInputs sets up an ElementChecker, looks up the
 * element and runs the check stored with it. The checks call positive, refuseIf and ratioWithin,
 * which append to the checker's one list, so the order of calls is the order of the findings. A
 * failure doesn't end a check, so one wrong entry can give several findings, and a division needs
 * its own guard against zero.
 */
#include "model/InputChecks.h"
#include "catalog/ElementCatalog.h"
#include "engine/NumberText.h"

// Gives at most one finding, the lower limit being tested first. Both limits are exclusive: with a
// bound of 90, the values 0 and 90 are refused and 89.9 passes.
std::optional<CheckFinding> CheckRange(double value, std::optional<double> upperBound,
                                       const QString &labelCaption, const QString &field)
{
    const QString head = QStringLiteral("Der Wert im Eingabefeld \n>> ") + labelCaption
                         + QStringLiteral(" << \n");
    if (value <= 0)
        return CheckFinding{head + QStringLiteral("muß größer als Null sein!"), field};
    if (upperBound && value >= *upperBound)
        return CheckFinding{head + QStringLiteral("muß kleiner als\n>> ") + FormatDecimal(*upperBound, 1)
                                + QStringLiteral(" << \nsein! Bitte berichtigen!"),
                            field};
    return std::nullopt;
}

namespace {

const QString WrongInput = QStringLiteral("Falsche Eingabe im Eingabefeld!\n");

// Must match the objectName of the text field: k = 1 gives "Va1_Edit".
QString fieldName(int k)
{
    return QStringLiteral("Va%1_Edit").arg(k);
}

// Ratios are computed from typed decimals, which binary floating point holds only approximately:
// R = 3 over D = 0,3 comes out as 10.000000000000002. A ratio on an inclusive limit must pass, so
// the comparisons allow for an error in the last digits.
bool above(double ratio, double limit)
{
    // The margin is relative to the limit: at 10 it is 1e-11, so 10.000000000000002 passes and
    // 10.001 is refused. This works for positive limits only; a negative one would move the wrong
    // way.
    return ratio > limit * (1 + 1e-12);
}

bool below(double ratio, double limit)
{
    return ratio < limit * (1 - 1e-12);
}

// The wording makes the limit inclusive, so callers refuse with > and not with >=.
QString maxAngle(int degrees)
{
    return QStringLiteral("Der Winkel w darf maximal %1 Grad betragen!").arg(degrees);
}

const QString MaxKinkAngle = QStringLiteral("Der Abknickwinkel w darf maximal 90 Grad betragen!");

// The limits arrive as texts to show the decimal comma. They are separate from the numbers
// compared, so both must be changed together.
QString openingRatio(const char *maximum, const char *minimum)
{
    return QStringLiteral("Das Öffnungsverhältnis der Blende (D2/D1)^2 muß im folgenden Bereich "
                          "liegen:\nMaximalwert: %1\nMinimalwert: %2")
        .arg(QLatin1String(maximum), QLatin1String(minimum));
}

} // namespace

// k counts from 1 while the captions count from 0, hence k - 1.
void ElementChecker::positive(int k, std::optional<double> upperBound)
{
    if (auto finding = CheckRange(v(k), upperBound, m_captions[k - 1], fieldName(k)))
        m_findings.append(*finding);
}

void ElementChecker::positive(std::initializer_list<int> ks)
{
    for (int k : ks)
        positive(k);
}

// The condition is worked out before the call, even if it holds a division, so a caller must test
// the divisor beforehand.
void ElementChecker::refuseIf(bool failed, const QString &text, int focusField)
{
    if (failed)
        m_findings.append(CheckFinding{WrongInput + text, fieldName(focusField)});
}

void ElementChecker::ratioWithin(int numerator, int denominator, double minimum, double maximum,
                                 const QString &text, int focusField)
{
    if (v(numerator) > 0 && v(denominator) > 0) {
        const double ratio = v(numerator) / v(denominator);
        refuseIf(below(ratio, minimum) || above(ratio, maximum), text, focusField);
    }
}

// The checker refers to va and captions without copying them, which is enough as it lives only for
// this call. A pair the catalogue doesn't know gives an empty list, the same result as inputs that
// pass.
CheckFindings CheckElementInputs(int group, int type, const ElementValues &va,
                                 const ElementCaptions &captions)
{
    ElementChecker c(va, captions);
    if (const ElementSpec *e = FindElement(group, type))
        e->check(c);
    return c.findings();
}

// The check is called without a test for null, so an element with nothing to test still needs a
// function.
void Checks::Nothing(ElementChecker &)
{
}

// The diameter D (or D1, DN, the element's diameter) of field 1 alone.
void Checks::Diameter(ElementChecker &c)
{
    c.positive(1);
}

void Checks::TwoValues(ElementChecker &c)
{
    c.positive({1, 2});
}

void Checks::ThreeValues(ElementChecker &c)
{
    c.positive({1, 2, 3});
}

void Checks::Annulus(ElementChecker &c)
{
    c.positive({1, 2, 3});
    // Equal diameters are refused too. With both at zero this finding joins the two from positive.
    c.refuseIf(c.v(1) <= c.v(2),
               QStringLiteral("Der Rohrdurchmesser D muß größer sein als der Rohrinnendurchmesser Di!"), 1);
    // Guards the division. D = 200 with Di = 2 gives exactly 100 and passes.
    if (c.v(2) > 0 && c.v(1) > 0)
        c.refuseIf(above(c.v(1) / c.v(2), 100),
                   QStringLiteral("Rohrdurchmesser/Rohrinnendurchmesser darf höchstens 100 betragen!"), 1);
}

void Checks::InletAtAngle(ElementChecker &c)
{
    c.positive(1);
    // The bound is exclusive, so 90 degrees is refused here, unlike in the checks that compare
    // with > 90.
    c.positive(2, 90.0);
}

void Checks::Expansion(ElementChecker &c)
{
    c.positive({1, 2});
    c.refuseIf(c.v(1) >= c.v(2),
               QStringLiteral("Der Rohrdurchmesser D1 muß kleiner sein als der Rohrdurchmesser D2!"), 1);
}

void Checks::GradualExpansion(ElementChecker &c)
{
    // Runs first so that findings on the diameters come before the one on field 3.
    Expansion(c);
    c.positive(3, 90.0);
}

void Checks::Contraction(ElementChecker &c)
{
    c.positive({1, 2});
    c.refuseIf(c.v(2) >= c.v(1),
               QStringLiteral("Der Rohrdurchmesser D1 muß größer sein als der Rohrdurchmesser D2!"), 1);
}

void Checks::CircularBend(ElementChecker &c)
{
    c.positive({1, 2, 3});
    c.refuseIf(c.v(3) > 180, maxAngle(180), 3);
    // R over D, limits included: D = 100 allows R from 100 to 1000. The focus goes to D, field 1.
    c.ratioWithin(2, 1, 1, 10,
                  QStringLiteral("Das Verhältnis von Radius R zum Rohrdurchmsser D muß im folgenden "
                                 "Bereich liegen:\nMaximalwert: 10\nMinimalwert:  1"),
                  1);
}

void Checks::SegmentBend(ElementChecker &c)
{
    c.positive({1, 2});
    c.refuseIf(c.v(2) > 90, maxAngle(90), 2);
}

void Checks::CastIronBend(ElementChecker &c)
{
    c.positive(1);
    // 50 and 500 themselves pass. An entry of 0 gives two findings, one from positive and this
    // one.
    c.refuseIf(c.v(1) < 50 || c.v(1) > 500,
               QStringLiteral("Die Nennweite DN muß im folgenden Bereich liegen:\nMaximalwert: 500 "
                              "mm\nMinimalwert:  50 mm"),
               1);
}

void Checks::RectangularBend(ElementChecker &c)
{
    c.positive({1, 2, 3, 4});
    c.refuseIf(c.v(4) > 180, maxAngle(180), 4);
    // Only B and H form the divisor, so R needs no test here; R = 0 gives x = 0 and is refused a
    // second time. With sides of 200 and 100, R = 200 gives 200 * 300 / 40000 = 1.5 and passes,
    // while R = 100 gives 0.75 and is refused.
    if (c.v(1) > 0 && c.v(2) > 0) {
        // the radius R over the hydraulic diameter 2BH/(B+H)
        const double x = c.v(3) * (c.v(1) + c.v(2)) / (2 * c.v(1) * c.v(2));
        const QString noCalculation = QStringLiteral(
            "Mit den angegebenen Daten kann keine Berechnung durchgeführt werden!\n");
        c.refuseIf(below(x, 1),
                   noCalculation
                       + QStringLiteral("Bitte vergrößern Sie den Radius R oder verkleinern Sie die "
                                        "Rohrbreite B oder die Rohrhöhe H."),
                   1);
        c.refuseIf(above(x, 10),
                   noCalculation
                       + QStringLiteral("Bitte verkleinern Sie den Radius R oder vergrößern Sie die "
                                        "Rohrbreite B oder die Rohrhöhe H."),
                   1);
    }
}

void Checks::CircularKnee(ElementChecker &c)
{
    c.positive({1, 2});
    c.refuseIf(c.v(2) > 90, MaxKinkAngle, 2);
}

void Checks::RectangularKnee(ElementChecker &c)
{
    c.positive({1, 2, 3});
    c.refuseIf(c.v(3) > 90, MaxKinkAngle, 3);
}

void Checks::Wye(ElementChecker &c)
{
    c.positive({1, 2});
    c.refuseIf(c.v(2) > 90, maxAngle(90), 2);
}

void Checks::CurvedWye(ElementChecker &c)
{
    c.positive({1, 2});
    // D = 100 allows R from 50 to 200; the focus goes to R, field 2.
    c.ratioWithin(2, 1, 0.5, 2.0,
                  QStringLiteral("Das Verhältnis von Radius R zum Rohrdurchmesser D muß im folgenden "
                                 "Bereich liegen:\nMaximalwert: 2,0\nMinimalwert: 0,5"),
                  2);
}

// The length itself is not checked.
void Checks::UBend(ElementChecker &c)
{
    c.positive(1);
    // Without a positive D there is no ratio to judge, and positive has already refused the entry.
    if (c.v(1) > 0)
        c.refuseIf(above(c.v(2) / c.v(1), 10),
                   QStringLiteral("Das Verhältnis von Rohrlänge L zum Rohrdurchmesser D darf den Wert "
                                  "von 10 nicht übersteigen!"),
                   1);
}

void Checks::GateValve(ElementChecker &c)
{
    c.positive({1, 2});
    c.ratioWithin(2, 1, 0.125, 1.0,
                  QStringLiteral("Das Verhältnis von Höhe H zum Rohrdurchmesser D muß im folgenden "
                                 "Bereich liegen:\nMaximalwert: 1,0\nMinimalwert: 0,125"),
                  1);
}

// A zero or negative angle passes.
void Checks::Cock(ElementChecker &c)
{
    c.positive(1);
    c.refuseIf(c.v(2) > 50, maxAngle(50), 2);
}

void Checks::Flap(ElementChecker &c)
{
    c.positive(1);
    c.refuseIf(c.v(2) > 70, maxAngle(70), 2);
}

namespace {

// The throttling devices: the opening ratio (D2/D1)² within [minimum, maximum].
void openingWithin(ElementChecker &c, double minimum, double maximum, const char *maximumText,
                   const char *minimumText)
{
    c.positive({1, 2});
    if (c.v(1) > 0 && c.v(2) > 0) {
        // The limits apply to the ratio of areas, hence the square: D1 = 100 and D2 = 50 give
        // 0.25, not 0.5.
        const double m = (c.v(2) / c.v(1)) * (c.v(2) / c.v(1));
        c.refuseIf(below(m, minimum) || above(m, maximum), openingRatio(maximumText, minimumText), 1);
    }
}

} // namespace

void Checks::Orifice(ElementChecker &c)
{
    openingWithin(c, 0.05, 0.6, "0,6", "0,05");
}

void Checks::Nozzle(ElementChecker &c)
{
    // D1 = 100 and D2 = 30 give 0.09, too small here though an orifice accepts it.
    openingWithin(c, 0.1, 0.7, "0,7", "0,1");
}

void Checks::VenturiNozzle(ElementChecker &c)
{
    // D1 = 100 and D2 = 80 give 0.64, which passes for Nozzle but not here.
    openingWithin(c, 0.1, 0.6, "0,6", "0,1");
}
