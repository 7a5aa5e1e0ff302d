// Pipe dimensions of the usual pipe standards: outside diameter and wall thickness per nominal
// size and series, and the inner diameter that the element panel's diameter fields take. Each
// standard's table sits in PipeDimensions.cpp with its source named there.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// One pipe of a standard: its nominal size as the standard names it, its series (wall series,
// pressure class or schedule), and its dimensions in mm.
struct PipeSize
{
    const char *nominal; // UTF-8, as shown in the list ("DN 50", "NPS 2", "22 x 1", "d 110")
    const char *series;  // UTF-8, as shown in the list ("mittel", "SDR 11 (PN 16)", "Sch 40")
    double outside;      // mm
    double wall;         // mm

    constexpr double inner() const { return outside - 2 * wall; }
};

struct PipeStandard
{
    const char *name;   // UTF-8, as shown in the list of standards
    const char *source; // the standard or table the values come from
    std::span<const PipeSize> sizes;
};

// The standards in the order of the dialog's list.
std::span<const PipeStandard> PipeStandards();

// The series of a standard in the order of its table, each once.
QStringList PipeSeries(const PipeStandard &standard);
// The nominal sizes a series has, in the order of the table.
QStringList PipeNominalSizes(const PipeStandard &standard, const QString &series);
// The pipe of a standard by series and nominal size; nullptr when the series has no such size.
const PipeSize *FindPipe(const PipeStandard &standard, const QString &series, const QString &nominal);
// The standard whose name starts with the given text; nullptr when none does.
const PipeStandard *FindPipeStandard(const QString &name);

// A dimension in mm as the dialog shows it and a diameter field takes it: decimal comma, two
// decimals, trailing zeros after the first decimal dropped ("52,48", "90,0", "53,1").
QString PipeDimensionText(double mm);
