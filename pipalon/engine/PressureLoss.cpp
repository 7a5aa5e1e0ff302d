// The calculation run of one element after its flow state: flow form, element loss, gas
// correction, element count and result texts.
#include "engine/PressureLoss.h"

#include "catalog/ElementCatalog.h"

#include "engine/FlowState.h"
#include "engine/NumberText.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

QString LaminarMessage()
{
    return QStringLiteral("Mit den angegebenen Daten ergibt sich eine laminare Strömungsform. Eine "
                          "Berechnung ist bei diesem Element nur für den turbulenten Bereich möglich!\n"
                          "Bitte vergrößern Sie den Volumenstrom oder verkleinern Sie den Rohrdurchmesser!");
}

QString GasTooLargeMessage()
{
    return QStringLiteral("Der Druckverlust des gasförmigen Mediums ist zu groß, um berechnet werden "
                          "zu können!\n"
                          "Abhilfe: Volumenstrom verrringern oder Durchmesser vergrößern oder "
                          "Eingangsdruck erhöhen.");
}

QString GasSonicSpeedMessage()
{
    return QStringLiteral("Das gasförmige Medium würde in diesem Element die Schallgeschwindigkeit "
                          "erreichen, der Druckverlust kann daher nicht berechnet werden!\n"
                          "Abhilfe: Volumenstrom verrringern oder Durchmesser vergrößern oder "
                          "Eingangsdruck erhöhen.");
}

QString TransitionMessage()
{
    return QStringLiteral("Die Strömung liegt im Übergangsbereich zwischen laminarer und turbulenter "
                          "Strömung. Das Rechenergebnis kann deshalb stark fehlerbehaftet sein!");
}

QString AnnulusWithoutCrossSectionMessage()
{
    return QStringLiteral("Der Innendurchmesser Di muß kleiner als der Außendurchmesser D sein, "
                          "sonst hat der Kreisring keinen Strömungsquerschnitt!");
}

namespace {

// A number for a message: at most three decimals, no trailing zeros.
QString shortNumber(double value)
{
    QString text = FormatDecimal(value, 3);
    if (text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('E'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(',')))
            text.chop(1);
    }
    return text;
}

} // namespace

QString FrictionNotConvergedMessage(double k, double d, bool circular)
{
    return QStringLiteral(
               "Die Rohrreibungszahl läßt sich mit den angegebenen Daten nicht berechnen, da die "
               "Iteration zu keinem Ergebnis führt!\nWahrscheinlich ist die Rohrrauhigkeit von %1 mm "
               "zu groß für den %2Durchmesser von %3 mm. Bitte prüfen Sie die Rauhigkeit "
               "(Eingabe in mm, nicht in µm)!")
        .arg(shortNumber(k), circular ? QString() : QStringLiteral("hydraulischen "), shortNumber(d));
}

QString NotFiniteResultMessage()
{
    return QStringLiteral("Mit den angegebenen Daten ergibt sich kein darstellbares Rechenergebnis, da der "
                          "Zahlenbereich überschritten wird!\nBitte prüfen Sie den Volumenstrom und die "
                          "Abmessungen des Elements!");
}

namespace {

void report(EngineHost &host, const CalcState &s, const QString &text)
{
    if (!s.CharacteristicRunning)
        host.showMessage(EngineMessageKind::Error, text);
}

// Refuses the element for a reason that the characteristic run reports by its text. After a
// cancelled roughness dialog the user has ended the calculation already: no message then.
void refuse(EngineHost &host, CalcState &s, const QString &text)
{
    if (!s.CalculationAborted)
        report(host, s, text);
    s.RefusalMessage = text;
    s.CalculationAborted = true;
    s.Dp_bar = 0;
}

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool isHeightDifference(const CalcState &s)
{
    return IsHeightDifference(s.ElementGroup, s.ElementType);
}

// The flow state of this element, before anything is asked or calculated from it.
bool flowStateFinite(const CalcState &s)
{
    if (isHeightDifference(s))
        return true;
    if (!finite({s.Geschwindigkeit, s.Reynolds}))
        return false;
    if (HasSecondCrossSection(s.ElementGroup) && !finite({s.Geschwindigkeit2, s.Reynolds2}))
        return false;
    return !HasHydraulicDiameter(s.ElementGroup, s.ElementType) || finite({s.Hydr_Durchmesser});
}

// The coefficients and the loss of this element, as far as they are written.
bool elementResultsFinite(const CalcState &s)
{
    if (!finite({s.Dp_bar}))
        return false;
    if (isHeightDifference(s))
        return true;
    if (IsStraightPipe(s.ElementGroup) && !finite({s.Rohrreibungszahl}))
        return false;
    if ((!IsStraightPipe(s.ElementGroup) || s.StraightZetaSet) && !finite({s.Zeta}))
        return false;
    const bool branch = HasBranchFlow(s.ElementGroup, s.ElementType);
    return !branch || finite({s.Zeta_abzw, s.Dp_abzw_mbar});
}

// An element that cannot be calculated in laminar flow: its message, no loss of its own.
void refuseLaminar(EngineHost &host, CalcState &s)
{
    report(host, s, LaminarMessage());
    s.CalculationAborted = true;
    s.Dp_bar = 0;
}

void storeStraightZeta(CalcState &s, double zeta)
{
    s.Zeta = zeta;
    s.StraightZetaSet = true;
    if (s.ResultTexts)
        storeText(s.ZetaText, FormatDecimal(zeta, 1), TextLength::Zeta);
}

} // namespace

