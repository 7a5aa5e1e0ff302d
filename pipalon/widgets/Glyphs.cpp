/*
 * Draws the calculator's pictures with QPainter on an 18 by 18 grid and hands them out as icons
 * that render when needed. glyphIcon keeps one icon per glyph; its engine asks glyphPixmap for a
 * size it has not drawn yet and keeps the result. glyphPixmap scales a fresh painter from the grid
 * to the wanted size and lets paintGlyph do the strokes. The caches have no lock and hold pixmaps,
 * so all of this belongs on the GUI thread.
 */
#include "widgets/Glyphs.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kInk(30, 30, 30);
const QColor kBlue(20, 80, 190);
const QColor kRed(190, 30, 30);
const QColor kGreen(20, 130, 60);

void drawPipe(QPainter &p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(150, 170, 190));
    // The half coordinates keep lines sharp: at size 18 a 1-unit pen centred on 2.5 covers exactly
    // the pixel column from 2 to 3. On whole numbers antialiasing would spread it over two
    // columns.
    p.drawRect(QRectF(2.5, 6.5, 13, 5));
}

// The tip lies `size` above `at`, the bottom 0.8 times `size` below it: at (9, 9) with size 7 the
// drop reaches from y = 2 to y = 14.6. The second curve mirrors the first and ends at the tip,
// which closes the outline.
void drawDrop(QPainter &p, const QColor &fill, const QPointF &at, double size)
{
    QPainterPath drop;
    drop.moveTo(at.x(), at.y() - size);
    drop.cubicTo(at.x() + size * 0.9, at.y() - size * 0.1, at.x() + size * 0.7, at.y() + size * 0.8, at.x(),
                 at.y() + size * 0.8);
    drop.cubicTo(at.x() - size * 0.7, at.y() + size * 0.8, at.x() - size * 0.9, at.y() - size * 0.1, at.x(),
                 at.y() - size);
    p.setPen(QPen(fill.darker(160), 1));
    p.setBrush(fill);
    p.drawPath(drop);
}

// The painter is already scaled, so `pixelSize` counts grid units and the letters grow with the
// icon. Font and pen stay set afterwards; a caller that goes on drawing sets its own pen.
void drawLetters(QPainter &p, const QString &text, const QColor &colour, int pixelSize, const QRectF &box)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

void drawSheet(QPainter &p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 11, 14));
    // Three text lines, at y = 5.5, 8.5 and 11.5.
    for (int y = 5; y <= 12; y += 3)
        p.drawLine(QPointF(5.5, y + 0.5), QPointF(12.5, y + 0.5));
}

void drawGrid(QPainter &p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 15, 12));
    p.drawLine(QPointF(1.5, 6.5), QPointF(16.5, 6.5));
    p.drawLine(QPointF(1.5, 10.5), QPointF(16.5, 10.5));
    p.drawLine(QPointF(6.5, 2.5), QPointF(6.5, 14.5));
    p.drawLine(QPointF(11.5, 2.5), QPointF(11.5, 14.5));
}

