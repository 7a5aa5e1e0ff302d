// Build-time generator of the element pictures: for every catalogue element the 105 x 105 picture
// "<number>.bmp" of the element panel and the 25 x 25 chooser glyph "SBnn.bmp", drawn as uniform
// schematics (pipe walls black, the medium light blue, built-in parts grey, the flow dark blue).
// Usage: element_pictures <output directory>
#include "catalog/ElementCatalog.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

const QColor Fluid(176, 214, 245);
const QColor Wall(0, 0, 0);
const QColor Part(96, 96, 104);
const QColor Flow(10, 60, 170);
// For dimension lines, angle arcs and letters, so that they stand apart from walls and flow.
const QColor Note(170, 20, 20);

// Drawing in a 100 x 100 square; `big` adds flow arrows and dimension letters, which a 25 pixel
// glyph has no room for, and thins the walls.
struct Canvas
{
    // Belongs to render(). Drawings also use it directly, and pen, brush and font stay as the last
    // call left them, so whatever draws next has to set what it needs.
    QPainter &p;
    bool big;

    // In units of the 100 square: the picture's 2.4 become about 2.5 pixels at scale 1.05, the
    // glyph's 6.5 about 1.6 pixels at scale 0.25. The larger number keeps the glyph's wall
    // visible.
    qreal wall() const { return big ? 2.4 : 6.5; }
    QPen wallPen() const { return QPen(Wall, wall(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

    // A medium region: filled, outlined by the wall.
    void fluid(const QPainterPath &path)
    {
        p.setPen(wallPen());
        p.setBrush(Fluid);
        // Simplifying merges overlapping pieces into one outline; otherwise walls would be stroked
        // across the inside where two pipes meet.
        p.drawPath(path.simplified());
    }
    // A fitted part (plate, disc, gate, plug).
    void part(const QPainterPath &path)
    {
        // About half the wall's width, so that a fitted part does not look like a piece of the
        // pipe wall.
        p.setPen(QPen(Wall, big ? 1.2 : 3.0));
        p.setBrush(Part);
        p.drawPath(path);
    }
    // A pipe of inner width d along a curved centre line.
    void tube(const QPainterPath &centreLine, qreal d)
    {
        // Two strokes on the same line: a wide black one, then a narrower one in the fluid colour.
        // With d = 12 and a wall of 2.4 they are 14.4 and 9.6 wide, which leaves 2.4 of black on
        // either side. The width d has to be larger than the wall.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Wall, d + wall(), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(centreLine);
        p.setPen(QPen(Fluid, d - wall(), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(centreLine);
    }
    // A negative width stands for the wall's own width.
    void line(QPointF a, QPointF b, qreal width = -1)
    {
        p.setPen(QPen(Wall, width < 0 ? wall() : width, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(a, b);
    }
    void arrow(QPointF from, QPointF to, bool evenInGlyph = false)
    {
        // Glyphs skip arrows unless the caller insists, as branch() does where the direction is
        // the only difference between two elements.
        if (!big && !evenInGlyph)
            return;
        p.setPen(QPen(Flow, big ? 1.6 : 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        // Runs from the tip back along the shaft, so that the two rear corners of the head lie
        // 0.45 radians (about 26 degrees) to either side of it. QLineF angles count with y
        // upwards, hence the minus before each sine. An arrow from (2, 50) to (22, 50) gives 180
        // degrees and corners near (16.6, 52.6) and (16.6, 47.4).
        const QLineF l(to, from);
        const qreal a = qDegreesToRadians(l.angle());
        const qreal head = big ? 6 : 16;
        const QPointF left = to + QPointF(qCos(a + 0.45) * head, -qSin(a + 0.45) * head);
        const QPointF right = to + QPointF(qCos(a - 0.45) * head, -qSin(a - 0.45) * head);
        p.setBrush(Flow);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{to, left, right});
    }
    void note(QPointF at, const QString &text)
    {
        if (!big)
            return;
        // The pixel size counts in drawing units, because the painter's scale applies to text too.
        QFont f = p.font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Note);
        // The point is the middle of the text's box, not the start of its baseline.
        p.drawText(QRectF(at.x() - 15, at.y() - 7, 30, 14), Qt::AlignCenter, text);
    }
    // A dimension line with end ticks.
    void dimension(QPointF a, QPointF b, const QString &text, QPointF textAt)
    {
        if (!big)
            return;
        p.setPen(QPen(Note, 0.8));
        p.drawLine(a, b);
        // The ticks stand across the line and reach 3 units to each side: a vertical line at x =
        // 10 gets ticks from x = 7 to 13, whatever its length.
        const QLineF n = QLineF(a, b).normalVector().unitVector();
        const QPointF d(n.dx() * 3, n.dy() * 3);
        p.drawLine(a - d, a + d);
        p.drawLine(b - d, b + d);
        // An empty text draws nothing; callers pass one when they place the letter themselves with
        // note().
        note(textAt, text);
    }
    // Angles are in degrees, counter-clockwise from the three o'clock direction, the same sense as
    // polar(), so a caller can use one angle for both.
    void angleArc(QPointF centre, qreal radius, qreal startDeg, qreal spanDeg, const QString &text,
                  QPointF textAt)
    {
        if (!big)
            return;
        p.setPen(QPen(Note, 0.8));
        p.setBrush(Qt::NoBrush);
        // drawArc() counts in sixteenths of a degree: a span of 50 degrees is passed as 800.
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                  int(startDeg * 16), int(spanDeg * 16));
        note(textAt, text);
    }
    // The hatched wall of a vessel, its face at x from top to bottom.
    void vessel(qreal x, qreal top, qreal bottom, qreal holeTop, qreal holeBottom)
    {
        // The liquid fills everything left of the face and starts 5 units outside the square, so
        // no edge of it shows. The wall follows in two pieces, above and below the hole. Callers
        // draw the pipe afterwards, so that its fill and outline lie over the hole.
        p.setPen(Qt::NoPen);
        p.setBrush(Fluid);
        p.drawRect(QRectF(-5, -5, x + 5, 110));
        p.setBrush(QBrush(Wall, Qt::BDiagPattern));
        p.setPen(wallPen());
        p.drawRect(QRectF(x, top, big ? 7 : 12, holeTop - top));
        p.drawRect(QRectF(x, holeBottom, big ? 7 : 12, bottom - holeBottom));
    }
};

QPainterPath rect(qreal x1, qreal y1, qreal x2, qreal y2)
{
    QPainterPath path;
    // Normalized, so the two corners may be given in either order.
    path.addRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Adding a polygon does not close it; without this the outline would lack its last edge and
    // the join at the first point.
    path.closeSubpath();
    return path;
}

// Takes half-axes, not diameters: a circle as wide as a pipe of width d needs d / 2 twice.
QPainterPath ellipse(QPointF c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// A straight pipe of inner width d along the line a-b (reaching beyond the picture where asked).
QPainterPath pipe(QPointF a, QPointF b, qreal d)
{
    // The corners lie half the width to each side of the line: from (-5, 50) to (105, 50) with d =
    // 20 the edges run at y = 40 and y = 60. The end faces are outlined like the sides, so a pipe
    // that should look endless has to end outside the square; 5 units suffice even for the glyph,
    // whose wall reaches 3.25 beyond the outline. The points a and b must differ, or the line has
    // no direction.
    const QLineF l(a, b);
    const QLineF n = l.normalVector().unitVector();
    const QPointF o(n.dx() * d / 2, n.dy() * d / 2);
    return polygon({a + o, b + o, b - o, a - o});
}

// A pipe bent around centre c with centre-line radius r from angle a0 to a1 (degrees, counter-
// clockwise, y upwards as in Qt's arcs).
QPainterPath arcPipe(QPointF c, qreal r, qreal d, qreal a0, qreal a1)
{
    QPainterPath path;
    // The outer and inner walls lie half a width from the centre line; r has to exceed d / 2, or
    // the inner radius is no longer positive.
    const qreal ro = r + d / 2, ri = r - d / 2;
    path.arcMoveTo(QRectF(c.x() - ro, c.y() - ro, 2 * ro, 2 * ro), a0);
    path.arcTo(QRectF(c.x() - ro, c.y() - ro, 2 * ro, 2 * ro), a0, a1 - a0);
    // Runs back along the inner wall in the opposite sense. arcTo() first draws a straight line to
    // the start of its arc, which forms one end face; closing the path forms the other.
    path.arcTo(QRectF(c.x() - ri, c.y() - ri, 2 * ri, 2 * ri), a1, a0 - a1);
    path.closeSubpath();
    return path;
}

QPointF polar(QPointF c, qreal r, qreal deg)
{
    // The sine is subtracted because y grows downwards on the canvas: 50 units at 90 degrees from
    // (50, 62) is (50, 12), straight up.
    return c + QPointF(r * qCos(qDegreesToRadians(deg)), -r * qSin(qDegreesToRadians(deg)));
}

using Drawing = std::function<void(Canvas &)>;

// A 90 degree bend from the left going up, used by several bends.
void circularBend(Canvas &c, qreal d, bool rectangular, bool radius = true)
{
    // The quarter arc runs from (30, 72) to (72, 30). The straight pieces reach one unit past
    // those ends, so that the shapes overlap when united and no seam is left across the pipe.
    const QPointF centre(30, 30);
    const qreal r = 42;
    QPainterPath path = arcPipe(centre, r, d, 270, 360);
    path = path.united(pipe(QPointF(-5, centre.y() + r), QPointF(centre.x() + 1, centre.y() + r), d));
    path = path.united(pipe(QPointF(centre.x() + r, centre.y() + 1), QPointF(centre.x() + r, -5), d));
    c.fluid(path);
    c.arrow(QPointF(2, 72), QPointF(22, 72));
    c.arrow(QPointF(72, 26), QPointF(72, 6));
    if (rectangular) {
        // the rectangular cross-section B x H
        c.p.setPen(c.wallPen());
        c.p.setBrush(Fluid);
        // The section sits in the free corner inside the bend. It is drawn larger in the glyph,
        // where it alone tells the rectangular bend from the round one because the note is
        // missing.
        c.p.drawRect(QRectF(c.big ? 8 : 2, c.big ? 8 : 2, c.big ? 26 : 34, c.big ? 14 : 18));
        c.note(QPointF(21, 28), QStringLiteral("B×H"));
    }
    // the radius starts clear of the cross-section note of the rectangular bend
    if (radius)
        c.dimension(polar(centre, rectangular ? 12 : 0, 315), polar(centre, r, 315), QStringLiteral("R"),
                    QPointF(rectangular ? 46 : 42, rectangular ? 40 : 36));
}

// Two straight pipes meeting in a sharp corner at k. Since both end square at k, an open wedge
// remains on the outside of the corner and has to be filled separately.
void knee(Canvas &c, bool rectangular)
{
    const qreal d = c.big ? 20 : 30;
    const QPointF k(52, 66);
    const qreal w = 50; // deflection
    // The second pipe leaves at the deflection angle itself, measured from the direction of the
    // inlet; the arc further down uses the same w.
    const QPointF end = polar(k, 80, w);
    QPainterPath path = pipe(QPointF(-5, k.y()), k, d).united(pipe(k, end, d));
    // close the outer corner of the mitre
    const QPointF outer = k + QPointF(d / 2 * qTan(qDegreesToRadians(w / 2)), d / 2);
    // The wedge runs from k to the lower edge of the inlet, to the mitre point and to the matching
    // edge of the outlet, which lies at w - 90 degrees. For d = 20 the mitre point is 10 *
    // tan(25°) = 4.66 ahead of k and 10 below it, at about (56.7, 76).
    path = path.united(
        polygon({k, k + QPointF(0, d / 2), outer, polar(k, 0, 0) + polar(QPointF(0, 0), d / 2, w - 90)}));
    c.fluid(path);
    c.arrow(QPointF(4, k.y()), QPointF(30, k.y()));
    c.arrow(polar(k, 14, w), polar(k, 36, w));
    if (c.big) {
        // Extends the inlet's centre line past the corner, as the leg from which the arc measures
        // w.
        c.p.setPen(QPen(Note, 0.8, Qt::DashLine));
        c.p.drawLine(k, k + QPointF(40, 0));
    }
    c.angleArc(k, 24, 0, w, QStringLiteral("w"), polar(k, 32, w / 2) + QPointF(4, 0));
    if (rectangular) {
        c.p.setPen(c.wallPen());
        c.p.setBrush(Fluid);
        c.p.drawRect(QRectF(c.big ? 6 : 2, c.big ? 8 : 2, c.big ? 22 : 32, c.big ? 16 : 22));
        c.note(QPointF(17, 32), QStringLiteral("B×H"));
    }
}

// A valve body around the pipe centre line y = 58 with an internal seat; `oblique` tilts the seat
// and spindle.
void valveBody(Canvas &c, bool oblique, bool handwheel)
{
    const qreal d = c.big ? 20 : 30;
    // Pipe, chamber and spindle all refer to the axis y = 62 and the middle x = 50. The seat below
    // has fixed coordinates for that place, so a shifted axis needs a shifted seat as well.
    QPainterPath path = pipe(QPointF(-5, 62), QPointF(105, 62), d);
    // The chamber, 20 units high to each side, bulges out beyond the pipe, whose half width is 10
    // in the picture and 15 in the glyph.
    path = path.united(ellipse(QPointF(50, 62), 24, 20));
    c.fluid(path);
    // the seat wall separating inlet and outlet chamber
    QPainterPath seat;
    if (oblique) {
        seat = polygon({QPointF(36, 80), QPointF(40, 80), QPointF(64, 44), QPointF(60, 44)});
    } else {
        // the partition has the seat opening in its middle, the disc lifted above it
        seat = rect(36, 62, 40, 82)
                   .united(rect(36, 60, 44, 64))
                   .united(rect(56, 60, 64, 64))
                   .united(rect(60, 42, 64, 62));
    }
    c.part(seat);
    // bonnet and spindle
    const qreal angle = oblique ? 60 : 90;
    // The spindle's upper end: (50, 12) when upright, about (76, 17) when oblique. Spindle, disc
    // and handwheel are all measured along the same angle from the middle of the chamber.
    const QPointF top = polar(QPointF(50, 62), oblique ? 52 : 50, angle);
    c.line(polar(QPointF(50, 62), 16, angle), top, c.big ? 2.6 : 6);
    // A short, wide pipe shape serves as the disc. Upright in the picture it covers x 44 to 56 and
    // y 50 to 56, just as wide as the opening between the two seat lips and 4 units above them.
    c.part(pipe(polar(QPointF(50, 62), 6, angle), polar(QPointF(50, 62), 12, angle), c.big ? 12 : 20));
    if (handwheel) {
        // The handwheel is a bar across the spindle, 12 units to each side of its end, so it tilts
        // together with an oblique spindle.
        const QLineF n = QLineF(QPointF(50, 62), top).normalVector().unitVector();
        const QPointF o(n.dx() * 12, n.dy() * 12);
        c.line(top - o, top + o, c.big ? 3.5 : 8);
    }
    c.arrow(QPointF(2, 62), QPointF(18, 62));
    c.arrow(QPointF(82, 62), QPointF(98, 62));
}

// Built like valveBody(), but with nothing leading out of the body: the disc is carried by a guide
// in the oblique form and by a spring in the upright one.
void checkBody(Canvas &c, bool oblique)
{
    const qreal d = c.big ? 20 : 30;
    QPainterPath path = pipe(QPointF(-5, 56), QPointF(105, 56), d).united(ellipse(QPointF(50, 52), 24, 22));
    c.fluid(path);
    if (oblique) {
        // The seat is a slanting band, 4 units wide, that divides the chamber from lower left to
        // upper right.
        c.part(polygon({QPointF(34, 76), QPointF(38, 76), QPointF(64, 36), QPointF(60, 36)}));
        // the disc lifted off the seat along the oblique axis, with its guide
        c.part(pipe(polar(QPointF(56, 50), 6, 60), polar(QPointF(56, 50), 10, 60), 22));
        c.line(polar(QPointF(56, 50), 10, 60), polar(QPointF(56, 50), 26, 60), c.big ? 2 : 5);
    } else {
        // The two lips leave an opening from x = 43 to 57. The disc drawn next spans 41 to 59, so
        // it overlaps each lip by 2 units, and it hangs 5 units above them.
        c.part(rect(36, 56, 40, 78)
                   .united(rect(36, 54, 43, 58))
                   .united(rect(57, 54, 64, 58))
                   .united(rect(60, 32, 64, 56)));
        // the disc above the seat opening, a spring above it
        c.part(rect(41, 44, 59, 49));
        if (c.big) {
            c.p.setPen(QPen(Wall, 1.2));
            QPainterPath spring;
            spring.moveTo(50, 44);
            // The zigzag alternates between x = 54 and 46 and climbs 3 units per step, from y = 42
            // to y = 30. The glyph leaves it out.
            for (int i = 0; i < 5; ++i)
                spring.lineTo(i % 2 ? 46 : 54, 42 - i * 3);
            c.p.setBrush(Qt::NoBrush);
            c.p.drawPath(spring);
        }
    }
    c.arrow(QPointF(2, 56), QPointF(18, 56));
    c.arrow(QPointF(82, 56), QPointF(98, 56));
}

// Sphere tee (optionally with rounded necks) or straight tee (optionally rounded corners).
void tee(Canvas &c, bool sphere, bool rounded)
{
    const qreal d = c.big ? 22 : 32;
    const qreal y = 66;
    // The branch starts on the axis of the main pipe, not at its wall, so that uniting the two
    // opens the wall between them.
    QPainterPath path = pipe(QPointF(-5, y), QPointF(105, y), d)
                            .united(pipe(QPointF(50, y), QPointF(50, -5), d));
    if (sphere)
        path = path.united(ellipse(QPointF(50, y), d * 0.95, d * 0.95));
    if (rounded) {
        const qreal r = c.big ? 12 : 14;
        // The upper wall of the main pipe, where the branch leaves it: 66 - 11 = 55 in the
        // picture.
        const qreal top = y - d / 2;
        QPainterPath fillet;
        fillet.moveTo(50 - d / 2 - r, top);
        // The control point is the sharp corner itself, so the curve leaves along the main pipe's
        // wall and arrives along the branch's. In the picture it runs from (27, 55) to (39, 43).
        fillet.quadTo(50 - d / 2, top, 50 - d / 2, top - r);
        fillet.lineTo(50 + d / 2, top - r);
        fillet.quadTo(50 + d / 2, top, 50 + d / 2 + r, top);
        fillet.closeSubpath();
        // On a sphere the rounding has to start from the curved surface, so the path made above is
        // thrown away and built anew.
        if (sphere) {
            // the neck flares smoothly into the sphere
            const qreal R = d * 0.95, rs = d * 0.4;
            // The height of the sphere's surface at the distance xs from its middle. With d = 22,
            // xs is 19.8 and R 20.9, so the root is about 6.7 and ys about 59.3. The root needs xs
            // no larger than R, which limits rs to 0.45 times d.
            const qreal xs = d / 2 + rs, ys = y - qSqrt(R * R - xs * xs);
            fillet = QPainterPath();
            fillet.moveTo(50 - xs, ys);
            fillet.quadTo(50 - d / 2, ys - rs * 0.2, 50 - d / 2, ys - rs);
            fillet.lineTo(50 + d / 2, ys - rs);
            fillet.quadTo(50 + d / 2, ys - rs * 0.2, 50 + xs, ys);
            // Reaches down to the sphere's middle, so that the neck overlaps the body and no line
            // stays between them.
            fillet.lineTo(50, y);
            fillet.closeSubpath();
        }
        path = path.united(fillet);
    }
    c.fluid(path);
    c.arrow(QPointF(2, y), QPointF(20, y));
    c.arrow(QPointF(80, y), QPointF(98, y));
    c.arrow(QPointF(50, 24), QPointF(50, 4));
}

// A straight main pipe with a branch under 45 degrees; `joining` turns the flow round.
void branch(Canvas &c, bool joining)
{
    // Main pipe and branch have the same width; the branch starts on the main axis and runs out
    // through the upper right corner.
    const qreal d = c.big ? 20 : 30;
    const qreal y = 68;
    const QPointF start(34, y);
    QPainterPath path = pipe(QPointF(-5, y), QPointF(105, y), d)
                            .united(pipe(start, polar(start, 100, 45), d));
    c.fluid(path);
    // the flow in the branch tells separation and junction apart, so even the glyph shows it
    if (joining) {
        c.arrow(QPointF(2, y), QPointF(20, y));
        // Runs from far out towards the main pipe, 62 to 40 units from the start in the picture,
        // while the separating form runs outwards from 36 to 58. The last argument lets the arrow
        // through in the glyph.
        c.arrow(polar(start, c.big ? 62 : 75, 45), polar(start, c.big ? 40 : 35, 45), true);
        c.arrow(QPointF(78, y), QPointF(98, y));
    } else {
        c.arrow(QPointF(2, y), QPointF(20, y));
        c.arrow(polar(start, c.big ? 36 : 30, 45), polar(start, c.big ? 58 : 75, 45), true);
        c.arrow(QPointF(78, y), QPointF(98, y));
    }
    c.angleArc(start, 22, 0, 45, QStringLiteral("w"), polar(start, 22, 8) + QPointF(8, 0));
}

// The throttling devices: pipe of diameter D1 with a built-in narrowing to D2.
void throttle(Canvas &c, int kind)
{
    // `kind` is 1 for the plate and 2 for the nozzle; any other value draws the venturi. All three
    // share the pipe, the narrowing d2 and the D1 dimension.
    const qreal D = c.big ? 40 : 52;
    const qreal y = 50;
    c.fluid(pipe(QPointF(-5, y), QPointF(105, y), D));
    const qreal top = y - D / 2, bottom = y + D / 2;
    // the glyph narrows more, so that the profiles of plate, nozzle and venturi stay apart
    const qreal d2 = D * (c.big ? 0.45 : 0.34);
    if (kind == 1) { // orifice plate
        // The plate is cut along the pipe's axis, so it appears as two pieces with the opening
        // between them.
        c.part(rect(46, top, 50, y - d2 / 2).united(rect(46, y + d2 / 2, 50, bottom)));
    } else if (kind == 2) { // nozzle: rounded inlet and a short throat
        QPainterPath upper;
        upper.moveTo(c.big ? 38 : 28, top);
        upper.quadTo(50, top, 50, y - d2 / 2);
        upper.lineTo(62, y - d2 / 2);
        upper.lineTo(62, top);
        upper.closeSubpath();
        // Maps y to 100 - y, a reflection in the pipe's axis: the upper wall at 30 lands on the
        // lower one at 70. Only the upper half of the profile has to be drawn, and both halves
        // stay alike.
        QTransform mirror(1, 0, 0, -1, 0, 2 * y);
        c.part(upper.united(mirror.map(upper)));
    } else { // venturi: nozzle inlet, throat, diffuser cone
        QPainterPath upper;
        upper.moveTo(20, top);
        upper.quadTo(32, top, 32, y - d2 / 2);
        upper.lineTo(44, y - d2 / 2);
        // The cone ends one unit below the pipe wall rather than on it, so the part keeps a thin
        // edge there.
        upper.lineTo(100, top + 1);
        upper.lineTo(100, top);
        upper.closeSubpath();
        QTransform mirror(1, 0, 0, -1, 0, 2 * y);
        c.part(upper.united(mirror.map(upper)));
    }
    c.arrow(QPointF(4, y), QPointF(24, y));
    c.dimension(QPointF(10, top), QPointF(10, bottom), QString(), QPointF());
    c.note(QPointF(14, top - 8), QStringLiteral("D1"));
    // Where D2 is measured: 6 units behind the plate, and in the middle of the throat for the
    // nozzle (50 to 62) and for the venturi (32 to 44).
    const qreal x2 = kind == 1 ? 56 : kind == 2 ? 56 : 38;
    c.dimension(QPointF(x2, y - d2 / 2), QPointF(x2, y + d2 / 2), QString(), QPointF());
    c.note(QPointF(x2 + 12, bottom + 9), QStringLiteral("D2"));
}

// Maps a catalogue picture number to its drawing. Each entry is called once per size and has to
// work for both: the positions are shared, while `big` mostly widens pipes and drops details in
// the glyph.
std::map<int, Drawing> drawings()
{
    std::map<int, Drawing> m;
    // straight pipes: shown in perspective with their cross-section
    m[1601] = [](Canvas &c) {
        const qreal d = c.big ? 34 : 46;
        QPainterPath body = rect(24, 50 - d / 2, 88, 50 + d / 2);
        // The far end's ellipse is united with the body and shows only as a rounded end; the near
        // one is drawn afterwards, over the body, so that its whole outline is seen.
        c.fluid(body.united(ellipse(QPointF(88, 50), d / 5, d / 2)));
        c.fluid(ellipse(QPointF(24, 50), d / 5, d / 2));
        c.arrow(QPointF(44, 50), QPointF(76, 50));
        c.dimension(QPointF(10, 50 - d / 2), QPointF(10, 50 + d / 2), QStringLiteral("D"),
                    QPointF(10, 50 + d / 2 + 9));
        c.dimension(QPointF(24, 84), QPointF(88, 84), QStringLiteral("L"), QPointF(56, 92));
    };
    m[1602] = [](Canvas &c) {
        const qreal h = c.big ? 30 : 40, k = c.big ? 12 : 14;
        // First the outline of the whole box, then the darker front face over it. The depth is
        // drawn as a shift of k to the right and upwards; the line from (78, 35) to the rear
        // corner completes the edge between top and side.
        c.fluid(polygon({QPointF(18, 35), QPointF(18 + k, 35 - k), QPointF(90, 35 - k),
                         QPointF(90, 35 - k + h), QPointF(78, 35 + h), QPointF(18, 35 + h)}));
        c.p.setPen(c.wallPen());
        c.p.setBrush(QColor(140, 190, 235));
        c.p.drawRect(QRectF(18, 35, 60, h));
        c.p.drawLine(QPointF(78, 35), QPointF(90, 35 - k));
        c.arrow(QPointF(34, 50), QPointF(66, 50));
        c.dimension(QPointF(18, 35 + h + 8), QPointF(78, 35 + h + 8), QStringLiteral("B"),
                    QPointF(48, 35 + h + 16));
        c.dimension(QPointF(8, 35), QPointF(8, 35 + h), QStringLiteral("H"), QPointF(8, 26));
    };
    m[1603] = [](Canvas &c) {
        // These are used as radii: in the picture the outer circle reaches from x = 14 to 86, and
        // the dimension line for D spans that full width.
        const qreal D = c.big ? 36 : 46, Di = c.big ? 16 : 22;
        // The picture's ring sits 6 units higher than the glyph's, which leaves room below it for
        // the dimension line at y = 87.
        const QPointF m(50, c.big ? 44 : 50);
        c.fluid(ellipse(m, D, D));
        c.p.setPen(c.wallPen());
        c.p.setBrush(QBrush(Part));
        c.p.drawEllipse(m, Di, Di);
        if (c.big) {
            // Extension lines from the widest points of the ring, ending 3 units below the
            // dimension line.
            c.p.setPen(QPen(Note, 0.6, Qt::DashLine));
            c.p.drawLine(QPointF(m.x() - D, m.y()), QPointF(m.x() - D, m.y() + D + 10));
            c.p.drawLine(QPointF(m.x() + D, m.y()), QPointF(m.x() + D, m.y() + D + 10));
        }
        c.dimension(QPointF(m.x() - D, m.y() + D + 7), QPointF(m.x() + D, m.y() + D + 7), QStringLiteral("D"),
                    QPointF(m.x() + D + 7, m.y() + D + 1));
        c.p.setPen(QPen(Note, 0.8));
        if (c.big)
            c.p.drawLine(QPointF(m.x() - Di, m.y()), QPointF(m.x() + Di, m.y()));
        c.note(QPointF(m.x(), m.y() - 7), QStringLiteral("Di"));
    };
    m[1604] = [](Canvas &c) {
        // open channel with the liquid level below its rim
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(Fluid);
        c.p.drawRect(QRectF(14, 36, 72, 44));
        c.p.setPen(QPen(Flow, c.big ? 1.5 : 4));
        QPainterPath wave;
        wave.moveTo(14, 36);
        // Four arcs of 18 units cover the width from 14 to 86. Their control points lie 4 units
        // above and below the level in turn, which moves the curve itself by 2.
        for (int i = 0; i < 4; ++i)
            wave.quadTo(14 + 18 * i + 9, i % 2 ? 40 : 32, 14 + 18 * (i + 1), 36);
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(wave);
        c.p.setPen(c.wallPen());
        // An open line of three sides, so the channel has no lid; its walls stand 26 units above
        // the liquid.
        c.p.drawPolyline(QPolygonF{QPointF(14, 10), QPointF(14, 80), QPointF(86, 80), QPointF(86, 10)});
        c.dimension(QPointF(14, 87), QPointF(86, 87), QStringLiteral("B"), QPointF(50, 94));
        c.dimension(QPointF(94, 36), QPointF(94, 80), QStringLiteral("H"), QPointF(93, 28));
    };
    m[1605] = [](Canvas &c) {
        // an arched profile with a flat bottom: area A, wetted perimeter U
        QPainterPath shape;
        shape.moveTo(14, 82);
        shape.lineTo(86, 82);
        shape.lineTo(86, 52);
        // The arc's circle has its middle at (50, 52) and radius 36, so it starts just where the
        // right wall ends and comes down at (14, 52). Closing the path adds the left wall.
        shape.arcTo(QRectF(14, 16, 72, 72), 0, 180);
        shape.closeSubpath();
        c.fluid(shape);
        c.note(QPointF(50, 58), QStringLiteral("A"));
        c.note(QPointF(88, 16), QStringLiteral("U"));
    };
    // inlets: the vessel on the left, the pipe leading away to the right
    m[1701] = [](Canvas &c) {
        const qreal d = c.big ? 26 : 36;
        // The hole is as wide as the pipe, y = 37 to 63 in the picture, so the inlet edge stays
        // sharp.
        c.vessel(30, -5, 105, 50 - d / 2, 50 + d / 2);
        c.fluid(pipe(QPointF(30, 50), QPointF(106, 50), d));
        c.arrow(QPointF(4, 50), QPointF(26, 50));
        c.arrow(QPointF(56, 50), QPointF(90, 50));
    };
    m[1702] = [](Canvas &c) {
        const qreal d = c.big ? 26 : 36, r = c.big ? 14 : 16;
        // The hole is wider than the pipe by r on each side, 23 to 77 in the picture, and matches
        // the mouth of the bell drawn next.
        c.vessel(30, -5, 105, 50 - d / 2 - r, 50 + d / 2 + r);
        QPainterPath bell;
        bell.moveTo(30, 50 - d / 2 - r);
        bell.quadTo(30 + r, 50 - d / 2 - r, 30 + r, 50 - d / 2);
        bell.lineTo(106, 50 - d / 2);
        bell.lineTo(106, 50 + d / 2);
        bell.lineTo(30 + r, 50 + d / 2);
        bell.quadTo(30 + r, 50 + d / 2 + r, 30, 50 + d / 2 + r);
        bell.closeSubpath();
        c.fluid(bell);
        c.arrow(QPointF(4, 50), QPointF(24, 50));
        c.arrow(QPointF(60, 50), QPointF(92, 50));
    };
    m[1703] = [](Canvas &c) {
        const qreal d = c.big ? 24 : 34;
        const qreal w = 40;
        // A slanted pipe cuts the vertical face over a height of d / cos(w). For d = 24 and 40
        // degrees that is about 31.3, and with 2 units of clearance on each side the hole runs
        // from about 42.3 to 77.7.
        c.vessel(30, -5, 105, 60 - d / 2 / qCos(qDegreesToRadians(w)) - 2,
                 60 + d / 2 / qCos(qDegreesToRadians(w)) + 2);
        c.fluid(pipe(QPointF(30, 60), polar(QPointF(30, 60), 110, w), d));
        c.p.setPen(QPen(Note, 0.8, Qt::DashLine));
        if (c.big)
            c.p.drawLine(QPointF(37, 60), QPointF(95, 60));
        c.angleArc(QPointF(30, 60), 36, 0, w, QStringLiteral("w"), QPointF(74, 52));
        c.arrow(QPointF(4, 60), QPointF(24, 60));
        c.arrow(polar(QPointF(30, 60), 26, w), polar(QPointF(30, 60), 60, w));
    };
    m[1704] = [](Canvas &c) {
        const qreal d = c.big ? 24 : 34;
        // The hole leaves one wall thickness free around the pipe, so that the two outlines do not
        // merge where the pipe passes through.
        c.vessel(54, -5, 105, 50 - d / 2 - c.wall(), 50 + d / 2 + c.wall());
        // the pipe reaches far into the vessel, its wall a sharp edge
        c.fluid(pipe(QPointF(16, 50), QPointF(106, 50), d));
        c.arrow(QPointF(2, 50), QPointF(14, 50));
        c.arrow(QPointF(64, 50), QPointF(94, 50));
        c.p.setPen(QPen(Flow, 1.2));
        // Two more arrows show the liquid coming in from behind the pipe's edge.
        if (c.big) {
            c.arrow(QPointF(8, 20), QPointF(16, 36));
            c.arrow(QPointF(8, 80), QPointF(16, 64));
        }
    };
    // changes of cross-section
    auto step = [](Canvas &c, bool widening, bool gradual) {
        const qreal ds = c.big ? 24 : 34, dl = c.big ? 54 : 70;
        // d1 is always the upstream side on the left, whichever is larger, so the arrows and the
        // D1 and D2 letters need no cases.
        const qreal d1 = widening ? ds : dl, d2 = widening ? dl : ds;
        const qreal x = 50, len = gradual ? 26 : 0;
        // A sudden change has no length, so both pipes would only touch at x = 50; the extra 0.01
        // makes them overlap and become one shape. A gradual change leaves a gap from 37 to 63 for
        // the cone.
        QPainterPath path = pipe(QPointF(-5, 50), QPointF(x - len / 2 + 0.01, 50), d1)
                                .united(pipe(QPointF(x + len / 2, 50), QPointF(105, 50), d2));
        if (gradual)
            path = path.united(
                polygon({QPointF(x - len / 2, 50 - d1 / 2), QPointF(x + len / 2, 50 - d2 / 2),
                         QPointF(x + len / 2, 50 + d2 / 2), QPointF(x - len / 2, 50 + d1 / 2)}));
        c.fluid(path);
        c.arrow(QPointF(6, 50), QPointF(30, 50));
        c.arrow(QPointF(68, 50), QPointF(94, 50));
        c.note(QPointF(16, 50 - d1 / 2 - 8), QStringLiteral("D1"));
        c.note(QPointF(84, 50 - d2 / 2 - 8), QStringLiteral("D2"));
        // The arc is centred 20 units before the cone, close to where its sides would meet: they
        // open by 15 units over 26, so from a half width of 12 that point lies 20.8 back. The
        // narrowing form mirrors this around 180 degrees.
        if (gradual && widening)
            c.angleArc(QPointF(x - len / 2 - 20, 50), 30, -14, 28, QStringLiteral("w"),
                       QPointF(x + 6, 50 + 14));
        if (gradual && !widening)
            c.angleArc(QPointF(x + len / 2 + 20, 50), 30, 166, 28, QStringLiteral("w"),
                       QPointF(x - 6, 50 + 14));
    };
    // Captured by value, here and for the other shared lambda below: it is a local of this
    // function, while the drawings are called after the function has returned.
    m[1801] = [step](Canvas &c) { step(c, true, false); };
    m[1802] = [step](Canvas &c) { step(c, true, true); };
    m[1803] = [step](Canvas &c) { step(c, false, false); };
    m[1804] = [step](Canvas &c) { step(c, false, true); };
    // bends and knees
    m[2101] = [](Canvas &c) { circularBend(c, c.big ? 20 : 30, false); };
    m[2102] = [](Canvas &c) {
        const qreal d = c.big ? 20 : 30;
        // three mitred segments from the left turning upwards
        const QPointF a(-5, 72), b(36, 72), k(62, 60), e(74, 34), f(74, -5);
        QPainterPath path = pipe(a, b, d).united(pipe(b, k, d)).united(pipe(k, e, d)).united(pipe(e, f, d));
        // Circles as wide as the pipe fill the wedges left open at the three corners, where the
        // square pipe ends meet at an angle.
        path = path.united(ellipse(b, d / 2, d / 2))
                   .united(ellipse(k, d / 2, d / 2))
                   .united(ellipse(e, d / 2, d / 2));
        c.fluid(path);
        // The weld seams: nearly upright at the first corner, slanted at the second and nearly
        // level at the third, following the turn of the pipe.
        c.line(b + QPointF(-2, -d / 2 - 2), b + QPointF(2, d / 2 + 2), c.big ? 1 : 2.5);
        c.line(k + QPointF(-6, -d / 2 + 1), k + QPointF(6, d / 2 - 1), c.big ? 1 : 2.5);
        c.line(e + QPointF(-d / 2 - 2, -1), e + QPointF(d / 2 + 2, 1), c.big ? 1 : 2.5);
        c.arrow(QPointF(2, 72), QPointF(24, 72));
        c.arrow(QPointF(74, 26), QPointF(74, 6));
    };
    m[2103] = [](Canvas &c) {
        // Without the radius, whose line would start at (30, 30), among the letters placed there.
        circularBend(c, c.big ? 20 : 30, false, false);
        // cast flanges at both ends
        const qreal fl = c.big ? 34 : 46;
        c.part(rect(14, 72 - fl / 2, c.big ? 18 : 22, 72 + fl / 2));
        c.part(rect(72 - fl / 2, 14, 72 + fl / 2, c.big ? 18 : 22));
        // Drawn directly instead of through note(), which the glyph would skip; here the letters
        // are what marks this bend in both sizes.
        QFont f = c.p.font();
        f.setPixelSize(c.big ? 16 : 40);
        f.setBold(true);
        c.p.setFont(f);
        c.p.setPen(Note);
        c.p.drawText(c.big ? QRectF(4, 2, 50, 40) : QRectF(-4, -4, 60, 52), Qt::AlignCenter,
                     QStringLiteral("GG"));
    };
    m[2104] = [](Canvas &c) { circularBend(c, c.big ? 20 : 30, true); };
    m[2105] = [](Canvas &c) { knee(c, false); };
    m[2106] = [](Canvas &c) { knee(c, true); };
    // tees and branch pieces
    m[2201] = [](Canvas &c) { tee(c, false, false); };
    m[2202] = [](Canvas &c) { tee(c, true, false); };
    m[2203] = [](Canvas &c) { tee(c, false, true); };
    m[2204] = [](Canvas &c) { tee(c, true, true); };
    m[2205] = [](Canvas &c) { branch(c, false); };
    m[2206] = [](Canvas &c) { branch(c, true); };
    auto trousers = [](Canvas &c, bool curved) {
        const qreal d = c.big ? 20 : 28;
        const QPointF fork(40, 50);
        // The stem is 1.3 times as wide as a leg, and the circle of the same width rounds its end,
        // filling the corner where the legs part.
        QPainterPath path = pipe(QPointF(-5, 50), fork, d * 1.3).united(ellipse(fork, d * 0.65, d * 0.65));
        if (curved) {
            // Two quarter arcs start level at the fork and turn up and down to x = 80. The
            // straight ends begin one unit inside the arcs, so that the pieces overlap.
            path = path.united(arcPipe(QPointF(fork.x(), fork.y() - 40), 40, d, 270, 360))
                       .united(arcPipe(QPointF(fork.x(), fork.y() + 40), 40, d, 0, 90))
                       .united(pipe(QPointF(fork.x() + 40, fork.y() - 39), QPointF(fork.x() + 40, -5), d))
                       .united(pipe(QPointF(fork.x() + 40, fork.y() + 39), QPointF(fork.x() + 40, 105), d));
        } else {
            // The legs are mirror images at 35 degrees above and below the axis; the arc shows w
            // for the upper one only.
            path = path.united(pipe(fork, polar(fork, 90, 35), d))
                       .united(pipe(fork, polar(fork, 90, -35), d));
        }
        c.fluid(path);
        if (!curved)
            c.angleArc(fork, 30, 0, 35, QStringLiteral("w"), polar(fork, 40, 14) + QPointF(4, 0));
        else
            c.dimension(QPointF(fork.x(), fork.y() - 40), polar(QPointF(fork.x(), fork.y() - 40), 40, 315),
                        QStringLiteral("R"), QPointF(fork.x() + 14, fork.y() - 30));
        c.arrow(QPointF(2, 50), QPointF(24, 50));
    };
    m[2207] = [trousers](Canvas &c) { trousers(c, false); };
    m[2208] = [trousers](Canvas &c) { trousers(c, true); };
    // expansion compensators
    m[2301] = [](Canvas &c) {
        const qreal d = c.big ? 26 : 34, a = c.big ? 12 : 14;
        QPainterPath path = pipe(QPointF(-5, 50), QPointF(105, 50), d);
        for (int i = 0; i < 3; ++i) {
            // The three folds stand side by side from x = 30 to 90, each 20 wide with its peak in
            // the middle; in the picture the peaks rise 12 units above the pipe wall.
            const qreal x = 30 + i * 20;
            path = path.united(polygon({QPointF(x, 50 - d / 2), QPointF(x + 10, 50 - d / 2 - a),
                                        QPointF(x + 20, 50 - d / 2), QPointF(x + 20, 50 + d / 2),
                                        QPointF(x + 10, 50 + d / 2 + a), QPointF(x, 50 + d / 2)}));
        }
        c.fluid(path);
        c.arrow(QPointF(4, 50), QPointF(26, 50));
        c.arrow(QPointF(74, 50), QPointF(98, 50));
    };
    m[2302] = [](Canvas &c) {
        // lyre: the pipe necks in, rises into a wide loop, an omega, and comes back to its own line
        const qreal d = c.big ? 12 : 18;
        const QPointF centre(50, 42);
        const qreal r = 28, y = 86;
        const QPointF a = polar(centre, r, 225), b = polar(centre, r, -45);
        QPainterPath line;
        line.moveTo(-5, y);
        line.lineTo(26, y);
        // The second control point lies on the loop's tangent at a, so the neck runs into the
        // circle without a kink. The curve at b is its mirror image.
        line.cubicTo(QPointF(42, y), a + QPointF(10, 10), a);
        // A negative sweep goes clockwise: from the lower left, over the top, to the lower right,
        // leaving the loop open at the bottom.
        line.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 225, -270);
        line.cubicTo(b + QPointF(-10, 10), QPointF(58, y), QPointF(74, y));
        line.lineTo(105, y);
        // Stroked along its centre line, because the curves of the necks are no circular arcs that
        // arcPipe() could build.
        c.tube(line, d);
        c.arrow(QPointF(2, y), QPointF(18, y));
        c.arrow(QPointF(84, y), QPointF(100, y));
    };
    m[2303] = [](Canvas &c) {
        const qreal d = c.big ? 14 : 20, r = c.big ? 10 : 12;
        const qreal y = 84, xl = 30, xr = 70, top = 18;
        // Straight pieces and quarter arcs alternate along the centre line. Each corner's middle
        // lies r from both lines it joins, and the straight pieces reach half a unit into the arcs
        // so that no seam shows.
        QPainterPath path = pipe(QPointF(-5, y), QPointF(xl - r + 0.5, y), d)
                                .united(arcPipe(QPointF(xl - r, y - r), r, d, 270, 360))
                                .united(pipe(QPointF(xl, y - r + 0.5), QPointF(xl, top + r - 0.5), d))
                                .united(arcPipe(QPointF(xl + r, top + r), r, d, 90, 180))
                                .united(pipe(QPointF(xl + r - 0.5, top), QPointF(xr - r + 0.5, top), d))
                                .united(arcPipe(QPointF(xr - r, top + r), r, d, 0, 90))
                                .united(pipe(QPointF(xr, top + r - 0.5), QPointF(xr, y - r + 0.5), d))
                                .united(arcPipe(QPointF(xr + r, y - r), r, d, 180, 270))
                                .united(pipe(QPointF(xr + r - 0.5, y), QPointF(105, y), d));
        c.fluid(path);
        c.arrow(QPointF(2, y), QPointF(16, y));
        c.arrow(QPointF(86, y), QPointF(100, y));
        c.dimension(QPointF(xl + d / 2 + 4, 70), QPointF(xl + d / 2 + 4, top + d / 2 + 2),
                    QStringLiteral("L"), QPointF(50, 50));
    };
    // shut-off and control valves
    m[2401] = [](Canvas &c) { valveBody(c, false, true); };
    m[2402] = [](Canvas &c) { valveBody(c, true, true); };
    m[2403] = [](Canvas &c) {
        const qreal d = c.big ? 20 : 30;
        // The inlet comes from below and the outlet leaves to the right, so the straight-through
        // valveBody() does not fit; the spindle continues the line of the inlet.
        QPainterPath path = pipe(QPointF(50, 105), QPointF(50, 58), d)
                                .united(pipe(QPointF(50, 58), QPointF(105, 58), d));
        path = path.united(ellipse(QPointF(52, 56), 20, 18));
        c.fluid(path);
        c.part(rect(36, 66, 64, 70));
        c.part(rect(42, 56, 58, 62));
        c.line(QPointF(50, 56), QPointF(50, 10), c.big ? 2.6 : 6);
        c.line(QPointF(38, 10), QPointF(62, 10), c.big ? 3.5 : 8);
        c.arrow(QPointF(50, 100), QPointF(50, 82));
        c.arrow(QPointF(80, 58), QPointF(98, 58));
    };
    m[2404] = [](Canvas &c) {
        const qreal D = c.big ? 36 : 46;
        const qreal y = 62;
        // The bonnet above the pipe is united with it, so the two form one space for the gate to
        // rise into.
        c.fluid(pipe(QPointF(-5, y), QPointF(105, y), D).united(rect(38, 24, 62, y)));
        // the gate leaves an opening of height H at the bottom
        c.part(rect(44, 8, 56, y + D / 2 - (c.big ? 14 : 18)));
        c.line(QPointF(50, 8), QPointF(50, 0), c.big ? 2.6 : 6);
        // The arrows run 8 units below the axis, at the height of the gap: in the picture the gate
        // ends at y = 66 and the pipe at 80.
        c.arrow(QPointF(2, y + 8), QPointF(24, y + 8));
        c.arrow(QPointF(74, y + 8), QPointF(98, y + 8));
        c.dimension(QPointF(62, y + D / 2 - 13), QPointF(62, y + D / 2 - 1), QString(), QPointF());
        c.note(QPointF(70, y - 4), QStringLiteral("H"));
    };
    m[2405] = [](Canvas &c) {
        const qreal d = c.big ? 26 : 36;
        c.fluid(pipe(QPointF(-5, 50), QPointF(105, 50), d));
        // the plug turned by w, its bore still partly open
        QPainterPath plug = ellipse(QPointF(50, 50), c.big ? 24 : 30, c.big ? 24 : 30);
        QPainterPath bore = pipe(polar(QPointF(50, 50), 40, 30), polar(QPointF(50, 50), 40, 210), d * 0.85);
        // The bore is 80 units long, more than the plug is wide, so it cuts right through. Its
        // inside is then painted in the fluid colour without an outline, which would otherwise
        // close the bore's ends.
        c.part(plug.subtracted(bore));
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(Fluid);
        c.p.drawPath(plug.intersected(bore));
        c.arrow(QPointF(2, 50), QPointF(18, 50));
        c.arrow(QPointF(82, 50), QPointF(98, 50));
        c.angleArc(QPointF(50, 50), 30, 0, 30, QStringLiteral("w"), QPointF(88, 30));
    };
    m[2406] = [](Canvas &c) {
        const qreal D = c.big ? 44 : 54;
        c.fluid(pipe(QPointF(-5, 50), QPointF(105, 50), D));
        // The disc seen edge on, as a bar through the middle. It stops 2 units short of the pipe
        // wall at each end.
        c.part(pipe(polar(QPointF(50, 50), D / 2 - 2, 60), polar(QPointF(50, 50), D / 2 - 2, 240),
                    c.big ? 5 : 9));
        c.p.setBrush(Wall);
        c.p.drawEllipse(QPointF(50, 50), c.big ? 3 : 5, c.big ? 3 : 5);
        c.arrow(QPointF(2, 50), QPointF(20, 50));
        c.arrow(QPointF(80, 50), QPointF(98, 50));
        if (c.big) {
            c.p.setPen(QPen(Note, 0.8, Qt::DashLine));
            c.p.drawLine(QPointF(50, 50 - D / 2), QPointF(50, 50 + D / 2));
        }
        // From the disc at 60 degrees up to the dashed upright at 90, so w is measured from the
        // position across the pipe.
        c.angleArc(QPointF(50, 50), 18, 60, 30, QStringLiteral("w"), QPointF(58, 22));
    };
    // non-return fittings
    m[2501] = [](Canvas &c) { checkBody(c, false); };
    m[2502] = [](Canvas &c) { checkBody(c, true); };
    m[2503] = [](Canvas &c) {
        const qreal D = c.big ? 40 : 50;
        // The housing above the pipe gives the lifted flap its room.
        c.fluid(pipe(QPointF(-5, 56), QPointF(105, 56), D).united(rect(40, 22, 76, 56)));
        c.part(rect(40, 56 - D / 2, 44, 56 - D / 2 + 6)); // seat ring
        c.part(rect(40, 56 + D / 2 - 6, 44, 56 + D / 2));
        // the flap, hinged above the seat and lifted by the flow
        const QPointF hinge(46, 56 - D / 2 + 2);
        // Points to the right and 35 degrees downwards; hanging straight down would be -90. In the
        // picture its free end lies near (77, 60).
        c.part(pipe(hinge, polar(hinge, D * 0.95, -35), c.big ? 4 : 8));
        c.p.setBrush(Wall);
        c.p.drawEllipse(hinge, c.big ? 2.5 : 5, c.big ? 2.5 : 5);
        c.arrow(QPointF(2, 60), QPointF(24, 60));
        c.arrow(QPointF(76, 64), QPointF(98, 64));
    };
    // standard throttling devices
    m[2601] = [](Canvas &c) { throttle(c, 1); };
    m[2602] = [](Canvas &c) { throttle(c, 2); };
    m[2603] = [](Canvas &c) { throttle(c, 3); };
    // miscellaneous
    m[2801] = [](Canvas &c) {
        const qreal d = c.big ? 16 : 24;
        QPainterPath path = pipe(QPointF(-5, 84), QPointF(26, 84), d)
                                .united(pipe(QPointF(20, 84), QPointF(60, 24), d))
                                .united(pipe(QPointF(54, 24), QPointF(105, 24), d))
                                .united(ellipse(QPointF(23, 84), d / 2, d / 2))
                                .united(ellipse(QPointF(57, 24), d / 2, d / 2));
        c.fluid(path);
        c.arrow(QPointF(2, 84), QPointF(16, 84));
        c.arrow(QPointF(62, 24), QPointF(80, 24));
        if (c.big) {
            c.p.setPen(QPen(Note, 0.8, Qt::DashLine));
            c.p.drawLine(QPointF(30, 84), QPointF(92, 84));
        }
        // H spans the two centre lines, y = 24 to 84, not the pipe walls; the dashed line carries
        // the lower one over to it.
        c.dimension(QPointF(88, 24), QPointF(88, 84), QString(), QPointF());
        c.note(QPointF(76, 60), QStringLiteral("H"));
    };
    m[2802] = [](Canvas &c) {
        const qreal d = c.big ? 22 : 30;
        c.fluid(pipe(QPointF(-5, 50), QPointF(105, 50), d));
        c.p.setPen(c.wallPen());
        c.p.setBrush(QColor(235, 235, 240));
        // The box covers the middle of the pipe, so that the symbol stands for an unspecified
        // fitting. It is larger in the glyph to keep the symbol legible.
        const QRectF box(c.big ? 28 : 20, c.big ? 24 : 14, c.big ? 44 : 60, c.big ? 52 : 72);
        c.p.drawRect(box);
        QFont f = c.p.font();
        f.setPixelSize(c.big ? 34 : 64);
        c.p.setFont(f);
        c.p.setPen(Note);
        c.p.drawText(box, Qt::AlignCenter, QString(QChar(0x03B6))); // zeta
        c.arrow(QPointF(2, 50), QPointF(22, 50));
        c.arrow(QPointF(78, 50), QPointF(98, 50));
    };
    return m;
}

QImage render(const Drawing &draw, int size, bool big)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Set before the scaling, so these are whole pixels of the image.
    p.setClipRect(0, 0, size, size);
    // Lets the drawings use the 100 square for both sizes: factor 1.05 for the picture and 0.25
    // for the glyph.
    p.scale(size / 100.0, size / 100.0);
    Canvas canvas{p, big};
    draw(canvas);
    if (big) {
        // Back to pixels, so that the frame is one pixel wide and lies on the border. An outlined
        // rectangle covers one pixel more than its size, hence size - 1.
        p.resetTransform();
        p.setPen(QColor(128, 128, 128));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, size - 1, size - 1);
    }
    return image;
}

} // namespace

// Returns 2 for a wrong call, 1 when the folder, a drawing or a file fails, and 0 when everything
// was written. It stops at the first failure and leaves the files already written.
int main(int argc, char *argv[])
{
    // Text needs fonts, which need an application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made after the platform is set, because Qt reads that variable when the application starts.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: element_pictures <output directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Also creates missing parent folders; an existing folder is used as it is, and files of the
    // same name are replaced.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const auto all = drawings();
    for (const ElementSpec &e : ElementTable) {
        const auto it = all.find(e.pictureNumber);
        // An element added to the catalogue needs an entry in drawings() under its picture number,
        // or the run ends here. A drawing no element refers to is simply not used.
        if (it == all.end()) {
            std::fprintf(stderr, "no drawing for %d\n", e.pictureNumber);
            return 1;
        }
        const QString picture = out.filePath(QString::number(e.pictureNumber) + QStringLiteral(".bmp"));
        const QString glyph = out.filePath(QString::fromLatin1(e.button) + QStringLiteral(".bmp"));
        // The glyph is attempted only after the picture was saved.
        if (!render(it->second, 105, true).save(picture, "BMP")
            || !render(it->second, 25, false).save(glyph, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(picture));
            return 1;
        }
    }
    return 0;
}
