// The system characteristic: every element column of the results table recalculated over a range
// of volume flows with the calculation engine, the losses summed per flow value.
#pragma once

#include "engine/CalcState.h"
#include "engine/EngineHost.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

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
    // Cancelled: the user stopped the run (CurveProgress::cancel); no points, no message.
    enum class Status { Done, GasTooLarge, Laminar, Refused, Cancelled };
    Status status = Status::Done;
    QString elementName; // the element that stopped the run
    QString message;     // Refused: the whole text for the user
    CurvePoints points;  // empty unless Done
    double minLoss = 0;  // bar
    double maxLoss = 0;  // bar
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

// How far a run on other threads has come, and the request to stop it; shared with the window
// that shows the progress.
struct CurveProgress
{
    std::atomic<int> donePoints{0};
    std::atomic<bool> cancel{false};
};

// The element columns of a table read and checked once, for runs at many flows: each column's
// values as LoadCurveColumn leaves them in the state.
struct CurveColumn
{
    int group = 1;
    int type = 1;
    double Va1 = 0, Va2 = 0, Va3 = 0, Va4 = 0, Va5 = 0;
    double Zeta = 0;
    double Rauhigkeit = 0;
    QString name;
};

struct PreparedCurve
{
    QList<CurveColumn> columns; // the columns before the first one that cannot be calculated
    // That column (1-based), or 0 when every column can be; then the stop it makes.
    int stopColumn = 0;
    CurveRun::Status stopStatus = CurveRun::Status::Done;
    QString stopName;
    QString stopMessage;
};

// Reads the columns into `state` one after another (it then holds the values of the last one
// read) and checks them; stops at the first column that cannot be calculated.
PreparedCurve PrepareCurve(const CurveTable &table, CalcState &state);

// The total loss of the prepared columns at one flow, by the engine's numbers alone (no texts);
// `work` is the calculation state of this run (the medium in it), `work.CharacteristicRunning`
// set. nullopt when a column stops the run, `failedColumn` (0-based in `columns`) then names it
// and `work`'s flags say why.
std::optional<double> CurveLossAt(const QList<CurveColumn> &columns, double flow, CalcState &work,
                                  int *failedColumn = nullptr);

// Runs the engine for every element column and every flow value. The medium must already be in
// the state. ElementGroup and ElementType are restored, CharacteristicRunning is cleared, and
// after a stop CalculationAborted and CharacteristicGasError as well.
// The points are independent of each other: a large run shares them among the processor's cores,
// each with a calculation state of its own; the points are the same to the bit as one after
// another. Result texts are not written. `progress` (if given) counts the points done and stops
// the run when asked to (status Cancelled).
CurveRun CalculateCurvePoints(const CurveTable &table, double flowFrom, double flowTo, double pointCount,
                              EngineHost &host, CalcState &state = Calc(), CurveProgress *progress = nullptr);

// The same for a list of flows (one point per flow, in order): the per-flow recalculation that
// other curves drawn over the system curve share.
CurveRun CalculateCurveAt(const CurveTable &table, const QList<double> &flows, EngineHost &host,
                          CalcState &state = Calc(), CurveProgress *progress = nullptr);

// The same for a table prepared once (by PrepareCurve on this state, ElementGroup and
// ElementType as before it): the runs at single flows of the operating point read it only once.
CurveRun CalculatePreparedAt(const PreparedCurve &prepared, const QList<double> &flows, CalcState &state,
                             CurveProgress *progress = nullptr);

// A copy of the table's texts, for a run on another thread while the window keeps its own.
CurveTable SnapshotCurveTable(const CurveTable &table);

// The points as tab-separated text with a header line, lines ended by CR LF.
QString CurveValuesText(const CurvePoints &points);

// Messages of the curve calculation.
QString CurveRangeMessage();
QString CurveLaminarMessage(const QString &elementName);
QString CurveTooSmallMessage();
// The note after the user stopped the calculation of the curve.
QString CurveCancelledMessage();
QString CurveNegativeStartMessage();
QString CurveUnknownElementMessage(const QString &elementName, int col);
// A column that cannot be calculated, with the reason (a range check's or the engine's message).
QString CurveColumnMessage(const QString &elementName, int col, const QString &reason);
