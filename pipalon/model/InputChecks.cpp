/*
 * Decides which inputs of a pipe element are out of range and words the German message for each.
 * CheckElementInputs turns group and type into one number, and the switch on it picks the checks.
 * These run through a local ElementChecker, which appends findings in call order and never stops
 * at the first, so one bad value can give several. Sign and single-value bounds go through
 * CheckRange; comparisons between values go through refuseIf or ratioWithin. An empty list means
 * nothing was refused.
 */
#include "model/InputChecks.h"
#include "engine/NumberText.h"

std::optional<CheckFinding> CheckRange(double value, std::optional<double> upperBound,
                                       const QString &labelCaption, const QString &field)
{
    const QString head = QStringLiteral("Der Wert im Eingabefeld \n>> ") + labelCaption
                         + QStringLiteral(" << \n");
    if (value <= 0)
        return CheckFinding{head + QStringLiteral("muß größer als Null sein!"), field};
    // The bound itself is refused: with 90 as the bound, 89,9 passes and 90 does not. A value gets
    // at most one finding here, since one that is not positive has already returned.
    if (upperBound && value >= *upperBound)
        return CheckFinding{head + QStringLiteral("muß kleiner als\n>> ") + FormatDecimal(*upperBound, 1)
                                + QStringLiteral(" << \nsein! Bitte berichtigen!"),
                            field};
    return std::nullopt;
}

namespace {

const QString WrongInput = QStringLiteral("Falsche Eingabe im Eingabefeld!\n");

QString fieldName(int k)
{
    return QStringLiteral("Va%1_Edit").arg(k);
}

// Ratios are computed from typed decimals, which binary floating point holds only approximately:
// R = 3 over D = 0,3 comes out as 10.000000000000002. A ratio on an inclusive limit must pass, so
// the comparisons allow for an error in the last digits.
bool above(double ratio, double limit)
{
    // The margin is relative to the limit, so it works only for limits above zero. For 10 it ends
    // near 10.00000000001, which lets 10.000000000000002 pass and still refuses 10.001.
    return ratio > limit * (1 + 1e-12);
}

bool below(double ratio, double limit)
{
    return ratio < limit * (1 - 1e-12);
}

// Collects the findings of one element in order.
class ElementChecker
{
public:
    ElementChecker(const ElementValues &va, const ElementCaptions &captions)
        : m_va(va), m_captions(captions)
    {
    }

    // k counts from 1 like the field names, so v(1) reads index 0. It must stay within 1 to 4;
    // nothing here checks it.
    double v(int k) const { return m_va[k - 1]; }

    // CheckRange on the k-th value with the k-th label and field.
    void positive(int k, std::optional<double> upperBound = std::nullopt)
    {
        if (auto finding = CheckRange(v(k), upperBound, m_captions[k - 1], fieldName(k)))
            m_findings.append(*finding);
    }
    void positive(std::initializer_list<int> ks)
    {
        for (int k : ks)
            positive(k);
    }

    // The condition is evaluated before the call, so a division in it needs its own guard around
    // the call. The focused field is the caller's choice and need not be the only value at fault.
    void refuseIf(bool failed, const QString &text, int focusField)
    {
        if (failed)
            m_findings.append(CheckFinding{WrongInput + text, fieldName(focusField)});
    }

    // The ratio of two values within [minimum, maximum]; judged only when both are positive, a
    // value that is not having been refused already.
    void ratioWithin(int numerator, int denominator, double minimum, double maximum, const QString &text,
                     int focusField)
    {
        if (v(numerator) > 0 && v(denominator) > 0) {
            // Both limits are inclusive. With R = 20 and D = 50 the ratio is 0.4, which a minimum
            // of 0.5 refuses; R = 25 gives 0.5 and passes.
            const double ratio = v(numerator) / v(denominator);
            refuseIf(below(ratio, minimum) || above(ratio, maximum), text, focusField);
        }
    }

