/*
 * Draws the program's pictures in code from shapes and text, so they can be made at whatever size
 * is asked for. paintBubble is the shared building block of the logo, the program icon and the
 * help picture. The icons reach callers through DrawnIconEngine, which calls a drawing function
 * for the wanted size and keeps the result, while the logo and start picture are painted straight
 * into an area the caller gives. Both of those save and restore the painter, since paintBubble
 * leaves its own pen, brush and font behind.
 */
#include "ui/TrainerPictures.h"

#include <QFontMetricsF>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace {
const QColor kAsk(40, 90, 170);
const QColor kAnswer(225, 140, 30);

// A rounded bubble with a tail pointing down left (or right when mirrored) and a sign inside.
void paintBubble(QPainter &painter, const QRectF &box, const QColor &colour, const QString &sign,
                 bool mirrored)
{
    QPainterPath path;
    path.addRoundedRect(box, box.width() * 0.22, box.height() * 0.22);
    // In a box 100 wide the plain tail has its base from 20 to 40 and its tip at 10; mirrored, the
    // base runs from 60 to 80 and the tip lies at 90. The tip hangs 0.3 of the box height below
    // the box, room the caller has to leave.
    const qreal tailX = mirrored ? box.right() - box.width() * 0.3 : box.left() + box.width() * 0.3;
    const qreal dir = mirrored ? 1.0 : -1.0;
    QPainterPath tail;
    // The base starts one unit inside the box so that the two shapes overlap and unite into one
    // outline, without a line between bubble and tail.
    tail.moveTo(tailX - box.width() * 0.1, box.bottom() - 1);
    tail.lineTo(tailX + box.width() * 0.1, box.bottom() - 1);
    tail.lineTo(tailX + dir * box.width() * 0.2, box.bottom() + box.height() * 0.3);
    tail.closeSubpath();
    path = path.united(tail);

    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, colour.lighter(140));
    fill.setColorAt(1, colour);
    // The least width is in the painter's own units: in a picture drawn at half scale, a width of
    // 1 comes out as half a pixel.
    painter.setPen(QPen(colour.darker(160), qMax<qreal>(1.0, box.height() / 30)));
    painter.setBrush(fill);
    painter.drawPath(path);

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(6, int(box.height() * 0.72)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, sign);
}

