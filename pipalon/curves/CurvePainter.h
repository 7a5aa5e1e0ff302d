// Drawing of the curve diagram, on the screen and on a printed page, into any QPainter.
#pragma once

#include "curves/AxisScale.h"
#include "curves/PumpCurve.h"
#include "curves/SystemCurve.h"

#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QStringList>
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

// Where the pump's marks go on a plot: the legend, the entered points, the operating point's
// marker (whole inside the plot) and its label, placed nearest to the marker where it touches no
// curve, point, guide or the legend (`labelClear` false when the plot has no such place).
struct PumpOverlay
{
    QRectF legend;
    QList<QPointF> pumpPoints;
    double pointSize = 0;
    QPointF marker;
    double markerRadius = 0;
    QRectF label;
    QStringList labelLines;
    bool labelClear = false;
};
PumpOverlay LayOutPumpOverlay(const QFontMetricsF &fm, const QRectF &plot, const CurveDiagram &diagram,
                              qreal width);

// The plot of the screen diagram in an area of the given size.
QRectF ScreenPlotRect(const QFontMetrics &fm, const QSize &size, const CurveDiagram &diagram,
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
