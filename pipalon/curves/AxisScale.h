// Axis divisions of the curve diagram: steps of 1, 2, 2.5 or 5 times a power of ten and the texts
// of the axis labels.
#pragma once

#include <QString>
#include <QStringList>

struct NiceStepResult
{
    double step = 1;
    int decimals = 0;
};

// Which rule turns a large rough step into four decimals (exponent labels): the pressure axis
// counts the divisions by ten, the flow axis looks at the step itself.
enum class LargeStepRule { PressureAxis, FlowAxis };

// A step for the rough step s (range / 10) and the decimals its labels need.
NiceStepResult NiceStep(double s, LargeStepRule rule);

// Exponent notation with `significant` digits: a sign position (blank when positive), the
// mantissa with a decimal comma, "E", the exponent's sign and four exponent digits
// (" 1,23E-0005" for three digits).
QString ExponentText(double value, int significant);

struct AxisScale
{
    double min = 0;
    double max = 0;
    double range = 0;
    double step = 1;
    int decimals = 0;
    QStringList labels;        // label 1 first
    QString unit;              // pressure axis only: "mbar" or "bar"
    int leftMargin = 30;       // pixels; set by the pressure axis only
    bool thousandfold = false; // the pressure axis shows mbar: losses in bar times 1000
};

// The pressure axis from the smallest and largest total loss in bar.
AxisScale ScalePressureAxis(double minLossBar, double maxLossBar);
// The flow axis from the flow range in m³/h.
AxisScale ScaleFlowAxis(double flowFrom, double flowTo);

// The numeric value of a stored label text (decimal comma, exponent allowed).
double LabelValue(const QString &label);
// A label as drawn: its first 10 characters, "." shown as ",".
QString LabelDrawText(const QString &label);
