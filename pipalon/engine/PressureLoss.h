// Second calculation step: laminar or turbulent handling, the loss of straight pipes and fittings,
// the gas correction, the element count and the result texts.
//
// The calculate command runs, after its input checks:
//     CalcFlowState();
//     CalcPressureLoss(host);
// and writes a result column only when Calc().CalculationAborted is still clear.
#pragma once

#include "engine/CalcState.h"
#include "engine/EngineHost.h"

#include <QString>

#include <optional>

void CalcPressureLoss(EngineHost &host, CalcState &state = Calc());

// The loss of the element in the state's flow form, without gas correction and element count.
// Writes Dp_bar and the coefficient values and texts of the element.
void CalcStraightPipeLoss(EngineHost &host, CalcState &state);
void CalcFittingLoss(EngineHost &host, CalcState &state);

// The loss coefficient of an element with an option from its values Va1 … Va4 and the option
// (0: the first item, 1: the second), as the calculation determines it; nullopt for an element
// without an option and for the branch pieces, whose coefficient depends on the branch flow too.
// The characteristic run takes it instead of the rounded text of the table.
std::optional<double> OptionZeta(const CalcState &state, int option);

// Corrects Dp_bar (bar, one element) for the expansion of a gas. Returns false, sets
// CalculationAborted and reports (message, or CharacteristicGasError during the characteristic
// run) when the loss cannot be calculated: above half the inlet pressure, where the gas would
// reach the speed of sound in the element (see GasReachesSonicSpeed, with LossVelocity), or
// beyond the range of the relation.
bool GasCorrection(EngineHost &host, CalcState &state = Calc());

// Whether an isothermal gas flow with this incompressible loss (bar, one element), inlet density
// (kg/m³), velocity of the loss rule (m/s) and inlet pressure (bar) has no subsonic outlet
// pressure. A velocity of 0 means the rule has none: false.
bool GasReachesSonicSpeed(double lossBar, double density, double velocity, double p1Bar);

// Texts the engine shows, also for the windows that report the same conditions.
QString LaminarMessage();
QString GasTooLargeMessage();
QString GasSonicSpeedMessage();
QString TransitionMessage();
QString AnnulusWithoutCrossSectionMessage();
// The friction factor's iteration found no root: k and d in mm, d the hydraulic diameter unless
// the pipe is circular.
QString FrictionNotConvergedMessage(double k, double d, bool circular);
// A velocity, Reynolds number, coefficient or loss beyond the range of numbers.
QString NotFiniteResultMessage();
