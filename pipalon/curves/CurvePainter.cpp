// Drawing of the curve diagram.
#include "curves/CurvePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

const QColor GridColour(200, 200, 200);

QString PressureTitle(const AxisScale &y)
{
    return QStringLiteral("Druckverlust ") + y.unit;
}

// Maps the points into a plot rectangle: flow to the right, loss upwards.
QPolygonF CurvePolygon(const CurveDiagram &d, const QRectF &plot)
{
    QPolygonF polygon;
    // Points hold bar, while the axis may count in mbar. On an axis from 0 to 100 mbar and a plot
    // 200 high, 0.05 bar becomes 50 and lies 100 above the bottom edge. Both ranges must be above
    // zero, which DrawCurve checks first.
    const double factor = d.y.thousandfold ? 1000 : 1;
    for (const TALKL_Datensatz_Object &p : d.points) {
        const double x = (p.Flow - d.x.min) * plot.width() / d.x.range + plot.left();
        const double y = plot.bottom() - (p.PressureLoss * factor - d.y.min) * plot.height() / d.y.range;
        polygon << QPointF(x, y);
    }
    return polygon;
}

// Positions of the labels relative to the first one, as fractions of the axis range.
QList<double> LabelFractions(const AxisScale &a)
{
    QList<double> fractions;
    if (a.labels.isEmpty())
        return fractions;
    // Positions come from the label texts, not from the index, so a grid line stands where its
    // printed number belongs. Labels 0, 5 and 10 over a range of 10 give 0, 0.5 and 1. A zero
    // range puts everything at 0 instead of dividing by it.
    const double first = LabelValue(a.labels.first());
    for (const QString &label : a.labels)
        fractions << (a.range > 0 ? (LabelValue(label) - first) / a.range : 0);
    return fractions;
}

// Measures the text as DrawLabels prints it, cut and trimmed, so the blank sign position of
// exponent labels takes no room.
int WidestLabel(const QFontMetrics &fm, const AxisScale &a)
{
    int widest = 0;
    for (const QString &label : a.labels)
        widest = std::max(widest, fm.horizontalAdvance(LabelDrawText(label).trimmed()));
    return widest;
}

void DrawPlot(QPainter &p, const QRectF &plot, const CurveDiagram &d, qreal gridWidth)
{
    const QList<double> xs = LabelFractions(d.x);
    const QList<double> ys = LabelFractions(d.y);
    p.setPen(QPen(GridColour, gridWidth));
    // The first and last divisions are left out here and below, because the frame runs there.
    for (int i = 1; i < xs.size() - 1; ++i) {
        const double x = plot.left() + xs[i] * plot.width();
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.top()));
    }
    for (int i = 1; i < ys.size() - 1; ++i) {
        const double y = plot.bottom() - ys[i] * plot.height();
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p.setPen(QPen(Qt::black, gridWidth));
    // A brush left in the painter would fill the rectangle and wipe out the grid just drawn.
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
}

// Every n-th label, so that neighbours never overlap: the grid keeps every division.
int LabelStride(double extent, int count, double labelSize)
{
    // A single label has no neighbour, and the division below would be by zero.
    if (count < 2)
        return 1;
    const double spacing = extent / (count - 1);
    // With 300 pixels and 11 labels the spacing is 30; a label size of 40 gives 1.33, rounded up
    // to 2, so every second label is drawn. Without any spacing the stride equals the count and
    // just the first label remains.
    return spacing > 0 ? std::max(1, int(std::ceil(labelSize / spacing))) : count;
}

