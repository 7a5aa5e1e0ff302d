// Range checks of the calculation inputs. The checks only find; the main window shows each
// finding as an error message, focuses the named field and clears ChecksPassed.
#pragma once

#include <QList>
#include <QString>
#include <optional>

struct CheckFinding
{
    QString message;
    QString field; // objectName of the text field that receives the focus
};

using CheckFindings = QList<CheckFinding>;

// The value must be greater than zero and, when an upper bound is given, less than the bound.
std::optional<CheckFinding> CheckRange(double value, std::optional<double> upperBound,
                                       const QString &labelCaption, const QString &field);
