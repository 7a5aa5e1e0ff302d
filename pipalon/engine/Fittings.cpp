// Loss coefficients of the fittings (element groups 2 to 10) and their pressure loss: the loss
// and option rules the element catalogue names for them.
#include "catalog/ElementCatalog.h"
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
    // Dynamic pressure 0.5 * rho * w² in Pa, turned into bar by 0.00001. Example: zeta 2, 1000
    // kg/m³ and 2 m/s give 0.04 bar. A negative zeta gives a negative loss, that is a gain in
    // pressure.
    return zeta * 0.5 * 0.00001 * rho * w * w;
}

// The standard cosine expects radians, the inputs are in degrees.
double degrees(double angle)
{
    return angle * std::numbers::pi / 180;
}

// Keeps the coefficient's number and its display text together. The number is always stored; the
// text only while ResultTexts is set, so runs that need numbers alone skip the formatting.
struct ZetaWriter
{
    CalcState &s;

    // The decimals shape only the text. Zeta keeps full precision, and the loss is computed from
    // that unrounded number.
    void value(double zeta, int decimals)
    {
        s.Zeta = zeta;
        if (s.ResultTexts)
            storeText(s.ZetaText, FormatDecimal(zeta, decimals), TextLength::Zeta);
    }
    // The text is taken as given and not derived from zeta, so a caller that changes one must
    // change the other.
    void fixed(double zeta, const char *text)
    {
        s.Zeta = zeta;
        if (s.ResultTexts)
            storeText(s.ZetaText, QString::fromUtf8(text), TextLength::Zeta);
    }
};

// Coefficient of the 90 degree bend at this radius ratio, scaled for the angle. Option 0 is
// smooth, anything else rough. Example: 45 degrees, ratio 3, smooth: 0.55 * 0.125 = 0.06875.
double bendFactor(double angle, double radiusRatio, int option)
{
    const CoefficientTable &bend = option == 0 ? Curves::BendSmooth : Curves::BendRough;
    return Curves::BendAngle.at(angle) * bend.at(radiusRatio);
}

// Va1 is the width B, Va2 the height H, Va3 the radius and Va4 the angle. The bend is first
// treated as a circular one of the hydraulic diameter, then corrected for the side ratio.
double rectangularBendFactor(const CalcState &s, int option)
{
    const double dh = RectangleHydraulicDiameter(s.Va1, s.Va2);
    const double zetaC = bendFactor(s.Va4, s.Va3 / dh, option);
    const double ratio = s.Va2 / s.Va1; // H / B
    // Both branches meet at 1, so the correction has no jump. H / B = 0.5 halves the coefficient,
    // H / B = 4 doubles it.
    return ratio <= 1 ? zetaC * ratio : zetaC * std::sqrt(ratio);
}

// The squared diameter ratio is the ratio of the areas: 50 mm in 100 mm gives 0.25.
double throttleOpening(const CalcState &s)
{
    return (s.Va2 / s.Va1) * (s.Va2 / s.Va1); // m = (D2 / D1)²
}

// The loss of the coefficient in Zeta at velocity w, and w as the velocity of the loss rule.
void lossAt(CalcState &s, double w)
{
    // Reads Zeta from the state, so the coefficient must be written, or loaded by the
    // characteristic run, before this call.
    s.Dp_bar = fittingLoss(s.Zeta, s.Dichte, w);
    s.LossVelocity = w;
}

// The coefficient of an element with an option, unless the characteristic run loaded it into Zeta.
bool determinesOption(const CalcState &s)
{
    // A prepared curve column carries its Zeta but no option. Calculating again from OptionChoice
    // during the run could replace the loaded coefficient with that of another option.
    return !s.CharacteristicRunning;
}

void fixedZeta(CalcState &s, double zeta, const char *text)
{
    ZetaWriter{s}.fixed(zeta, text);
    lossAt(s, s.Geschwindigkeit);
}

// Writes the coefficient in the characteristic run as well, because it follows from the element's
// values alone. Elements with an option must not come through here.
void zetaOf(CalcState &s, double zeta, int decimals = 2)
{
    ZetaWriter{s}.value(zeta, decimals);
    lossAt(s, s.Geschwindigkeit);
}

// An option's coefficient with two decimals at the element's velocity.
void optionZetaOf(CalcState &s, OptionZetaRule rule)
{
    // Only the coefficient is skipped in the characteristic run; the loss below is still needed
    // for every flow value, as the velocity changes.
    if (determinesOption(s))
        ZetaWriter{s}.value(rule(s, s.OptionChoice), 2);
    lossAt(s, s.Geschwindigkeit);
}