QPixmap iconPixmap(CommandPicture picture, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // All shapes below use a grid of 32 by 32 units, whatever the real size; at size 16 each unit
    // is half a pixel. Line widths and font sizes shrink or grow with it.
    painter.scale(size / 32.0, size / 32.0);
    const QPen outline(QColor(50, 50, 50), 1.2);
    switch (picture) {
    case CommandPicture::Exit: {
        // An open door with an arrow leaving through it.
        painter.setPen(outline);
        painter.setBrush(QColor(150, 100, 60));
        painter.drawRect(QRectF(5, 3, 14, 26));
        painter.setBrush(QColor(110, 70, 40));
        painter.drawPolygon(QPolygonF{{5, 3}, {13, 6}, {13, 31}, {5, 29}});
        painter.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(17, 16), QPointF(28, 16));
        painter.drawLine(QPointF(24, 11), QPointF(29, 16));
        painter.drawLine(QPointF(24, 21), QPointF(29, 16));
        break;
    }
    case CommandPicture::Load: {
        // A folder with a card being taken out.
        painter.setPen(outline);
        painter.setBrush(QColor(235, 190, 70));
        // Order matters here: the back of the folder, then the card, then the front flap, which
        // hides the lower part of the card so that it seems to stick out.
        painter.drawPolygon(QPolygonF{{2, 8}, {11, 8}, {13, 11}, {29, 11}, {29, 28}, {2, 28}});
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(7, 4, 16, 18));
        painter.setPen(QPen(kAsk, 1.5));
        for (int y = 9; y <= 17; y += 4)
            painter.drawLine(QPointF(10, y), QPointF(20, y));
        painter.setPen(outline);
        painter.setBrush(QColor(245, 205, 90));
        painter.drawPolygon(QPolygonF{{2, 28}, {6, 15}, {31, 15}, {29, 28}});
        break;
    }
    case CommandPicture::Write: {
        // A sheet with lines and a pencil writing on it.
        painter.setPen(outline);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4, 3, 18, 25));
        painter.setPen(QPen(QColor(120, 120, 120), 1.2));
        for (int y = 9; y <= 23; y += 4)
            painter.drawLine(QPointF(7, y), QPointF(19, y));
        // From here on the pencil is drawn upright around its own origin and turned by 45 degrees
        // as a whole. Its tip at (0, 10) lands at about (15, 25), on the lower part of the sheet.
        // The shift and turn are not undone, so anything added after them would be moved too.
        painter.translate(22, 18);
        painter.rotate(45);
        painter.setPen(outline);
        painter.setBrush(QColor(240, 200, 40));
        painter.drawRect(QRectF(-3, -14, 6, 18));
        painter.setBrush(QColor(230, 190, 150));
        painter.drawPolygon(QPolygonF{{-3, 4}, {3, 4}, {0, 10}});
        painter.setBrush(QColor(230, 120, 140));
        painter.drawRect(QRectF(-3, -17, 6, 3));
        break;
    }
    case CommandPicture::Setup: {
        // A gear wheel.
        painter.translate(16, 16);
        painter.setPen(outline);
        painter.setBrush(QColor(150, 155, 165));
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            QPainterPath tooth;
            tooth.addRect(QRectF(-3, -14, 6, 7));
            // Each tooth is the same block turned about the centre in steps of 45 degrees. It
            // spans 7 to 14 units from the centre and so overlaps the ring of radius 10; uniting
            // them leaves a single contour.
            gear = gear.united(QTransform().rotate(i * 45).map(tooth));
        }
        QPainterPath ring;
        ring.addEllipse(QPointF(0, 0), 10, 10);
        gear = gear.united(ring);
        QPainterPath hole;
        hole.addEllipse(QPointF(0, 0), 4, 4);
        // Cutting the hole out of the path, instead of painting a disc over it, keeps the middle
        // transparent on any background.
        painter.drawPath(gear.subtracted(hole));
        break;
    }
    case CommandPicture::Chart: {
        // Three bars on an axis, as in the statistics window.
        const QColor colours[3] = {QColor(70, 110, 190), QColor(60, 160, 80), QColor(200, 70, 60)};
        const qreal heights[3] = {22, 15, 8};
        painter.setPen(outline);
        for (int i = 0; i < 3; ++i) {
            painter.setBrush(colours[i]);
            // Each bar is placed by its top, 28 minus its height, so that all three stand on one
            // line: the tops are at 6, 13 and 20.
            painter.drawRect(QRectF(5 + i * 8, 28 - heights[i], 6, heights[i]));
        }
        painter.setPen(QPen(QColor(50, 50, 50), 1.8));
        painter.drawLine(QPointF(3, 3), QPointF(3, 29));
        painter.drawLine(QPointF(3, 29), QPointF(30, 29));
        break;
    }
    case CommandPicture::Help:
        // The box ends at 23 and the tail adds 0.3 * 21 = 6.3, which reaches 29.3 and stays within
        // the 32 units.
        paintBubble(painter, QRectF(3, 2, 26, 21), QColor(30, 140, 90), QStringLiteral("?"), false);
        break;
    case CommandPicture::Info: {
        painter.setPen(QPen(kAsk.darker(150), 1.2));
        painter.setBrush(kAsk);
        painter.drawEllipse(QRectF(3, 3, 26, 26));
        QFont font = painter.font();
        font.setBold(true);
        font.setFamily(QStringLiteral("serif"));
        font.setPixelSize(22);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    }
    return pixmap;
}
} // namespace

void PaintLogo(QPainter &painter, const QRectF &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = area.width(), h = area.height();
    // Everything is laid out in fractions of the area. The bubbles take 0.08 to 0.46 and 0.54 to
    // 0.92 of the width, the second a little lower, and the name stands in the bottom quarter.
    const qreal bubbleHeight = h * 0.48;
    paintBubble(painter, QRectF(area.left() + w * 0.08, area.top() + h * 0.04, w * 0.38, bubbleHeight), kAsk,
                QStringLiteral("?"), false);
    paintBubble(painter, QRectF(area.left() + w * 0.54, area.top() + h * 0.12, w * 0.38, bubbleHeight),
                kAnswer, QStringLiteral("!"), true);

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(6, int(h * 0.2)));
    font.setLetterSpacing(QFont::PercentageSpacing, 110);
    painter.setFont(font);
    const QRectF name(area.left(), area.top() + h * 0.74, w, h * 0.24);
    // The translucent shadow goes first, shifted by 1.5 units, so that the name itself covers it.
    painter.setPen(QColor(0, 0, 0, 70));
    painter.drawText(name.translated(1.5, 1.5), Qt::AlignCenter, QStringLiteral("FRAGOLO"));
    painter.setPen(kAsk.darker(130));
    painter.drawText(name, Qt::AlignCenter, QStringLiteral("FRAGOLO"));
    painter.restore();
}

