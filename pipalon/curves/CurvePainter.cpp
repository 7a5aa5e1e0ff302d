// Drawing of the curve diagram.
#include "curves/CurvePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <vector>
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
    // Losses are stored in bar while the axis may show mbar, hence the factor. Example: 0.05 bar
    // becomes 50; on an axis from 0 with range 100 and a plot 300 high the point lies 150 above
    // the bottom edge. Both ranges must be above zero, which the callers check before they come
    // here.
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
    // The positions come from the label texts, not from minimum and step, so a grid line stands
    // where its printed, possibly rounded, number belongs. Labels 0, 25, 50, 75 and 100 over a
    // range of 100 give 0, 0.25, 0.5, 0.75 and 1.
    const double first = LabelValue(a.labels.first());
    for (const QString &label : a.labels)
        fractions << (a.range > 0 ? (LabelValue(label) - first) / a.range : 0);
    return fractions;
}

// Measures the text exactly as DrawLabels draws it. The trimming matters because positive exponent
// labels begin with a blank in the sign position.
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
    // The first and last division are left out because the frame lies there. Two labels therefore
    // give no grid line, and an empty list gives no pass either, since the size is signed.
    for (int i = 1; i < xs.size() - 1; ++i) {
        const double x = plot.left() + xs[i] * plot.width();
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.top()));
    }
    for (int i = 1; i < ys.size() - 1; ++i) {
        const double y = plot.bottom() - ys[i] * plot.height();
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p.setPen(QPen(Qt::black, gridWidth));
    // Without this the frame would be filled with whatever brush the painter holds and would cover
    // the grid just drawn.
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
}

// Every n-th label, so that neighbours never overlap: the grid keeps every division.
int LabelStride(double extent, int count, double labelSize)
{
    if (count < 2)
        return 1;
    // Example: 11 labels over 300 pixels stand 30 apart; a label needing 50 gives a stride of 2,
    // so every second one is drawn. The result is at least 1, or the callers' loops would not
    // advance. With no spacing at all the stride equals the count and only the first label
    // remains.
    const double spacing = extent / (count - 1);
    return spacing > 0 ? std::max(1, int(std::ceil(labelSize / spacing))) : count;
}

void DrawLabels(QPainter &p, const QRectF &plot, const CurveDiagram &d, qreal gap, qreal rightEdge)
{
    // The metrics are taken for the painter's device, so the widths also fit a printer's
    // resolution.
    const QFontMetricsF fm(p.font(), p.device());
    const QList<double> xs = LabelFractions(d.x);
    double widest = 0;
    for (const QString &label : d.x.labels)
        widest = std::max(widest, fm.horizontalAdvance(LabelDrawText(label).trimmed()));
    const int xStride = LabelStride(plot.width(), int(xs.size()), widest + 3 * gap);
    for (int i = 0; i < xs.size(); i += xStride) {
        const QString text = LabelDrawText(d.x.labels[i]).trimmed();
        const double x = plot.left() + xs[i] * plot.width();
        const double w = fm.horizontalAdvance(text);
        // A label is centred under its grid line unless it would pass the right edge. With x 500,
        // width 40 and edge 510 it starts at 470 instead of 480.
        const double left = std::min(x - w / 2, rightEdge - w);
        p.drawText(QPointF(left, plot.bottom() + gap + fm.ascent()), text);
    }
    const QList<double> ys = LabelFractions(d.y);
    const int yStride = LabelStride(plot.height(), int(ys.size()), fm.height());
    for (int i = 0; i < ys.size(); i += yStride) {
        const QString text = LabelDrawText(d.y.labels[i]).trimmed();
        const double y = plot.bottom() - ys[i] * plot.height();
        const double w = fm.horizontalAdvance(text);
        // drawText expects the baseline, hence the ascent. The text ends one gap left of the plot
        // and is centred on its division.
        p.drawText(QPointF(plot.left() - gap - w, y - fm.height() / 2 + fm.ascent()), text);
    }
}