// Changes of cross-section: a laminar second cross-section refuses the element; its values are
// still computed, but not written.
void checkSecondCrossSection(EngineHost &host, CalcState &s)
{
    // Sets flags and returns normally, so the callers go on to compute their values. In the
    // characteristic run no message appears, and the flags alone tell why the run stopped.
    if (s.Reynolds2 < LaminarLimit) {
        s.LaminarFlow = true;
        if (!s.CharacteristicRunning)
            host.showMessage(EngineMessageKind::Error, LaminarMessage());
        s.CalculationAborted = true;
    }
}

// The branch pieces: the through passage from its table of the angle, the branch pipe always
// recalculated; the branch's loss is neither counted nor gas-corrected.
void branchPiece(CalcState &s, bool separation)
{
    const double w = s.Geschwindigkeit;
    // Share of the branch in the total flow. For a 45 degree separation with 30 of 100 m³/h, x =
    // 0.3 gives -0.05 for the through passage and 0.59 for the branch.
    const double x = s.Volumenstrom_abzw / s.Volumenstrom;
    if (determinesOption(s)) {
        // Kept in the state because the choice of the branch table below reads it too, outside
        // this condition.
        s.FirstOption = s.OptionChoice == 0; // 45 degrees
        const CoefficientTable &through = separation ? (s.FirstOption ? Curves::SeparationThrough45
                                                                      : Curves::SeparationThrough90)
                                                     : (s.FirstOption ? Curves::UnionThrough45
                                                                      : Curves::UnionThrough90);
        ZetaWriter{s}.value(through.at(x), 2);
    }
    const CoefficientTable &branch = separation
                                         ? (s.FirstOption ? Curves::SeparationBranch45
                                                          : Curves::SeparationBranch90)
                                         : (s.FirstOption ? Curves::UnionBranch45 : Curves::UnionBranch90);
    s.Zeta_abzw = branch.at(x);
    if (s.ResultTexts)
        storeText(s.ZetaAbzwText, FormatDecimal(s.Zeta_abzw, 2), TextLength::Zeta);
    // Uses the same velocity w as the through passage and goes to its own field in mbar. Dp_bar
    // receives the through passage alone.
    s.Dp_abzw_mbar = fittingLoss(s.Zeta_abzw, s.Dichte, w) * 1000;
    lossAt(s, w);
}

} // namespace

// The option coefficients only read the state and return a number. That lets OptionZeta ask for
// either option without changing a running calculation, while the loss rules use the same values.
double OptionCoefficient::SharpInlet(const CalcState &, int option)
{
    return option == 0 ? 0.5 : 0.25;
}
double OptionCoefficient::ProtrudingInlet(const CalcState &, int option)
{
    return option == 0 ? 3.0 : 1.0;
}
// Va1 is the diameter, Va2 the bend radius and Va3 the angle.
double OptionCoefficient::CircularBend(const CalcState &s, int option)
{
    return bendFactor(s.Va3, s.Va2 / s.Va1, option);
}
double OptionCoefficient::RectangularBend(const CalcState &s, int option)
{
    return rectangularBendFactor(s, option); // its surface in the extra window
}
double OptionCoefficient::CircularKnee(const CalcState &s, int option)
{
    return (option == 0 ? Curves::KneeSmooth : Curves::KneeRough).at(s.Va2);
}
double OptionCoefficient::LyreBend(const CalcState &, int option)
{
    return option == 0 ? 0.7 : 1.4;
}
double OptionCoefficient::GlobeValve(const CalcState &, int option)
{
    return option == 0 ? 6.5 : 4.0;
}
// At a diameter ratio of 0.5, m is 0.25, which gives 2.0 for option 0 and 3.4 for the other.
double OptionCoefficient::VenturiNozzle(const CalcState &s, int option)
{
    return (option == 0 ? Curves::Venturi15 : Curves::Venturi30).at(throttleOpening(s));
}

// Gives nothing for an unknown element and for one whose catalogue entry names no option rule; the
// caller then has to take the coefficient from elsewhere.
std::optional<double> OptionZeta(const CalcState &s, int option)
{
    const ElementSpec *e = FindElement(s.ElementGroup, s.ElementType);
    if (!e || !e->optionZeta)
        return std::nullopt;
    return e->optionZeta(s, option);
}

