// Range checks of the calculation inputs. The checks only find; the main window shows each
// finding as an error message, focuses the named field and clears ChecksPassed.
#pragma once

#include <QList>
#include <QString>
#include <array>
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

// The values Va1 ... Va4 of the element panel, with the captions of their labels Va1_Static ...
// Va4_Static (index 0 is Va1).
using ElementValues = std::array<double, 4>;
using ElementCaptions = std::array<QString, 4>;

// All range checks of the element (group, type), in order; every failed check gives one finding
// and the remaining checks still run. Findings name the fields Va1_Edit ... Va4_Edit.
CheckFindings CheckElementInputs(int group, int type, const ElementValues &va,
                                 const ElementCaptions &captions);
