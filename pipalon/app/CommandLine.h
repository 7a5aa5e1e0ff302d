// The calculator without a window: the project's table and its system curve as CSV, and elements
// given one per line calculated into result columns. The same texts and bytes as the program's
// exports write, made by the same functions; nothing here needs a display (Qt Core only).
#pragma once

#include "model/ProjectFile.h"
#include "model/PumpPoints.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Whether the arguments (the program's name first) ask for the command line: the first argument
// after the name begins with "--" or is "-h". A project file alone opens the window.
bool IsCommandLineCall(const QStringList &arguments);

struct CommandLineOutcome
{
    int exitCode = 0;  // 0 done; 1 a file, a line or the calculation refused; 2 the call itself
    QByteArray output; // for standard output
    QString errors;    // for standard error, lines ended by "\n"
};

// Runs the call (the program's name first).
CommandLineOutcome RunCommandLine(const QStringList &arguments);

// The "--help" text.
QString CommandLineHelp();

// The table's CSV export of a project: caption column, the element columns, the sum.
QByteArray ProjectTableCsv(const ProjectData &project);

// The curve's CSV export of a project over the flows from..to with the entered count of points,
// with the pump points when there are any; the medium is that of the first element column (the
// gas window's defaults for a gas). nullopt with the German message when the curve cannot be
// calculated.
std::optional<QByteArray> ProjectCurveCsv(const ProjectData &project, const PumpPoints &pump, double flowFrom,
                                          double flowTo, double pointCount, QString &error);

// One line of the calculation input, after splitting (see CommandLineHelp for the columns).
struct BatchOutcome
{
    QList<QStringList> columns; // the result columns of the lines calculated, numbered 1, 2, ...
    QStringList refused;        // "Zeile n: message" per refused line
    QStringList notes;          // the hints a calculation shows, "Zeile n: ..."
    int lines = 0;              // element lines read
};
BatchOutcome CalculateBatch(const QByteArray &bytes);
// The table CSV of the calculated columns.
QByteArray BatchCsv(const BatchOutcome &outcome);