// Changes the painter without restoring it (pen, brush, for CopyTable also offset and opacity), so
// each glyph needs a fresh painter. A value without a case draws nothing and leaves the picture
// transparent.
void paintGlyph(QPainter &p, Glyph glyph)
{
    switch (glyph) {
    case Glyph::Calculate: {
        drawPipe(p);
        p.setPen(QPen(kRed, 2));
        p.drawLine(QPointF(4, 3), QPointF(14, 3));
        p.drawLine(QPointF(11, 1), QPointF(14, 3));
        p.drawLine(QPointF(11, 5), QPointF(14, 3));
        drawLetters(p, QStringLiteral("Δp"), kRed, 7, QRectF(0, 11, 18, 7));
        break;
    }
    case Glyph::ChooseElement:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(150, 170, 190));
        p.drawRect(QRectF(1.5, 3.5, 7, 4));
        p.drawRect(QRectF(9.5, 10.5, 7, 4));
        p.setBrush(QColor(200, 200, 120));
        // Drawn last, because it spans x = 6.5 to 10.5 and covers the inner ends of both pipes, at
        // 8.5 and 9.5.
        p.drawRect(QRectF(6.5, 3.5, 4, 11));
        break;
    case Glyph::Water:
        drawDrop(p, QColor(60, 140, 230), QPointF(9, 9), 7);
        break;
    case Glyph::Liquid:
        drawDrop(p, QColor(200, 160, 40), QPointF(9, 9), 7);
        break;
    case Glyph::Air:
        // No brush is set here on purpose of the shape: the waves are open paths, and a brush
        // would fill the area between each curve and its chord.
        p.setPen(QPen(kBlue, 1.5));
        for (int y : {4, 9, 14}) {
            QPainterPath wave;
            wave.moveTo(2, y);
            wave.cubicTo(6, y - 3, 10, y + 3, 16, y);
            p.drawPath(wave);
        }
        break;
    case Glyph::Steam:
        p.setPen(QPen(QColor(120, 120, 120), 1.5));
        for (int x : {5, 9, 13}) {
            QPainterPath puff;
            puff.moveTo(x, 16);
            puff.cubicTo(x - 3, 12, x + 3, 8, x, 2);
            p.drawPath(puff);
        }
        break;
    case Glyph::Gas:
        p.setPen(QPen(kGreen, 1));
        p.setBrush(QColor(170, 220, 180));
        p.drawEllipse(QRectF(2, 6, 6, 6));
        p.drawEllipse(QRectF(9, 2, 6, 6));
        p.drawEllipse(QRectF(10, 10, 5, 5));
        break;
    case Glyph::Print:
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 7, 5));
        // The order matters from here: the body covers the lower edge of the first sheet, and the
        // second sheet then covers part of the body.
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(1.5, 6.5, 15, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 9, 5));
        break;
    case Glyph::Font:
        drawLetters(p, QStringLiteral("A"), kInk, 14, QRectF(0, 0, 11, 18));
        drawLetters(p, QStringLiteral("a"), kBlue, 10, QRectF(8, 4, 10, 14));
        break;
    case Glyph::ZoomIn:
    case Glyph::ZoomOut:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(2, 2, 10, 10));
        p.drawLine(QPointF(11, 11), QPointF(16, 16));
        p.drawLine(QPointF(4.5, 7), QPointF(9.5, 7));
        // Both lenses share the horizontal stroke; this vertical one turns the minus into a plus.
        if (glyph == Glyph::ZoomIn)
            p.drawLine(QPointF(7, 4.5), QPointF(7, 9.5));
        break;
    case Glyph::ColumnWidth:
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(9.5, 1), QPointF(9.5, 17));
        p.setPen(QPen(kBlue, 1.5));
        p.drawLine(QPointF(2, 9), QPointF(16, 9));
        p.drawLine(QPointF(2, 9), QPointF(5, 6));
        p.drawLine(QPointF(2, 9), QPointF(5, 12));
        p.drawLine(QPointF(16, 9), QPointF(13, 6));
        p.drawLine(QPointF(16, 9), QPointF(13, 12));
        break;
    case Glyph::RemoveColumn:
        drawGrid(p);
        p.setPen(QPen(kRed, 2));
        p.drawLine(QPointF(6, 4), QPointF(12, 13));
        p.drawLine(QPointF(12, 4), QPointF(6, 13));
        break;
    case Glyph::Open:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(230, 200, 90));
        p.drawRect(QRectF(1.5, 5.5, 14, 10));
        p.drawRect(QRectF(1.5, 3.5, 6, 2));
        break;
    case Glyph::Save:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(60, 90, 160));
        p.drawRect(QRectF(2.5, 1.5, 13, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 7, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 9.5, 9, 6));
        break;
    case Glyph::CopyTable:
        drawSheet(p);
        // Offset and opacity apply to everything drawn afterwards, so the sheet has to come first.
        // At 0.9 it still shows faintly through the grid.
        p.translate(-2, 1);
        p.setOpacity(0.9);
        drawGrid(p);
        break;
    case Glyph::CopyToInputs:
        drawGrid(p);
        p.setPen(QPen(kGreen, 2));
        p.drawLine(QPointF(9, 16), QPointF(9, 6));
        p.drawLine(QPointF(9, 6), QPointF(6, 9));
        p.drawLine(QPointF(9, 6), QPointF(12, 9));
        break;
    case Glyph::Program:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(150, 170, 190));
        p.drawRect(QRectF(0.5, 6.5, 17, 6));
        drawLetters(p, QStringLiteral("Δp"), kRed, 8, QRectF(0, -1, 18, 8));
        break;
    }
}