void DrawLabels(QPainter &p, const QRectF &plot, const CurveDiagram &d, qreal gap, qreal rightEdge)
{
    // Metrics are taken for the paint device, since the same font measures differently on a
    // printer.
    const QFontMetricsF fm(p.font(), p.device());
    const QList<double> xs = LabelFractions(d.x);
    double widest = 0;
    for (const QString &label : d.x.labels)
        widest = std::max(widest, fm.horizontalAdvance(LabelDrawText(label).trimmed()));
    // The added three gaps keep neighbouring numbers visibly apart, not merely free of overlap.
    const int xStride = LabelStride(plot.width(), int(xs.size()), widest + 3 * gap);
    for (int i = 0; i < xs.size(); i += xStride) {
        const QString text = LabelDrawText(d.x.labels[i]).trimmed();
        const double x = plot.left() + xs[i] * plot.width();
        const double w = fm.horizontalAdvance(text);
        // Centred under its division, but pushed left where it would pass the right edge, as the
        // last label can.
        const double left = std::min(x - w / 2, rightEdge - w);
        p.drawText(QPointF(left, plot.bottom() + gap + fm.ascent()), text);
    }
    const QList<double> ys = LabelFractions(d.y);
    const int yStride = LabelStride(plot.height(), int(ys.size()), fm.height());
    for (int i = 0; i < ys.size(); i += yStride) {
        const QString text = LabelDrawText(d.y.labels[i]).trimmed();
        const double y = plot.bottom() - ys[i] * plot.height();
        const double w = fm.horizontalAdvance(text);
        // Right-aligned one gap left of the axis and centred on the division. drawText expects the
        // baseline, hence half the height up and the ascent down.
        p.drawText(QPointF(plot.left() - gap - w, y - fm.height() / 2 + fm.ascent()), text);
    }
}

void DrawCurve(QPainter &p, const QRectF &plot, const CurveDiagram &d, qreal width)
{
    // Guards the divisions by the ranges in CurvePolygon.
    if (!(d.x.range > 0) || !(d.y.range > 0))
        return;
    p.save();
    // The clip is one pen width larger than the plot, so a curve running along the frame keeps its
    // full thickness.
    p.setClipRect(plot.adjusted(-width, -width, width, width));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::red, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(CurvePolygon(d, plot));
    p.restore();
    p.setPen(Qt::black);
}

const QColor PumpColour(0, 70, 220);

