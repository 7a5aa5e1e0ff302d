// The pump points of a project (volume flow and head) as the project keeps them; the curve
// through them and their side file are the curves' (curves/PumpCurve.h).
#pragma once

#include <QList>
#include <QString>

struct PumpPoint
{
    double flow = 0; // m³/h
    double head = 0; // m
    bool operator==(const PumpPoint &) const = default;
};

using PumpPoints = QList<PumpPoint>;

// The project's pump curve as the program holds it.
struct PumpProject
{
    PumpPoints points;
    // A faulty side file met when the project was opened: kept on disk when the project is saved
    // under the same name without a pump curve, so that nothing is removed the user never saw.
    QString faultySideFile;
};