    CheckFindings findings() const { return m_findings; }

private:
    // Held by reference, so the caller's arrays must outlive the checker; it lives only within one
    // CheckElementInputs call.
    const ElementValues &m_va;
    const ElementCaptions &m_captions;
    CheckFindings m_findings;
};

QString maxAngle(int degrees)
{
    return QStringLiteral("Der Winkel w darf maximal %1 Grad betragen!").arg(degrees);
}

const QString MaxKinkAngle = QStringLiteral("Der Abknickwinkel w darf maximal 90 Grad betragen!");

// The limits arrive as finished texts with a decimal comma and are only shown. The numbers
// actually compared stand at the calls, so both have to be changed together.
QString openingRatio(const char *maximum, const char *minimum)
{
    return QStringLiteral("Das Öffnungsverhältnis der Blende (D2/D1)^2 muß im folgenden Bereich "
                          "liegen:\nMaximalwert: %1\nMinimalwert: %2")
        .arg(QLatin1String(maximum), QLatin1String(minimum));
}

} // namespace

CheckFindings CheckElementInputs(int group, int type, const ElementValues &va,
                                 const ElementCaptions &captions)
{
    ElementChecker c(va, captions);
    // Group 10, type 2 becomes 1002. The number is unique only while types stay below 100: group 1
    // with type 101 would collide with 201.
    const int pair = group * 100 + type;
    switch (pair) {
    case 101:
        c.positive({1, 2});
        break;
    case 102:
    case 104:
    case 105:
        c.positive({1, 2, 3});
        break;
    case 103:
        c.positive({1, 2, 3});
        // Equal diameters are refused too. The comparison also runs on values already refused, so
        // two zeros give three findings.
        c.refuseIf(c.v(1) <= c.v(2),
                   QStringLiteral("Der Rohrdurchmesser D muß größer sein als der Rohrinnendurchmesser Di!"), 1);
        // The guard keeps a zero out of the division. D = 200 over Di = 2 is exactly 100 and still
        // passes.
        if (c.v(2) > 0 && c.v(1) > 0)
            c.refuseIf(above(c.v(1) / c.v(2), 100),
                       QStringLiteral("Rohrdurchmesser/Rohrinnendurchmesser darf höchstens 100 betragen!"), 1);
        break;
    case 201:
    case 202:
    case 204:
        c.positive(1);
        break;
    case 203:
        c.positive(1);
        // Here 90 itself is refused, because CheckRange excludes its bound; the angle checks that
        // use refuseIf with > 90 let 90 pass.
        c.positive(2, 90.0);
        break;
    case 301:
    case 302:
        c.positive({1, 2});
        c.refuseIf(c.v(1) >= c.v(2),
                   QStringLiteral("Der Rohrdurchmesser D1 muß kleiner sein als der Rohrdurchmesser D2!"), 1);
        // Only 302 has a third value to check; 301 shares just the two diameters and their order.
        if (pair == 302)
            c.positive(3, 90.0);
        break;
    case 303:
    case 304: // the angle of the gradual contraction is not limited
        c.positive({1, 2});
        c.refuseIf(c.v(2) >= c.v(1),
                   QStringLiteral("Der Rohrdurchmesser D1 muß größer sein als der Rohrdurchmesser D2!"), 1);
        break;
    case 401:
        c.positive({1, 2, 3});
        c.refuseIf(c.v(3) > 180, maxAngle(180), 3);
        c.ratioWithin(2, 1, 1, 10,
                      QStringLiteral("Das Verhältnis von Radius R zum Rohrdurchmsser D muß im folgenden "
                                     "Bereich liegen:\nMaximalwert: 10\nMinimalwert:  1"),
                      1);
        break;
    case 402:
        c.positive({1, 2});
        c.refuseIf(c.v(2) > 90, maxAngle(90), 2);
        break;
    case 403:
        c.positive(1);
        // Both ends, 50 and 500, are allowed. A zero gives two findings, one from the sign check
        // and one from here.
        c.refuseIf(c.v(1) < 50 || c.v(1) > 500,
                   QStringLiteral("Die Nennweite DN muß im folgenden Bereich liegen:\nMaximalwert: 500 "
                                  "mm\nMinimalwert:  50 mm"),
                   1);
        break;
    case 404:
        c.positive({1, 2, 3, 4});
        c.refuseIf(c.v(4) > 180, maxAngle(180), 4);
        // Only B and H are divisors, so only they are guarded. B = 200, H = 100 and R = 200 give
        // 200 * 300 / 40000 = 1.5, which passes; R = 100 gives 0.75 and is refused. R = 0 is
        // refused here as well as by the sign check.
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
            // Kept apart from the lower limit because the advice is the opposite; one x can never
            // fail both.
            c.refuseIf(above(x, 10),
                       noCalculation
                           + QStringLiteral("Bitte verkleinern Sie den Radius R oder vergrößern Sie die "
                                            "Rohrbreite B oder die Rohrhöhe H."),
                       1);
        }
        break;
    case 405:
        c.positive({1, 2});
        c.refuseIf(c.v(2) > 90, MaxKinkAngle, 2);
        break;
    case 406:
        c.positive({1, 2, 3});
        c.refuseIf(c.v(3) > 90, MaxKinkAngle, 3);
        break;
    case 501:
    case 502:
    case 503:
    case 504:
    case 505:
    case 506:
        c.positive(1);
        break;
    case 507:
        c.positive({1, 2});
        c.refuseIf(c.v(2) > 90, maxAngle(90), 2);
        break;
    case 508:
        c.positive({1, 2});
        c.ratioWithin(2, 1, 0.5, 2.0,
                      QStringLiteral("Das Verhältnis von Radius R zum Rohrdurchmesser D muß im folgenden "
                                     "Bereich liegen:\nMaximalwert: 2,0\nMinimalwert: 0,5"),
                      2);
        break;
    case 601:
        c.positive({1, 2});
        break;
    case 602:
        c.positive(1);
        break;
    case 603: // the length itself is not checked
        c.positive(1);
        // D is the divisor and must be positive first. L = 500 with D = 50 gives 10, which still
        // passes.
        if (c.v(1) > 0)
            c.refuseIf(above(c.v(2) / c.v(1), 10),
                       QStringLiteral("Das Verhältnis von Rohrlänge L zum Rohrdurchmesser D darf den Wert "
                                      "von 10 nicht übersteigen!"),
                       1);
        break;
    case 701:
    case 702:
    case 703:
        c.positive(1);
        break;
    case 704:
        c.positive({1, 2});
        c.ratioWithin(2, 1, 0.125, 1.0,
                      QStringLiteral("Das Verhältnis von Höhe H zum Rohrdurchmesser D muß im folgenden "
                                     "Bereich liegen:\nMaximalwert: 1,0\nMinimalwert: 0,125"),
                      1);
        break;
    case 705: // a zero or negative angle passes
        c.positive(1);
        c.refuseIf(c.v(2) > 50, maxAngle(50), 2);
        break;
    case 706:
        c.positive(1);
        c.refuseIf(c.v(2) > 70, maxAngle(70), 2);
        break;
    case 801:
    case 802:
    case 803:
        c.positive(1);
        break;
    case 901:
    case 902:
    case 903: {
        c.positive({1, 2});
        if (c.v(1) > 0 && c.v(2) > 0) {
            // The ratio is squared: D1 = 100 and D2 = 80 give 0.64, which 902 accepts with its
            // maximum of 0.7, while 901 and 903 stop at 0.6. D2 = 25 gives 0.0625, which only 901
            // accepts.
            const double m = (c.v(2) / c.v(1)) * (c.v(2) / c.v(1));
            if (pair == 901)
                c.refuseIf(below(m, 0.05) || above(m, 0.6), openingRatio("0,6", "0,05"), 1);
            else if (pair == 902)
                c.refuseIf(below(m, 0.1) || above(m, 0.7), openingRatio("0,7", "0,1"), 1);
            else
                c.refuseIf(below(m, 0.1) || above(m, 0.6), openingRatio("0,6", "0,1"), 1);
        }
        break;
    }
    case 1001: // a negative height difference is a descent
        break;
    case 1002:
        // The velocity of the element is computed from this diameter; the zeta value is free.
        c.positive(1);
        break;
    // An unknown pair gives an empty list, the same answer as inputs that passed, so a new element
    // type needs its own case.
    default:
        break;
    }
    return c.findings();
}