// Entry point for the fittings: the catalogue entry of the group and type supplies the loss rule.
// Unknown elements and straight pipes get zero loss here, which also clears the values of an
// earlier element.
void CalcFittingLoss(EngineHost &host, CalcState &s)
{
    const ElementSpec *e = FindElement(s.ElementGroup, s.ElementType);
    if (!e || IsStraightPipe(e->group)) {
        s.Dp_bar = 0.0;
        s.LossVelocity = 0.0;
        return;
    }
    e->loss(host, s);
}

// Inlets: the sharp and the protruding one keep the coefficient's text as designed.
void Loss::SharpInlet(EngineHost &, CalcState &s)
{
    // The number and the text are chosen by the same option and must stay in step.
    if (determinesOption(s))
        ZetaWriter{s}.fixed(OptionCoefficient::SharpInlet(s, s.OptionChoice),
                            s.OptionChoice == 0 ? "0,5" : "0,25");
    lossAt(s, s.Geschwindigkeit);
}

void Loss::RoundedInlet(EngineHost &, CalcState &s)
{
    fixedZeta(s, 0.05, "0,05");
}

void Loss::InletAtAngle(EngineHost &, CalcState &s)
{
    // The cosine makes the coefficient fall from 1.0 at 0 degrees over 0.7 at 60 to 0.5 at 90.
    const double c = std::cos(degrees(s.Va2));
    zetaOf(s, 0.5 + 0.3 * c + 0.2 * c * c, 1);
}

void Loss::ProtrudingInlet(EngineHost &, CalcState &s)
{
    if (determinesOption(s))
        ZetaWriter{s}.fixed(OptionCoefficient::ProtrudingInlet(s, s.OptionChoice),
                            s.OptionChoice == 0 ? "3,0" : "1,0");
    lossAt(s, s.Geschwindigkeit);
}

// Changes of cross-section: D1 = Va1, D2 = Va2.
void Loss::SuddenExpansion(EngineHost &host, CalcState &s)
{
    checkSecondCrossSection(host, s);
    // Area ratio minus one: from 50 to 100 mm it is 3, so the coefficient is 9. This form refers
    // to the velocity behind the expansion, hence Geschwindigkeit2 below; with the inlet velocity
    // the loss would be far too large.
    const double a = (s.Va2 * s.Va2 / s.Va1) / s.Va1 - 1;
    ZetaWriter{s}.value(a * a, 1);
    lossAt(s, s.Geschwindigkeit2);
}

void Loss::GradualExpansion(EngineHost &host, CalcState &s)
{
    checkSecondCrossSection(host, s);
    // Unlike the sudden expansion, this refers to the inlet velocity, which zetaOf uses. From 50
    // to 100 mm with Va3 = 10: a = 0.75 and the table gives 0.43 at 20 degrees, so zeta is about
    // 0.242, shown with one decimal.
    const double a = 1 - (s.Va1 / s.Va2) * (s.Va1 / s.Va2);
    zetaOf(s, Curves::Diffuser.at(2 * s.Va3) * a * a, 1);
}

void Loss::SuddenContraction(EngineHost &host, CalcState &s)
{
    checkSecondCrossSection(host, s);
    const double a = 1 / 0.63 - 1; // 0.63: contraction coefficient of the jet
    // Halving the diameter gives 0.75 * 0.345, about 0.26. Equal diameters give 0. The value
    // belongs to the velocity in the narrow section.
    ZetaWriter{s}.value((1 - (s.Va2 / s.Va1) * (s.Va2 / s.Va1)) * a * a, 1);
    lossAt(s, s.Geschwindigkeit2);
}

void Loss::GradualContraction(EngineHost &host, CalcState &s)
{
    checkSecondCrossSection(host, s);
    // Not done by fixedZeta, which would apply the first cross-section's velocity.
    ZetaWriter{s}.fixed(0.05, "0,05");
    lossAt(s, s.Geschwindigkeit2);
}

void Loss::CircularBend(EngineHost &, CalcState &s)
{
    optionZetaOf(s, &OptionCoefficient::CircularBend);
}
void Loss::SegmentBend(EngineHost &, CalcState &s)
{
    zetaOf(s, Curves::Segment.at(s.Va2));
}
void Loss::CastIronBend(EngineHost &, CalcState &s)
{
    zetaOf(s, Curves::CastIron.at(s.Va1));
}
void Loss::RectangularBend(EngineHost &, CalcState &s)
{
    optionZetaOf(s, &OptionCoefficient::RectangularBend);
}
void Loss::CircularKnee(EngineHost &, CalcState &s)
{
    optionZetaOf(s, &OptionCoefficient::CircularKnee);
}
void Loss::RectangularKnee(EngineHost &, CalcState &s)
{
    zetaOf(s, Curves::KneeRect.at(s.Va3));
}

