// Loss coefficients of the fittings (element groups 2 to 10) and their pressure loss.
#include "engine/CoefficientTables.h"
#include "engine/FlowState.h"
#include "engine/NumberText.h"
#include "engine/PressureLoss.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Pressure loss in bar of a coefficient zeta at velocity w.
double fittingLoss(double zeta, double rho, double w)
{
    return zeta * 0.5 * 0.00001 * rho * w * w;
}

double degrees(double angle)
{
    return angle * std::numbers::pi / 180;
}

struct ZetaWriter
{
    CalcState &s;

    void value(double zeta, int decimals)
    {
        s.Zeta = zeta;
        storeText(s.ZetaText, FormatDecimal(zeta, decimals), TextLength::Zeta);
    }
    void fixed(double zeta, const char *text)
    {
        s.Zeta = zeta;
        storeText(s.ZetaText, QString::fromUtf8(text), TextLength::Zeta);
    }
};

double bendFactor(double angle, double radiusRatio, int option)
{
    const CoefficientTable &bend = option == 0 ? Curves::BendSmooth : Curves::BendRough;
    return Curves::BendAngle.at(angle) * bend.at(radiusRatio);
}

double rectangularBendFactor(const CalcState &s, int option)
{
    const double dh = RectangleHydraulicDiameter(s.Va1, s.Va2);
    const double zetaC = bendFactor(s.Va4, s.Va3 / dh, option);
    const double ratio = s.Va2 / s.Va1; // H / B
    return ratio <= 1 ? zetaC * ratio : zetaC * std::sqrt(ratio);
}

double throttleOpening(const CalcState &s)
{
    return (s.Va2 / s.Va1) * (s.Va2 / s.Va1); // m = (D2 / D1)²
}

} // namespace

std::optional<double> OptionZeta(const CalcState &s, int option)
{
    const bool first = option == 0;
    switch (s.ElementGroup * 10 + s.ElementType) {
    case 21: // sharp inlet: sharp-edged or broken edge
        return first ? 0.5 : 0.25;
    case 24: // far protruding inlet
        return first ? 3.0 : 1.0;
    case 41: // circular bend: smooth or rough
        return bendFactor(s.Va3, s.Va2 / s.Va1, option);
    case 44: // rectangular bend: its surface in the extra window
        return rectangularBendFactor(s, option);
    case 45: // circular knee
        return (first ? Curves::KneeSmooth : Curves::KneeRough).at(s.Va2);
    case 62: // lyre bend: smooth or corrugated tube
        return first ? 0.7 : 1.4;
    case 71: // globe valve: forged or cast
        return first ? 6.5 : 4.0;
    case 93: // venturi nozzle: 15 or 30 degrees
        return (first ? Curves::Venturi15 : Curves::Venturi30).at(throttleOpening(s));
    default:
        return std::nullopt;
    }
}