void CalcStraightPipeLoss(EngineHost &host, CalcState &s)
{
    const ElementSpec *e = FindElement(s.ElementGroup, s.ElementType);
    if (!e || !IsStraightPipe(e->group)) {
        s.Rohrreibungszahl = 0;
        s.LossVelocity = s.Geschwindigkeit;
        s.Dp_bar = 0;
        return;
    }
    e->loss(host, s);
}

void Loss::StraightPipe(EngineHost &host, CalcState &s)
{
    const CrossSection shape = FindElement(s.ElementGroup, s.ElementType)->shape;
    const double re = s.Reynolds;
    const double rho = s.Dichte;
    const double w = s.Geschwindigkeit;
    const double dh = s.Hydr_Durchmesser;
    s.Rohrreibungszahl = 0;
    s.LossVelocity = w;
    // The circular pipe: diameter Va1 and length Va2; the others: their hydraulic diameter and
    // length Va3.
    const bool circular = shape == CrossSection::Circular;

    if (s.LaminarFlow) {
        if (circular) {
            const double lambda = 64 / re;
            s.Rohrreibungszahl = lambda;
            storeStraightZeta(s, lambda * s.Va2 / s.Va1 * 1000);
            s.Dp_bar = StraightPipeLoss(lambda, s.Va2, rho, w, s.Va1);
        } else if (shape == CrossSection::Arbitrary) {
            refuseLaminar(host, s); // no laminar law for an arbitrary shape
        } else {
            const double factor = shape == CrossSection::Annulus
                                      ? RingFactor(s.Va1 / s.Va2)
                                      : RectangleFactor(std::min(s.Va1, s.Va2) / std::max(s.Va1, s.Va2));
            const double lambda = factor * 64 / re;
            s.Rohrreibungszahl = lambda;
            s.StraightZetaSet = false;
            if (s.ResultTexts)
                s.ZetaText.clear();
            s.Dp_bar = StraightPipeLoss(lambda, s.Va3, rho, w, dh);
        }
        return;
    }

    const double k = s.Rauhigkeit;
    const double d = circular ? s.Va1 : dh;
    const double length = circular ? s.Va2 : s.Va3;
    const FrictionSolution friction = SolveFriction(k, re, d);
    if (!friction.converged) {
        // Where the iteration stopped is no friction factor: nothing may be written from it.
        refuse(host, s, FrictionNotConvergedMessage(k, d, circular));
        return;
    }
    const double lambda = friction.lambda;
    s.Rohrreibungszahl = lambda;
    storeStraightZeta(s, lambda * length / d * 1000);
    s.Dp_bar = StraightPipeLoss(lambda, length, rho, w, d);
}

bool GasReachesSonicSpeed(double lossBar, double density, double velocity, double p1Bar)
{
    if (velocity == 0 || !(p1Bar > 0))
        return false; // no velocity (height difference): nothing flows toward the speed of sound
    // Isothermal flow with its acceleration: p1² − p2² = ρ1 · p1 · w1² · (K + 2 · ln(p1 / p2)),
    // K = Δp_incompressible / (ρ1 · w1² / 2). With y = ρ1 · w1² / p1, the square of the inlet
    // velocity over the isothermal speed of sound √(p1 / ρ1), and r = p2 / p1, the left side minus
    // the right, over p1², is 1 − r² − y · (K − 2 · ln r). It is −y · K at r = 1 and largest at
    // r = √y, where the outlet velocity w1 / r equals the speed of sound; a subsonic outlet
    // pressure exists only while that largest value is not below 0:
    //     1 − y · (1 + K − ln y) ≥ 0,  that is  Δp_incompressible / p1 ≤ (1 − y + y · ln y) / 2.
    // The bound falls from 1/2 (a slow gas: the limit of the correction itself) to 0 at y = 1.
    const double y = density * velocity * velocity * 0.00001 / p1Bar; // Pa over bar
    if (!(y < 1))
        return true; // the gas is as fast as sound already when it enters
    return lossBar / p1Bar > 0.5 * (1 - y + y * std::log(y));
}