void Loss::TeeSharp(EngineHost &, CalcState &s)
{
    zetaOf(s, 1.3);
}
void Loss::TeeSpherical(EngineHost &, CalcState &s)
{
    zetaOf(s, 5.0);
}
void Loss::TeeRoundedFlatBottom(EngineHost &, CalcState &s)
{
    zetaOf(s, 0.7);
}
void Loss::TeeSphericalRoundedNeck(EngineHost &, CalcState &s)
{
    zetaOf(s, 0.9);
}
void Loss::BranchSeparation(EngineHost &, CalcState &s)
{
    branchPiece(s, true);
}
void Loss::BranchUnion(EngineHost &, CalcState &s)
{
    branchPiece(s, false);
}
void Loss::Wye(EngineHost &, CalcState &s)
{
    zetaOf(s, Curves::Wye.at(s.Va2));
}
void Loss::CurvedWye(EngineHost &, CalcState &s)
{
    zetaOf(s, Curves::WyeBend.at(s.Va2 / s.Va1));
}

void Loss::CorrugatedCompensator(EngineHost &, CalcState &s)
{
    // Grows in proportion to Va2 without an upper limit: 5 gives 1.0.
    zetaOf(s, 0.2 * s.Va2);
}
void Loss::LyreBend(EngineHost &, CalcState &s)
{
    optionZetaOf(s, &OptionCoefficient::LyreBend);
}
void Loss::UBend(EngineHost &, CalcState &s)
{
    zetaOf(s, Curves::UBend.at(s.Va2 / s.Va1));
}

void Loss::GlobeValve(EngineHost &, CalcState &s)
{
    optionZetaOf(s, &OptionCoefficient::GlobeValve);
}
void Loss::ObliqueValve(EngineHost &, CalcState &s)
{
    zetaOf(s, 2.0);
}
void Loss::AngleValve(EngineHost &, CalcState &s)
{
    zetaOf(s, 3.0);
}
void Loss::GateValve(EngineHost &, CalcState &s)
{
    // Va2 / Va1 is the relative opening, so a smaller Va2 means a larger loss.
    zetaOf(s, Curves::Gate.at(s.Va2 / s.Va1));
}
void Loss::Cock(EngineHost &, CalcState &s)
{
    zetaOf(s, Curves::Cock.at(s.Va2));
}
void Loss::Flap(EngineHost &, CalcState &s)
{
    zetaOf(s, Curves::Flap.at(s.Va2));
}

void Loss::CheckValveStraight(EngineHost &, CalcState &s)
{
    zetaOf(s, 5.5);
}
void Loss::CheckValveOblique(EngineHost &, CalcState &s)
{
    zetaOf(s, 2.5);
}
void Loss::CheckFlap(EngineHost &, CalcState &s)
{
    // Goes through CheckFlapFactor and not the table, to get 1.0 from 200 mm on.
    zetaOf(s, CheckFlapFactor(s.Va1));
}

void Loss::Orifice(EngineHost &, CalcState &s)
{
    zetaOf(s, Curves::Orifice.at(throttleOpening(s)));
}
void Loss::Nozzle(EngineHost &, CalcState &s)
{
    zetaOf(s, Curves::Nozzle.at(throttleOpening(s)));
}

void Loss::VenturiNozzle(EngineHost &, CalcState &s)
{
    if (determinesOption(s)) {
        // This assignment is why optionZetaOf is not used here: the choice is also recorded in the
        // state.
        s.FirstOption = s.OptionChoice == 0; // 15 degrees
        ZetaWriter{s}.value(OptionCoefficient::VenturiNozzle(s, s.OptionChoice), 2);
    }
    lossAt(s, s.Geschwindigkeit);
}

// Independent of velocity, so it shifts a system curve by a constant amount. 10 m at 1000 kg/m³
// gives 0.981 bar; a negative height gives a negative loss.
void Loss::HeightDifference(EngineHost &, CalcState &s)
{
    // Height difference in m: the static head, whatever the flow.
    s.Dp_bar = s.Va1 * s.Dichte * 9.81 * 0.00001;
    s.LossVelocity = 0;
    // Only the text is cleared; the number in Zeta stays as it was and has no part in this loss.
    if (s.ResultTexts)
        s.ZetaText.clear();
}

void Loss::KnownZeta(EngineHost &, CalcState &s)
{
    // The entered coefficient is used unchanged, with the velocity of the first cross-section.
    zetaOf(s, s.Va2);
}