void DrawCurve(QPainter &p, const QRectF &plot, const CurveDiagram &d, qreal width)
{
    // CurvePolygon divides by both ranges. The negated form stops a NaN range as well as zero.
    if (!(d.x.range > 0) || !(d.y.range > 0))
        return;
    p.save();
    // The clip is wider than the plot by the pen width, so a curve running along the frame keeps
    // its full thickness. Save and restore confine clip and antialiasing to the curve.
    p.setClipRect(plot.adjusted(-width, -width, width, width));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::red, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(CurvePolygon(d, plot));
    p.restore();
    p.setPen(Qt::black);
}

const QColor PumpColour(0, 70, 220);

// Where the curves and marks lie on the plot, in cells of a few pixels: a rectangle touches one of
// them exactly when its cells hold one, found by a table of sums in constant time.
class Occupancy
{
public:
    Occupancy(const QRectF &plot, double cell)
        : m_plot(plot),
          m_cell(std::max(1.0, cell)),
          m_columns(std::max(1, int(std::ceil(plot.width() / m_cell)))),
          m_rows(std::max(1, int(std::ceil(plot.height() / m_cell)))),
          m_marks(size_t(m_columns) * size_t(m_rows), 0)
    {
    }

    // Points outside the plot are dropped. Rounding down instead of cutting toward zero matters
    // here: a point just left of the plot gives column -1 and not column 0.
    void mark(const QPointF &p)
    {
        const int c = int(std::floor((p.x() - m_plot.left()) / m_cell));
        const int r = int(std::floor((p.y() - m_plot.top()) / m_cell));
        if (c >= 0 && c < m_columns && r >= 0 && r < m_rows)
            m_marks[size_t(r) * size_t(m_columns) + size_t(c)] = 1;
    }

    // Every point of the line, a cell apart at most.
    void markLine(const QPolygonF &line)
    {
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            const QPointF a = line[i];
            const QPointF b = line[i + 1];
            const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
            if (!std::isfinite(length))
                continue;
            // Steps are half a cell long: 30 pixels with cells of 4 take 15 steps. The upper limit
            // bounds the work for points far outside the plot, and at least one step keeps the
            // division below valid when both ends coincide.
            const int steps = std::min(100000, std::max(1, int(std::ceil(length / (m_cell / 2)))));
            for (int k = 0; k <= steps; ++k)
                mark(a + (b - a) * (double(k) / steps));
        }
        // A single point forms no segment, so the loop above has not marked it.
        if (line.size() == 1)
            mark(line.first());
    }

    void markRect(const QRectF &rect)
    {
        // Both loops run up to a cell past the end and are cut back to the edge, so the right and
        // bottom edges are marked themselves. From 0 to 5 with cells of 4 the positions are 0, 2,
        // 4, 5 and 5.
        for (double y = rect.top(); y <= rect.bottom() + m_cell; y += m_cell / 2)
            for (double x = rect.left(); x <= rect.right() + m_cell; x += m_cell / 2)
                mark(QPointF(std::min(x, rect.right()), std::min(y, rect.bottom())));
    }

    // Must run after the last mark and before the first call of touches: until then the table is
    // empty, and marks made later are not in it.
    void finish()
    {
        // An entry holds the number of marked cells above and to the left of it. The extra row and
        // column of zeros spare the first cells a special case.
        m_sums.assign(size_t(m_columns + 1) * size_t(m_rows + 1), 0);
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_columns; ++c)
                sum(r + 1, c + 1) = m_marks[size_t(r) * size_t(m_columns) + size_t(c)] + sum(r, c + 1)
                                    + sum(r + 1, c) - sum(r, c);
    }

    bool touches(const QRectF &rect) const
    {
        // The cell ranges exclude their end, hence the + 1. With cells of 4 a rectangle from 5 to
        // 13 gives 1 and 4, that is cells 1 to 3. A rectangle wholly beside the plot is clamped to
        // an empty range and touches nothing.
        const int c0 = std::clamp(int(std::floor((rect.left() - m_plot.left()) / m_cell)), 0, m_columns);
        const int c1 = std::clamp(int(std::floor((rect.right() - m_plot.left()) / m_cell)) + 1, 0, m_columns);
        const int r0 = std::clamp(int(std::floor((rect.top() - m_plot.top()) / m_cell)), 0, m_rows);
        const int r1 = std::clamp(int(std::floor((rect.bottom() - m_plot.top()) / m_cell)) + 1, 0, m_rows);
        // The total up to the lower right corner, less the part above and the part to the left;
        // their common corner was taken off twice and is added back.
        return sumAt(r1, c1) - sumAt(r0, c1) - sumAt(r1, c0) + sumAt(r0, c0) > 0;
    }

