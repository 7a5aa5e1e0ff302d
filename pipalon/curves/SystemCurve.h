// The system characteristic: every element column of the results table recalculated over a range
// of volume flows with the calculation engine, the losses summed per flow value.
#pragma once

#include "engine/CalcState.h"
#include "engine/EngineHost.h"

#include <QList>
#include <QString>
#include <functional>

// One point of the curve.
struct TALKL_Datensatz_Object
{
    double Flow = 0;         // m³/h
    double PressureLoss = 0; // bar, all elements together
};

using CurvePoints = QList<TALKL_Datensatz_Object>;

// Read access to the results table: cell(col, row) and the column count including the caption
// column and the empty last column.
struct CurveTable
{
    std::function<QString(int col, int row)> cell;
    int colCount = 0;
};

struct CurveRun
{
    // Refused: a column the engine cannot calculate for another reason than laminar flow or a gas
    // loss too large (an unknown element, a value out of range or no number, a friction factor
    // without solution, a result beyond the range of numbers); `message` says which and why.
    enum class Status { Done, GasTooLarge, Laminar, Refused };
    Status status = Status::Done;
    QString elementName;   // the element that stopped the run
    QString message;       // Refused: the whole text for the user
    CurvePoints points;    // empty unless Done
    double minLoss = 0;    // bar
    double maxLoss = 0;    // bar
};

// Loads the element of one table column into the state: element identity (kept when the name is
// unknown; the return value is then false), Va1 … Va5, Zeta and, for straight pipes, Rauhigkeit.
// Zeta is the text of row 20, but for an element with an option (the branch pieces aside, whose
// branch flow the column does not keep) the value OptionZeta gives for the column's values and
// the option named in row 12.
// A blank text reads as 0; `badRow` (if given) receives the first row whose text is no number, or
// -1. InputsValid is left as it was.
bool LoadCurveColumn(const CurveTable &table, int col, CalcState &state, int *badRow = nullptr);

constexpr int MaxCurvePoints = 10000;

// Number of points for the entered count: below 2 it is 10, above MaxCurvePoints that many,
// otherwise rounded half to even.
int CurvePointCount(double pointCount);

// Runs the engine for every element column and every flow value. The medium must already be in
// the state. ElementGroup and ElementType are restored, CharacteristicRunning is cleared, and
// after a stop CalculationAborted and CharacteristicGasError as well.
CurveRun CalculateCurvePoints(const CurveTable &table, double flowFrom, double flowTo, double pointCount,
                              EngineHost &host, CalcState &state = Calc());

// The same for a list of flows (one point per flow, in order): the per-flow recalculation that
// other curves drawn over the system curve share.
CurveRun CalculateCurveAt(const CurveTable &table, const QList<double> &flows, EngineHost &host,
                          CalcState &state = Calc());

// The points as tab-separated text with a header line, lines ended by CR LF.
QString CurveValuesText(const CurvePoints &points);

// Messages of the curve calculation.
QString CurveRangeMessage();
QString CurveLaminarMessage(const QString &elementName);
QString CurveTooSmallMessage();
QString CurveNegativeStartMessage();
QString CurveUnknownElementMessage(const QString &elementName, int col);
// A column that cannot be calculated, with the reason (a range check's or the engine's message).
QString CurveColumnMessage(const QString &elementName, int col, const QString &reason);