void CalcFittingLoss(EngineHost &host, CalcState &s)
{
    const int t = s.ElementType;
    const int option = s.OptionChoice;
    // Elements with an option keep the coefficient the characteristic run loaded into Zeta.
    const bool determineOptional = !s.CharacteristicRunning;
    ZetaWriter zeta{s};
    double w = s.Geschwindigkeit;
    bool known = true;

    switch (s.ElementGroup) {
    case 2:
        switch (t) {
        case 1:
            if (determineOptional)
                zeta.fixed(*OptionZeta(s, option), option == 0 ? "0,5" : "0,25");
            break;
        case 2:
            zeta.fixed(0.05, "0,05");
            break;
        case 3: {
            const double c = std::cos(degrees(s.Va2));
            zeta.value(0.5 + 0.3 * c + 0.2 * c * c, 1);
            break;
        }
        case 4:
            if (determineOptional)
                zeta.fixed(*OptionZeta(s, option), option == 0 ? "3,0" : "1,0");
            break;
        default:
            known = false;
        }
        break;

    case 3: {
        if (s.Reynolds2 < LaminarLimit) {
            // The second cross-section is laminar; the values are still computed, but not written.
            s.LaminarFlow = true;
            if (!s.CharacteristicRunning)
                host.showMessage(EngineMessageKind::Error, LaminarMessage());
            s.CalculationAborted = true;
        }
        const double d1 = s.Va1;
        const double d2 = s.Va2;
        switch (t) {
        case 1: {
            const double a = (d2 * d2 / d1) / d1 - 1;
            zeta.value(a * a, 1);
            w = s.Geschwindigkeit2;
            break;
        }
        case 2: {
            const double a = 1 - (d1 / d2) * (d1 / d2);
            zeta.value(Curves::Diffuser.at(2 * s.Va3) * a * a, 1);
            break;
        }
        case 3: {
            const double a = 1 / 0.63 - 1; // 0.63: contraction coefficient of the jet
            zeta.value((1 - (d2 / d1) * (d2 / d1)) * a * a, 1);
            w = s.Geschwindigkeit2;
            break;
        }
        case 4:
            zeta.fixed(0.05, "0,05");
            w = s.Geschwindigkeit2;
            break;
        default:
            known = false;
        }
        break;
    }

    case 4:
        switch (t) {
        case 1:
            if (determineOptional)
                zeta.value(*OptionZeta(s, option), 2);
            break;
        case 2:
            zeta.value(Curves::Segment.at(s.Va2), 2);
            break;
        case 3:
            zeta.value(Curves::CastIron.at(s.Va1), 2);
            break;
        case 4:
            if (determineOptional)
                zeta.value(*OptionZeta(s, option), 2);
            break;
        case 5:
            if (determineOptional)
                zeta.value(*OptionZeta(s, option), 2);
            break;
        case 6:
            zeta.value(Curves::KneeRect.at(s.Va3), 2);
            break;
        default:
            known = false;
        }
        break;

    case 5:
        switch (t) {
        case 1:
            zeta.value(1.3, 2);
            break;
        case 2:
            zeta.value(5.0, 2);
            break;
        case 3:
            zeta.value(0.7, 2);
            break;
        case 4:
            zeta.value(0.9, 2);
            break;
        case 5:
        case 6: {
            const bool separation = t == 5;
            const double x = s.Volumenstrom_abzw / s.Volumenstrom;
            if (determineOptional) {
                s.FirstOption = option == 0; // 45 degrees
                const CoefficientTable &through =
                    separation ? (s.FirstOption ? Curves::SeparationThrough45 : Curves::SeparationThrough90)
                               : (s.FirstOption ? Curves::UnionThrough45 : Curves::UnionThrough90);
                zeta.value(through.at(x), 2);
            }
            // The branch pipe is always recalculated; its loss is neither counted nor gas-corrected.
            const CoefficientTable &branch =
                separation ? (s.FirstOption ? Curves::SeparationBranch45 : Curves::SeparationBranch90)
                           : (s.FirstOption ? Curves::UnionBranch45 : Curves::UnionBranch90);
            s.Zeta_abzw = branch.at(x);
            storeText(s.ZetaAbzwText, FormatDecimal(s.Zeta_abzw, 2), TextLength::Zeta);
            s.Dp_abzw_mbar = fittingLoss(s.Zeta_abzw, s.Dichte, w) * 1000;
            break;
        }
        case 7:
            zeta.value(Curves::Wye.at(s.Va2), 2);
            break;
        case 8:
            zeta.value(Curves::WyeBend.at(s.Va2 / s.Va1), 2);
            break;
        default:
            known = false;
        }
        break;

    case 6:
        switch (t) {
        case 1:
            zeta.value(0.2 * s.Va2, 2);
            break;
        case 2:
            if (determineOptional)
                zeta.value(*OptionZeta(s, option), 2);
            break;
        case 3:
            zeta.value(Curves::UBend.at(s.Va2 / s.Va1), 2);
            break;
        default:
            known = false;
        }
        break;

    case 7:
        switch (t) {
        case 1:
            if (determineOptional)
                zeta.value(*OptionZeta(s, option), 2);
            break;
        case 2:
            zeta.value(2.0, 2);
            break;
        case 3:
            zeta.value(3.0, 2);
            break;
        case 4:
            zeta.value(Curves::Gate.at(s.Va2 / s.Va1), 2);
            break;
        case 5:
            zeta.value(Curves::Cock.at(s.Va2), 2);
            break;
        case 6:
            zeta.value(Curves::Flap.at(s.Va2), 2);
            break;
        default:
            known = false;
        }
        break;

    case 8:
        switch (t) {
        case 1:
            zeta.value(5.5, 2);
            break;
        case 2:
            zeta.value(2.5, 2);
            break;
        case 3:
            zeta.value(CheckFlapFactor(s.Va1), 2);
            break;
        default:
            known = false;
        }
        break;

    case 9: {
        const double m = throttleOpening(s);
        switch (t) {
        case 1:
            zeta.value(Curves::Orifice.at(m), 2);
            break;
        case 2:
            zeta.value(Curves::Nozzle.at(m), 2);
            break;
        case 3:
            if (determineOptional) {
                s.FirstOption = option == 0; // 15 degrees
                zeta.value(*OptionZeta(s, option), 2);
            }
            break;
        default:
            known = false;
        }
        break;
    }

    case 10:
        switch (t) {
        case 1:
            // Height difference in m: the static head, whatever the flow.
            s.Dp_bar = s.Va1 * s.Dichte * 9.81 * 0.00001;
            s.LossVelocity = 0;
            s.ZetaText.clear();
            return;
        case 2:
            zeta.value(s.Va2, 2);
            break;
        default:
            known = false;
        }
        break;

    default:
        known = false;
    }

    s.Dp_bar = known ? fittingLoss(s.Zeta, s.Dichte, w) : 0.0;
    s.LossVelocity = known ? w : 0.0;
}