private:
    int &sum(int r, int c) { return m_sums[size_t(r) * size_t(m_columns + 1) + size_t(c)]; }
    int sumAt(int r, int c) const { return m_sums[size_t(r) * size_t(m_columns + 1) + size_t(c)]; }

    QRectF m_plot;
    double m_cell;
    int m_columns;
    int m_rows;
    std::vector<int> m_marks;
    std::vector<int> m_sums;
};

// The same mapping as in CurvePolygon, for a single point with its pressure in bar. The two must
// change together, or the pump curve and the operating point would drift away from the system
// curve.
QPointF mapPoint(const CurveDiagram &d, const QRectF &plot, double flow, double bar)
{
    const double factor = d.y.thousandfold ? 1000 : 1;
    return QPointF((flow - d.x.min) * plot.width() / d.x.range + plot.left(),
                   plot.bottom() - (bar * factor - d.y.min) * plot.height() / d.y.range);
}

QPolygonF pumpLine(const CurveDiagram &d, const QRectF &plot)
{
    QPolygonF line;
    const PumpDiagram &pump = *d.pump;
    // The overlap of both flow ranges: points from 2 to 12 and a fit from 0 to 10 give 2 to 10.
    // This takes the points in rising order of flow. Callers make sure that there is a pump and at
    // least one point.
    const double lo = std::max(d.points.first().Flow, pump.fit.minFlow);
    const double hi = std::min(d.points.last().Flow, pump.fit.maxFlow);
    // Without an overlap the line stays empty, and the callers then draw and mark nothing for it.
    if (!(lo < hi))
        return line;
    constexpr int Steps = 200;
    for (int k = 0; k <= Steps; ++k) {
        const double flow = lo + (hi - lo) * k / Steps;
        line << mapPoint(d, plot, flow, pump.pressureBar(flow));
    }
    return line;
}

const QString LegendNames[] = {QStringLiteral("Anlagenkennlinie"), QStringLiteral("Pumpenkennlinie")};

// The first place, nearest to the marker, where the label touches no curve, mark or legend and
// stays inside the plot; tried in one line and then in two. Without any such place, the one
// nearest to the marker inside the plot that keeps clear of the legend and the marker.
void placeLabel(PumpOverlay &o, const QFontMetricsF &fm, const QRectF &plot, const QString &text,
                const Occupancy &occupied)
{
    const double em = fm.height();
    const double pad = em / 4;
    const double r = o.markerRadius;
    const QRectF inner = plot.adjusted(pad, pad, -pad, -pad);
    // The two-line form is split at the first colon followed by a blank: "A: B" becomes "A:" and
    // "B". A text without such a colon is tried in one line only.
    const int colon = int(text.indexOf(QStringLiteral(": ")));
    QList<QStringList> variants{{text}};
    if (colon > 0)
        variants << QStringList{text.left(colon + 1), text.mid(colon + 2)};
    const QRectF markerBox(o.marker.x() - r - pad, o.marker.y() - r - pad, 2 * (r + pad), 2 * (r + pad));
    const QRectF legendBox = o.legend.adjusted(-pad, -pad, pad, pad);

    // A negative distance means that no place has been found yet; real distances are zero or more.
    struct Choice
    {
        QRectF box;
        QStringList lines;
        double distance = -1;
    };
    Choice clear;
    Choice fallback;
    for (const QStringList &lines : variants) {
        double w = 0;
        for (const QString &line : lines)
            w = std::max(w, fm.horizontalAdvance(line));
        const QSizeF size(w + 2 * pad, lines.size() * fm.height() + 2 * pad);
        // A form that does not fit the plot is passed over; the narrower two-line form may still
        // fit.
        if (size.width() > inner.width() || size.height() > inner.height())
            continue;
        const double step = std::max(2.0, em / 4);
        for (double y = inner.top(); y + size.height() <= inner.bottom() + 1e-9; y += step) {
            for (double x = inner.left(); x + size.width() <= inner.right() + 1e-9; x += step) {
                const QRectF box(QPointF(x, y), size);
                // Legend and marker are barred for both choices, while touching a curve or a mark
                // only turns a place into a fallback.
                if (box.intersects(legendBox) || box.intersects(markerBox))
                    continue;
                const double distance = std::hypot(box.center().x() - o.marker.x(),
                                                   box.center().y() - o.marker.y());
                // The box is tested with a margin around it, so the label also keeps some distance
                // from the lines. At equal distance the first place found stays, which is the
                // upper one and then the left one.
                if (!occupied.touches(box.adjusted(-pad, -pad, pad, pad))) {
                    if (clear.distance < 0 || distance < clear.distance)
                        clear = {box, lines, distance};
                } else if (fallback.distance < 0 || distance < fallback.distance) {
                    fallback = {box, lines, distance};
                }
            }
        }
        // One line is easier to read: two only when one finds no clear place.
        if (clear.distance >= 0)
            break;
    }
    const Choice &chosen = clear.distance >= 0 ? clear : fallback;
    o.label = chosen.box;
    o.labelLines = chosen.lines;
    o.labelClear = clear.distance >= 0;
    if (chosen.distance < 0) {
        // A plot too small for the label at all: above the plot's top left corner, inside it.
        o.labelLines = variants.last();
        double w = 0;
        for (const QString &line : o.labelLines)
            w = std::max(w, fm.horizontalAdvance(line));
        o.label = QRectF(inner.topLeft(), QSizeF(w + 2 * pad, o.labelLines.size() * fm.height() + 2 * pad));
    }
}

