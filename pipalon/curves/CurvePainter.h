// Drawing of the curve diagram, on the screen and on a printed page, into any QPainter.
#pragma once

#include "curves/AxisScale.h"
#include "curves/PumpCurve.h"
#include "curves/SystemCurve.h"

#include <QRect>
#include <QString>
#include <optional>

class QPainter;

struct CurveDiagram
{
    AxisScale x;
    AxisScale y;
    CurvePoints points;
    // A pump curve over the system curve: drawn in blue with a legend and the operating point.
    std::optional<PumpDiagram> pump;
};

// Margins of the screen diagram in pixels; the bottom margin equals the top one.
struct ScreenMargins
{
    int left = 30;
    int right = 20;
    int top = 30;
};

// The screen diagram in an area of the given size. Returns the left margin used: the one the
// scaling chose, wider when the font's labels need more room.
int PaintCurveScreen(QPainter &painter, const QSize &size, const CurveDiagram &diagram,
                     const ScreenMargins &margins);

// The texts of a printed page besides the axes.
struct CurvePageTexts
{
    QString heading;   // the window's formula caption, over the information box
    QStringList lines; // medium, viscosity, density, state of aggregation
    QString topLine;   // above the plot
    QString fontFamily;
};

// One landscape page; `page` in device pixels of the painter's device.
void PaintCurvePage(QPainter &painter, const QRect &page, const CurveDiagram &diagram,
                    const CurvePageTexts &texts);