QPixmap LogoPixmap(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintLogo(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

void PaintStartPicture(QPainter &painter, const QRectF &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(250, 246, 230));
    sky.setColorAt(1, QColor(215, 225, 240));
    painter.fillRect(area, sky);
    painter.setPen(QPen(kAsk.darker(120), 3));
    // Without this a brush already set on the caller's painter would fill the frame and cover the
    // gradient.
    painter.setBrush(Qt::NoBrush);
    // A pen 3 wide is centred on its line, so the inset of 1.5 keeps the whole frame inside the
    // area.
    painter.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));

    const qreal w = area.width(), h = area.height();
    PaintLogo(painter, QRectF(area.left() + w * 0.2, area.top() + h * 0.06, w * 0.6, h * 0.56));

    QFont font = painter.font();
    font.setBold(true);
    // The title fills at most the picture's width, whatever the font.
    const QString title = QStringLiteral("Der kleine Trainer für beliebige Fragestellungen");
    int pixels = qMax(6, int(h * 0.05));
    font.setPixelSize(pixels);
    // Shrinks the title pixel by pixel until it fits 92 percent of the width, but not below 6. At
    // a height of 400 it starts from 20.
    while (pixels > 6 && QFontMetricsF(font).horizontalAdvance(title) > w * 0.92)
        font.setPixelSize(--pixels);
    painter.setFont(font);
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(QRectF(area.left(), area.top() + h * 0.64, w, h * 0.1), Qt::AlignCenter, title);
    font.setBold(false);
    font.setPixelSize(qMax(6, int(h * 0.04)));
    painter.setFont(font);
    painter.drawText(QRectF(area.left(), area.top() + h * 0.74, w, h * 0.08), Qt::AlignCenter,
                     QStringLiteral("Fragen und Antworten aus eigenen Bibliotheken"));
    painter.setPen(kAsk);
    painter.drawText(QRectF(area.left(), area.top() + h * 0.86, w, h * 0.08), Qt::AlignCenter,
                     QStringLiteral("Bitte klicken Sie auf das Bild."));
    painter.restore();
}

namespace {

// Draws an icon only when a size of it is first asked for, and each size once: a button shows one
// size only, and drawing every size of every icon at start delayed the first window.
class DrawnIconEngine : public QIconEngine
{
public:
    DrawnIconEngine(std::function<QPixmap(int)> draw, QList<int> sizes)
        : m_draw(std::move(draw)),
          m_sizes(std::move(sizes))
    {
    }

    // The copy takes along the sizes drawn so far, so they need not be drawn again.
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("DrawnIconEngine"); }
    // Must stay false even before the first drawing: CommandIcon tests its stored icon with isNull
    // and would otherwise build a new engine on each call.
    bool isNull() override { return false; }

    // These sizes are only what is offered to a caller that asks; pixmap does not consult them and
    // draws any other side length as well.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : m_sizes)
            sizes << QSize(side, side);
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Pictures are square, so the shorter side decides: a request for 40 by 24 gives 24 by 24.
        // An empty size becomes 1 by 1, so there is always something to draw on.
        const int side = qMax(1, qMin(size.width(), size.height()));
        return {side, side};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = actualSize(size, mode, state).width();
        // The lookup inserts a null pixmap for a new side length, and that null is the sign that
        // it still has to be drawn. The key holds no mode, because the store keeps just the normal
        // look.
        QPixmap &drawn = m_drawn[side];
        if (drawn.isNull())
            drawn = m_draw(side);
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return drawn;
        // Disabled and selected looks come from the style, as for any icon made of pixmaps.
        return QIcon(drawn).pixmap(drawn.size(), mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap shown = pixmap(rect.size(), mode, state);
        const QSize at = shown.size();
        // Centres the square picture in the rectangle: in one of 40 by 24 it is 24 wide and starts
        // 8 pixels from the left.
        painter->drawPixmap(QRect(rect.x() + (rect.width() - at.width()) / 2,
                                  rect.y() + (rect.height() - at.height()) / 2, at.width(), at.height()),
                            shown);
    }

private:
    std::function<QPixmap(int)> m_draw;
    QList<int> m_sizes;
    QHash<int, QPixmap> m_drawn;
};

} // namespace

QIcon CommandIcon(CommandPicture picture)
{
    // Copies share one engine, so each size is drawn once however often the icon is used.
    static QHash<int, QIcon> icons;
    // A first request inserts a null icon, which is then filled in place through the reference.
    QIcon &icon = icons[static_cast<int>(picture)];
    if (icon.isNull())
        icon = QIcon(
            new DrawnIconEngine([picture](int size) { return iconPixmap(picture, size); }, {16, 24, 32, 48}));
    return icon;
}

QPixmap TrainerIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Works in fractions of the size, without the grid of 32. The box ends at 0.72 and the tail
    // adds 0.3 * 0.66, so the tip ends near 0.92 of the height, inside the picture.
    paintBubble(painter, QRectF(size * 0.08, size * 0.06, size * 0.84, size * 0.66), kAsk,
                QStringLiteral("?"), false);
    painter.end();
    return pixmap;
}

QIcon TrainerIcon()
{
    static const QIcon icon(new DrawnIconEngine(TrainerIconPixmap, {16, 32, 48}));
    return icon;
}
