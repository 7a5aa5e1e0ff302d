// Axis scaling of the curve diagram.
#include "curves/AxisScale.h"

#include "engine/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int MaxLabels = 20;

// Label counts come from ranges that are whole multiples of the step up to rounding noise.
int StepsCovering(double range, double step)
{
    const double ratio = range / step;
    if (!std::isfinite(ratio))
        return 1;
    const double rounded = std::nearbyint(ratio);
    // A range a little above a whole number of steps still gets its last division, so that the
    // curve never leaves the frame.
    const double steps = std::fabs(ratio - rounded) < 1e-6 * std::max(1.0, ratio) ? rounded
                                                                                  : std::ceil(ratio);
    return int(std::clamp(steps, 1.0, double(MaxLabels - 1)));
}

QString ShortExponent(const QString &text)
{
    // Drop the first two of the four exponent digits: "E-0005" becomes "E-05".
    const int e = text.indexOf(QLatin1Char('E'));
    if (e < 0 || text.size() < e + 6)
        return text;
    return text.left(e + 2) + text.mid(e + 4);
}

void MakeLabels(AxisScale &a, bool threeDigitVariant)
{
    const int count = StepsCovering(a.range, a.step) + 1;
    a.range = a.step * (count - 1);
    a.max = a.min + a.range;
    a.labels.clear();
    for (int i = 1; i <= count; ++i) {
        const double v = a.min + a.step * (i - 1);
        if (a.decimals >= 4) {
            const bool threeDigits = threeDigitVariant && a.decimals == 5;
            a.labels << ShortExponent(ExponentText(v, threeDigits ? 3 : 2));
        } else {
            a.labels << FormatDecimal(v, a.decimals);
        }
    }
}

} // namespace

NiceStepResult NiceStep(double s, LargeStepRule rule)
{
    if (!(s > 0) || !std::isfinite(s))
        return {};
    int k = 0;
    int d = 0;
    double m = 0;
    enum { Small, Large, Middle } kind;
    if (s < 1) {
        kind = Small;
        while (!(s > 0.999)) {
            s *= 10;
            ++k;
        }
        d = std::min(k, 4);
        m = std::nearbyint(s + 0.001); // halves to even (default rounding mode)
    } else if (s >= 10) {
        kind = Large;
        while (!(s < 10)) {
            s *= 0.1;
            ++k;
        }
        m = std::nearbyint(s);
    } else {
        kind = Middle;
        m = std::nearbyint(s);
    }

    double mantissa = m;
    if (m == 3)
        mantissa = 2.5;
    else if (m == 4 || m == 6 || m == 7)
        mantissa = 5;
    else if (m == 8 || m == 9)
        mantissa = 10;
    if (mantissa == 2.5 && s < 10)
        ++d;

    const double t = kind == Small ? mantissa * std::pow(10.0, -k) : mantissa * std::pow(10.0, k);
    if (kind == Large) {
        if ((rule == LargeStepRule::PressureAxis && k >= 4) || (rule == LargeStepRule::FlowAxis && t > 1000))
            d = 4;
    }
    return {t, d};
}

QString ExponentText(double value, int significant)
{
    if (!std::isfinite(value))
        return FormatDecimal(value, 0);
    significant = std::max(1, significant);
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, significant - 1);
    std::string s(buffer, ec == std::errc() ? end : buffer);
    double back = 0;
    if (std::from_chars(s.data(), s.data() + s.size(), back).ec == std::errc::result_out_of_range) {
        // Rounded up, the largest numbers pass the largest double ("1,80E+0308" reads back as no
        // number): the digits are cut there instead.
        auto [longEnd, longEc] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                               std::chars_format::scientific, 20);
        const std::string exact(buffer, longEc == std::errc() ? longEnd : buffer);
        const auto e = exact.find('e');
        s = exact.substr(0, significant > 1 ? significant + 1 : 1) + exact.substr(e);
    }
    const auto e = s.find('e');
    if (e == std::string::npos)
        return FormatDecimal(value, 0);
    const int exponent = std::stoi(s.substr(e + 1));
    QString mantissa = QString::fromLatin1(s.substr(0, e));
    mantissa.replace(QLatin1Char('.'), QLatin1Char(','));
    const QString sign = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    return sign + mantissa + QLatin1Char('E') + QLatin1Char(exponent < 0 ? '-' : '+')
           + QString::number(std::abs(exponent)).rightJustified(4, QLatin1Char('0'));
}

AxisScale ScalePressureAxis(double minLossBar, double maxLossBar)
{
    AxisScale a;
    // A loss beyond every number (an overflow in the engine) must not hang the scaling.
    double yMin = std::isfinite(minLossBar) ? minLossBar : 0;
    double yMax = std::isfinite(maxLossBar) ? maxLossBar : 0;
    a.unit = QStringLiteral("bar");
    if (yMin < 1 && yMax < 1) {
        yMin *= 1000;
        yMax *= 1000;
        a.unit = QStringLiteral("mbar");
        a.thousandfold = true;
    }

    // yMin cut down to one significant digit.
    if (yMin > 10) {
        int k = 0;
        while (!(yMin < 10)) {
            yMin /= 10;
            ++k;
        }
        yMin = std::trunc(yMin) * std::pow(10.0, k);
    } else if (yMin > 0 && yMin < 1) {
        int k = 0;
        while (!(yMin > 1)) {
            yMin *= 10;
            ++k;
        }
        yMin = std::trunc(yMin) / std::pow(10.0, k);
    }

    double yRange = yMax - yMin;
    if (yMin < 0) {
        // A falling height difference gives negative losses: the axis keeps them in the frame.
        yRange = yMax - yMin;
    } else if (yMin * 10 <= yMax || !(yRange > 0)) {
        // The second case is a loss that does not depend on the flow: a range from zero shows
        // it as a level line with a scale.
        yMin = 0;
        yRange = yMax;
    }
    if (!(yRange > 0))
        yRange = std::fabs(yMin) > 0 ? std::fabs(yMin) : 1;

    const NiceStepResult nice = NiceStep(yRange * 0.1, LargeStepRule::PressureAxis);
    a.step = nice.step;
    a.decimals = nice.decimals;
    if (yMin < 0) {
        // Start on a whole step below the smallest loss and still reach the largest.
        const double top = yMax;
        yMin = std::floor(yMin / a.step) * a.step;
        yRange = top - yMin;
    }
    a.min = yMin;
    a.range = yRange;
    MakeLabels(a, true);
    a.leftMargin = a.decimals >= 5 ? 55 : (a.decimals >= 4 ? 45 : 30);
    return a;
}

AxisScale ScaleFlowAxis(double flowFrom, double flowTo)
{
    AxisScale a;
    double xMin = std::isfinite(flowFrom) ? flowFrom : 0;
    const double xMax = std::isfinite(flowTo) ? flowTo : 0;
    double xRange = xMax - xMin;
    if (xMin >= 0 && xMin * 10 <= xMax) {
        xMin = 0;
        xRange = xMax;
    }
    if (!(xRange > 0))
        xRange = 1;
    const NiceStepResult nice = NiceStep(xRange * 0.1, LargeStepRule::FlowAxis);
    a.step = nice.step;
    a.decimals = nice.decimals;
    a.min = xMin;
    a.range = xRange;
    MakeLabels(a, false);
    return a;
}

double LabelValue(const QString &label)
{
    return ReadDecimal(ReplaceChar(label, QLatin1Char(','), QLatin1Char('.'))).value;
}

QString LabelDrawText(const QString &label)
{
    return ReplaceChar(label.left(10), QLatin1Char('.'), QLatin1Char(','));
}
