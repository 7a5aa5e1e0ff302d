// The rules each row of the element catalogue names: the cross-section its flow state is computed
// for, its loss, the coefficient of its option and its input checks. They are declared here so
// that the catalogue can name them; the engine defines the losses and coefficients
// (engine/Fittings.cpp, engine/PressureLoss.cpp), the model the checks (model/InputChecks.cpp).
#pragma once

struct CalcState;
class EngineHost;
class ElementChecker;

// The cross-section of the element's flow state (velocity, Reynolds number, hydraulic diameter).
enum class CrossSection {
    Unset,      // no row may keep it
    Circular,   // diameter Va1
    Rectangle,  // width Va1, height Va2
    Channel,    // open channel: width Va1, liquid height Va2
    Annulus,    // outer diameter Va1, inner Va2
    Arbitrary,  // area Va1 in m², wetted perimeter Va2 in m
    TwoCircles, // diameters Va1 and Va2 (changes of cross-section)
    NoFlow,     // the height difference: nothing flows through a cross-section
};

// Loss coefficient and loss Dp_bar of one element (without gas correction and count) from the
// flow state, and LossVelocity, the velocity the loss rule used.
using LossRule = void (*)(EngineHost &host, CalcState &state);
// The coefficient of an element with an option from Va1 … Va4 and the option (0: the first item).
using OptionZetaRule = double (*)(const CalcState &state, int option);
// The range checks of the element's values, in order.
using CheckRule = void (*)(ElementChecker &checker);

namespace Loss {
void StraightPipe(EngineHost &, CalcState &); // all five cross-sections, laminar and turbulent
void SharpInlet(EngineHost &, CalcState &);
void RoundedInlet(EngineHost &, CalcState &);
void InletAtAngle(EngineHost &, CalcState &);
void ProtrudingInlet(EngineHost &, CalcState &);
void SuddenExpansion(EngineHost &, CalcState &);
void GradualExpansion(EngineHost &, CalcState &);
void SuddenContraction(EngineHost &, CalcState &);
void GradualContraction(EngineHost &, CalcState &);
void CircularBend(EngineHost &, CalcState &);
void SegmentBend(EngineHost &, CalcState &);
void CastIronBend(EngineHost &, CalcState &);
void RectangularBend(EngineHost &, CalcState &);
void CircularKnee(EngineHost &, CalcState &);
void RectangularKnee(EngineHost &, CalcState &);
void TeeSharp(EngineHost &, CalcState &);
void TeeSpherical(EngineHost &, CalcState &);
void TeeRoundedFlatBottom(EngineHost &, CalcState &);
void TeeSphericalRoundedNeck(EngineHost &, CalcState &);
void BranchSeparation(EngineHost &, CalcState &);
void BranchUnion(EngineHost &, CalcState &);
void Wye(EngineHost &, CalcState &);
void CurvedWye(EngineHost &, CalcState &);
void CorrugatedCompensator(EngineHost &, CalcState &);
void LyreBend(EngineHost &, CalcState &);
void UBend(EngineHost &, CalcState &);
void GlobeValve(EngineHost &, CalcState &);
void ObliqueValve(EngineHost &, CalcState &);
void AngleValve(EngineHost &, CalcState &);
void GateValve(EngineHost &, CalcState &);
void Cock(EngineHost &, CalcState &);
void Flap(EngineHost &, CalcState &);
void CheckValveStraight(EngineHost &, CalcState &);
void CheckValveOblique(EngineHost &, CalcState &);
void CheckFlap(EngineHost &, CalcState &);
void Orifice(EngineHost &, CalcState &);
void Nozzle(EngineHost &, CalcState &);
void VenturiNozzle(EngineHost &, CalcState &);
void HeightDifference(EngineHost &, CalcState &);
void KnownZeta(EngineHost &, CalcState &);
} // namespace Loss

// The elements whose coefficient depends on their option alone (with their values); the branch
// pieces have none, their coefficient depends on the branch flow too.
namespace OptionCoefficient {
double SharpInlet(const CalcState &, int option);
double ProtrudingInlet(const CalcState &, int option);
double CircularBend(const CalcState &, int option);
double RectangularBend(const CalcState &, int option);
double CircularKnee(const CalcState &, int option);
double LyreBend(const CalcState &, int option);
double GlobeValve(const CalcState &, int option);
double VenturiNozzle(const CalcState &, int option);
} // namespace OptionCoefficient

namespace Checks {
void Nothing(ElementChecker &); // the height difference: a negative one is a descent
void Diameter(ElementChecker &);
void TwoValues(ElementChecker &);
void ThreeValues(ElementChecker &);
void Annulus(ElementChecker &);
void InletAtAngle(ElementChecker &);
void Expansion(ElementChecker &);
void GradualExpansion(ElementChecker &);
void Contraction(ElementChecker &); // sudden and gradual: the angle is not limited
void CircularBend(ElementChecker &);
void SegmentBend(ElementChecker &);
void CastIronBend(ElementChecker &);
void RectangularBend(ElementChecker &);
void CircularKnee(ElementChecker &);
void RectangularKnee(ElementChecker &);
void Wye(ElementChecker &);
void CurvedWye(ElementChecker &);
void UBend(ElementChecker &);
void GateValve(ElementChecker &);
void Cock(ElementChecker &);
void Flap(ElementChecker &);
void Orifice(ElementChecker &);
void Nozzle(ElementChecker &);
void VenturiNozzle(ElementChecker &);
} // namespace Checks
