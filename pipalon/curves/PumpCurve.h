// The pump characteristic of a project: its points (volume flow and head), the parabola fitted
// through them, its pressure for the medium's density, the operating point on the system curve,
// and the small file beside the project file that keeps the points.
#pragma once

#include "curves/SystemCurve.h"
#include "model/PumpPoints.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

constexpr int MinPumpPoints = 3;
constexpr int MaxPumpPoints = 10;
// Standard gravity in m/s²; the head becomes a pressure as rho * g * H.
constexpr double PumpGravity = 9.81;

// H(Q) = a + b*Q + c*Q². Kept in a centred and scaled flow t = (Q - centre) / scale, where the
// least-squares system is well conditioned; a, b and c are derived for display.
struct PumpFit
{
    double centre = 0;
    double scale = 1;
    double alpha = 0; // H = alpha + beta*t + gamma*t²
    double beta = 0;
    double gamma = 0;
    double minFlow = 0; // the points' range, where the curve is known
    double maxFlow = 0;

    double head(double flow) const;
    double a() const;
    double b() const;
    double c() const;
};

// The German message for the first fault of the points, or empty: fewer than 3 or more than 10,
// a flow below 0, flows not strictly increasing, a head below 0, a number that is not finite.
QString CheckPumpPoints(const PumpPoints &points);

// The German message when a pressure of the curve (density * g * H, in the density in kg/m³)
// is no finite number: at a point (`badPoint` its index) or between the points; else empty.
QString CheckPumpPressure(const PumpFit &fit, const PumpPoints &points, double density,
                          int *badPoint = nullptr);

// Least squares through the points (exactly through them when there are three); nullopt with the
// German message in `error` when the points are faulty or the system cannot be solved.
std::optional<PumpFit> FitPumpCurve(const PumpPoints &points, QString *error = nullptr);

// Pressure of a head in bar for the density in kg/m³.
double HeadToBar(double head, double density);

// A number text of the pump dialog and its file: blanks removed, decimal comma; nullopt when it
// is no finite number. An empty text is nullopt as well.
std::optional<double> PumpNumber(const QString &text);
// The shortest text that reads back as the same number, with a decimal comma.
QString PumpNumberText(double value);

// The rows of the pump dialog as typed: (flow text, head text). Rows with both texts empty are
// skipped. On a fault nullopt, `error` the German message and `badRow`/`badColumn` (0-based; column
// 0 flow, 1 head) the field to correct, or -1 when the fault is not in one field. With a density
// (kg/m³) a head whose pressure is no finite number is a fault as well.
std::optional<PumpPoints> ReadPumpRows(const QList<std::pair<QString, QString>> &rows, QString &error,
                                       int &badRow, int &badColumn, double density = 0);

struct OperatingPoint
{
    enum class Status { Found, NoIntersection, Failed };
    Status status = Status::NoIntersection;
    double flow = 0;    // m³/h
    double head = 0;    // m
    double lossBar = 0; // system loss at the flow, bar
    QString message;    // Failed: why
};

// System loss in bar at a flow, by the calculation engine; nullopt with a message when the engine
// refuses the flow.
using SystemLossFunction = std::function<std::optional<double>(double flow, QString &error)>;

// Where the pump's pressure meets the system's loss, within the flows the pump curve and the
// system curve have in common: the first sign change of (pump - system) on the system curve's
// points brackets it, bisection with the engine's loss narrows it down.
OperatingPoint FindOperatingPoint(const PumpFit &fit, double density, const CurvePoints &system,
                                  const SystemLossFunction &lossAt);

// The engine's loss for the table at one flow (the per-flow recalculation of the system curve).
SystemLossFunction EngineSystemLoss(const CurveTable &table, EngineHost &host, CalcState &state);

QString NoOperatingPointMessage();
// The note after the user stopped the search for the operating point.
QString OperatingPointCancelledMessage();

// --- the file beside the project ---

// Same folder and base name as the project, extension ".PKL" (".pkl" for a project in lower case).
QString PumpSideFilePath(const QString &projectPath);
// The side file of a project as it is on disk: the usual name, else one that differs from it only
// in letter case; `candidates` all such names (absolute, sorted). Without any, `path` is the
// usual name.
struct PumpSideFile
{
    QString path;
    QStringList candidates;
};
PumpSideFile FindPumpSideFile(const QString &projectPath);
// The message naming the file used when there are several candidates; empty otherwise.
QString PumpSideFileChoiceNote(const PumpSideFile &side);
QByteArray EncodePumpFile(const PumpPoints &points);
// nullopt with the German reason when the bytes are no pump curve file.
std::optional<PumpPoints> DecodePumpFile(const QByteArray &bytes, QString &error);
bool WritePumpFile(const QString &path, const PumpPoints &points, QString &error);
// No file: an empty list. A faulty file: nullopt and the German message.
std::optional<PumpPoints> ReadPumpFile(const QString &path, QString &error);

// The current project's (Project::current().pump()).
PumpProject &ProjectPump();

// Hooks of the project commands. New: no pump curve. Opened: the side file read (a faulty one
// gives a message in `error`, the project then has none). Saved: the side file written, or a
// stale one removed; false with the message on failure.
void ClearProjectPump();
// `note` (when given) receives the message saying which side file is used when several fit.
void LoadProjectPump(const QString &projectPath, QString &error, QString *note = nullptr);
bool SaveProjectPump(const QString &projectPath, QString &error);

// --- what the curve window shows, copies and exports of the pump ---

struct PumpDiagram
{
    PumpFit fit;
    double density = 0;  // kg/m³
    PumpPoints points;   // as entered, marked on the chart
    QString densityText; // as the medium's field holds it, for the copied heading
    OperatingPoint point;

    double pressureBar(double flow) const { return HeadToBar(fit.head(flow), density); }
    // Whether a flow of the system curve lies within the pump's points.
    bool covers(double flow) const;
    // The flows the pump curve is drawn over: its own range within the system curve's.
    bool overlaps(double flowFrom, double flowTo) const;
};

// A number for a label: three significant digits at least, a decimal comma.
QString ShortNumber(double value);
// "Betriebspunkt: Q = 12,3 m³/h, H = 25,6 m, Δp = 251 mbar"; the loss in mbar when `mbar`.
QString OperatingPointLabel(const OperatingPoint &point, bool mbar);
// The lines after the designed copy text: the pump's head and pressure at the system curve's
// flows within its range, then the operating point (or the message that there is none).
QString PumpValuesText(const CurvePoints &system, const PumpDiagram &pump);
// The curve for a spreadsheet: UTF-8 with BOM, semicolons, decimal comma, CR LF; one line per
// point, with the pump's head and pressure when there is a pump curve, then the operating point.
QByteArray CurveCsvBytes(const CurvePoints &system, const std::optional<PumpDiagram> &pump);