// The pump curve over its range within the system curve's, its points, the legend, and the
// operating point with its label or the message that there is none. Sizes follow the painter's
// font, so that screen and printer pages look alike.
void DrawPump(QPainter &p, const QRectF &plot, const CurveDiagram &d, qreal width)
{
    if (!d.pump || d.points.isEmpty() || !(d.x.range > 0) || !(d.y.range > 0))
        return;
    const PumpDiagram &pump = *d.pump;
    const QFontMetricsF fm(p.font(), p.device());
    const double em = fm.height();
    // Half the curve's width, but at least 1: a width of 2 on the screen gives 1, a width of 5 on
    // the page gives 2.5.
    const double thin = std::max(1.0, width / 2);
    // The places of legend, marks, marker and label all come from this call; the code below only
    // paints them. Font and width must be the ones used for drawing, or the label's text would not
    // fit its box.
    const PumpOverlay o = LayOutPumpOverlay(fm, plot, d, width);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The inner save lets the clip end after the curve while antialiasing stays on for the legend
    // and the label.
    p.save();
    p.setClipRect(plot.adjusted(-width, -width, width, width));
    p.setPen(QPen(PumpColour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(pumpLine(d, plot));
    // The points entered, so that the fit can be judged against them.
    p.setPen(QPen(PumpColour, thin));
    p.setBrush(Qt::white);
    for (const QPointF &at : o.pumpPoints)
        p.drawRect(QRectF(at.x() - o.pointSize / 2, at.y() - o.pointSize / 2, o.pointSize, o.pointSize));
    p.restore();

    // Legend in the upper right corner of the plot.
    const QColor colours[] = {Qt::red, PumpColour};
    // This must equal the sample length LayOutPumpOverlay sizes the legend with. Across, the box
    // holds half an em, the sample, half an em, the text and half an em. Downwards it holds 0.2
    // em, two lines and 0.2 em, so the lines are centred at 0.7 and 1.7 em.
    const double sample = 2 * em;
    p.setPen(QPen(Qt::black, thin));
    p.setBrush(Qt::white);
    p.drawRect(o.legend);
    for (int i = 0; i < 2; ++i) {
        const double y = o.legend.top() + 0.2 * em + (i + 0.5) * em;
        const double x0 = o.legend.left() + em / 2;
        p.setPen(QPen(colours[i], width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x0, y), QPointF(x0 + sample, y));
        if (i == 1) {
            p.setPen(QPen(PumpColour, thin));
            p.setBrush(Qt::white);
            p.drawRect(
                QRectF(x0 + sample / 2 - o.pointSize / 2, y - o.pointSize / 2, o.pointSize, o.pointSize));
        }
        p.setPen(QPen(Qt::black, thin));
        p.drawText(QPointF(o.legend.left() + em + sample, y - fm.height() / 2 + fm.ascent()), LegendNames[i]);
    }

    if (pump.point.status == OperatingPoint::Status::Found) {
        // Dashed guides to both axes.
        p.setPen(QPen(PumpColour, thin, Qt::DashLine));
        // The guides come before the marker, whose filling then covers the point where they meet.
        p.drawLine(o.marker, QPointF(o.marker.x(), plot.bottom()));
        p.drawLine(o.marker, QPointF(plot.left(), o.marker.y()));
        p.setPen(QPen(Qt::black, thin));
        p.setBrush(Qt::yellow);
        p.drawEllipse(o.marker, o.markerRadius, o.markerRadius);

        // The same padding as in placeLabel, which sized the box for it.
        const double pad = em / 4;
        p.setPen(QPen(PumpColour, thin));
        p.setBrush(Qt::white);
        p.drawRect(o.label);
        p.setPen(Qt::black);
        for (int i = 0; i < o.labelLines.size(); ++i)
            p.drawText(QPointF(o.label.left() + pad, o.label.top() + pad + i * fm.height() + fm.ascent()),
                       o.labelLines[i]);
    } else {
        // Only the first line of a failure message is shown, because the box is one line high.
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

PumpOverlay LayOutPumpOverlay(const QFontMetricsF &fm, const QRectF &plot, const CurveDiagram &d, qreal width)
{
    PumpOverlay o;
    // Without a pump, points or usable ranges an empty overlay comes back. DrawPump tests the same
    // conditions itself before it uses one.
    if (!d.pump || d.points.isEmpty() || !(d.x.range > 0) || !(d.y.range > 0))
        return o;
    const PumpDiagram &pump = *d.pump;
    const double em = fm.height();
    o.pointSize = std::max(4.0, 0.45 * em);
    const double sample = 2 * em;
    const double textWidth = std::max(fm.horizontalAdvance(LegendNames[0]),
                                      fm.horizontalAdvance(LegendNames[1]));
    o.legend = QRectF(plot.right() - em / 2 - (sample + textWidth + 1.5 * em), plot.top() + em / 2,
                      sample + textWidth + 1.5 * em, 2.4 * em);
    for (const PumpPoint &point : pump.points) {
        const QPointF mark = mapPoint(d, plot, point.flow, HeadToBar(point.head, pump.density));
        // Half a pixel of tolerance keeps a point that rounding puts just outside the edge. Points
        // further out are left away and not moved to the edge.
        if (plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(mark))
            o.pumpPoints << mark;
    }
    // Marker and label keep their defaults here, and DrawPump reads them only when the status is
    // Found.
    if (pump.point.status != OperatingPoint::Status::Found)
        return o;

    // The marker whole inside the plot, also for a point at the very end of the range.
    o.markerRadius = 0.35 * em;
    const double r = o.markerRadius + width / 2;
    const QPointF at = mapPoint(d, plot, pump.point.flow, pump.point.lossBar);
    // With a right edge at 500 and r of 6 a point on the edge moves to 494. The inner maximum
    // keeps the upper limit from falling below the lower one, which std::clamp does not allow; a
    // plot that is too narrow pins the marker at its left or top limit.
    o.marker = QPointF(std::clamp(at.x(), plot.left() + r, std::max(plot.left() + r, plot.right() - r)),
                       std::clamp(at.y(), plot.top() + r, std::max(plot.top() + r, plot.bottom() - r)));

    // The marks have to be complete and finish called before placeLabel asks for free places. The
    // guides start at the marker, so its position must be settled first.
    Occupancy occupied(plot, std::max(2.0, em / 4));
    occupied.markLine(CurvePolygon(d, plot));
    occupied.markLine(pumpLine(d, plot));
    for (const QPointF &mark : o.pumpPoints)
        occupied.markRect(
            QRectF(mark.x() - o.pointSize / 2, mark.y() - o.pointSize / 2, o.pointSize, o.pointSize));
    // The dashed guides from the marker to the axes.
    occupied.markLine(
        QPolygonF{QPointF(o.marker.x(), plot.bottom()), o.marker, QPointF(plot.left(), o.marker.y())});
    occupied.finish();
    placeLabel(o, fm, plot, OperatingPointLabel(pump.point, d.y.thousandfold), occupied);
    return o;
}

QRectF ScreenPlotRect(const QFontMetrics &fm, const QSize &size, const CurveDiagram &d,
                      const ScreenMargins &margins)
{
    // The same rectangle as the one PaintCurveScreen draws in; a change to one must be made in the
    // other. The left margin grows with the widest label: a margin of 45 and a label 50 wide give
    // 58.
    const int left = std::max(margins.left, WidestLabel(fm, d.y) + 8);
    return QRectF(left, margins.top, std::max(1, size.width() - left - margins.right),
                  std::max(1, size.height() - 2 * margins.top));
}

int PaintCurveScreen(QPainter &p, const QSize &size, const CurveDiagram &d, const ScreenMargins &margins)
{
    const QFontMetrics fm(p.font());
    const int w = size.width();
    const int h = size.height();
    const int left = std::max(margins.left, WidestLabel(fm, d.y) + 8);
    const int right = margins.right;
    const int top = margins.top;

    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setPen(Qt::black);
    p.drawText(QPoint(2, 8 + fm.ascent()), PressureTitle(d.y));
    const QString xTitle = QStringLiteral("Volumenstrom (m³/h)");
    // The title ends at the right margin but starts at least 100 pixels before the window's edge.
    const int xTitleLeft = std::min(w - 100, w - right - fm.horizontalAdvance(xTitle));
    p.drawText(QPoint(xTitleLeft, h - 15 + fm.ascent()), xTitle);

    // A window smaller than its margins still gives a plot one pixel wide and high, which keeps
    // the sizes positive.
    const QRectF plot(left, top, std::max(1, w - left - right), std::max(1, h - 2 * top));
    // The order sets what lies on top: grid and frame first, then the labels, the system curve and
    // finally the pump overlay with its filled boxes.
    DrawPlot(p, plot, d, 1);
    DrawLabels(p, plot, d, 3, w - 1);
    DrawCurve(p, plot, d, 2);
    DrawPump(p, plot, d, 2);
    // The left margin actually used, which can be larger than the one passed in.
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
    const double PL = c + c * 1.3;
    const double PR = W - c;
    const double PT = a + b;
    const double PB = H - a - b;

    p.save();
    // From here on all positions count from the page's corner, which is why only its width and
    // height are used above.
    p.translate(page.topLeft());
    QFont font(texts.fontFamily);
    font.setPointSizeF(8);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    const double lh = fm.height();
    // About a 300th of an inch: 2 pixels at 600 dpi, and never less than 1.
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
    // The box is filled after the grid, so that no grid line crosses its text, and before the
    // curve, which stays visible where it runs through the box.
    p.fillRect(box, Qt::white);
    p.setPen(QPen(Qt::black, thin));
    p.drawRect(box);
    QFont headingFont = font;
    headingFont.setPointSizeF(10);
    p.setFont(headingFont);
    const QFontMetricsF hfm(headingFont, p.device());
    p.drawText(QPointF(box.center().x() - hfm.horizontalAdvance(texts.heading) / 2, box.top() + hfm.ascent()),
               texts.heading);
    // Back to the small font, for the lines below and for DrawPump, which takes its sizes from the
    // painter's font.
    p.setFont(font);
    const double indent = fm.horizontalAdvance(QLatin1Char('H'));
    // The lines start two line heights below the top of the box, which leaves room for the larger
    // heading.
    for (int i = 0; i < texts.lines.size(); ++i)
        p.drawText(QPointF(box.left() + indent, PT + a + (2 + i) * lh + fm.ascent()), texts.lines[i]);
    p.drawText(QPointF(PL + a, PT - lh + fm.ascent()), texts.topLine);

    // Printer pixels: five of them.
    DrawCurve(p, plot, d, 5);
    DrawPump(p, plot, d, 5);
    p.restore();
}