// Draws a glyph only when a size of it is first asked for, and each size once: most icons are
// only ever shown at one size, and drawing all of them at start delayed the first window.
class GlyphIconEngine : public QIconEngine
{
public:
    explicit GlyphIconEngine(Glyph glyph)
        : m_glyph(glyph)
    {
    }

    // The copy takes the pixmaps drawn so far with it; they are implicitly shared, so this costs
    // little, and sizes drawn later are kept separately.
    QIconEngine *clone() const override { return new GlyphIconEngine(*this); }
    QString key() const override { return QStringLiteral("GlyphIconEngine"); }
    // QIcon::isNull() asks the engine. Answering true before the first drawing would make
    // glyphIcon build a new engine on every call and lose the drawn sizes.
    bool isNull() override { return false; }

    // The drawn sizes a window manager or the about box may ask for; any other is drawn too.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(18, 18), QSize(32, 32), QSize(64, 64)};
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Glyphs are square, so the shorter side decides: 25 by 22 gives 22 by 22. The lower bound
        // of 1 keeps an empty size from producing a null pixmap, which pixmap() would take for one
        // not drawn yet.
        const int side = qMax(1, qMin(size.width(), size.height()));
        return {side, side};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = actualSize(size, mode, state).width();
        // A side not seen before gets a null pixmap here, which marks it as still to be drawn. The
        // reference lets the assignment below fill the cache entry itself.
        QPixmap &drawn = m_drawn[side];
        if (drawn.isNull())
            drawn = glyphPixmap(m_glyph, side);
        // These two modes share the cached picture. The other modes are derived from it on each
        // call through a temporary pixmap icon, and that result is not kept here.
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return drawn;
        // Disabled and selected looks come from the style, as for any icon made of pixmaps.
        return QIcon(drawn).pixmap(drawn.size(), mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap shown = pixmap(rect.size(), mode, state);
        const QSize at = shown.size();
        // Centres the square picture in the rectangle: 22 pixels in a 25 by 22 area start 1 pixel
        // from the left (3 / 2 in integers) and 0 from the top.
        painter->drawPixmap(QRect(rect.x() + (rect.width() - at.width()) / 2,
                                  rect.y() + (rect.height() - at.height()) / 2, at.width(), at.height()),
                            shown);
    }

private:
    Glyph m_glyph;
    // Drawn pictures by side length in pixels. Entries are not removed, so the cache grows by one
    // for each new size.
    QHash<int, QPixmap> m_drawn;
};

} // namespace

QIcon glyphIcon(Glyph glyph)
{
    // Copies share one engine, so each size of a glyph is drawn once for all its buttons.
    static QHash<int, QIcon> icons;
    // The first request for a glyph inserts a null icon, which the test below replaces with a real
    // one.
    QIcon &icon = icons[static_cast<int>(glyph)];
    if (icon.isNull())
        icon = QIcon(new GlyphIconEngine(glyph));
    return icon;
}

QPixmap glyphPixmap(Glyph glyph, int size)
{
    // Drawn on an 18-pixel grid, scaled to the size.
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content, so the background must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The divisor must be floating point: size 32 gives a factor of about 1.78, where integer
    // division would give 1.
    painter.scale(size / 18.0, size / 18.0);
    paintGlyph(painter, glyph);
    // Ended before the return, since a pixmap should not be copied while a painter is still active
    // on it.
    painter.end();
    return pixmap;
}