// The pump curve over its range within the system curve's, the legend, and the operating point
// with its label or the message that there is none. Sizes follow the painter's font, so that
// screen and printer pages look alike.
void DrawPump(QPainter &p, const QRectF &plot, const CurveDiagram &d, qreal width)
{
    // The empty check also protects first() and last() below.
    if (!d.pump || d.points.isEmpty() || !(d.x.range > 0) || !(d.y.range > 0))
        return;
    const PumpDiagram &pump = *d.pump;
    const double factor = d.y.thousandfold ? 1000 : 1;
    // The same mapping as in CurvePolygon. The two must stay alike, or the operating point would
    // leave the system curve.
    const auto map = [&](double flow, double bar) {
        return QPointF((flow - d.x.min) * plot.width() / d.x.range + plot.left(),
                       plot.bottom() - (bar * factor - d.y.min) * plot.height() / d.y.range);
    };
    const QFontMetricsF fm(p.font(), p.device());
    const double em = fm.height();
    // Half the curve width but at least one: 2 on screen gives 1, 5 on the printed page gives 2.5.
    const double thin = std::max(1.0, width / 2);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The overlap of both flow ranges, which relies on points sorted by rising flow. A system
    // curve from 1 to 10 and a pump from 3 to 15 give 3 to 10. Without an overlap no pump line is
    // drawn, but the legend and the box below still are.
    const double lo = std::max(d.points.first().Flow, pump.fit.minFlow);
    const double hi = std::min(d.points.last().Flow, pump.fit.maxFlow);
    if (lo < hi) {
        QPolygonF line;
        constexpr int Steps = 200;
        for (int k = 0; k <= Steps; ++k) {
            const double flow = lo + (hi - lo) * k / Steps;
            line << map(flow, pump.pressureBar(flow));
        }
        // The inner save confines the clip to the pump line; the legend and the point's label are
        // drawn without it.
        p.save();
        p.setClipRect(plot.adjusted(-width, -width, width, width));
        p.setPen(QPen(PumpColour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(line);
        p.restore();
    }

    // Legend in the upper right corner of the plot.
    const QString names[] = {QStringLiteral("Anlagenkennlinie"), QStringLiteral("Pumpenkennlinie")};
    const QColor colours[] = {Qt::red, PumpColour};
    const double sample = 2 * em;
    const double textWidth = std::max(fm.horizontalAdvance(names[0]), fm.horizontalAdvance(names[1]));
    // The width holds the line sample, the longer name and three half-em spaces: before, between
    // and after them. The height is two rows of one em plus 0.2 em above and below.
    const QRectF legend(plot.right() - em / 2 - (sample + textWidth + 1.5 * em), plot.top() + em / 2,
                        sample + textWidth + 1.5 * em, 2.4 * em);
    p.setPen(QPen(Qt::black, thin));
    p.setBrush(Qt::white);
    p.drawRect(legend);
    for (int i = 0; i < 2; ++i) {
        const double y = legend.top() + 0.2 * em + (i + 0.5) * em;
        p.setPen(QPen(colours[i], width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(legend.left() + em / 2, y), QPointF(legend.left() + em / 2 + sample, y));
        p.setPen(QPen(Qt::black, thin));
        p.drawText(QPointF(legend.left() + em + sample, y - fm.height() / 2 + fm.ascent()), names[i]);
    }

    if (pump.point.status == OperatingPoint::Status::Found) {
        const QPointF at = map(pump.point.flow, pump.point.lossBar);
        // Dashed guides to both axes.
        p.setPen(QPen(PumpColour, thin, Qt::DashLine));
        p.drawLine(at, QPointF(at.x(), plot.bottom()));
        p.drawLine(at, QPointF(plot.left(), at.y()));
        const double r = 0.35 * em;
        p.setPen(QPen(Qt::black, thin));
        p.setBrush(Qt::yellow);
        p.drawEllipse(at, r, r);

        QStringList lines{OperatingPointLabel(pump.point, d.y.thousandfold)};
        // A label wider than 60 % of the plot is broken after its first colon; the blank behind
        // the colon is dropped. The split counts on ": " being in the label.
        if (fm.horizontalAdvance(lines.first()) > plot.width() * 0.6) {
            const int colon = int(lines.first().indexOf(QStringLiteral(": ")));
            lines = QStringList{lines.first().left(colon + 1), lines.first().mid(colon + 2)};
        }
        double w = 0;
        for (const QString &line : lines)
            w = std::max(w, fm.horizontalAdvance(line));
        const double h = lines.size() * fm.height();
        const double pad = em / 4;
        // The first choice is above and to the right of the marker, clear of its radius. The
        // corrections below depend on their order: too far right flips the box to the left side,
        // then the left edge holds it; too high flips it below the point, then the bottom edge
        // holds it.
        QRectF box(at.x() + r + pad, at.y() - r - pad - h - 2 * pad, w + 2 * pad, h + 2 * pad);
        if (box.right() > plot.right() - pad)
            box.moveRight(at.x() - r - pad);
        if (box.left() < plot.left() + pad)
            box.moveLeft(plot.left() + pad);
        if (box.top() < plot.top() + pad)
            box.moveTop(at.y() + r + pad);
        if (box.bottom() > plot.bottom() - pad)
            box.moveBottom(plot.bottom() - pad);
        p.setPen(QPen(PumpColour, thin));
        p.setBrush(Qt::white);
        p.drawRect(box);
        p.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QPointF(box.left() + pad, box.top() + pad + i * fm.height() + fm.ascent()), lines[i]);
    } else {
        // A failed calculation shows just the first line of its message, since the box is one line
        // high. Any other status without a point gets the general message.
        const QString text = pump.point.status == OperatingPoint::Status::Failed
                                 ? QStringLiteral("Betriebspunkt nicht berechenbar: ")
                                       + pump.point.message.section(QLatin1Char('\n'), 0, 0)
                                 : NoOperatingPointMessage();
        const double w = fm.horizontalAdvance(text);
        const QRectF box(plot.left() + em / 2, plot.top() + em / 2, w + em / 2, fm.height() + em / 4);
        p.setPen(QPen(PumpColour, thin));
        p.setBrush(Qt::white);
        p.drawRect(box);
        p.setPen(PumpColour);
        p.drawText(QPointF(box.left() + em / 4, box.top() + em / 8 + fm.ascent()), text);
    }
    p.restore();
    p.setPen(Qt::black);
}

} // namespace

// Returns the left edge of the plot really used, which can be larger than the margin passed in.
int PaintCurveScreen(QPainter &p, const QSize &size, const CurveDiagram &d, const ScreenMargins &margins)
{
    const QFontMetrics fm(p.font());
    const int w = size.width();
    const int h = size.height();
    // Labels 50 pixels wide need 58: three for the gap in DrawLabels and five to the window edge.
    // A requested margin of 30 would then grow to 58.
    const int left = std::max(margins.left, WidestLabel(fm, d.y) + 8);
    const int right = margins.right;
    const int top = margins.top;

    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setPen(Qt::black);
    p.drawText(QPoint(2, 8 + fm.ascent()), PressureTitle(d.y));
    const QString xTitle = QStringLiteral("Volumenstrom (m³/h)");
    // The title ends at the plot's right edge, but starts at least 100 pixels before the window's
    // edge if it is short.
    const int xTitleLeft = std::min(w - 100, w - right - fm.horizontalAdvance(xTitle));
    p.drawText(QPoint(xTitleLeft, h - 15 + fm.ascent()), xTitle);

    // The top margin is used again at the bottom. A window smaller than its margins still gets a
    // plot of one pixel, never a negative size.
    const QRectF plot(left, top, std::max(1, w - left - right), std::max(1, h - 2 * top));
    // Later steps paint over earlier ones: grid, labels, system curve, then the pump with its
    // boxes on top.
    DrawPlot(p, plot, d, 1);
    DrawLabels(p, plot, d, 3, w - 1);
    DrawCurve(p, plot, d, 2);
    DrawPump(p, plot, d, 2);
    return left;
}

void PaintCurvePage(QPainter &p, const QRect &page, const CurveDiagram &d, const CurvePageTexts &texts)
{
    const double W = page.width();
    const double H = page.height();
    // Page proportions, each rounded half to even.
    const double a = std::nearbyint(H * 0.095);
    const double b = std::nearbyint(H * 0.071);
    const double c = std::nearbyint(W * 0.034);
    // With a page of 1000 by 1000, a is 95, b 71 and c 34: the plot runs from 78.2 to 966 across
    // and from 166 to 834 down. The wider left side leaves room for the pressure labels.
    const double PL = c + c * 1.3;
    const double PR = W - c;
    const double PT = a + b;
    const double PB = H - a - b;

    p.save();
    // From here on, coordinates count from the page's own corner; the restore at the end takes
    // this back together with font and pens.
    p.translate(page.topLeft());
    QFont font(texts.fontFamily);
    font.setPointSizeF(8);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    const double lh = fm.height();
    // About 1/300 inch: 2 pixels at 600 dpi, and never below 1 on coarse devices.
    const double thin = std::max(1.0, std::round(p.device()->logicalDpiX() / 300.0));

    p.setPen(QPen(Qt::black, thin));
    p.drawText(QPointF(c, a + 3 * lh + fm.ascent()),
               QStringLiteral("Druckverlust (") + d.y.unit + QLatin1Char(')'));
    const QString xTitle = QStringLiteral("Volumenstrom (m³/h)");
    p.drawText(QPointF(PR - fm.horizontalAdvance(xTitle), H - a - 2 * lh + fm.ascent()), xTitle);

    const QRectF plot(QPointF(PL, PT), QPointF(PR, PB));
    DrawPlot(p, plot, d, thin);
    DrawLabels(p, plot, d, lh / 3, W);

    // The information box in the upper left corner of the plot.
    const QRectF box(QPointF(PL + a, PT + a), QPointF(PL + a + a * 3.5, PT + a + a * 1.5));
    // The white fill hides the grid beneath, so it must follow DrawPlot; the curves come later and
    // stay visible where they cross the box.
    p.fillRect(box, Qt::white);
    p.setPen(QPen(Qt::black, thin));
    p.drawRect(box);
    QFont headingFont = font;
    headingFont.setPointSizeF(10);
    p.setFont(headingFont);
    const QFontMetricsF hfm(headingFont, p.device());
    p.drawText(QPointF(box.center().x() - hfm.horizontalAdvance(texts.heading) / 2, box.top() + hfm.ascent()),
               texts.heading);
    // Back to the 8 point font, for which fm and lh were measured and from which DrawPump takes
    // its sizes.
    p.setFont(font);
    const double indent = fm.horizontalAdvance(QLatin1Char('H'));
    // The text starts two line heights below the box's top edge, leaving the rows above to the
    // larger heading.
    for (int i = 0; i < texts.lines.size(); ++i)
        p.drawText(QPointF(box.left() + indent, PT + a + (2 + i) * lh + fm.ascent()), texts.lines[i]);
    p.drawText(QPointF(PL + a, PT - lh + fm.ascent()), texts.topLine);

    // Printer pixels: five of them.
    DrawCurve(p, plot, d, 5);
    DrawPump(p, plot, d, 5);
    p.restore();
}