namespace {

void refuseGas(EngineHost &host, CalcState &s, const QString &message)
{
    s.CalculationAborted = true;
    if (s.CharacteristicRunning)
        s.CharacteristicGasError = true;
    else
        host.showMessage(EngineMessageKind::Error, message);
}

} // namespace

bool GasCorrection(EngineHost &host, CalcState &s)
{
    const double p1 = s.Eingangsdruck_bar;
    const double t1 = s.Eingangstemperatur_K;
    const double t2 = s.Ausgangstemperatur_K;
    const double dp = s.Dp_bar;

    bool calculable = !(dp > 0.5 * p1) && p1 > 0 && t1 > 0;
    if (calculable && GasReachesSonicSpeed(dp, s.Dichte, s.LossVelocity, p1)) {
        // The correction would still give a number, for a flow that cannot exist.
        refuseGas(host, s, GasSonicSpeedMessage());
        return false;
    }
    if (calculable) {
        // p1² − p2² = 2 · p1 · Δp · T_mean / T1, solved for p1 − p2.
        const double x = (t1 + t2) * (2 * dp / p1) * 0.5 / t1;
        // A warmer outlet can push x past 1 although the loss passed the test above: the relation
        // then has no real solution, and the loss counts as too large as well.
        calculable = x <= 1;
        if (calculable)
            s.Dp_bar = (1 - std::sqrt(1 - x)) * p1;
    }
    if (calculable)
        return true;

    refuseGas(host, s, GasTooLargeMessage());
    return false;
}

void CalcPressureLoss(EngineHost &host, CalcState &s)
{
    const int g = s.ElementGroup;
    const int t = s.ElementType;
    // Only this calculation's loss may reach the correction and the texts.
    s.Dp_bar = 0;
    s.LossVelocity = 0;
    s.RefusalMessage.clear();

    if (IsAnnulus(g, t) && !(s.Va1 > s.Va2)) {
        refuse(host, s, AnnulusWithoutCrossSectionMessage());
    } else if (!flowStateFinite(s)) {
        // Refused before the roughness is asked for a result that cannot be shown.
        refuse(host, s, NotFiniteResultMessage());
    } else if (s.Reynolds < LaminarLimit) {
        s.LaminarFlow = true;
        if (IsStraightPipe(g))
            CalcStraightPipeLoss(host, s);
        else if (IsHeightDifference(g, t))
            CalcFittingLoss(host, s);
        else
            refuseLaminar(host, s);
    } else {
        s.LaminarFlow = false;
        if (IsStraightPipe(g)) {
            if (!s.CharacteristicRunning) {
                if (const std::optional<double> roughness = host.askRoughness())
                    s.Rauhigkeit = *roughness;
                else
                    s.CalculationAborted = true; // the values are still computed, but not written
            }
            CalcStraightPipeLoss(host, s);
        } else {
            CalcFittingLoss(host, s);
        }
    }

    if (!s.CalculationAborted && !elementResultsFinite(s))
        refuse(host, s, NotFiniteResultMessage());

    // An element already refused shows its own message only: no correction of a loss that will
    // not be written.
    if (s.GasFlag && !s.CalculationAborted)
        GasCorrection(host, s);

    s.Dp_bar = s.Va5 * s.Dp_bar;
    s.Dp_mbar = s.Dp_bar * 1000;
    if (!finite({s.Dp_bar, s.Dp_mbar})) {
        // The count can carry a loss past the range of numbers, too.
        if (!s.CalculationAborted)
            refuse(host, s, NotFiniteResultMessage());
        s.Dp_bar = 0;
        s.Dp_mbar = 0;
    }
    if (!s.ResultTexts)
        return;
    storeText(s.DpBarText, FormatLarge(s.Dp_bar, 3, false), TextLength::Dp);
    storeText(s.DpMbarText, FormatLarge(s.Dp_mbar, 3, false), TextLength::Dp);
    if (IsStraightPipe(g))
        storeText(s.LambdaText, FormatDecimal(s.Rohrreibungszahl, 4), TextLength::Lambda);
    if (HasBranchFlow(g, t))
        storeText(s.DpAbzwText, FormatDecimal(s.Dp_abzw_mbar, 3), TextLength::Dp);
}
