// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings for words that no emoji shows well. Each one is drawn in a 100 x 100 unit
// square centred in its slot (it may reach a little beyond it sideways when it stands alone).
#include "picgen.h"

#include <QHash>
#include <QPainterPath>
#include <QtMath>
#include <functional>
#include <tuple>

namespace {

// Outline colour shared by fillShape, box, ellipse and many of the hand-drawn strokes below.
const QColor ink(70, 50, 45);

QPen pen(const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

QBrush shaded(const QColor& c, const QRectF& r)
{
    // The gradient runs corner to corner over the given rectangle, from a 35% lighter tint at top
    // left to the plain colour at bottom right, so every filled shape looks lit from the upper
    // left.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c);
    return g;
}

void fillShape(QPainter& p, const QPainterPath& path, const QColor& c, qreal w = 2.2)
{
    // Each filled part gets an ink outline of width w and a shading gradient fitted to the path's
    // own bounding rectangle, so the highlight lands on the shape wherever it stands.
    p.setPen(pen(ink, w));
    p.setBrush(shaded(c, path.boundingRect()));
    p.drawPath(path);
}

void box(QPainter& p, const QRectF& r, const QColor& c, qreal radius = 2, qreal w = 2.2)
{
    // box and ellipse only build a path and hand it to fillShape; a radius of 0 gives a
    // sharp-cornered box.
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    fillShape(p, path, c, w);
}

void ellipse(QPainter& p, QPointF c, qreal rx, qreal ry, const QColor& col, qreal w = 2.2)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    fillShape(p, path, col, w);
}

void shine(QPainter& p, const QRectF& r)
{
    // A translucent white ellipse with no pen, laid as a highlight over a shape already drawn.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(r);
}

QPainterPath poly(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    // The first point starts the path and each later point adds a straight edge; closeSubpath
    // joins the last point back to the first, so callers list each corner once.
    bool first = true;
    for (QPointF pt : pts) {
        if (first) path.moveTo(pt); else path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

void text(QPainter& p, const QString& t, const QRectF& r, const QColor& c, bool outline = true)
{
    // With outline on, the text gets a 5-wide white edge; without it, the edge is drawn in the
    // text's own colour at width 0.1, so no outline shows.
    drawOutlinedText(p, t, r, c, outline ? QColor(255, 255, 255) : c, outline ? 5 : 0.1);
}

// A 3-D cardboard box; front face r.
void crate(QPainter& p, const QRectF& r, bool open = false)
{
    // d, the depth of the top and side faces, is 28% of the front's width and goes diagonally up
    // and to the right: a front 34 wide gets faces 9.5 deep.
    const qreal d = r.width() * 0.28;
    const QColor side(190, 130, 70);
    // Faces are painted back to front: the right side, then the top (dark brown as the inside when
    // open, a lighter lid otherwise), then the front over both, then a short crease down from the
    // middle of the top edge.
    fillShape(p, poly({r.topRight(), r.topRight() + QPointF(d, -d), r.bottomRight() + QPointF(d, -d), r.bottomRight()}),
              side.darker(115));
    if (open) {
        fillShape(p, poly({r.topLeft(), r.topLeft() + QPointF(d, -d), r.topRight() + QPointF(d, -d), r.topRight()}),
                  QColor(120, 75, 35));
    } else {
        fillShape(p, poly({r.topLeft(), r.topLeft() + QPointF(d, -d), r.topRight() + QPointF(d, -d), r.topRight()}),
                  side.lighter(115));
    }
    QPainterPath front;
    front.addRect(r);
    fillShape(p, front, side);
    p.setPen(pen(QColor(150, 95, 45), 1.5));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.top() + r.height() * 0.3));
}

void floorLine(QPainter& p, qreal y)
{
    // The shadow strip runs from x -40 to 140, wider than the unit square, so it reaches the
    // slot's edges when the square is scaled into a wider slot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 25));
    p.drawRect(QRectF(-40, y, 180, 30));
}

void ballAt(QPainter& p, QPointF c, qreal size) { drawEmoji(p, QStringLiteral("⚽"), c, size); }

void table(QPainter& p, qreal top, const QColor& wood = QColor(176, 112, 58))
{
    // The top is 9 thick at y top and 92 wide from x 4; the legs run from under it down to y 88,
    // so with top 46 they are 33 tall.
    box(p, QRectF(4, top, 92, 9), wood, 2);
    box(p, QRectF(12, top + 9, 8, 88 - top - 9), wood.darker(110), 1);
    box(p, QRectF(80, top + 9, 8, 88 - top - 9), wood.darker(110), 1);
}

QPointF onQuad(QPointF a, QPointF c, QPointF b, qreal t)
{
    // A point on the quadratic Bézier from a to b with control c: at t = 0.5 it is 0.25 a + 0.5 c
    // + 0.25 b.
    return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b;
}

using Draw = std::function<void(QPainter&, const QStringList&)>;

// ---- drawings in the unit square ----

void glass(QPainter& p, const QStringList& a)
{
    // Arguments: liquid colour (blue by default), how full as a fraction (0.8 by default), and
    // "over" for a glass running over. A fill that does not parse reads as 0, which draws an empty
    // glass.
    const QColor liquid(a.value(0, QStringLiteral("#4aa3ff")));
    const qreal fill = a.value(1, QStringLiteral("0.8")).toDouble();
    const qreal top = 8, bottom = 94;
    // The glass narrows downwards: its left edge moves from x 22 at the rim to 32 at the base and
    // the right from 78 to 68, linearly in y; the liquid uses the same functions so it fills the
    // glass exactly.
    auto leftAt = [&](qreal y) { return 22 + (y - top) / (bottom - top) * 10; };
    auto rightAt = [&](qreal y) { return 78 - (y - top) / (bottom - top) * 10; };
    QPainterPath body = poly({{leftAt(top), top}, {rightAt(top), top}, {rightAt(bottom), bottom}, {leftAt(bottom), bottom}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 248, 255, 170));
    p.drawPath(body);
    if (fill > 0) {
        // The surface rises over 82 units: fill 0.8 puts it at 94 - 0.8 × 82 = 28.4, and fill 1 at
        // y 12, four units under the rim.
        const qreal y = bottom - fill * (bottom - top - 4);
        p.setBrush(liquid);
        p.drawPath(poly({{leftAt(y), y}, {rightAt(y), y}, {rightAt(bottom), bottom}, {leftAt(bottom), bottom}}));
        p.setBrush(liquid.lighter(125));
        // A lighter ellipse 6 high, as wide as the glass at that height, shows the surface seen
        // slightly from above.
        p.drawEllipse(QRectF(leftAt(y), y - 3, rightAt(y) - leftAt(y), 6));
        // Bubbles go only into very light or very dark drinks, lightness above 150 or below 60;
        // mid-toned colours stay flat.
        if (liquid.lightness() > 150 || liquid.lightness() < 60) { // bubbles in lemonade and cola
            p.setBrush(QColor(255, 255, 255, 150));
            // A bubble is drawn only if it lies more than 4 units below the surface, so a low fill
            // shows fewer of them.
            for (QPointF b : {QPointF(40, 80), QPointF(55, 70), QPointF(48, 60), QPointF(60, 86), QPointF(44, 72)})
                if (b.y() > y + 4)
                    p.drawEllipse(b, 2.2, 2.2);
        }
    }
    // The outline comes after the liquid so it covers the liquid's edges, and the white streak
    // after that as the glass's reflection.
    p.setPen(pen(QColor(90, 120, 150), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setPen(pen(QColor(255, 255, 255, 200), 3.5));
    p.drawLine(QPointF(30, 18), QPointF(35, 80));
    if (a.value(2) == QLatin1String("over")) { // filled to the brim and running over
        // A dome over the rim, two streams down the outer walls (34 and 48 long, leaning 2 units
        // inwards) ending in drops, and a flat puddle at the foot.
        QPainterPath dome;
        dome.moveTo(leftAt(top) - 2, top + 1);
        dome.quadTo(50, top - 12, rightAt(top) + 2, top + 1);
        dome.closeSubpath();
        fillShape(p, dome, liquid.lighter(115), 1.4);
        for (auto [x, y0, len] : {std::tuple{leftAt(top) - 3, top + 2, 34.0}, {rightAt(top) + 3, top + 2, 48.0}}) {
            p.setPen(pen(liquid.darker(110), 5));
            // x < 50 tells the left stream from the right, so each one leans in towards the glass.
            p.drawLine(QPointF(x, y0), QPointF(x + (x < 50 ? 2 : -2), y0 + len));
            ellipse(p, QPointF(x + (x < 50 ? 2 : -2), y0 + len + 6), 4, 5.5, liquid, 1.2);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(liquid.lighter(110));
        p.drawEllipse(QPointF(50, 98), 34, 4);
    }
}

void triangel(QPainter& p, const QStringList&)
{
    p.setPen(pen(QColor(90, 90, 100), 7));
    QPainterPath t;
    // The open path starts beside the apex, goes over it and round the base and stops short of its
    // start, leaving the open corner. Stroked 7 wide in grey and then 3 wide in pale grey, it
    // reads as an outlined metal bar.
    t.moveTo(38, 30);
    t.lineTo(50, 8);
    t.lineTo(90, 82);
    t.lineTo(10, 82);
    t.lineTo(32, 41);
    p.drawPath(t);
    p.setPen(pen(QColor(220, 225, 235), 3));
    p.drawPath(t);
    p.setPen(pen(QColor(200, 40, 40), 1.8));
    // A short red string up from the apex, then the beater as a brown stick from inside the
    // triangle out to the right.
    p.drawLine(QPointF(50, 8), QPointF(50, -6));
    p.setPen(pen(QColor(110, 80, 50), 3.5));
    p.drawLine(QPointF(64, 60), QPointF(110, 40));
    drawEmoji(p, QStringLiteral("🎵"), QPointF(98, 8), 26);
}

void harp(QPainter& p, const QStringList&)
{
    // The neck is a quadratic curve from neckStart through neckCtl to neckEnd; the pillar runs
    // from base up to neckStart and the sound box from base to neckEnd.
    const QPointF base(22, 96), neckStart(22, 10), neckCtl(55, -8), neckEnd(88, 40);
    p.setPen(pen(QColor(120, 80, 40), 1.8));
    // Nine strings at t = 0.1 .. 0.9 along the neck curve; they are drawn first, so the thick
    // neck, box and pillar strokes cover their ends.
    for (int i = 1; i <= 9; ++i) {
        const qreal t = i / 10.0;
        const QPointF top = onQuad(neckStart, neckCtl, neckEnd, t);
        // Strings run straight down to the sound box (base -> neckEnd).
        const qreal k = (top.x() - base.x()) / (neckEnd.x() - base.x());
        const QPointF bottom = base + k * (neckEnd - base);
        p.drawLine(top, bottom);
    }
    p.setPen(pen(QColor(120, 70, 25), 7));
    QPainterPath neck;
    neck.moveTo(neckStart);
    neck.quadTo(neckCtl, neckEnd);
    p.drawPath(neck);
    p.setPen(pen(QColor(150, 90, 30), 9));
    p.drawLine(base, neckEnd);
    p.setPen(pen(QColor(200, 150, 40), 8));
    p.drawLine(base, neckStart);
    p.setPen(pen(QColor(240, 200, 90), 3));
    // The pillar is drawn last, with a pale 3-wide line one unit to its left as a highlight.
    p.drawLine(base + QPointF(-1, 0), neckStart + QPointF(-1, 0));
}

void steering(QPainter& p, const QStringList&)
{
    const QColor dark(60, 60, 66);
    // The rim is a 12-wide dark ring with a lighter 4-wide ring just outside it; three spokes go
    // left, right and down from the hub, which is drawn over them.
    p.setPen(pen(dark, 12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 42, 42);
    p.setPen(pen(QColor(110, 110, 120), 4));
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setPen(pen(dark, 9));
    p.drawLine(QPointF(50, 52), QPointF(10, 46));
    p.drawLine(QPointF(50, 52), QPointF(90, 46));
    p.drawLine(QPointF(50, 52), QPointF(50, 92));
    ellipse(p, QPointF(50, 52), 15, 13, QColor(90, 90, 100));
    ellipse(p, QPointF(50, 52), 5, 4, QColor(200, 200, 210), 1);
}

void plate(QPainter& p, const QStringList&)
{
    // The plate runs from x -18 to 118, past both sides of the square, as the file's opening
    // comment allows for a drawing standing alone.
    box(p, QRectF(-18, 28, 136, 44), QColor(252, 252, 252), 5, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 60, 170));
    // A blue band at the left end holds twelve yellow dots at 30-degree steps on a circle of
    // radius 5.5.
    p.drawRoundedRect(QRectF(-15.5, 30.5, 15, 39), 3, 3);
    p.setBrush(QColor(255, 210, 0));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawEllipse(QPointF(-8 + 5.5 * std::cos(a), 42 + 5.5 * std::sin(a)), 0.9, 0.9);
    }
    // The characters use a fixed monospace family at 21 pixels in unit space, bold and centred in
    // the white area right of the band.
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setBold(true);
    f.setPixelSize(21);
    p.setFont(f);
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRectF(2, 28, 116, 44), Qt::AlignCenter, QStringLiteral("B·LK 123"));
}

void raspberry(QPainter& p, const QStringList&)
{
    const QColor red(214, 28, 78);
    // Six rows of drupes (4, 5, 5, 5, 4, 2), each centred on x 50 with 13 between centres: for n =
    // 5 the offsets are -2 .. 2, so x runs 24 .. 76. Rows are 12 apart from y 30.
    const int rows[] = {4, 5, 5, 5, 4, 2};
    for (int r = 0; r < 6; ++r) {
        const int n = rows[r];
        for (int i = 0; i < n; ++i) {
            const qreal x = 50 + (i - (n - 1) / 2.0) * 13;
            const qreal y = 30 + r * 12;
            QRadialGradient g(QPointF(x - 2, y - 2), 8);
            g.setColorAt(0, red.lighter(150));
            g.setColorAt(1, red);
            p.setPen(pen(red.darker(140), 1));
            p.setBrush(g);
            // Each drupe gets its own radial gradient centred up and left of it, a dark-red edge
            // and a small white glint.
            p.drawEllipse(QPointF(x, y), 7.5, 7.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawEllipse(QPointF(x - 2.5, y - 2.5), 1.8, 1.8);
        }
    }
    const QColor leaf(60, 150, 50);
    // Five leaf ellipses start at the berry's top (50, 22), turned to -166, -128, -90, -52 and -14
    // degrees so they fan upwards; the stalk is drawn last.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(50, 22);
        p.rotate(-90 + (i - 2) * 38);
        QPainterPath l;
        l.addEllipse(QRectF(0, -4, 20, 8));
        fillShape(p, l, leaf, 1.2);
        p.restore();
    }
    p.setPen(pen(leaf.darker(130), 3));
    p.drawLine(QPointF(50, 20), QPointF(53, 6));
}

void passport(QPainter& p, const QStringList&)
{
    // Translate, rotate and translate back turns the passport 8 degrees anticlockwise about the
    // square's centre; the restore ends the turn before the plane is added.
    p.save();
    p.translate(50, 50);
    p.rotate(-8);
    p.translate(-50, -50);
    box(p, QRectF(22, 6, 58, 88), QColor(125, 28, 45), 5, 2.5);
    const QColor gold(235, 190, 70);
    p.setPen(pen(gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(51, 46), 15, 15);
    p.drawEllipse(QRectF(44, 31, 14, 30));
    p.drawLine(QPointF(36, 46), QPointF(66, 46));
    p.drawLine(QPointF(51, 31), QPointF(51, 61));
    p.drawLine(QPointF(38, 38), QPointF(64, 38));
    p.drawLine(QPointF(38, 54), QPointF(64, 54));
    p.setPen(pen(gold, 3));
    p.drawLine(QPointF(34, 17), QPointF(68, 17));
    p.drawLine(QPointF(38, 78), QPointF(64, 78));
    p.drawLine(QPointF(42, 85), QPointF(60, 85));
    p.restore();
    drawEmoji(p, QStringLiteral("✈️"), QPointF(92, 18), 28);
}

void swatch(QPainter& p, const QStringList& a)
{
    // The colour is the first argument, in any form QColor accepts, such as "#e53935".
    const QColor c(a.value(0));
    QPainterPath blob;
    const int n = 72;
    // 73 points walk once round the circle, the last equal to the first; the radius wobbles by up
    // to 5.5 around 38 through two sines of different frequency, giving a soft irregular blob.
    for (int i = 0; i <= n; ++i) {
        const qreal ang = i * 2 * M_PI / n;
        const qreal r = 38 + 3.5 * std::sin(ang * 5) + 2 * std::sin(ang * 3 + 1);
        const QPointF pt(50 + r * std::cos(ang), 50 + r * std::sin(ang));
        if (i == 0) blob.moveTo(pt); else blob.lineTo(pt);
    }
    blob.closeSubpath();
    QPainterPath splat = blob;
    // Four round drops are added to the blob's path, and simplified merges them into one outline
    // before it is stroked, so overlaps show no inner lines.
    for (QPointF d : {QPointF(92, 30), QPointF(12, 82), QPointF(88, 86), QPointF(6, 22)})
        splat.addEllipse(d, 5, 5);
    p.setPen(pen(c.darker(150), 2));
    QRadialGradient g(QPointF(40, 38), 50);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.drawPath(splat.simplified());
    shine(p, QRectF(30, 24, 20, 11));
}

void shape(QPainter& p, const QStringList& a)
{
    // Arguments: the kind of shape and its colour. A kind not in the list leaves the path empty,
    // so nothing is drawn.
    const QString kind = a.value(0);
    const QColor c(a.value(1));
    QPainterPath s;
    if (kind == QLatin1String("circle")) {
        s.addEllipse(QPointF(50, 50), 42, 42);
    } else if (kind == QLatin1String("square")) {
        s.addRect(QRectF(12, 12, 76, 76));
    } else if (kind == QLatin1String("triangle")) {
        s = poly({{50, 6}, {96, 90}, {4, 90}});
    } else if (kind == QLatin1String("rectangle")) {
        // The rectangle runs from x -14 to 114 and the oval from -10 to 110, past the square's
        // sides.
        s.addRect(QRectF(-14, 24, 128, 56));
    } else if (kind == QLatin1String("star")) {
        // Ten points alternate between radius 48 and 20, starting straight up; the centre sits at
        // y 54, four low, so the top point at y 6 and the lower points near y 93 fill the square
        // evenly.
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 20 : 48;
            const qreal ang = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(50 + r * std::cos(ang), 54 + r * std::sin(ang));
            if (i == 0) s.moveTo(pt); else s.lineTo(pt);
        }
        s.closeSubpath();
    } else if (kind == QLatin1String("heart")) {
        // Two mirrored pairs of cubic curves run from the bottom point up round each lobe to the
        // dip at (50, 26).
        s.moveTo(50, 92);
        s.cubicTo(10, 62, 0, 40, 8, 24);
        s.cubicTo(18, 4, 44, 6, 50, 26);
        s.cubicTo(56, 6, 82, 4, 92, 24);
        s.cubicTo(100, 40, 90, 62, 50, 92);
    } else if (kind == QLatin1String("oval")) {
        s.addEllipse(QPointF(50, 50), 60, 34);
    } else if (kind == QLatin1String("diamond")) {
        s = poly({{50, 2}, {88, 50}, {50, 98}, {12, 50}});
    } else if (kind == QLatin1String("hexagon")) {
        // Six points at 60-degree steps from angle 0 put corners at the left and right and flat
        // edges at the top and bottom, at radius 46.
        for (int i = 0; i < 6; ++i) {
            const qreal ang = i * M_PI / 3;
            const QPointF pt(50 + 46 * std::cos(ang), 50 + 46 * std::sin(ang));
            if (i == 0) s.moveTo(pt); else s.lineTo(pt);
        }
        s.closeSubpath();
    }
    fillShape(p, s, c, 3);
}

void fence(QPainter& p, const QStringList&)
{
    // A grass band, then two rails behind the pickets, then nine pointed pickets 19 apart from x
    // -28, so the fence spans well past both sides; sprouts every 9 units go along its foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 180, 80));
    p.drawRect(QRectF(-40, 82, 180, 30));
    const QColor wood(238, 232, 220);
    box(p, QRectF(-30, 36, 160, 8), wood.darker(108), 1, 1.6);
    box(p, QRectF(-30, 64, 160, 8), wood.darker(108), 1, 1.6);
    for (int i = 0; i < 9; ++i) {
        const qreal x = -28 + i * 19;
        fillShape(p, poly({{x, 90}, {x, 20}, {x + 6.5, 10}, {x + 13, 20}, {x + 13, 90}}), wood, 1.8);
    }
    for (qreal x = -30; x < 130; x += 9)
        drawEmoji(p, QStringLiteral("🌱"), QPointF(x, 88), 10);
}

void wateringCan(QPainter& p, const QStringList&)
{
    const QColor green(56, 160, 70);
    p.setPen(pen(green.darker(130), 6));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree: the handle is the arc from 30 to 150 degrees
    // over the top of the can.
    p.drawArc(QRectF(22, 16, 46, 46), 30 * 16, 120 * 16);
    // The spout, with a rosehead box turned -45 degrees at its tip, is drawn before the body so
    // the body covers the spout's root.
    fillShape(p, poly({{62, 62}, {100, 22}, {106, 28}, {68, 76}}), green);
    p.save();
    p.translate(104, 24);
    p.rotate(-45);
    box(p, QRectF(-4, -7, 8, 14), green.darker(115), 2);
    p.restore();
    QPainterPath body;
    body.addRoundedRect(QRectF(14, 40, 56, 54), 8, 8);
    fillShape(p, body, green, 2.5);
    shine(p, QRectF(20, 46, 10, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 150, 255));
    // Four blue drops fall beyond the rosehead, past x 100.
    for (QPointF d : {QPointF(112, 38), QPointF(118, 50), QPointF(110, 56), QPointF(120, 66)})
        p.drawEllipse(d, 2.4, 3.4);
}

void radish(QPainter& p, const QStringList&)
{
    const QColor leaf(70, 160, 60);
    // Three leaves turned about (50, 34) to -130, -90 and -50 degrees fan upwards; the root and
    // then the bulb are drawn over their bases.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(50, 34);
        p.rotate(-130 + i * 40);
        QPainterPath l;
        l.addEllipse(QRectF(0, -8, 34, 16));
        fillShape(p, l, leaf, 1.5);
        p.restore();
    }
    p.setPen(pen(QColor(240, 235, 230), 3));
    p.drawLine(QPointF(50, 80), QPointF(52, 99));
    QRadialGradient g(QPointF(40, 48), 34);
    g.setColorAt(0, QColor(255, 90, 120));
    g.setColorAt(1, QColor(200, 20, 60));
    p.setPen(pen(QColor(150, 10, 40), 2));
    p.setBrush(g);
    // Two cubic curves meet at the top centre and at the bottom point (52, 84), making a round
    // bulb with a slight tip.
    QPainterPath bulb;
    bulb.moveTo(50, 34);
    bulb.cubicTo(90, 34, 80, 78, 52, 84);
    bulb.cubicTo(20, 78, 10, 34, 50, 34);
    p.drawPath(bulb);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    // The white triangle at the bottom is the bulb's root end, drawn without an outline over the
    // red.
    p.drawPath(poly({{42, 76}, {60, 76}, {52, 86}}));
    shine(p, QRectF(32, 42, 12, 8));
}

void tadpole(QPainter& p, const QStringList&)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 235, 120));
    // A pale translucent pool first; each tadpole then gets its tail, its dark head over the
    // tail's start, and a white eye spot.
    p.drawEllipse(QPointF(50, 55), 48, 40);
    const QPointF heads[] = {{30, 40}, {62, 58}, {34, 76}};
    for (QPointF h : heads) {
        QPainterPath tail;
        tail.moveTo(h);
        // The tail's cubic curve leaves the head to the right, swings up and down, and ends 30
        // units away.
        tail.cubicTo(h + QPointF(14, -8), h + QPointF(18, 8), h + QPointF(30, 0));
        p.setPen(pen(QColor(50, 45, 40), 3.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tail);
        ellipse(p, h, 8.5, 7, QColor(55, 50, 45), 1);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(h + QPointF(-3, -2), 1.8, 1.8);
    }
}

void cube(QPainter& p, QPointF at, qreal s, const QColor& c, const QString& letter)
{
    // d = 0.3 s is the depth of the top and right faces. Top, darker right face, front square,
    // then the white letter with a dark outline, inset 20% from the left and 15% from the top.
    const qreal d = s * 0.3;
    fillShape(p, poly({at, at + QPointF(d, -d), at + QPointF(s + d, -d), at + QPointF(s, 0)}), c.lighter(125), 1.6);
    fillShape(p, poly({at + QPointF(s, 0), at + QPointF(s + d, -d), at + QPointF(s + d, s - d), at + QPointF(s, s)}),
              c.darker(125), 1.6);
    QPainterPath f;
    f.addRect(QRectF(at, QSizeF(s, s)));
    fillShape(p, f, c, 1.6);
    drawOutlinedText(p, letter, QRectF(at + QPointF(s * 0.2, s * 0.15), QSizeF(s * 0.6, s * 0.7)),
                     Qt::white, c.darker(160), 3);
}

void blocks(QPainter& p, const QStringList&)
{
    // The lower cubes go first and the C cube last, so it rests on their top faces, which reach up
    // to about y 52.
    cube(p, {6, 62}, 34, QColor(220, 50, 50), QStringLiteral("A"));
    cube(p, {46, 62}, 34, QColor(40, 110, 220), QStringLiteral("B"));
    cube(p, {26, 18}, 34, QColor(250, 190, 20), QStringLiteral("C"));
}

void calculator(QPainter& p, const QStringList&)
{
    // Body, then the display, whose "123" is right-aligned in a rectangle 2 narrower than the
    // display to keep a margin.
    box(p, QRectF(22, 2, 56, 96), QColor(70, 80, 95), 6, 2.5);
    box(p, QRectF(28, 8, 44, 18), QColor(190, 215, 180), 2, 1.5);
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(40, 50, 40));
    p.drawText(QRectF(28, 8, 42, 18), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("123"));
    // A 4 × 4 key grid read row by row; the fourth column holds the operators and is coloured
    // orange. The strings are UTF-8 and go through fromUtf8, so the division and multiplication
    // signs come out right.
    const char* keys[4][4] = {{"7", "8", "9", "÷"}, {"4", "5", "6", "×"}, {"1", "2", "3", "-"}, {"0", ".", "=", "+"}};
    f.setPixelSize(9);
    p.setFont(f);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Keys are 9.5 × 12.5, stepped 11.3 across and 15.5 down, so the grid fills x 28 ..
            // 71.4 and y 32 .. 91.
            const QRectF k(28 + c * 11.3, 32 + r * 15.5, 9.5, 12.5);
            box(p, k, c == 3 ? QColor(245, 140, 40) : QColor(225, 228, 235), 2, 1);
            p.setPen(QColor(30, 30, 30));
            p.drawText(k, Qt::AlignCenter, QString::fromUtf8(keys[r][c]));
        }
}

void arrowShape(QPainter& p, qreal angleDeg, const QColor& c, qreal len = 60, qreal w = 16)
{
    p.save();
    // The arrow is built pointing right along +x round the square's centre and then turned: 0
    // points right, 90 down, -90 up and 180 left.
    p.translate(50, 50);
    p.rotate(angleDeg);
    // The shaft runs from -len/2 to len/2 - w and is w high; the head widens to 1.3 w each side
    // and ends 4 past len/2. With len 64 and w 16 the shaft runs from -32 to 16, the tip is at 36
    // and the head 41.6 tall.
    QPainterPath a = poly({{-len / 2, -w / 2}, {len / 2 - w, -w / 2}, {len / 2 - w, -w * 1.3}, {len / 2 + 4, 0},
                           {len / 2 - w, w * 1.3}, {len / 2 - w, w / 2}, {-len / 2, w / 2}});
    p.setPen(pen(c.darker(130), 1.5));
    p.setBrush(c);
    p.drawPath(a);
    p.restore();
}

void sign(QPainter& p, const QStringList& a)
{
    const QString dir = a.value(0);
    p.setPen(pen(QColor(200, 200, 200), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 50), 48, 48);
    QRadialGradient g(QPointF(40, 38), 60);
    g.setColorAt(0, QColor(60, 120, 230));
    g.setColorAt(1, QColor(20, 70, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 43, 43);
    // "left" and "right" give those directions; any other value, empty included, points the arrow
    // up.
    const qreal angle = dir == QLatin1String("left") ? 180 : dir == QLatin1String("right") ? 0 : -90;
    arrowShape(p, angle, Qt::white, 64, 16);
}

void upDown(QPainter& p, const QStringList& a)
{
    // Only "up" counts as up; any other value draws the down picture.
    const bool up = a.value(0) == QLatin1String("up");
    p.save();
    // The arrow moves 22 left, to x 28, with the balloon or apple at x 84 beside it; the dashed
    // line joins that object to the sky or the ground.
    p.translate(-22, 0);
    arrowShape(p, up ? -90 : 90, up ? QColor(255, 140, 20) : QColor(140, 70, 200), 84, 20);
    p.restore();
    if (up) {
        drawEmoji(p, QStringLiteral("🎈"), QPointF(84, 22), 44);
        p.setPen(QPen(QColor(120, 120, 120), 1.6, Qt::DashLine));
        p.drawLine(QPointF(84, 50), QPointF(84, 96));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 180, 80));
        p.drawRect(QRectF(50, 92, 90, 10));
        p.setPen(QPen(QColor(120, 120, 120), 1.6, Qt::DashLine));
        p.drawLine(QPointF(84, 4), QPointF(84, 56));
        drawEmoji(p, QStringLiteral("🍎"), QPointF(84, 74), 34);
    }
}

// The compass without letters (an English-speaking child reads E where German writes O): the
// named arrow is long and red, and at its tip stands what a child finds there: the cold north,
// the midday sun in the south, the sun rising in the east and setting in the west.
void compass(QPainter& p, const QStringList& a)
{
    // The argument is one of N, E, S, W. Any other value draws all four grey needles and takes the
    // west branch below for the red needle, the sun and the letter.
    const QString d = a.value(0);
    const QPointF c(50, 50);
    ellipse(p, c, 28, 28, QColor(200, 160, 90), 2.2);
    ellipse(p, c, 22, 22, QColor(252, 250, 240), 1.4);
    const struct { QString key; qreal ang; } dirs[] = {
        {QStringLiteral("N"), -90}, {QStringLiteral("E"), 0}, {QStringLiteral("S"), 90}, {QStringLiteral("W"), 180}};
    // Grey needles, 20 long and 5 wide each side, go in every direction but the chosen one; u is
    // the direction's unit vector and n is u turned 90 degrees for the width.
    for (const auto& dir : dirs) {
        if (dir.key == d)
            continue;
        const qreal r = qDegreesToRadians(dir.ang);
        const QPointF u(std::cos(r), std::sin(r)), n(-u.y(), u.x());
        fillShape(p, poly({c, c + n * 5, c + u * 20, c - n * 5}), QColor(180, 180, 190), 1);
    }
    // Screen y grows downwards, so north is -90 degrees and south +90.
    const qreal ang = d == QLatin1String("N") ? -90 : d == QLatin1String("E") ? 0 : d == QLatin1String("S") ? 90 : 180;
    const qreal r = qDegreesToRadians(ang);
    const QPointF u(std::cos(r), std::sin(r)), n(-u.y(), u.x());
    // The red needle reaches 33 from the centre and 8 behind it, 9 wide each side: longer and
    // broader than the grey ones.
    fillShape(p, poly({c - u * 8, c + n * 9, c + u * 33, c - n * 9}), QColor(225, 30, 30), 1.6);
    ellipse(p, c, 4, 4, QColor(80, 80, 80), 1);
    // Cues sit 47 units out along the needle: north lands at (50, 3) and east at (97, 50).
    const QPointF cue = c + u * 47;
    if (d == QLatin1String("N")) {
        drawEmoji(p, QStringLiteral("❄️"), cue + QPointF(0, 2), 24);
    } else if (d == QLatin1String("S")) {
        drawEmoji(p, QStringLiteral("☀️"), cue - QPointF(0, 2), 26);
    } else { // a big sun on the horizon, rising or setting, where the needle points
        const bool east = d == QLatin1String("E");
        // The horizon point sits 10 units below the cue and 4 further out.
        const QPointF h = cue + QPointF(east ? 4 : -4, 10);
        p.save();
        // The clip keeps only the 80 × 40 rectangle above the horizon, so the glow, rays and disc
        // show as a half sun.
        p.setClipRect(QRectF(h.x() - 40, h.y() - 40, 80, 40));
        QRadialGradient glow(h, 36);
        glow.setColorAt(0, QColor(255, 220, 120, 200));
        glow.setColorAt(1, QColor(255, 220, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(h, 36, 36);
        p.setPen(pen(QColor(220, 120, 20), 3));
        for (int i = 0; i < 7; ++i) {
            // Seven rays from π to 2π in 30-degree steps cover the upper half only, from 22 to 31
            // units out.
            const qreal ra = M_PI + i * M_PI / 6;
            p.drawLine(h + QPointF(std::cos(ra), std::sin(ra)) * 22, h + QPointF(std::cos(ra), std::sin(ra)) * 31);
        }
        ellipse(p, h, 18, 18, east ? QColor(255, 200, 40) : QColor(245, 110, 50), 1.6);
        p.restore();
        p.setPen(pen(QColor(60, 130, 60), 3.5));
        p.drawLine(h - QPointF(30, 0), h + QPointF(30, 0));
        // A small arrow beside it: up for rising, down for setting.
        const QPointF ar = h + QPointF(east ? 26 : -26, -22);
        p.setPen(pen(QColor(200, 80, 20), 2.4));
        p.drawLine(ar + QPointF(0, 8), ar - QPointF(0, 8));
        const qreal dy = east ? -8 : 8;
        p.drawLine(ar + QPointF(0, dy), ar + QPointF(-4.5, dy * 0.4));
        p.drawLine(ar + QPointF(0, dy), ar + QPointF(4.5, dy * 0.4));
        // West is W in English too, so the letter helps there (east is O in German).
        if (!east)
            drawOutlinedText(p, QStringLiteral("W"), QRectF(c.x() - 8, c.y() + 30, 16, 16), QColor(40, 60, 150), Qt::white, 2);
    }
}

// The house, whole or in section, with one part lit and the rest faded.
void house(QPainter& p, const QStringList& a)
{
    // The argument names the part to light. "cellar" and "attic" switch to the cut-open house and
    // its pieces; any other value draws the whole house.
    const QString part = a.value(0);
    const bool section = part == QLatin1String("cellar") || part == QLatin1String("attic");
    const QColor wall(250, 225, 170), roof(200, 70, 50), glassC(150, 210, 245), wood(150, 90, 50);
    // Each piece pairs a name with a lambda that captures the painter and colours by reference, so
    // it can be drawn twice: once faded and once bright.
    struct Piece { QString name; std::function<void()> draw; };
    QList<Piece> pieces;
    if (!section) {
        // The list order is the painting order: chimney and garage first, so the wall, roof and
        // windows cover their joins.
        pieces = {
            {QStringLiteral("chimney"), [&] { box(p, QRectF(64, 6, 10, 24), QColor(160, 80, 60), 1); }},
            {QStringLiteral("garage"), [&] {
                 box(p, QRectF(80, 56, 34, 36), wall.darker(108), 1);
                 box(p, QRectF(85, 64, 24, 28), QColor(200, 200, 205), 1, 1.5);
                 p.setPen(pen(QColor(150, 150, 160), 1));
                 for (qreal y = 68; y < 92; y += 4) p.drawLine(QPointF(86, y), QPointF(108, y));
             }},
            {QStringLiteral("wall"), [&] { box(p, QRectF(20, 34, 60, 58), wall, 1); }},
            {QStringLiteral("roof"), [&] { fillShape(p, poly({{10, 36}, {50, 4}, {90, 36}}), roof); }},
            {QStringLiteral("windows"), [&] {
                 for (QRectF w : {QRectF(26, 40, 12, 12), QRectF(62, 40, 12, 12), QRectF(26, 62, 12, 12),
                                  QRectF(62, 62, 12, 12)}) {
                     box(p, w, glassC, 1, 1.5);
                     p.setPen(pen(Qt::white, 1.2));
                     p.drawLine(QPointF(w.center().x(), w.top()), QPointF(w.center().x(), w.bottom()));
                 }
                 box(p, QRectF(44, 40, 12, 12), glassC, 1, 1.5);
                 box(p, QRectF(44, 68, 12, 24), wood, 1, 1.5);
             }},
            {QStringLiteral("balcony"), [&] {
                 box(p, QRectF(38, 52, 24, 4), QColor(120, 120, 130), 1, 1.2);
                 p.setPen(pen(QColor(90, 90, 100), 1.4));
                 p.drawLine(QPointF(38, 44), QPointF(62, 44));
                 for (qreal x = 38; x <= 62; x += 4) p.drawLine(QPointF(x, 44), QPointF(x, 52));
                 drawEmoji(p, QStringLiteral("🌺"), QPointF(41, 41), 8);
                 drawEmoji(p, QStringLiteral("🌼"), QPointF(59, 41), 8);
             }},
        };
    } else {
        // The section's pieces: the ground strip with grass on top, the two rooms, the attic under
        // the roof, and the cellar below the ground line.
        pieces = {
            {QStringLiteral("ground"), [&] {
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(140, 100, 60));
                 p.drawRect(QRectF(-40, 68, 180, 40));
                 p.setBrush(QColor(100, 170, 70));
                 p.drawRect(QRectF(-40, 66, 180, 5));
             }},
            {QStringLiteral("rooms"), [&] {
                 box(p, QRectF(20, 34, 60, 34), wall, 0);
                 p.setPen(pen(ink, 1.5));
                 p.drawLine(QPointF(50, 34), QPointF(50, 68));
                 drawEmoji(p, QStringLiteral("🛋️"), QPointF(35, 58), 14);
                 drawEmoji(p, QStringLiteral("🛏️"), QPointF(65, 58), 14);
             }},
            {QStringLiteral("attic"), [&] {
                 fillShape(p, poly({{10, 36}, {50, 4}, {90, 36}}), roof);
                 fillShape(p, poly({{20, 34}, {50, 10}, {80, 34}}), QColor(230, 200, 150), 1.5);
                 drawEmoji(p, QStringLiteral("📦"), QPointF(40, 27), 12);
                 drawEmoji(p, QStringLiteral("🧸"), QPointF(58, 27), 12);
             }},
            {QStringLiteral("cellar"), [&] {
                 box(p, QRectF(20, 70, 60, 26), QColor(205, 190, 170), 0);
                 drawEmoji(p, QStringLiteral("🫙"), QPointF(32, 87), 11);
                 drawEmoji(p, QStringLiteral("📦"), QPointF(50, 87), 12);
                 drawEmoji(p, QStringLiteral("🚲"), QPointF(68, 86), 13);
             }},
        };
    }
    // Faded first, then the chosen part bright on a glow, with an arrow pointing at it.
    const QString lit = part == QLatin1String("roof") ? QStringLiteral("roof") : part;
    // Every piece is drawn at 30% opacity except the lit one, which is drawn at full opacity in
    // its place in the order.
    for (const Piece& piece : pieces) {
        p.setOpacity(piece.name == lit ? 1.0 : 0.3);
        piece.draw();
    }
    // Opacity is reset before the second pass, which draws the lit piece again over all the
    // others, so nothing in front of it dims it. A part that names no piece lights nothing, and
    // every piece stays faded.
    p.setOpacity(1.0);
    QPointF target;
    for (const Piece& piece : pieces)
        if (piece.name == lit)
            piece.draw();
    // Each part has a point for the arrow's tip; "windows", "wall", "cellar" and any other name
    // share the fallback at (80, 84).
    if (lit == QLatin1String("chimney")) target = {69, 8};
    else if (lit == QLatin1String("garage")) target = {97, 56};
    else if (lit == QLatin1String("roof")) target = {30, 20};
    else if (lit == QLatin1String("balcony")) target = {62, 52};
    else if (lit == QLatin1String("attic")) target = {64, 22};
    else target = {80, 84};
    // The shaft comes in from up and to the right of the target, and the filled triangle head puts
    // its point on the target itself.
    const QPointF from = target + QPointF(22, -16);
    p.setPen(pen(QColor(230, 30, 30), 3.5));
    p.drawLine(from + QPointF(8, -6), target + QPointF(4, -3));
    QPainterPath head = poly({target, target + QPointF(10, -1), target + QPointF(3, -9)});
    p.setBrush(QColor(230, 30, 30));
    p.drawPath(head);
}

void stairs(QPainter& p, const QStringList&)
{
    const QColor wood(190, 130, 75);
    QPainterPath s;
    s.moveTo(0, 96);
    // Each step adds a riser and then a tread: i = 0 goes up to (0, 82) and across to (16, 82),
    // and i = 5 reaches (96, 12); the path then drops to (96, 96) and closes.
    for (int i = 0; i < 6; ++i) {
        s.lineTo(i * 16, 96 - (i + 1) * 14);
        s.lineTo((i + 1) * 16, 96 - (i + 1) * 14);
    }
    s.lineTo(96, 96);
    s.closeSubpath();
    fillShape(p, s, wood);
    p.setPen(pen(QColor(110, 70, 40), 3));
    // Balusters rise 24 units from the middle of each tread; a single handrail line follows.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(i * 16 + 8, 96 - (i + 1) * 14), QPointF(i * 16 + 8, 96 - (i + 1) * 14 - 24));
    p.drawLine(QPointF(4, 58), QPointF(92, -20 + 58));
    drawEmoji(p, QStringLiteral("🚶"), QPointF(54, 34), 26);
}

void fridge(QPainter& p, const QStringList&)
{
    // The cabinet, the split at y 34 between the two doors, two handles, then emojis on the doors.
    box(p, QRectF(26, 2, 48, 96), QColor(235, 242, 248), 6, 2.5);
    p.setPen(pen(ink, 2));
    p.drawLine(QPointF(26, 34), QPointF(74, 34));
    box(p, QRectF(66, 12, 3.5, 16), QColor(160, 165, 175), 1.5, 1);
    box(p, QRectF(66, 42, 3.5, 26), QColor(160, 165, 175), 1.5, 1);
    drawEmoji(p, QStringLiteral("❄️"), QPointF(44, 18), 16);
    drawEmoji(p, QStringLiteral("🍎"), QPointF(38, 56), 9);
    drawEmoji(p, QStringLiteral("⭐"), QPointF(50, 62), 9);
    shine(p, QRectF(30, 40, 4, 40));
}

void stove(QPainter& p, const QStringList&)
{
    // The oven body first, then the dark hob strip with three burner rings, four knobs, the oven
    // door with its glowing window and handle, and a pot on top.
    box(p, QRectF(12, 30, 76, 66), QColor(240, 240, 242), 3, 2.5);
    box(p, QRectF(8, 22, 84, 10), QColor(60, 60, 66), 2, 2);
    for (qreal x : {26.0, 50.0, 74.0})
        ellipse(p, QPointF(x, 27), 9, 3.2, QColor(240, 80, 30), 1.2);
    for (qreal x : {24.0, 36.0, 64.0, 76.0})
        ellipse(p, QPointF(x, 38), 3.2, 3.2, QColor(90, 90, 95), 1);
    box(p, QRectF(20, 48, 60, 42), QColor(50, 45, 50), 3, 2);
    box(p, QRectF(26, 56, 48, 28), QColor(255, 150, 60), 2, 1.5);
    box(p, QRectF(30, 44, 40, 3.5), QColor(170, 170, 180), 1.5, 1);
    drawEmoji(p, QStringLiteral("🍲"), QPointF(50, 12), 18);
}

void toaster(QPainter& p, const QStringList&)
{
    const QColor bread(225, 170, 95);
    // The two slices come before the body, so it covers their lower ends and they seem to stick
    // out of the slots.
    for (qreal x : {28.0, 52.0}) {
        QPainterPath t;
        t.addRoundedRect(QRectF(x, 12, 20, 38), 7, 7);
        fillShape(p, t, bread.darker(115), 1.5);
        QPainterPath in;
        in.addRoundedRect(QRectF(x + 3, 15, 14, 33), 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 225, 170));
        p.drawPath(in);
    }
    QPainterPath body;
    body.addRoundedRect(QRectF(14, 38, 72, 56), 14, 14);
    // A horizontal gradient, lightest 35% of the way across, gives the steel its sheen; the lever
    // sits at the right.
    QLinearGradient g(14, 0, 86, 0);
    g.setColorAt(0, QColor(150, 155, 165));
    g.setColorAt(0.35, QColor(240, 242, 248));
    g.setColorAt(1, QColor(130, 135, 145));
    p.setPen(pen(ink, 2.4));
    p.setBrush(g);
    p.drawPath(body);
    box(p, QRectF(86, 52, 8, 5), QColor(40, 40, 40), 1.5, 1);
    drawEmoji(p, QStringLiteral("✨"), QPointF(92, 20), 14);
}

// The table as furniture: seen a little from above with all four legs and nothing on it, so
// that it does not read as the "on" of the position pictures.
void furnitureTable(QPainter& p, const QStringList&)
{
    const QColor wood(176, 112, 58);
    // The two back legs go first, shorter and darker, so the sloping top and front edge cover
    // their upper ends; the front legs go last.
    box(p, QRectF(20, 46, 7, 40), wood.darker(125), 1);
    box(p, QRectF(73, 46, 7, 40), wood.darker(125), 1);
    fillShape(p, poly({{16, 30}, {84, 30}, {98, 48}, {2, 48}}), wood.lighter(110));
    box(p, QRectF(2, 48, 96, 8), wood, 1);
    box(p, QRectF(6, 56, 8, 40), wood.darker(110), 1);
    box(p, QRectF(86, 56, 8, 40), wood.darker(110), 1);
}

void wardrobe(QPainter& p, const QStringList&)
{
    const QColor wood(180, 115, 60);
    box(p, QRectF(18, 2, 64, 90), wood, 2, 2.5);
    box(p, QRectF(14, 2, 72, 7), wood.darker(115), 1, 2);
    box(p, QRectF(23, 12, 26, 74), wood.lighter(110), 1, 1.5);
    box(p, QRectF(51, 12, 26, 74), wood.lighter(110), 1, 1.5);
    ellipse(p, QPointF(46, 50), 2, 2, QColor(230, 200, 90), 1);
    ellipse(p, QPointF(54, 50), 2, 2, QColor(230, 200, 90), 1);
    box(p, QRectF(20, 92, 8, 5), wood.darker(130), 1, 1.5);
    box(p, QRectF(72, 92, 8, 5), wood.darker(130), 1, 1.5);
}

void shelf(QPainter& p, const QStringList&)
{
    const QColor wood(185, 125, 70);
    box(p, QRectF(12, 2, 76, 94), wood, 2, 2.5);
    // The case, then its dark inside, then three shelves 28 apart, each followed by what stands on
    // it.
    box(p, QRectF(17, 7, 66, 84), wood.darker(125), 1, 1);
    const QColor books[] = {QColor(220, 60, 60), QColor(60, 120, 220), QColor(250, 190, 40), QColor(60, 170, 90),
                            QColor(150, 80, 190), QColor(240, 130, 40)};
    for (int row = 0; row < 3; ++row) {
        const qreal bottom = 33 + row * 28;
        box(p, QRectF(14, bottom, 72, 4), wood.lighter(110), 1, 1.2);
        // Each row starts a little further right and further along the colour cycle; k sets the
        // colour (k % 6), the width (6 .. 9 by k % 3) and the height (18 .. 22.5 by k % 4). Books
        // are added while the next one starts before x 74.
        qreal x = 19 + row * 3;
        int k = row * 2;
        while (x < 74) {
            const qreal w = 6 + (k % 3) * 1.5, h = 18 + (k % 4) * 1.5;
            // On the middle row the slot with k = 4, its third, holds a potted plant instead of a
            // book and takes 17 units.
            if (row == 1 && k == 4) {
                drawEmoji(p, QStringLiteral("🪴"), QPointF(x + 8, bottom - 9), 18);
                x += 17;
            } else {
                box(p, QRectF(x, bottom - h, w, h), books[k % 6], 1, 1);
                x += w + 1;
            }
            ++k;
        }
    }
}

void lamp(QPainter& p, const QStringList&)
{
    // The glow disc is painted first, then the pole, its foot, and the shade over the pole's top.
    QRadialGradient glow(QPointF(50, 48), 46);
    glow.setColorAt(0, QColor(255, 240, 150, 200));
    glow.setColorAt(1, QColor(255, 240, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(50, 48), 46, 46);
    box(p, QRectF(47, 40, 6, 46), QColor(120, 90, 60), 1, 1.5);
    ellipse(p, QPointF(50, 90), 22, 6, QColor(120, 90, 60));
    fillShape(p, poly({{32, 8}, {68, 8}, {80, 44}, {20, 44}}), QColor(250, 200, 80), 2.4);
}

void rug(QPainter& p, const QStringList&)
{
    // Fringe lines stick out 7 units at both short ends, every 4 units from y 30 to 78; the rug is
    // drawn over their inner ends.
    p.setPen(pen(QColor(230, 210, 170), 1.5));
    for (qreal y = 30; y <= 78; y += 4) {
        p.drawLine(QPointF(-22, y), QPointF(-15, y));
        p.drawLine(QPointF(115, y), QPointF(122, y));
    }
    // Three nested rectangles (border, cream band, blue field) and three yellow diamonds 32 apart.
    box(p, QRectF(-15, 26, 130, 56), QColor(190, 40, 50), 2, 2);
    box(p, QRectF(-8, 32, 116, 44), QColor(245, 220, 160), 1, 1.2);
    box(p, QRectF(-2, 37, 104, 34), QColor(40, 80, 150), 1, 1.2);
    for (qreal x : {18.0, 50.0, 82.0})
        fillShape(p, poly({{x, 40}, {x + 12, 54}, {x, 68}, {x - 12, 54}}), QColor(245, 200, 70), 1);
}

void calendar(QPainter& p, const QStringList& a)
{
    // Arguments: the text for the page and an emoji shown beside it.
    box(p, QRectF(8, 12, 84, 84), Qt::white, 5, 2.5);
    QPainterPath band;
    band.addRoundedRect(QRectF(8, 12, 84, 20), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 50, 50));
    // The band is a rounded rectangle whose lower corners are squared off by a plain rectangle
    // over its lower 8 units, so only its top corners are round.
    p.drawPath(band);
    p.drawRect(QRectF(8, 24, 84, 8));
    for (qreal x : {28.0, 72.0}) {
        box(p, QRectF(x - 3, 4, 6, 16), QColor(150, 150, 160), 3, 1.2);
    }
    drawOutlinedText(p, a.value(0), QRectF(12, 38, 44, 52), QColor(40, 60, 150), Qt::white, 1);
    drawEmoji(p, a.value(1), QPointF(72, 64), 30);
}

QPainterPath jumperPath()
{
    QPainterPath s;
    // The outline runs round the left shoulder, down the left sleeve and back up under the arm,
    // down and across the body, up the right sleeve, and closes with the neck as a curve dipping
    // to y 22. The jumper and the pyjama top share it.
    s.moveTo(38, 8);
    s.lineTo(18, 14);
    s.lineTo(2, 72);
    s.lineTo(15, 76);
    s.lineTo(26, 38);
    s.lineTo(25, 94);
    s.lineTo(75, 94);
    s.lineTo(74, 38);
    s.lineTo(85, 76);
    s.lineTo(98, 72);
    s.lineTo(82, 14);
    s.lineTo(62, 8);
    s.quadTo(50, 22, 38, 8);
    return s;
}

void jumper(QPainter& p, const QStringList&)
{
    const QColor c(210, 45, 60);
    fillShape(p, jumperPath(), c, 2.5);
    p.save();
    // The zigzag and the ribbing are clipped to the jumper's outline, so lines that run past it
    // stop at its edge; restore ends the clip.
    p.setClipPath(jumperPath());
    p.setPen(pen(Qt::white, 3));
    QPainterPath zig;
    zig.moveTo(0, 50);
    // Twenty points 6 apart, alternating between y 50 and 44, make a zigzag band right across.
    for (int i = 0; i < 20; ++i)
        zig.lineTo(i * 6 + 3, i % 2 ? 50 : 44);
    p.drawPath(zig);
    p.setPen(pen(c.darker(130), 1.2));
    for (qreal x = 27; x < 74; x += 3)
        p.drawLine(QPointF(x, 88), QPointF(x, 94));
    p.restore();
}

void skirt(QPainter& p, const QStringList&)
{
    const QColor c(230, 90, 160);
    QPainterPath s;
    s.moveTo(32, 26);
    s.lineTo(68, 26);
    s.lineTo(90, 86);
    s.quadTo(50, 96, 10, 86);
    s.closeSubpath();
    fillShape(p, s, c, 2.5);
    p.setPen(pen(c.darker(125), 1.5));
    // Five pleat lines fan out: their tops from x 38 to 62 at the waistband, their feet from 23.3
    // to 76.5 at the hem.
    for (int i = 1; i < 6; ++i) {
        const qreal top = 32 + i * 6, bottom = 10 + i * 13.3;
        p.drawLine(QPointF(top, 32), QPointF(bottom, 88));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    for (QPointF d : {QPointF(30, 60), QPointF(50, 48), QPointF(68, 66), QPointF(42, 76), QPointF(60, 36)})
        p.drawEllipse(d, 3, 3);
    box(p, QRectF(30, 18, 40, 9), c.darker(125), 2, 2);
}

void pyjamas(QPainter& p, const QStringList&)
{
    const QColor c(120, 170, 235);
    p.save();
    // The top is the jumper outline at 52% size, moved 24 right so its centre line sits at 24 +
    // 0.52 × 50 = 50; the buttons are drawn in that same scaled frame.
    p.translate(24, 0);
    p.scale(0.52, 0.52);
    fillShape(p, jumperPath(), c, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (qreal y : {35.0, 55.0, 75.0})
        p.drawEllipse(QPointF(50, y), 3, 3);
    p.restore();
    // The trousers go over the top's lower edge; stars are scattered over both, and a moon beside.
    QPainterPath trousers = poly({{34, 52}, {66, 52}, {70, 98}, {54, 98}, {50, 66}, {46, 98}, {30, 98}});
    fillShape(p, trousers, c, 2);
    for (QPointF star : {QPointF(40, 62), QPointF(60, 78), QPointF(38, 88), QPointF(62, 92), QPointF(44, 22),
                         QPointF(58, 34)})
        drawEmoji(p, QStringLiteral("⭐"), star, 6);
    drawEmoji(p, QStringLiteral("🌙"), QPointF(88, 14), 20);
}

void beanie(QPainter& p, const QStringList&)
{
    const QColor c(40, 110, 200);
    QPainterPath dome;
    dome.moveTo(14, 70);
    dome.cubicTo(14, 10, 86, 10, 86, 70);
    dome.closeSubpath();
    fillShape(p, dome, c, 2.5);
    p.save();
    // Rib lines are clipped to the dome; each runs from the brim to y 20 at half its distance from
    // x 50, so they converge towards the crown.
    p.setClipPath(dome);
    p.setPen(pen(c.darker(125), 1.5));
    for (qreal x = 20; x < 86; x += 7)
        p.drawLine(QPointF(x, 70), QPointF(50 + (x - 50) * 0.5, 20));
    p.restore();
    // The turned-up brim is drawn after the dome, with its own knit lines every 5 units; the
    // pompom last.
    box(p, QRectF(10, 64, 80, 18), c.lighter(130), 6, 2.5);
    p.setPen(pen(c, 1.2));
    for (qreal x = 16; x < 88; x += 5)
        p.drawLine(QPointF(x, 67), QPointF(x, 79));
    ellipse(p, QPointF(50, 18), 11, 11, QColor(245, 245, 245), 2);
}

void button(QPainter& p, const QStringList&)
{
    // one draws a button: the disc, an inner rim at 78% of the radius, four holes at 22% of the
    // radius from the centre, a white thread crossing the holes and a highlight; all sizes scale
    // with r.
    auto one = [&](QPointF c, qreal r, const QColor& col) {
        ellipse(p, c, r, r, col, 2.2);
        p.setPen(pen(col.darker(120), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.78, r * 0.78);
        const qreal h = r * 0.22;
        for (QPointF d : {QPointF(-h, -h), QPointF(h, -h), QPointF(-h, h), QPointF(h, h)}) {
            p.setPen(Qt::NoPen);
            p.setBrush(col.darker(200));
            p.drawEllipse(c + d, r * 0.1, r * 0.1);
        }
        p.setPen(pen(QColor(250, 250, 250), r * 0.06));
        p.drawLine(c + QPointF(-h, -h), c + QPointF(h, h));
        p.drawLine(c + QPointF(h, -h), c + QPointF(-h, h));
        shine(p, QRectF(c + QPointF(-r * 0.6, -r * 0.7), QSizeF(r * 0.5, r * 0.3)));
    };
    // A big orange button and a smaller blue one up to the right.
    one({38, 52}, 34, QColor(240, 120, 30));
    one({82, 26}, 17, QColor(60, 160, 220));
}

void belt(QPainter& p, const QStringList&)
{
    const QColor leather(130, 75, 35);
    p.setPen(pen(ink, 2));
    p.setBrush(leather);
    // The strap is 136 long, past both sides of the square; five punched holes sit at x 62 to 102.
    p.drawRoundedRect(QRectF(-16, 40, 136, 20), 3, 3);
    p.setPen(pen(leather.lighter(150), 1));
    p.drawLine(QPointF(-14, 43), QPointF(118, 43));
    p.drawLine(QPointF(-14, 57), QPointF(118, 57));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 35, 15));
    for (qreal x = 62; x < 110; x += 10)
        p.drawEllipse(QPointF(x, 50), 2.2, 2.2);
    // The buckle frame is stroked twice on the same rectangle, 5 wide in dark gold and 2 wide in
    // light gold, then the prong across to the right.
    p.setPen(pen(QColor(200, 170, 60), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(18, 32, 24, 36), 4, 4);
    p.setPen(pen(QColor(250, 225, 120), 2));
    p.drawRoundedRect(QRectF(18, 32, 24, 36), 4, 4);
    p.setPen(pen(QColor(200, 170, 60), 3.5));
    p.drawLine(QPointF(30, 50), QPointF(46, 50));
}

void tie(QPainter& p, const QStringList&)
{
    // Both collar points first, then the blade with its diagonal stripes clipped to it, and the
    // knot last so it covers the blade's top.
    fillShape(p, poly({{26, 2}, {50, 14}, {40, 22}}), Qt::white, 1.5);
    fillShape(p, poly({{74, 2}, {50, 14}, {60, 22}}), Qt::white, 1.5);
    const QColor c(30, 80, 170);
    QPainterPath blade = poly({{43, 22}, {57, 22}, {66, 80}, {50, 98}, {34, 80}});
    fillShape(p, blade, c, 2);
    p.save();
    p.setClipPath(blade);
    p.setPen(pen(QColor(250, 200, 40), 3));
    for (qreal y = 10; y < 110; y += 12)
        p.drawLine(QPointF(20, y), QPointF(80, y + 20));
    p.restore();
    fillShape(p, poly({{41, 10}, {59, 10}, {56, 24}, {44, 24}}), c.darker(115), 2);
}

void towel(QPainter& p, const QStringList&)
{
    p.setPen(pen(QColor(150, 150, 160), 4));
    // The rail with its end knobs, then the towel over it: the top 26 units darker as the part
    // folded over the rail, two white stripes near the hem and a fringe below.
    p.drawLine(QPointF(6, 14), QPointF(94, 14));
    ellipse(p, QPointF(6, 14), 3.5, 3.5, QColor(170, 170, 180), 1);
    ellipse(p, QPointF(94, 14), 3.5, 3.5, QColor(170, 170, 180), 1);
    const QColor c(40, 180, 190);
    box(p, QRectF(24, 10, 52, 80), c, 4, 2.2);
    box(p, QRectF(24, 10, 52, 26), c.darker(110), 4, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(25, 66, 50, 4));
    p.drawRect(QRectF(25, 74, 50, 4));
    p.setPen(pen(c.lighter(130), 1.2));
    for (qreal x = 27; x < 76; x += 3)
        p.drawLine(QPointF(x, 90), QPointF(x, 95));
}

void aquarium(QPainter& p, const QStringList&)
{
    QLinearGradient water(0, 22, 0, 90);
    water.setColorAt(0, QColor(150, 215, 250));
    water.setColorAt(1, QColor(40, 130, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(water);
    // Water, gravel, plants, fish and bubbles all come before the frame, so the frame's lines
    // cover the water's edges; the tank is 120 wide, past the square's sides.
    p.drawRect(QRectF(-10, 24, 120, 66));
    p.setBrush(QColor(235, 205, 140));
    p.drawRect(QRectF(-10, 80, 120, 10));
    for (qreal x : {4.0, 90.0})
        drawEmoji(p, QStringLiteral("🌿"), QPointF(x, 66), 26);
    drawEmoji(p, QStringLiteral("🐠"), QPointF(38, 50), 30);
    drawEmoji(p, QStringLiteral("🐟"), QPointF(70, 66), 20);
    p.setBrush(QColor(255, 255, 255, 170));
    for (QPointF b : {QPointF(56, 40), QPointF(60, 32), QPointF(57, 28)})
        p.drawEllipse(b, 1.8, 1.8);
    p.setPen(pen(QColor(60, 70, 80), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-10, 18, 120, 72));
    box(p, QRectF(-13, 14, 126, 6), QColor(60, 70, 80), 1, 1);
    shine(p, QRectF(-4, 28, 6, 40));
}

void washer(QPainter& p, const QStringList&)
{
    // The cabinet, its control strip with a display and two knobs, then the door: a grey ring, the
    // blue glass and translucent bubbles.
    box(p, QRectF(14, 4, 72, 92), QColor(240, 242, 246), 5, 2.5);
    p.setPen(pen(ink, 1.5));
    p.drawLine(QPointF(14, 22), QPointF(86, 22));
    box(p, QRectF(20, 9, 18, 8), QColor(180, 200, 230), 1, 1);
    ellipse(p, QPointF(70, 13), 5, 5, QColor(200, 200, 210), 1.2);
    ellipse(p, QPointF(56, 13), 3, 3, QColor(120, 200, 120), 1);
    ellipse(p, QPointF(50, 58), 28, 28, QColor(170, 175, 185), 2.5);
    QRadialGradient g(QPointF(50, 62), 22);
    g.setColorAt(0, QColor(120, 200, 250));
    g.setColorAt(1, QColor(40, 110, 200));
    p.setPen(pen(ink, 1.5));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 58), 21, 21);
    p.setPen(pen(Qt::white, 1.2));
    p.setBrush(QColor(255, 255, 255, 120));
    for (QPointF b : {QPointF(42, 52), QPointF(56, 62), QPointF(48, 66), QPointF(58, 50)})
        p.drawEllipse(b, 3.2, 3.2);
    shine(p, QRectF(36, 42, 10, 6));
}

void iron(QPainter& p, const QStringList&)
{
    // Steam curls first, then the handle as a thick open path, then the body and the soleplate
    // over its feet.
    p.setPen(pen(QColor(200, 200, 210), 2));
    for (qreal x : {70.0, 80.0, 90.0}) {
        QPainterPath s;
        s.moveTo(x, 30);
        s.cubicTo(x - 6, 22, x + 6, 16, x, 6);
        p.drawPath(s);
    }
    QPainterPath handle;
    handle.moveTo(24, 50);
    handle.lineTo(30, 26);
    handle.lineTo(74, 26);
    handle.lineTo(82, 48);
    p.setPen(pen(QColor(60, 120, 200), 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handle);
    QPainterPath body;
    body.moveTo(6, 80);
    body.lineTo(6, 56);
    body.quadTo(30, 40, 70, 44);
    body.quadTo(90, 48, 98, 80);
    body.closeSubpath();
    fillShape(p, body, QColor(90, 160, 230), 2.5);
    box(p, QRectF(4, 78, 96, 8), QColor(200, 205, 215), 3, 2);
    ellipse(p, QPointF(40, 60), 4, 4, QColor(240, 80, 60), 1.2);
}

void hanger(QPainter& p, const QStringList&)
{
    // The hook is a short stem curled by two cubic curves; the bar runs from the neck down to both
    // shoulder ends and along the bottom, stroked dark 9 wide and then wood 6 wide.
    p.setPen(pen(QColor(110, 110, 120), 4));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(50, 30);
    hook.lineTo(50, 22);
    hook.cubicTo(50, 14, 60, 14, 60, 8);
    hook.cubicTo(60, 0, 44, 0, 44, 8);
    p.drawPath(hook);
    const QColor wood(190, 130, 70);
    QPainterPath bar;
    bar.moveTo(50, 30);
    bar.quadTo(20, 48, 2, 70);
    bar.lineTo(98, 70);
    bar.quadTo(80, 48, 50, 30);
    p.setPen(pen(wood.darker(140), 9));
    p.drawPath(bar);
    p.setPen(pen(wood, 6));
    p.drawPath(bar);
}

void blackboard(QPainter& p, const QStringList&)
{
    box(p, QRectF(-12, 6, 124, 80), QColor(160, 100, 50), 3, 2);
    box(p, QRectF(-6, 12, 112, 68), QColor(40, 90, 60), 1, 1.5);
    // displayFamily supplies the font of the chalk sum; the other chalk marks, a sun, a house and
    // a line, are strokes.
    QFont f(displayFamily());
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(245, 245, 235));
    p.drawText(QRectF(-4, 16, 60, 30), Qt::AlignCenter, QStringLiteral("1+2=3"));
    p.setPen(pen(QColor(250, 240, 130), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(82, 30), 8, 8);
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(QPointF(82 + 11 * std::cos(a), 30 + 11 * std::sin(a)), QPointF(82 + 15 * std::cos(a), 30 + 15 * std::sin(a)));
    }
    p.setPen(pen(QColor(245, 245, 235), 2));
    p.drawPath(poly({{20, 74}, {20, 58}, {32, 48}, {44, 58}, {44, 74}}));
    p.setPen(pen(QColor(255, 170, 200), 2));
    p.drawLine(QPointF(60, 70), QPointF(96, 62));
    box(p, QRectF(-8, 86, 116, 5), QColor(140, 85, 40), 1, 1.2);
    // The chalk tray runs under the board, with a white eraser block resting on it.
    box(p, QRectF(70, 81, 16, 5), Qt::white, 2, 1);
}

void eraser(QPainter& p, const QStringList&)
{
    p.save();
    // Both halves are drawn turned -18 degrees about (50, 52), the blue half first so the pink
    // covers the join; rubbed-off crumbs go below after the restore.
    p.translate(50, 52);
    p.rotate(-18);
    QPainterPath pink, blue;
    pink.addRoundedRect(QRectF(-40, -16, 44, 32), 6, 6);
    blue.addRoundedRect(QRectF(2, -16, 38, 32), 6, 6);
    fillShape(p, blue, QColor(60, 120, 220), 2.2);
    fillShape(p, pink, QColor(255, 150, 170), 2.2);
    shine(p, QRectF(-34, -12, 20, 6));
    p.restore();
    p.setPen(pen(QColor(120, 120, 130), 1.5));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(8 + i * 8, 92), QPointF(14 + i * 8, 86));
    drawEmoji(p, QStringLiteral("✏️"), QPointF(90, 18), 26);
}

void position(QPainter& p, const QStringList& a)
{
    // The argument names the relation. "on", "under" and "above" use the table, the rest a box; an
    // unknown name leaves only the floor shadow.
    const QString k = a.value(0);
    floorLine(p, 90);
    const qreal ball = 26;
    if (k == QLatin1String("on") || k == QLatin1String("under") || k == QLatin1String("above")) {
        table(p, 46);
        // Ball centres come from the table top at 46 and the floor at 90: "on" puts it at 46 - 13
        // + 1 = 34, touching the top; "under" at 90 - 13 = 77, resting on the floor.
        if (k == QLatin1String("on"))
            ballAt(p, {50, 46 - ball / 2 + 1}, ball);
        else if (k == QLatin1String("under"))
            ballAt(p, {50, 90 - ball / 2}, ball);
        else {
            // "above" floats the ball at y 8, with a dashed line from under it to just above the
            // table top to show the gap.
            ballAt(p, {50, 8}, ball);
            p.setPen(QPen(QColor(120, 120, 140), 1.5, Qt::DashLine));
            p.drawLine(QPointF(50, 24), QPointF(50, 42));
        }
        return;
    }
    // The box's front is 34 wide and 38 tall, standing on the floor line at y 90.
    const QRectF front(34, 52, 34, 38);
    if (k == QLatin1String("beside")) {
        crate(p, front);
        // "beside" puts the ball on the floor at x 98, clear of the box.
        ballAt(p, {98, 90 - ball / 2}, ball);
    } else if (k == QLatin1String("front")) {
        // Nearer than the box and half covering its front: in front, not beside.
        crate(p, front);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(QPointF(51, 98), 22, 4);
        // "front" draws the ball 1.6 times larger and lower, centred at y 98 - 20.8 = 77.2, over
        // the box: size and overlap both say nearer.
        ballAt(p, {51, 98 - ball * 0.8}, ball * 1.6);
    } else if (k == QLatin1String("behind")) {
        // "behind" draws the ball first, smaller and higher, so the box painted after it hides its
        // lower part.
        ballAt(p, {80, 66}, ball * 0.85);
        crate(p, front);
    } else if (k == QLatin1String("in")) {
        crate(p, front, true);
        p.save();
        // "in": the clip keeps only what lies above the box's top edge plus 2, so only the part of
        // the ball rising out of the box shows; the front face is then painted again over it.
        p.setClipRect(QRectF(-50, -50, 200, front.top() + 50 + 2));
        ballAt(p, {56, front.top() - 6}, ball * 1.15);
        p.restore();
        QPainterPath f;
        f.addRect(front);
        fillShape(p, f, QColor(190, 130, 70));
    } else if (k == QLatin1String("between")) {
        // Two boxes at the far left and right, each past the square's edge, with the ball on the
        // floor between them.
        crate(p, QRectF(-14, 56, 30, 34));
        crate(p, QRectF(82, 56, 30, 34));
        ballAt(p, {54, 90 - ball / 2}, ball);
    } else if (k == QLatin1String("through")) {
        p.setPen(pen(QColor(230, 60, 150), 6));
        p.setBrush(Qt::NoBrush);
        // The ring is drawn in two halves: the left half (90 to 270 degrees) first, then the
        // dashed path and the ball, then the right half over them, so the path seems to pass
        // through the ring.
        p.drawArc(QRectF(40, 16, 22, 70), 90 * 16, 180 * 16);
        p.setPen(QPen(QColor(90, 90, 110), 2, Qt::DashLine));
        p.drawLine(QPointF(-14, 52), QPointF(86, 52));
        ballAt(p, {100, 52}, ball);
        p.setPen(pen(QColor(230, 60, 150), 6));
        p.drawArc(QRectF(40, 16, 22, 70), -90 * 16, 180 * 16);
    }
}

void hop(QPainter& p, const QStringList&)
{
    floorLine(p, 86);
    p.setPen(QPen(QColor(60, 140, 60), 2.2, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Two dashed jumps, their control points high at y 0, end at the frog's feet; puffs mark the
    // two earlier take-offs.
    QPainterPath arcs;
    arcs.moveTo(-22, 84);
    arcs.quadTo(0, 0, 22, 84);
    arcs.quadTo(44, 0, 66, 78);
    p.drawPath(arcs);
    for (qreal x : {-22.0, 22.0})
        drawEmoji(p, QStringLiteral("💨"), QPointF(x, 80), 14);
    drawEmoji(p, QStringLiteral("🐸"), QPointF(90, 64), 52);
}

void napkin(QPainter& p, const QStringList&)
{
    // The plate, then the napkin as a triangle, a checked pattern clipped to it (every other cell
    // of a 10 × 8 grid), and a fold line down its middle.
    ellipse(p, QPointF(50, 62), 50, 30, QColor(250, 250, 250), 2);
    ellipse(p, QPointF(50, 62), 36, 20, QColor(240, 240, 245), 1);
    QPainterPath n = poly({{22, 70}, {50, 10}, {78, 70}});
    p.setPen(pen(ink, 2));
    p.setBrush(Qt::white);
    p.drawPath(n);
    p.save();
    p.setClipPath(n);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 50, 60, 200));
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 8; ++y)
            if ((x + y) % 2 == 0)
                p.drawRect(QRectF(20 + x * 6.5, 10 + y * 8, 6.5, 8));
    p.restore();
    p.setPen(pen(QColor(150, 30, 40), 1.5));
    p.drawLine(QPointF(50, 10), QPointF(50, 70));
}

void shop(QPainter& p, const QStringList& a)
{
    const QString goods = a.value(0);
    // The hash of the goods picks the awning's hue, so the same goods always get the same colour
    // and different shops differ.
    const uint seed = qHash(goods);
    const QColor awning = QColor::fromHsl(int(seed % 360), 170, 120);
    box(p, QRectF(-8, 18, 116, 78), QColor(245, 235, 215), 1, 2);
    box(p, QRectF(14, 2, 72, 16), QColor(90, 60, 40), 3, 1.5);
    // The sign shows the goods again; a shop's name would be a written word.
    QList<QString> glyphs;
    for (int i = 0; i < goods.size();) {
        int len = goods.at(i).isHighSurrogate() ? 2 : 1;
        while (i + len < goods.size() && (goods.at(i + len).unicode() == 0xFE0F || goods.at(i + len).unicode() == 0x200D))
            len += goods.at(i + len).unicode() == 0x200D ? 3 : 1;
        glyphs << goods.mid(i, len);
        i += len;
    }
    // Sign glyphs are 12 units large and 16 apart, centred on x 50.
    for (int i = 0; i < glyphs.size(); ++i)
        drawEmoji(p, glyphs[i], QPointF(50 + (i - (glyphs.size() - 1) / 2.0) * 16, 10), 12);
    // Eight awning stripes 15 wide from x -10, alternating the hue and white, each closed at the
    // bottom by a scallop.
    for (int i = 0; i < 8; ++i) {
        QPainterPath stripe;
        stripe.moveTo(-10 + i * 15, 20);
        stripe.lineTo(5 + i * 15, 20);
        stripe.lineTo(5 + i * 15, 32);
        stripe.quadTo(-2.5 + i * 15, 40, -10 + i * 15, 32);
        stripe.closeSubpath();
        fillShape(p, stripe, i % 2 ? Qt::white : awning, 1.2);
    }
    box(p, QRectF(-6, 42, 72, 52), QColor(190, 225, 245), 2, 2);
    // The window shows one glyph at 48 units, or several at 36 set 36 apart from x 12.
    if (glyphs.size() == 1) {
        drawEmoji(p, glyphs[0], QPointF(30, 68), 48);
    } else {
        for (int i = 0; i < glyphs.size(); ++i)
            drawEmoji(p, glyphs[i], QPointF(12 + i * 36, 68), 36);
    }
    box(p, QRectF(72, 48, 26, 48), QColor(120, 80, 50), 2, 2);
    box(p, QRectF(76, 54, 18, 18), QColor(190, 225, 245), 1, 1.2);
    ellipse(p, QPointF(92, 78), 1.8, 1.8, QColor(230, 200, 80), 0.8);
}


void tyre(QPainter& p, const QStringList&)
{
    ellipse(p, QPointF(50, 50), 46, 46, QColor(40, 40, 44), 2);
    p.setPen(pen(QColor(75, 75, 80), 2.5));
    p.setBrush(Qt::NoBrush);
    // 24 tread marks every 15 degrees between radius 40 and 45, then the hub, five spokes from
    // radius 8 to 24 starting straight up, and the centre cap.
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * M_PI / 12;
        p.drawLine(QPointF(50 + 40 * std::cos(a), 50 + 40 * std::sin(a)), QPointF(50 + 45 * std::cos(a), 50 + 45 * std::sin(a)));
    }
    ellipse(p, QPointF(50, 50), 27, 27, QColor(200, 205, 215), 2);
    p.setPen(pen(QColor(150, 155, 165), 5));
    for (int i = 0; i < 5; ++i) {
        const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawLine(QPointF(50 + 8 * std::cos(a), 50 + 8 * std::sin(a)), QPointF(50 + 24 * std::cos(a), 50 + 24 * std::sin(a)));
    }
    ellipse(p, QPointF(50, 50), 8, 8, QColor(170, 175, 185), 1.5);
    shine(p, QRectF(28, 30, 14, 8));
}

void fog(QPainter& p, const QStringList&)
{
    // Trees and house go first; a 180 × 120 translucent grey wash over the whole area dims them,
    // and five paler bands, alternately shifted 20 sideways, lie over it.
    drawEmoji(p, QStringLiteral("🌳"), QPointF(18, 54), 50);
    drawEmoji(p, QStringLiteral("🏠"), QPointF(76, 60), 44);
    drawEmoji(p, QStringLiteral("🌲"), QPointF(112, 50), 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 238, 242, 150));
    p.drawRect(QRectF(-40, -10, 180, 120));
    p.setBrush(QColor(250, 250, 252, 200));
    for (int i = 0; i < 5; ++i) {
        const qreal y = 18 + i * 17;
        p.drawRoundedRect(QRectF(-30 + (i % 2) * 20, y, 130, 9), 4.5, 4.5);
    }
}

void card(QPainter& p, const QStringList&)
{
    p.save();
    // A yellow card turned 12 degrees about (50, 46), with a football beside it.
    p.translate(50, 46);
    p.rotate(12);
    box(p, QRectF(-22, -34, 44, 64), QColor(255, 215, 0), 4, 2.5);
    shine(p, QRectF(-16, -28, 12, 20));
    p.restore();
    drawEmoji(p, QStringLiteral("⚽"), QPointF(22, 86), 22);
}

void calgrid(QPainter& p, const QStringList&)
{
    box(p, QRectF(8, 10, 84, 86), Qt::white, 5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 50, 50));
    p.drawRoundedRect(QRectF(8, 10, 84, 18), 5, 5);
    p.drawRect(QRectF(8, 20, 84, 8));
    for (qreal x : {28.0, 72.0})
        box(p, QRectF(x - 3, 2, 6, 16), QColor(150, 150, 160), 3, 1.2);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c) {
            // A 5 × 7 grid of cells stepped 10.8 across and 11.8 down; the last two columns are
            // pink, and the cell in row 2, column 4 is yellow.
            const QRectF cell(13 + c * 10.8, 33 + r * 11.8, 8.5, 9);
            const bool mark = r == 2 && c == 4;
            p.setPen(Qt::NoPen);
            p.setBrush(mark ? QColor(250, 190, 30) : (c >= 5 ? QColor(255, 205, 205) : QColor(215, 225, 240)));
            p.drawRoundedRect(cell, 1.5, 1.5);
        }
    p.setPen(pen(QColor(220, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    // The red ring's centre comes from the same grid numbers: the marked cell's corner (13 + 4 ×
    // 10.8, 33 + 2 × 11.8) plus half the cell (4.25, 4.5).
    p.drawEllipse(QPointF(13 + 4 * 10.8 + 4.25, 33 + 2 * 11.8 + 4.5), 7.5, 7.5);
}

void comb(QPainter& p, const QStringList&)
{
    p.save();
    p.translate(50, 50);
    p.rotate(-12);
    const QColor c(230, 80, 140);
    QPainterPath teeth;
    // Twenty-two teeth 4.4 apart, the first eleven 30 long and the rest 24; the spine is drawn
    // after them so it covers their tops.
    for (int i = 0; i < 22; ++i)
        teeth.addRoundedRect(QRectF(-48 + i * 4.4, -4, 2.6, i < 11 ? 30 : 24), 1.2, 1.2);
    fillShape(p, teeth, c, 1);
    box(p, QRectF(-52, -16, 104, 16), c, 6, 2);
    shine(p, QRectF(-44, -13, 40, 4));
    p.restore();
}

void barrel(QPainter& p, const QStringList&)
{
    const QColor wood(170, 105, 50);
    QPainterPath b;
    // The sides bulge out by cubic curves; staves bowed the same way are clipped to the outline,
    // two hoops cross it, and the top ellipse goes last.
    b.moveTo(28, 8);
    b.lineTo(72, 8);
    b.cubicTo(88, 30, 88, 70, 72, 92);
    b.lineTo(28, 92);
    b.cubicTo(12, 70, 12, 30, 28, 8);
    fillShape(p, b, wood, 2.5);
    p.save();
    p.setClipPath(b);
    p.setPen(pen(wood.darker(135), 1.5));
    for (qreal x : {36.0, 50.0, 64.0}) {
        QPainterPath stave;
        stave.moveTo(x, 8);
        // Staves left of centre bow left and those right of it bow right: x 36 has its control at
        // 36 - 4.9, and the middle one at 50 stays straight.
        stave.quadTo(x + (x - 50) * 0.35, 50, x, 92);
        p.drawPath(stave);
    }
    p.setPen(pen(QColor(90, 90, 100), 5));
    for (qreal y : {22.0, 78.0})
        p.drawLine(QPointF(10, y), QPointF(90, y));
    p.restore();
    ellipse(p, QPointF(50, 8), 22, 4, wood.lighter(120), 2);
}

// ---- drawings added so that every word reads at sight ----

void daisy(QPainter& p, const QStringList&)
{
    // Stem and leaves go first, so the petals cover the stem's top.
    p.setPen(pen(QColor(60, 130, 50), 4));
    p.drawLine(QPointF(50, 55), QPointF(50, 100));
    ellipse(p, QPointF(38, 86), 10, 4, QColor(80, 160, 60), 1.2);
    ellipse(p, QPointF(62, 80), 10, 4, QColor(80, 160, 60), 1.2);
    const QPointF c(50, 40);
    // Twenty petals every 18 degrees, each an ellipse from 8 to 38 units out, alternating two
    // near-whites so neighbours separate, with a pink tinge at the tip; the golden centre covers
    // their inner ends.
    for (int i = 0; i < 20; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 18);
        QPainterPath petal;
        petal.addEllipse(QRectF(8, -4.2, 30, 8.4));
        p.setPen(pen(QColor(150, 150, 170), 1));
        p.setBrush(i % 2 ? QColor(255, 255, 255) : QColor(250, 245, 250));
        p.drawPath(petal);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 150, 190, 120));
        p.drawEllipse(QRectF(30, -2.5, 8, 5));
        p.restore();
    }
    QRadialGradient g(c - QPointF(3, 3), 12);
    g.setColorAt(0, QColor(255, 230, 80));
    g.setColorAt(1, QColor(235, 160, 20));
    p.setPen(pen(QColor(190, 120, 20), 1.5));
    p.setBrush(g);
    p.drawEllipse(c, 11, 11);
}

void dandelion(QPainter& p, const QStringList&)
{
    const QColor leaf(70, 150, 50);
    // The jagged leaves that give the plant its name.
    for (int side : {-1, 1}) {
        QPainterPath l;
        l.moveTo(50, 98);
        // Each leaf goes out along a toothed outer edge (points alternately 6 lower and 2 higher)
        // to a tip at x ±38, y 50, and back along a shorter toothed inner edge; side mirrors it
        // about x 50.
        for (int i = 1; i <= 5; ++i)
            l.lineTo(50 + side * (i * 7), 98 - i * 8 + (i % 2 ? 6 : -2));
        l.lineTo(50 + side * 38, 50);
        for (int i = 5; i >= 1; --i)
            l.lineTo(50 + side * (i * 5), 98 - i * 7 + (i % 2 ? -4 : 4));
        l.closeSubpath();
        fillShape(p, l, leaf, 1.4);
    }
    p.setPen(pen(QColor(90, 150, 60), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath s1, s2;
    s1.moveTo(48, 98); s1.quadTo(40, 60, 30, 34);
    s2.moveTo(52, 98); s2.quadTo(62, 55, 72, 26);
    p.drawPath(s1);
    p.drawPath(s2);
    // The yellow flower ...
    const QPointF f(30, 30);
    // Three rings of 24 strap petals, each ring 6 shorter than the one before and turned a further
    // 7 degrees, so inner petals fall between outer ones.
    for (int ring = 0; ring < 3; ++ring)
        for (int i = 0; i < 24; ++i) {
            p.save();
            p.translate(f);
            p.rotate(i * 15 + ring * 7);
            p.setPen(pen(QColor(220, 150, 0), 0.8));
            p.setBrush(ring == 2 ? QColor(255, 190, 0) : QColor(255, 215, 30));
            p.drawRoundedRect(QRectF(2, -2, 20 - ring * 6, 4), 2, 2);
            p.restore();
        }
    // ... and the clock of seeds.
    const QPointF c(72, 22);
    p.setPen(pen(QColor(255, 255, 255, 230), 1));
    // The seed head: 36 fine lines every 10 degrees, 19 long, each ending in a small circle, with
    // the centre drawn over them.
    for (int i = 0; i < 36; ++i) {
        const qreal a = i * M_PI / 18;
        const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * 19;
        p.drawLine(c, tip);
        p.drawEllipse(tip, 2.2, 2.2);
    }
    p.setPen(pen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(200, 190, 150));
    p.drawEllipse(c, 3.5, 3.5);
}

void plum(QPainter& p, const QStringList&)
{
    const QColor skin(95, 40, 120);
    // A whole plum ...
    QPainterPath whole;
    // A whole plum at the left with crease, highlight, stalk and leaf, and a halved plum at the
    // right: skin, yellow flesh and stone.
    whole.addEllipse(QRectF(2, 24, 50, 58));
    fillShape(p, whole, skin, 2);
    p.setPen(pen(skin.darker(150), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath crease;
    crease.moveTo(27, 26);
    crease.quadTo(14, 52, 24, 80);
    p.drawPath(crease);
    shine(p, QRectF(34, 36, 9, 16));
    p.setPen(pen(QColor(110, 70, 30), 3));
    p.drawLine(QPointF(27, 26), QPointF(31, 12));
    QPainterPath leaf;
    leaf.moveTo(31, 14);
    leaf.quadTo(44, 0, 58, 8);
    leaf.quadTo(46, 20, 31, 14);
    fillShape(p, leaf, QColor(80, 160, 60), 1.4);
    // ... and a half with its yellow flesh and the stone.
    QPainterPath half;
    half.addEllipse(QRectF(52, 34, 46, 54));
    fillShape(p, half, skin, 2);
    QPainterPath flesh;
    flesh.addEllipse(QRectF(56, 38, 38, 46));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 60));
    p.drawPath(flesh);
    QPainterPath stone;
    stone.addEllipse(QRectF(68, 50, 14, 22));
    fillShape(p, stone, QColor(170, 100, 50), 1.2);
}

void slipper(QPainter& p, const QStringList&)
{
    // A felt house shoe with a checked cap and an open heel.
    QPainterPath sole;
    // The sole, then the heel piece, then the upper over both.
    sole.moveTo(4, 78);
    sole.quadTo(2, 92, 20, 92);
    sole.lineTo(86, 92);
    sole.quadTo(100, 90, 98, 78);
    sole.closeSubpath();
    fillShape(p, sole, QColor(90, 60, 40));
    QPainterPath upper;
    upper.moveTo(40, 80);
    upper.quadTo(46, 44, 76, 44);
    upper.quadTo(98, 46, 98, 80);
    upper.closeSubpath();
    QPainterPath heel;
    heel.moveTo(4, 80);
    heel.quadTo(6, 66, 22, 66);
    heel.lineTo(44, 66);
    heel.lineTo(40, 80);
    heel.closeSubpath();
    fillShape(p, heel, QColor(40, 90, 170));
    fillShape(p, upper, QColor(40, 90, 170));
    p.save();
    // Red stripes down and white ones across, clipped to the upper, make the check; they cover its
    // outline, so the outline is stroked again after the restore.
    p.setClipPath(upper);
    p.setPen(pen(QColor(220, 60, 60), 3));
    for (int x = 30; x < 110; x += 9)
        p.drawLine(QPointF(x, 40), QPointF(x, 90));
    p.setPen(pen(QColor(255, 255, 255, 170), 2));
    for (int y = 46; y < 90; y += 9)
        p.drawLine(QPointF(30, y), QPointF(110, y));
    p.restore();
    p.setPen(pen(ink, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(upper);
    // A fluffy pom-pom on the top.
    for (int i = 0; i < 7; ++i)
        ellipse(p, QPointF(64 + 6 * std::cos(i * 0.9), 46 + 5 * std::sin(i * 0.9)), 5, 5, QColor(250, 250, 250), 0.8);
}

void fork(QPainter& p, const QStringList&)
{
    const QColor steel(200, 205, 215);
    p.save();
    // The fork is built in a frame turned -35 degrees about the square's centre: handle, neck and
    // four tines, merged by simplified into one outline so the joins show no inner lines.
    p.translate(50, 50);
    p.rotate(-35);
    QPainterPath f;
    f.addRoundedRect(QRectF(-4, -6, 8, 56), 4, 4);
    f.addRoundedRect(QRectF(-11, -22, 22, 18), 5, 5);
    for (int i = 0; i < 4; ++i)
        f.addRoundedRect(QRectF(-11 + i * 6.2, -50, 3.8, 32), 1.8, 1.8);
    fillShape(p, f.simplified(), steel, 2);
    shine(p, QRectF(-2, 10, 3, 30));
    p.restore();
}

void dish(QPainter& p, const QStringList&)
{
    // A plain plate seen a little from above: rim and well.
    ellipse(p, QPointF(50, 56), 48, 34, QColor(250, 250, 252), 2.2);
    // A blue band just inside the rim, then the well as a smaller greyer ellipse one unit lower.
    p.setPen(pen(QColor(40, 110, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 56), 42, 29);
    ellipse(p, QPointF(50, 57), 30, 20, QColor(236, 238, 244), 1.4);
    shine(p, QRectF(22, 38, 16, 6));
}

void cup(QPainter& p, const QStringList&)
{
    // An empty cup on its saucer, with a pattern so that it is no coffee.
    ellipse(p, QPointF(50, 84), 46, 11, QColor(245, 245, 250), 2);
    p.setPen(pen(QColor(230, 80, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 84), 40, 8);
    QPainterPath handle;
    handle.addEllipse(QRectF(68, 36, 26, 28));
    handle.addEllipse(QRectF(75, 43, 12, 14));
    // Two ellipses with the odd-even rule make a ring for the handle; it comes before the body,
    // which covers its inner end.
    handle.setFillRule(Qt::OddEvenFill);
    fillShape(p, handle, QColor(245, 245, 250), 1.8);
    QPainterPath body;
    body.moveTo(16, 28);
    body.lineTo(78, 28);
    body.quadTo(78, 82, 47, 82);
    body.quadTo(16, 82, 16, 28);
    fillShape(p, body, QColor(250, 250, 253), 2.2);
    for (int i = 0; i < 4; ++i)
        ellipse(p, QPointF(27 + i * 13, 48), 4.5, 4.5, QColor(230, 80, 110), 1);
    // The cup's opening is drawn last, over the top of the body, showing it empty.
    ellipse(p, QPointF(47, 28), 31, 6, QColor(225, 228, 236), 2);
}

void saucepan(QPainter& p, const QStringList&)
{
    const QColor steel(175, 182, 195);
    // The handle is drawn first so the pan's body covers its root.
    box(p, QRectF(58, 40, 42, 9), QColor(40, 40, 46), 4);   // the long handle
    QPainterPath body;
    body.moveTo(6, 34);
    body.lineTo(64, 34);
    body.lineTo(62, 82);
    body.quadTo(62, 88, 56, 88);
    body.lineTo(14, 88);
    body.quadTo(8, 88, 8, 82);
    body.closeSubpath();
    fillShape(p, body, steel, 2.2);
    ellipse(p, QPointF(35, 34), 30, 7, QColor(120, 125, 135), 2);
    shine(p, QRectF(14, 44, 8, 30));
    // The lid leans on the side, so that the pan reads as empty.
    p.save();
    // The lid is drawn turned -20 degrees about (20, 20), as an ellipse with a knob, leaning
    // beside the open pan.
    p.translate(20, 20);
    p.rotate(-20);
    ellipse(p, QPointF(0, 0), 22, 6, steel.lighter(110), 1.8);
    box(p, QRectF(-5, -11, 10, 6), QColor(40, 40, 46), 2, 1.4);
    p.restore();
}

void tap(QPainter& p, const QStringList&)
{
    const QColor chrome(190, 198, 210);
    // The sink below ...
    QPainterPath sink;
    // Sink basin, then the chrome pillar and the spout stroked thick in ink and then in chrome,
    // two coloured taps, and the water from the spout's mouth into the basin.
    sink.moveTo(0, 70);
    sink.lineTo(100, 70);
    sink.lineTo(92, 98);
    sink.lineTo(8, 98);
    sink.closeSubpath();
    fillShape(p, sink, QColor(235, 238, 243));
    ellipse(p, QPointF(50, 72), 46, 5, QColor(200, 205, 215), 1.6);
    // ... the tap on its pillar with a curved spout ...
    box(p, QRectF(70, 30, 12, 42), chrome, 3);
    QPainterPath spout;
    spout.moveTo(76, 34);
    spout.cubicTo(76, 8, 38, 4, 38, 30);
    p.setPen(pen(ink, 13));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spout);
    p.setPen(pen(chrome, 9));
    p.drawPath(spout);
    box(p, QRectF(83, 36, 14, 7), QColor(210, 60, 60), 3, 1.6);     // hot
    box(p, QRectF(55, 36, 14, 7), QColor(50, 110, 220), 3, 1.6);    // cold
    // ... and the running water.
    QLinearGradient w(QPointF(38, 34), QPointF(38, 72));
    w.setColorAt(0, QColor(120, 190, 255, 230));
    w.setColorAt(1, QColor(60, 140, 240, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(w);
    p.drawRoundedRect(QRectF(34, 34, 8, 38), 4, 4);
    p.setBrush(QColor(60, 140, 240, 200));
    p.drawEllipse(QPointF(38, 72), 12, 3);
}

void carSeat(QPainter& p, const QStringList&)
{
    const QColor cloth(70, 75, 90);
    // A car seat from the side: the cushion, the back leaning back and the head rest.
    QPainterPath back;
    // Backrest, head rest with its two posts, cushion, then the stitching, belt, buckle and the
    // floor rail.
    back.moveTo(24, 80);
    back.quadTo(14, 50, 22, 22);
    back.quadTo(30, 16, 40, 22);
    back.quadTo(40, 52, 50, 78);
    back.closeSubpath();
    fillShape(p, back, cloth);
    QPainterPath head;
    head.addRoundedRect(QRectF(16, 2, 24, 16), 7, 7);
    fillShape(p, head, cloth);
    p.setPen(pen(QColor(160, 160, 170), 3));
    p.drawLine(QPointF(25, 18), QPointF(25, 24));
    p.drawLine(QPointF(32, 18), QPointF(32, 24));
    QPainterPath cushion;
    cushion.moveTo(24, 70);
    cushion.quadTo(60, 64, 90, 68);
    cushion.quadTo(98, 74, 92, 84);
    cushion.lineTo(28, 88);
    cushion.quadTo(18, 84, 24, 70);
    fillShape(p, cushion, cloth.lighter(115));
    // The stitching and the seat belt make it a car's.
    p.setPen(QPen(QColor(200, 60, 60), 1.6, Qt::DashLine));
    p.drawLine(QPointF(30, 30), QPointF(36, 70));
    p.setPen(pen(QColor(30, 30, 34), 5));
    p.drawLine(QPointF(38, 26), QPointF(62, 72));
    box(p, QRectF(60, 70, 10, 6), QColor(190, 190, 200), 2, 1.2);
    box(p, QRectF(34, 88, 56, 6), QColor(60, 60, 66), 1, 1.4);      // the rail it slides on
}

void bottle(QPainter& p, const QStringList&)
{
    // A plain water bottle with a blue cap and a label without words.
    QPainterPath b;
    b.moveTo(40, 10);
    b.lineTo(60, 10);
    b.lineTo(60, 20);
    b.quadTo(74, 28, 74, 44);
    b.lineTo(74, 90);
    b.quadTo(74, 96, 68, 96);
    b.lineTo(32, 96);
    b.quadTo(26, 96, 26, 90);
    b.lineTo(26, 44);
    b.quadTo(26, 28, 40, 20);
    b.closeSubpath();
    // The whole bottle is filled pale first, then filled again in blue through a clip that keeps
    // only what lies below y 36, so the water's surface is a straight line.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 242, 255, 200));
    p.drawPath(b);
    p.save();
    p.setClipRect(QRectF(0, 36, 100, 70));
    p.setBrush(QColor(90, 170, 240, 210));
    p.drawPath(b);
    p.restore();
    // Label and drop go over the water, then the outline, the cap and a highlight last.
    box(p, QRectF(26, 56, 48, 18), QColor(60, 170, 90), 1, 1.4);
    drawEmoji(p, QStringLiteral("💧"), QPointF(50, 65), 12);
    p.setPen(pen(QColor(70, 110, 150), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(b);
    box(p, QRectF(38, 2, 24, 10), QColor(30, 90, 200), 2);
    p.setPen(pen(QColor(255, 255, 255, 200), 3));
    p.drawLine(QPointF(33, 42), QPointF(33, 88));
}

void colaBottle(QPainter& p, const QStringList&)
{
    // The curved cola bottle, dark brown drink, red label without words.
    QPainterPath b;
    b.moveTo(43, 6);
    b.lineTo(57, 6);
    b.cubicTo(58, 30, 70, 34, 68, 52);
    b.cubicTo(66, 64, 62, 66, 66, 80);
    b.quadTo(68, 96, 60, 97);
    b.lineTo(40, 97);
    b.quadTo(32, 96, 34, 80);
    b.cubicTo(38, 66, 34, 64, 32, 52);
    b.cubicTo(30, 34, 42, 30, 43, 6);
    b.closeSubpath();
    // As in the bottle: pale glass, then the drink clipped below y 24, then a red label band
    // clipped to the bottle's outline so it follows the curves.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 240, 235, 200));
    p.drawPath(b);
    p.save();
    p.setClipRect(QRectF(0, 24, 100, 80));
    p.setBrush(QColor(70, 30, 12));
    p.drawPath(b);
    p.restore();
    p.save();
    p.setClipPath(b);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 40));
    p.drawRect(QRectF(20, 54, 60, 14));
    p.setPen(pen(Qt::white, 2));
    p.drawLine(QPointF(28, 64), QPointF(72, 58));
    p.restore();
    p.setPen(pen(QColor(60, 90, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(b);
    box(p, QRectF(41, 1, 18, 7), QColor(220, 30, 40), 2, 1.4);
    p.setPen(pen(QColor(255, 255, 255, 150), 2.5));
    p.drawLine(QPointF(40, 36), QPointF(38, 50));
    // Bubbles rise in it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    for (QPointF c : {QPointF(48, 40), QPointF(53, 32), QPointF(50, 80), QPointF(56, 88), QPointF(45, 74)})
        p.drawEllipse(c, 1.8, 1.8);
}

void ranzen(QPainter& p, const QStringList&)
{
    // A German school satchel: a tall box with a flap, a reflector and a lock.
    box(p, QRectF(14, 14, 72, 84), QColor(30, 120, 200), 10);
    // The flap covers the top of the satchel and ends in a downward curve; star on it, lock below,
    // reflector strip, and the handle arc above.
    QPainterPath flap;
    flap.moveTo(14, 24);
    flap.quadTo(14, 14, 24, 14);
    flap.lineTo(76, 14);
    flap.quadTo(86, 14, 86, 24);
    flap.lineTo(86, 62);
    flap.quadTo(50, 72, 14, 62);
    flap.closeSubpath();
    fillShape(p, flap, QColor(250, 200, 40));
    drawEmoji(p, QStringLiteral("⭐"), QPointF(50, 38), 24);
    box(p, QRectF(44, 62, 12, 12), QColor(200, 200, 210), 2, 1.4);
    box(p, QRectF(22, 78, 56, 8), QColor(250, 250, 250), 3, 1.2);    // reflector strip
    p.setPen(pen(ink, 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(34, 2, 32, 22), 0, 180 * 16);
}

void jersey(QPainter& p, const QStringList& a)
{
    // Arguments: the shirt colour (red by default) and the number (10 by default).
    const QColor c(a.value(0, QStringLiteral("#e53935")));
    // A football shirt: short sleeves, a collar, a stripe and a big number.
    QPainterPath s;
    s.moveTo(36, 8);
    s.lineTo(12, 16);
    s.lineTo(0, 42);
    s.lineTo(18, 50);
    s.lineTo(24, 38);
    s.lineTo(24, 96);
    s.lineTo(76, 96);
    s.lineTo(76, 38);
    s.lineTo(82, 50);
    s.lineTo(100, 42);
    s.lineTo(88, 16);
    s.lineTo(64, 8);
    s.quadTo(50, 18, 36, 8);
    fillShape(p, s, c);
    p.save();
    // The white band and sleeve ends are clipped to the shirt; the outline is stroked again
    // afterwards because the fills covered it.
    p.setClipPath(s);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, 36, 100, 6));
    p.drawRect(QRectF(0, 40, 21, 20));
    p.drawRect(QRectF(79, 40, 21, 20));
    p.restore();
    p.setPen(pen(ink, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
    p.setPen(pen(Qt::white, 4));
    QPainterPath collar;
    collar.moveTo(38, 10);
    collar.quadTo(50, 20, 62, 10);
    p.drawPath(collar);
    drawOutlinedText(p, a.value(1, QStringLiteral("10")), QRectF(32, 48, 36, 40), Qt::white, ink, 3);
}

void captainCap(QPainter& p, const QStringList&)
{
    // A white captain's cap with a black peak, gold braid and an anchor badge.
    QPainterPath top;
    // The white crown, then the dark band, then the black peak as a curved flap below, gold braid
    // along the band, and the badge on the crown.
    top.moveTo(4, 46);
    top.quadTo(0, 18, 50, 14);
    top.quadTo(100, 18, 96, 46);
    top.closeSubpath();
    fillShape(p, top, QColor(252, 252, 255));
    box(p, QRectF(12, 42, 76, 16), QColor(25, 30, 50), 3);
    QPainterPath peak;
    peak.moveTo(12, 56);
    peak.quadTo(50, 80, 88, 56);
    peak.closeSubpath();
    fillShape(p, peak, QColor(20, 20, 25));
    p.setPen(pen(QColor(230, 180, 40), 3));
    p.drawLine(QPointF(18, 58), QPointF(82, 58));
    ellipse(p, QPointF(50, 40), 11, 10, QColor(230, 180, 40), 1.4);
    drawEmoji(p, QStringLiteral("⚓"), QPointF(50, 40), 14);
}

void shipWheel(QPainter& p, const QStringList&)
{
    const QColor wood(150, 90, 40);
    // Eight spokes every 45 degrees from radius 10 to 48, each stroked in ink and then lighter
    // wood; the parts beyond the rim at 34 are the handles.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        const QPointF d(std::cos(a), std::sin(a));
        p.setPen(pen(ink, 9));
        p.drawLine(QPointF(50, 50) + d * 10, QPointF(50, 50) + d * 48);
        p.setPen(pen(wood.lighter(120), 6));
        p.drawLine(QPointF(50, 50) + d * 10, QPointF(50, 50) + d * 48);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 12));
    p.drawEllipse(QPointF(50, 50), 34, 34);
    p.setPen(pen(wood, 8));
    p.drawEllipse(QPointF(50, 50), 34, 34);
    ellipse(p, QPointF(50, 50), 11, 11, wood.darker(110), 2);
    ellipse(p, QPointF(50, 50), 4, 4, QColor(230, 180, 40), 1.2);
}

void beeHat(QPainter& p, const QStringList&)
{
    // A beekeeper's hat with its veil of netting, to go over a face.
    p.setPen(Qt::NoPen);
    // The veil is a translucent trapezium with fine crossing lines clipped to it; brim and crown
    // come after it and hide its top.
    p.setBrush(QColor(255, 255, 255, 120));
    QPainterPath veil;
    veil.moveTo(8, 30);
    veil.lineTo(92, 30);
    veil.lineTo(98, 100);
    veil.lineTo(2, 100);
    veil.closeSubpath();
    p.drawPath(veil);
    p.save();
    p.setClipPath(veil);
    p.setPen(pen(QColor(60, 60, 60, 110), 0.8));
    // Lines leave y 20 every 5 units and run 80 to the right or left as they fall 80, crossing as
    // a diamond netting.
    for (int i = -100; i < 200; i += 5) {
        p.drawLine(QPointF(i, 20), QPointF(i + 80, 100));
        p.drawLine(QPointF(i, 20), QPointF(i - 80, 100));
    }
    p.restore();
    p.setPen(pen(QColor(150, 150, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(veil);
    ellipse(p, QPointF(50, 30), 50, 9, QColor(245, 235, 200), 2);
    QPainterPath crown;
    crown.moveTo(24, 30);
    crown.quadTo(24, 2, 50, 2);
    crown.quadTo(76, 2, 76, 30);
    crown.closeSubpath();
    fillShape(p, crown, QColor(245, 235, 200));
}

void hive(QPainter& p, const QStringList&)
{
    // Stacked wooden hive boxes with a roof and an entrance.
    QPainterPath roof = poly({{4, 26}, {50, 6}, {96, 26}});
    fillShape(p, roof, QColor(170, 60, 50));
    // Three boxes stacked from y 26, 23 high, the middle one lighter; the entrance slit and the
    // stand go below.
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(10, 26 + i * 23, 80, 23), i == 1 ? QColor(240, 190, 70) : QColor(230, 170, 60), 1.5);
    box(p, QRectF(36, 90, 28, 5), QColor(40, 30, 20), 2, 1);
    box(p, QRectF(6, 95, 88, 5), QColor(120, 80, 40), 1, 1.4);
}

void walkingStick(QPainter& p, const QStringList&)
{
    // One open path stroked twice, 9 wide in ink and then 5.5 in wood, makes an outlined cane with
    // a crook at the top.
    p.setPen(pen(ink, 9));
    p.setBrush(Qt::NoBrush);
    QPainterPath s;
    s.moveTo(52, 98);
    s.lineTo(52, 18);
    s.quadTo(52, 4, 38, 4);
    s.quadTo(26, 4, 26, 16);
    p.drawPath(s);
    p.setPen(pen(QColor(150, 95, 45), 5.5));
    p.drawPath(s);
    box(p, QRectF(48, 92, 8, 7), QColor(40, 40, 40), 1, 1);
}

void tape(QPainter& p, const QStringList&)
{
    // A tailor's tape measure hung round the neck, its two ends falling in front.
    QPainterPath t;
    // Two separate subpaths, one for each end of the tape, stroked with flat caps so the tape ends
    // square.
    t.moveTo(22, 0);
    t.cubicTo(18, 40, 30, 70, 26, 100);
    t.moveTo(78, 0);
    t.cubicTo(82, 40, 70, 70, 74, 100);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 12, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(t);
    p.setPen(QPen(QColor(250, 210, 40), 9, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(t);
    p.setPen(QPen(ink, 9, Qt::CustomDashLine, Qt::FlatCap));
    QPen ticks(QColor(60, 50, 40), 9, Qt::CustomDashLine, Qt::FlatCap);
    // The dash pattern is in units of the pen's width 9: a dash of 1.35 and a gap of 8.1, so a
    // thin crossing tick comes about every 9.5 units along each end.
    ticks.setDashPattern({0.15, 0.9});
    p.setPen(ticks);
    p.drawPath(t);
}

void roadAhead(QPainter& p, const QStringList&)
{
    // A road running away from us to the horizon, an arrow on it pointing along it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 90));
    p.drawRect(QRectF(-40, 30, 180, 70));
    p.setBrush(QColor(150, 205, 250));
    p.drawRect(QRectF(-40, -4, 180, 34));
    fillShape(p, poly({{44, 30}, {56, 30}, {110, 100}, {-10, 100}}), QColor(90, 90, 100), 1.5);
    p.setPen(QPen(QColor(255, 255, 255), 2.5, Qt::DashLine));
    p.drawLine(QPointF(50, 34), QPointF(50, 100));
    // The white arrow points up the road, tip at y 38 and a broad shaft down to the foot of the
    // square.
    QPainterPath arrow = poly({{50, 38}, {66, 62}, {57, 62}, {60, 96}, {40, 96}, {43, 62}, {34, 62}});
    fillShape(p, arrow, QColor(255, 255, 255), 2);
    drawEmoji(p, QStringLiteral("🌳"), QPointF(8, 30), 30);
    drawEmoji(p, QStringLiteral("🌳"), QPointF(90, 32), 26);
}

void branch(QPainter& p, const QStringList&)
{
    // A cherry branch in bloom: the flowers grow on the wood, not on stems of their own.
    p.setPen(pen(QColor(90, 55, 35), 7));
    p.setBrush(Qt::NoBrush);
    QPainterPath b;
    // The main branch and one side branch are one path of two subpaths; blossoms are placed along
    // them, and two leaves.
    b.moveTo(-20, 96);
    b.quadTo(40, 70, 110, 20);
    b.moveTo(40, 70);
    b.quadTo(50, 40, 40, 10);
    p.drawPath(b);
    for (QPointF c : {QPointF(14, 72), QPointF(60, 52), QPointF(92, 26), QPointF(44, 30), QPointF(30, 84),
                      QPointF(78, 44), QPointF(41, 12), QPointF(106, 12)})
        drawEmoji(p, QStringLiteral("🌸"), c, 26);
    for (QPointF c : {QPointF(70, 60), QPointF(52, 16)})
        ellipse(p, c, 7, 3.5, QColor(100, 170, 70), 1);
}

void pond(QPainter& p, const QStringList&)
{
    // Open water with round floating leaves, each with its notch.
    ellipse(p, QPointF(50, 66), 62, 30, QColor(70, 140, 200), 2);
    p.setPen(pen(QColor(255, 255, 255, 120), 1.5));
    p.drawArc(QRectF(8, 80, 30, 8), 0, 180 * 16);
    p.drawArc(QRectF(64, 84, 26, 6), 0, 180 * 16);
    for (QPointF c : {QPointF(14, 72), QPointF(84, 70), QPointF(60, 88)}) {
        QPainterPath leaf;
        leaf.moveTo(c);
        leaf.arcTo(QRectF(c.x() - 14, c.y() - 7, 28, 14), 20, 320);
        leaf.closeSubpath();
        fillShape(p, leaf, QColor(70, 160, 60), 1.4);
    }
}

void stall(QPainter& p, const QStringList&)
{
    // A shop counter across the front with a till on it.
    box(p, QRectF(-20, 62, 140, 40), QColor(180, 120, 70), 2);
    box(p, QRectF(-24, 56, 148, 8), QColor(220, 170, 110), 2);
    p.setPen(pen(QColor(150, 95, 50), 1.5));
    for (int x = 0; x < 120; x += 20)
        p.drawLine(QPointF(x, 66), QPointF(x, 100));
    box(p, QRectF(66, 34, 36, 24), QColor(90, 95, 110), 3);        // the till
    box(p, QRectF(70, 22, 26, 12), QColor(60, 60, 70), 2);
    box(p, QRectF(72, 24, 22, 8), QColor(120, 230, 140), 1, 1);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            box(p, QRectF(70 + c * 7.5, 38 + r * 8, 5, 5), QColor(230, 230, 235), 1, 0.8);
}

void crateOpen(QPainter& p, const QStringList& a)
{
    // The crate is always drawn open; only the argument "flaps" adds the four folded-out flaps.
    const QRectF r(14, 40, 62, 56);
    crate(p, r, true);
    if (a.value(0) != QLatin1String("flaps"))
        return;
    // Its flaps folded out, so that one sees at once that it is open, and that nothing is in it.
    const qreal d = r.width() * 0.28;
    const QColor flap(205, 145, 80);
    const QPointF bl = r.topLeft() + QPointF(d, -d), br = r.topRight() + QPointF(d, -d);
    // The flaps hinge on the edges of the open top: the back one stands up, the left and right
    // fold out sideways, and the front one hangs down over the front.
    fillShape(p, poly({bl, br, br + QPointF(-4, -26), bl + QPointF(4, -26)}), flap.darker(108), 1.8);
    fillShape(p, poly({r.topLeft(), bl, bl + QPointF(-22, -4), r.topLeft() + QPointF(-22, -4)}), flap, 1.8);
    fillShape(p, poly({r.topRight(), br, br + QPointF(20, 6), r.topRight() + QPointF(20, 6)}), flap.darker(115), 1.8);
    fillShape(p, poly({r.topLeft(), r.topRight(), r.topRight() + QPointF(4, 18), r.topLeft() + QPointF(-4, 18)}),
              flap.lighter(108), 1.8);
}

void stage(QPainter& p, const QStringList&)
{
    // Red curtains drawn back, a wooden stage floor and a spotlight.
    p.setPen(Qt::NoPen);
    // The light cone goes first, then the floor, the two curtains and the pelmet across the top.
    QRadialGradient g(QPointF(50, 60), 50);
    g.setColorAt(0, QColor(255, 250, 200, 220));
    g.setColorAt(1, QColor(255, 250, 200, 0));
    p.setBrush(g);
    p.drawPolygon(poly({{40, -20}, {60, -20}, {100, 96}, {0, 96}}).toFillPolygon());
    box(p, QRectF(-40, 86, 180, 16), QColor(170, 110, 60), 1);
    for (int side : {0, 1}) {
        QPainterPath c;
        // side 0 is the left curtain, from x -40 to a curved inner edge near x 4; side 1 mirrors
        // it from 140 to near 96.
        const qreal x0 = side ? 140 : -40, x1 = side ? 96 : 4;
        c.moveTo(x0, -20);
        c.lineTo(x1 + (side ? -10 : 10), -20);
        c.quadTo(x1, 40, x1 + (side ? 14 : -14), 88);
        c.lineTo(x0, 88);
        c.closeSubpath();
        fillShape(p, c, QColor(190, 30, 40));
    }
    box(p, QRectF(-40, -20, 180, 12), QColor(160, 20, 30), 1);
}

void bubbles(QPainter& p, const QStringList&)
{
    p.setPen(pen(QColor(255, 255, 255, 220), 2));
    p.setBrush(QColor(255, 255, 255, 60));
    // Four bubbles growing from radius 6 to 12 as they rise from the lower left.
    for (auto [c, r] : {std::pair{QPointF(30, 90), 6.0}, {QPointF(44, 68), 8.0}, {QPointF(34, 44), 10.0},
                        {QPointF(52, 18), 12.0}})
        p.drawEllipse(c, r, r);
}

void sound(QPainter& p, const QStringList&)
{
    // Sound waves going out to the right.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(pen(QColor(230, 60, 40), 6));
        const qreal r = 16 + i * 16;
        // Three arcs round (10, 50) at radius 16, 32 and 48, each from -45 to 45 degrees, so the
        // waves spread to the right.
        p.drawArc(QRectF(10 - r, 50 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

void trail(QPainter& p, const QStringList&)
{
    // A snail's shining trail behind it.
    p.setPen(pen(QColor(160, 200, 230, 200), 7));
    p.setBrush(Qt::NoBrush);
    QPainterPath t;
    t.moveTo(100, 50);
    t.cubicTo(70, 40, 40, 62, 0, 48);
    p.drawPath(t);
    p.setPen(pen(QColor(255, 255, 255, 220), 2));
    p.drawPath(t);
}

void podium(QPainter& p, const QStringList&)
{
    // First place is the tallest block in the middle, second on the left, third on the right, each
    // numbered.
    box(p, QRectF(34, 40, 32, 60), QColor(250, 200, 40), 2);
    box(p, QRectF(2, 60, 32, 40), QColor(200, 205, 215), 2);
    box(p, QRectF(66, 72, 32, 28), QColor(205, 130, 60), 2);
    drawOutlinedText(p, QStringLiteral("1"), QRectF(40, 56, 20, 26), QColor(40, 40, 90), Qt::white, 3);
    drawOutlinedText(p, QStringLiteral("2"), QRectF(8, 70, 20, 22), QColor(40, 40, 90), Qt::white, 3);
    drawOutlinedText(p, QStringLiteral("3"), QRectF(72, 78, 20, 18), QColor(40, 40, 90), Qt::white, 3);
}

void pointer(QPainter& p, const QStringList&)
{
    // A red arrow pointing right, to be placed and turned towards the part it names.
    QPainterPath a = poly({{0, 42}, {62, 42}, {62, 28}, {100, 50}, {62, 72}, {62, 58}, {0, 58}});
    p.setPen(pen(Qt::white, 7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(a);
    fillShape(p, a, QColor(230, 40, 40), 2);
}

void checkerboard(QPainter& p, const QStringList&)
{
    // A chess board seen a little from above.
    const QPointF tl(18, 40), tr(82, 40), br(100, 92), bl(0, 92);
    // at(u, v) maps a board position (0 .. 1 across, 0 .. 1 down) into the trapezium by blending
    // its top and bottom edges: at(0.5, 0) is (50, 40) and at(0.5, 1) is (50, 92).
    auto at = [&](qreal u, qreal v) {
        const QPointF top = tl + (tr - tl) * u, bottom = bl + (br - bl) * u;
        return top + (bottom - top) * v;
    };
    fillShape(p, poly({tl + QPointF(-3, -2), tr + QPointF(3, -2), br + QPointF(4, 3), bl + QPointF(-4, 3)}),
              QColor(120, 70, 30), 2);
    p.setPen(Qt::NoPen);
    // 64 squares, each the quadrilateral of four at() corners; an odd r + c gives a dark square.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            p.setBrush((r + c) % 2 ? QColor(110, 70, 40) : QColor(240, 220, 180));
            p.drawPolygon(poly({at(c / 8.0, r / 8.0), at((c + 1) / 8.0, r / 8.0), at((c + 1) / 8.0, (r + 1) / 8.0),
                                at(c / 8.0, (r + 1) / 8.0)}).toFillPolygon());
        }
}

void needles(QPainter& p, const QStringList&)
{
    // Two knitting needles crossing in a piece of knitting.
    for (int side : {-1, 1}) {
        // Two crossing needles, each stroked in ink and then steel, with a knob at the upper end;
        // the knitting is drawn over their middle.
        p.setPen(pen(ink, 5.5));
        p.drawLine(QPointF(50 - side * 42, 8), QPointF(50 + side * 30, 92));
        p.setPen(pen(QColor(200, 205, 215), 3.5));
        p.drawLine(QPointF(50 - side * 42, 8), QPointF(50 + side * 30, 92));
        ellipse(p, QPointF(50 - side * 42, 8), 5, 5, QColor(230, 60, 90), 1.4);
    }
    QPainterPath piece;
    piece.addRoundedRect(QRectF(22, 44, 56, 40), 4, 4);
    fillShape(p, piece, QColor(230, 60, 90), 2);
    p.setPen(pen(QColor(170, 30, 60), 1.4));
    // Each stitch is a small V: 7 across and 4 rows.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c) {
            const QPointF o(27 + c * 7.6, 50 + r * 9);
            p.drawLine(o, o + QPointF(3, 5));
            p.drawLine(o + QPointF(6, 0), o + QPointF(3, 5));
        }
}

void cardFan(QPainter& p, const QStringList&)
{
    // A hand of playing cards, fanned out.
    const QString suits[] = {QStringLiteral("♠"), QStringLiteral("♥"), QStringLiteral("♣"), QStringLiteral("♦"),
                             QStringLiteral("♥")};
    // Five cards turned about (50, 96) to -40, -20, 0, 20 and 40 degrees, drawn in turn so the
    // right-hand ones lie on top.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(50, 96);
        p.rotate(-40 + i * 20);
        box(p, QRectF(-18, -86, 36, 54), Qt::white, 4, 2);
        // Cards 1 and 3, the heart and the diamond, are red; the others are black.
        const bool red = i % 2 == 1 || i == 3;
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        p.setFont(f);
        p.setPen(red ? QColor(220, 30, 40) : QColor(20, 20, 20));
        p.drawText(QRectF(-18, -80, 36, 40), Qt::AlignCenter, suits[i]);
        p.restore();
    }
}

void bellButton(QPainter& p, const QStringList&)
{
    // A doorbell: the plate beside a door with its round button, and the ring it makes.
    box(p, QRectF(26, 20, 34, 62), QColor(200, 170, 110), 5);
    ellipse(p, QPointF(43, 40), 10, 10, QColor(250, 250, 250), 2);
    ellipse(p, QPointF(43, 40), 5, 5, QColor(240, 200, 60), 1.4);
    box(p, QRectF(32, 60, 22, 10), QColor(250, 250, 250), 1, 1.4);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(pen(QColor(230, 120, 20), 3.5));
        const qreal r = 18 + i * 10;
        p.drawArc(QRectF(43 - r, 40 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
}

void fishBowl(QPainter& p, const QStringList&)
{
    QPainterPath bowl;
    bowl.addEllipse(QRectF(8, 14, 84, 82));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 245, 255, 150));
    p.drawPath(bowl);
    // The bowl is filled pale, then filled again in blue clipped below y 34, then a sand chord
    // across its bottom.
    p.save();
    p.setClipRect(QRectF(0, 34, 100, 70));
    p.setBrush(QColor(90, 170, 240, 190));
    p.drawPath(bowl);
    p.restore();
    p.setBrush(QColor(230, 200, 150));
    p.drawChord(QRectF(8, 14, 84, 82), -130 * 16, 80 * 16);
    drawEmoji(p, QStringLiteral("🐟"), QPointF(52, 62), 40, 32);
    p.setPen(pen(QColor(90, 130, 170), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bowl);
    ellipse(p, QPointF(50, 18), 24, 4, QColor(200, 230, 250), 1.6);
    p.setPen(pen(QColor(255, 255, 255, 200), 3));
    // A white arc on the left wall as its reflection.
    p.drawArc(QRectF(16, 24, 30, 50), 110 * 16, 60 * 16);
}

void cage(QPainter& p, const QStringList&)
{
    // A bird cage with a perch: the bird goes in front of the perch.
    const QColor wire(180, 150, 60);
    ellipse(p, QPointF(50, 4), 5, 4, wire, 1.4);
    p.setPen(pen(wire, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath dome;
    dome.moveTo(10, 40);
    dome.quadTo(10, 8, 50, 8);
    dome.quadTo(90, 8, 90, 40);
    p.drawPath(dome);
    // Nine bars 10 apart from x 10 to 90; each starts on the dome, whose height at x is 40 -
    // 32·√(1 - ((x - 50)/40)²): x 50 gives 8 and x 10 gives 40. The max with 0 keeps the square
    // root's argument from going negative.
    for (int i = 0; i <= 8; ++i) {
        const qreal x = 10 + i * 10;
        const qreal top = 40 - std::sqrt(std::max(0.0, 1 - std::pow((x - 50) / 40.0, 2))) * 32;
        p.drawLine(QPointF(x, top), QPointF(x, 92));
    }
    p.setPen(pen(QColor(140, 90, 40), 4));
    p.drawLine(QPointF(20, 66), QPointF(80, 66));
    box(p, QRectF(4, 90, 92, 8), wire.darker(110), 2);
}

void openBook(QPainter& p, const QStringList&)
{
    // An open picture book: the pictures themselves go on its pages.
    QPainterPath cover;
    // The red cover first; two pages curve up from the spine at x 50 towards the sides.
    cover.moveTo(2, 24);
    cover.lineTo(50, 30);
    cover.lineTo(98, 24);
    cover.lineTo(98, 88);
    cover.lineTo(50, 94);
    cover.lineTo(2, 88);
    cover.closeSubpath();
    fillShape(p, cover, QColor(220, 60, 60));
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(50, 26);
        page.quadTo(50 + side * 24, 16, 50 + side * 44, 20);
        page.lineTo(50 + side * 44, 82);
        page.quadTo(50 + side * 24, 78, 50, 88);
        page.closeSubpath();
        fillShape(p, page, QColor(255, 252, 240), 1.6);
    }
}


void pingPongTable(QPainter& p, const QStringList&)
{
    // A table tennis table in perspective with its net.
    const QColor top(30, 110, 80);
    // The table top, a white centre line and border, two legs, and the net as a translucent band
    // across the middle.
    fillShape(p, poly({{22, 40}, {78, 40}, {100, 80}, {0, 80}}), top, 2);
    p.setPen(pen(Qt::white, 2));
    p.drawLine(QPointF(50, 40), QPointF(50, 80));
    p.drawPolygon(poly({{23, 41}, {77, 41}, {98, 79}, {2, 79}}).toFillPolygon());
    box(p, QRectF(6, 80, 6, 18), QColor(60, 60, 60), 1, 1);
    box(p, QRectF(88, 80, 6, 18), QColor(60, 60, 60), 1, 1);
    fillShape(p, poly({{10, 60}, {90, 60}, {90, 52}, {10, 52}}), QColor(240, 240, 240, 200), 1.2);
}

void necklace(QPainter& p, const QStringList&)
{
    // A string of pearls hanging in a loop, with a heart pendant.
    const QPointF a(14, 14), c(50, 120), b(86, 14);
    // 25 pearls along a quadratic curve from (14, 14) to (86, 14) with its control at (50, 120);
    // the lowest, at t = 0.5, sits at y 67. Clasps go at both ends.
    for (int i = 0; i <= 24; ++i) {
        const QPointF at = onQuad(a, c, b, i / 24.0);
        QRadialGradient g(at - QPointF(1.5, 1.5), 5);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(215, 210, 225));
        p.setPen(pen(QColor(150, 145, 165), 1));
        p.setBrush(g);
        p.drawEllipse(at, 4.2, 4.2);
    }
    drawEmoji(p, QStringLiteral("❤️"), QPointF(50, 80), 18);
    box(p, QRectF(8, 8, 12, 8), QColor(230, 190, 60), 2, 1.2);
    box(p, QRectF(80, 8, 12, 8), QColor(230, 190, 60), 2, 1.2);
}

void mushroom(QPainter& p, const QStringList&)
{
    // An edible button mushroom, whole and cut, not the poisonous red toadstool.
    QPainterPath stem;
    // A whole mushroom at the left, stem first so the cap covers its top, and a halved one at the
    // right with gill lines under its cap.
    stem.moveTo(24, 56);
    stem.quadTo(20, 86, 26, 92);
    stem.lineTo(46, 92);
    stem.quadTo(50, 86, 46, 56);
    stem.closeSubpath();
    fillShape(p, stem, QColor(245, 238, 225));
    QPainterPath cap;
    cap.moveTo(2, 60);
    cap.cubicTo(2, 18, 68, 18, 68, 60);
    cap.quadTo(35, 68, 2, 60);
    fillShape(p, cap, QColor(215, 185, 150));
    shine(p, QRectF(14, 30, 16, 8));
    // The cut half shows the gills.
    QPainterPath half;
    half.moveTo(60, 66);
    half.cubicTo(60, 36, 100, 36, 100, 66);
    half.lineTo(86, 66);
    half.lineTo(86, 94);
    half.lineTo(74, 94);
    half.lineTo(74, 66);
    half.closeSubpath();
    fillShape(p, half, QColor(250, 244, 232));
    p.setPen(pen(QColor(150, 110, 80), 1.2));
    // Six gill lines fan from the half's rim to a point at (80, 60); the cap's rim is stroked over
    // them.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(64 + i * 6, 64), QPointF(80, 60));
    p.setPen(pen(QColor(180, 150, 115), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath rim;
    rim.moveTo(60, 66);
    rim.cubicTo(60, 36, 100, 36, 100, 66);
    p.drawPath(rim);
}

void dollBody(QPainter& p, const QStringList&)
{
    // A doll's body in a dress with stiff arms and legs; a face emoji goes on top.
    const QColor skin(250, 205, 160);
    // Legs and shoes first, then both arms turned 25 degrees outwards about the shoulders, then
    // the dress over their tops.
    box(p, QRectF(36, 70, 10, 26), skin, 4, 1.6);
    box(p, QRectF(54, 70, 10, 26), skin, 4, 1.6);
    box(p, QRectF(33, 92, 15, 8), QColor(200, 30, 60), 3, 1.4);
    box(p, QRectF(52, 92, 15, 8), QColor(200, 30, 60), 3, 1.4);
    p.save();
    p.translate(30, 26);
    p.rotate(25);
    box(p, QRectF(-5, 0, 10, 34), skin, 4, 1.6);
    p.restore();
    p.save();
    p.translate(70, 26);
    p.rotate(-25);
    box(p, QRectF(-5, 0, 10, 34), skin, 4, 1.6);
    p.restore();
    fillShape(p, poly({{38, 18}, {62, 18}, {84, 76}, {16, 76}}), QColor(240, 120, 170));
    p.setPen(pen(Qt::white, 3));
    p.drawLine(QPointF(20, 68), QPointF(80, 68));
    ellipse(p, QPointF(50, 30), 4, 4, Qt::white, 1);
    ellipse(p, QPointF(50, 44), 4, 4, Qt::white, 1);
}

void track(QPainter& p, const QStringList&)
{
    // A toy railway: an oval of wooden track on the play mat.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(150, 100, 55), 16));
    p.drawEllipse(QPointF(50, 58), 50, 30);
    p.setPen(pen(QColor(205, 160, 100), 12));
    p.drawEllipse(QPointF(50, 58), 50, 30);
    p.setPen(pen(QColor(150, 100, 55), 1.6));
    p.drawEllipse(QPointF(50, 58), 47, 27);
    p.drawEllipse(QPointF(50, 58), 53, 33);
}

void cymbal(QPainter& p, const QStringList&)
{
    // A stand with a foot, then the cymbal as a flat ellipse and its bell over the stand's top.
    p.setPen(pen(QColor(90, 90, 100), 3));
    p.drawLine(QPointF(50, 30), QPointF(50, 100));
    p.drawLine(QPointF(50, 100), QPointF(34, 100));
    p.drawLine(QPointF(50, 100), QPointF(66, 100));
    ellipse(p, QPointF(50, 28), 40, 9, QColor(235, 190, 60), 2);
    ellipse(p, QPointF(50, 25), 7, 3, QColor(200, 150, 40), 1.2);
}

void pony(QPainter& p, const QStringList& a)
{
    // A Shetland pony side on, facing right: short legs, round belly, a thick shaggy mane with
    // a forelock and a saddle for a child. Short and stout is what tells it from a horse or a foal.
    const QColor coat(a.value(0, QStringLiteral("#b9763f"))), hair(a.value(1, QStringLiteral("#5a3722")));
    const QColor far = coat.darker(125);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(QPointF(48, 93), 40, 4);
    // The tail: long and full.
    QPainterPath tail;
    tail.moveTo(20, 44);
    tail.cubicTo(2, 46, -2, 72, 6, 90);
    tail.quadTo(12, 84, 14, 76);
    tail.cubicTo(16, 64, 20, 56, 26, 52);
    tail.closeSubpath();
    fillShape(p, tail, hair);
    // The far legs, then the body, then the near legs: short and sturdy, with a hock behind.
    auto hindLeg = [&](qreal x, const QColor& c) {
        fillShape(p, poly({{x - 2, 56}, {x + 12, 56}, {x + 10, 72}, {x + 9, 87}, {x + 1, 87}, {x, 74}, {x - 3, 66}}), c);
        box(p, QRectF(x - 0.5, 85, 11, 6), QColor(60, 45, 40), 2);
    };
    auto foreLeg = [&](qreal x, const QColor& c) {
        fillShape(p, poly({{x - 1, 58}, {x + 11, 58}, {x + 9, 87}, {x + 1, 87}}), c);
        box(p, QRectF(x - 0.5, 85, 11, 6), QColor(60, 45, 40), 2);
    };
    // All four legs go before the neck and body, which cover their tops; the far pair first, in a
    // darker coat and 11 units right of the near pair.
    hindLeg(30, far);
    foreLeg(70, far);
    hindLeg(19, coat);
    foreLeg(59, coat);
    QPainterPath neck = poly({{58, 44}, {68, 18}, {84, 16}, {82, 40}, {74, 58}});
    fillShape(p, neck, coat);
    QPainterPath body;
    body.addEllipse(QPointF(46, 56), 31, 18);
    fillShape(p, body, coat);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(42, 48), 18, 6);
    // The head: a round forehead and a soft muzzle.
    QPainterPath head;
    head.addEllipse(QPointF(82, 24), 11, 11);
    QPainterPath muzzle;
    muzzle.addEllipse(QPointF(93, 33), 8, 7);
    // The head is a circle united with the muzzle's ellipse, so it has one outline; the ear goes
    // before it so the head covers its base.
    head = head.united(muzzle);
    QPainterPath ear = poly({{74, 16}, {76, 2}, {84, 13}});
    fillShape(p, ear, coat);
    fillShape(p, head, coat);
    ellipse(p, QPointF(95, 34), 6, 5, coat.lighter(130), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(97, 32), 1.4, 1.1);
    p.setPen(pen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(90, 35, 7, 4), 200 * 16, 120 * 16);
    // The shaggy mane down the neck, and the forelock over the brow.
    const QPointF mane[] = {{63, 48}, {64, 40}, {66, 32}, {69, 24}, {73, 16}};
    // Five hair tufts from the withers up towards the ears, each a little smaller; the forelock
    // follows.
    for (int i = 0; i < 5; ++i)
        ellipse(p, mane[i] + QPointF(-3, 0), 9 - i * 0.5, 7.5, hair, 1.6);
    QPainterPath fore;
    fore.moveTo(73, 12);
    fore.cubicTo(80, 6, 90, 10, 90, 18);
    fore.quadTo(86, 17, 84, 22);
    fore.quadTo(80, 16, 74, 20);
    fore.closeSubpath();
    fillShape(p, fore, hair, 1.6);
    // A big friendly eye.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(85, 25), 3.2, 3.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(86, 23.6), 1.1, 1.1);
    // A saddle, for a child to ride.
    if (a.value(2) != QLatin1String("bare")) {
        QPainterPath saddle;
        saddle.moveTo(34, 40);
        saddle.quadTo(48, 46, 60, 38);
        saddle.quadTo(62, 46, 56, 50);
        saddle.lineTo(38, 50);
        saddle.quadTo(32, 46, 34, 40);
        fillShape(p, saddle, QColor(200, 50, 50), 1.8);
    }
}

// A rope: a thick twisted line along `path`, its strands marked across it.
void ropeLine(QPainter& p, const QPainterPath& path, qreal width, const QColor& c)
{
    p.setBrush(Qt::NoBrush);
    // Three strokes on the same path: ink 3 wider as the outline, the rope colour, and a thin
    // lighter line down the middle as a highlight. Flat caps make the ends square.
    p.setPen(QPen(ink, width + 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(c.lighter(125), width * 0.3, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path);
    // Strand marks fall every 0.7 rope widths along the path: for width 8, every 5.6 units,
    // starting half a step in.
    const qreal len = path.length(), step = width * 0.7;
    p.setPen(pen(c.darker(150), 1.3));
    for (qreal l = step / 2; l < len; l += step) {
        const qreal t = path.percentAtLength(l);
        const QPointF at = path.pointAtPercent(t);
        // angleAtPercent counts degrees anticlockwise, so the value is negated for cos and sin in
        // the painter's y-down frame; along is the path's direction and across is it turned 90
        // degrees.
        const qreal ang = qDegreesToRadians(-path.angleAtPercent(t));
        const QPointF along(std::cos(ang), std::sin(ang)), across(-along.y(), along.x());
        const qreal h = width / 2 - 0.4;
        // Each mark crosses the rope on a slant: it reaches nearly to both edges (half-width less
        // 0.4) and leans 0.6 of that along the rope.
        p.drawLine(at - across * h - along * h * 0.6, at + across * h + along * h * 0.6);
    }
}

void rope(QPainter& p, const QStringList&)
{
    // A coil of rope lying on the floor, seen a little from above, with its loose end out.
    const QColor c(214, 170, 96);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(QPointF(46, 74), 46, 16);
    // Loops stacked on each other, from the bottom one up.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 66 - i * 7, rx = 40 - i * 1.2, ry = 17 - i * 0.4;
        QPainterPath loop;
        loop.addEllipse(QPointF(46, y), rx, ry);
        ropeLine(p, loop, 8, c);
    }
    // The loose end: over the top loop and away along the floor, frayed at its tip.
    QPainterPath end;
    // The loose end is drawn last, over the top loop, and ends past the square at x 104 with
    // frayed strands and a red whipping.
    end.moveTo(20, 46);
    end.cubicTo(40, 56, 70, 56, 84, 74);
    end.quadTo(92, 86, 104, 84);
    ropeLine(p, end, 8, c);
    p.setPen(pen(c.darker(130), 1.4));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(104, 84 + i * 1.5), QPointF(112, 82 + i * 3.2));
    box(p, QRectF(100, 78, 5, 12), QColor(200, 60, 50), 1, 1.4);
}

void raven(QPainter& p, const QStringList&)
{
    // A big raven on a branch, facing left: glossy black with a blue sheen, a heavy curved
    // beak, a shaggy throat and a long wedge-shaped tail.
    const QColor black(38, 38, 52), sheen(80, 90, 150), beak(55, 58, 70);
    // The branch with a twig and leaf first, then tail, feet, body, wing, throat, head, beak and
    // eye, each over the last.
    p.setPen(pen(QColor(90, 55, 35), 7));
    p.setBrush(Qt::NoBrush);
    QPainterPath br;
    br.moveTo(-22, 84);
    br.quadTo(50, 76, 122, 88);
    br.moveTo(88, 82);
    br.quadTo(100, 70, 112, 66);
    p.drawPath(br);
    ellipse(p, QPointF(112, 64), 6, 3, QColor(100, 160, 70), 1);
    // The tail, under the body.
    fillShape(p, poly({{62, 62}, {104, 96}, {96, 100}, {86, 100}, {54, 70}}), black);
    // Feet gripping the branch.
    p.setPen(pen(QColor(40, 40, 45), 3));
    p.drawLine(QPointF(44, 68), QPointF(42, 80));
    p.drawLine(QPointF(56, 70), QPointF(56, 80));
    for (qreal x : {42.0, 56.0}) {
        p.drawLine(QPointF(x, 80), QPointF(x - 5, 84));
        p.drawLine(QPointF(x, 80), QPointF(x + 4, 84));
    }
    // The body, leaning forward.
    QPainterPath body;
    body.moveTo(22, 40);
    body.cubicTo(30, 26, 64, 28, 76, 50);
    body.cubicTo(82, 62, 72, 74, 56, 74);
    body.cubicTo(38, 74, 26, 64, 22, 52);
    body.closeSubpath();
    p.setPen(pen(ink, 2.2));
    // A diagonal gradient from the blue sheen at upper left to black gives the glossy body; the
    // head uses a radial version of it.
    QLinearGradient g(QPointF(30, 28), QPointF(70, 74));
    g.setColorAt(0, sheen);
    g.setColorAt(0.45, black);
    g.setColorAt(1, black.darker(120));
    p.setBrush(g);
    p.drawPath(body);
    // The folded wing with its long feathers.
    QPainterPath wing;
    wing.moveTo(36, 42);
    wing.cubicTo(52, 34, 74, 42, 80, 60);
    wing.lineTo(92, 80);
    wing.cubicTo(74, 74, 54, 68, 42, 56);
    wing.closeSubpath();
    fillShape(p, wing, QColor(28, 28, 40), 1.8);
    p.setPen(pen(QColor(75, 80, 120), 1.4));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(56 + i * 8, 60 + i * 2), QPointF(70 + i * 7, 70 + i * 2));
    // The head, with the shaggy feathers under the throat.
    QPainterPath throat = poly({{12, 34}, {18, 50}, {22, 46}, {25, 55}, {29, 49}, {33, 56}, {36, 46}, {30, 30}});
    fillShape(p, throat, black, 1.8);
    QPainterPath head;
    head.addEllipse(QPointF(26, 26), 15, 14);
    p.setPen(pen(ink, 2.2));
    QRadialGradient hg(QPointF(22, 18), 18);
    hg.setColorAt(0, sheen);
    hg.setColorAt(1, black);
    p.setBrush(hg);
    p.drawPath(head);
    // The heavy beak: deep at the base, its top curving down to the tip.
    QPainterPath bk;
    // The beak reaches past the square's left edge to x -14; a dark line marks where the mandibles
    // meet and a pale one the upper ridge.
    bk.moveTo(14, 20);
    bk.cubicTo(4, 18, -8, 22, -14, 32);
    bk.cubicTo(-6, 30, 4, 32, 14, 34);
    bk.closeSubpath();
    fillShape(p, bk, beak, 2);
    p.setPen(pen(QColor(20, 20, 28), 1.2));
    p.drawLine(QPointF(14, 28), QPointF(-8, 30));
    p.setPen(pen(QColor(150, 155, 175), 1.6));
    p.drawLine(QPointF(10, 21.5), QPointF(-2, 22.5));
    // A bright, clever eye.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(22, 22), 4.2, 4.2);
    p.setBrush(QColor(30, 20, 20));
    p.drawEllipse(QPointF(21.5, 22), 2.8, 2.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20.6, 21), 1, 1);
}

void sitter(QPainter& p, const QStringList& a)
{
    // A person sitting on a chair, side on and facing right: hips and knees bent, feet on the
    // floor. Coloured like the standing emoji figure so that the two read as a pair.
    const QColor shirt(a.value(0, QStringLiteral("#2aa198"))), skin(241, 193, 56), hair(88, 62, 46),
        trousers(110, 116, 122), wood(176, 112, 58);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(QPointF(50, 97), 36, 3);
    // The chair: back, seat and legs.
    box(p, QRectF(22, 22, 6, 74), wood.darker(110), 2);
    box(p, QRectF(22, 58, 50, 7), wood, 2);
    box(p, QRectF(64, 65, 6, 31), wood.darker(110), 2);
    box(p, QRectF(28, 65, 5, 31), wood.darker(120), 1.5);
    // Thigh along the seat, shin down to the floor, shoe.
    QPainterPath leg;
    leg.moveTo(32, 46);
    leg.lineTo(74, 48);
    leg.lineTo(76, 92);
    p.setBrush(Qt::NoBrush);
    // Legs and arms are wide strokes drawn twice, ink 4 wider and then the cloth colour, so they
    // get an outline without building a filled shape.
    p.setPen(QPen(ink, 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(leg);
    p.setPen(QPen(trousers, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(leg);
    box(p, QRectF(71, 89, 18, 8), QColor(70, 70, 80), 3.5);
    // Upright back.
    QPainterPath torso;
    torso.addRoundedRect(QRectF(28, 16, 20, 36), 8, 8);
    fillShape(p, torso, shirt);
    // Arm resting on the lap.
    QPainterPath arm;
    arm.moveTo(40, 22);
    arm.lineTo(42, 40);
    arm.lineTo(58, 42);
    p.setPen(QPen(ink, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    p.setPen(QPen(shirt.darker(110), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    ellipse(p, QPointF(60, 42), 4.5, 4, skin, 1.5);
    // Head with hair.
    ellipse(p, QPointF(40, 4), 11, 11, skin, 2);
    // The hair is a closed path over the top and back of the head, leaving the face on the right
    // uncovered.
    QPainterPath h;
    h.moveTo(29, 4);
    h.cubicTo(28, -12, 52, -12, 51, 0);
    h.quadTo(44, -4, 38, -2);
    h.quadTo(36, 6, 31, 10);
    h.closeSubpath();
    fillShape(p, h, hair, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(46, 3), 1.4, 1.6);
    p.setPen(pen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(43, 5, 6, 4), 200 * 16, 120 * 16);
}

void eater(QPainter& p, const QStringList& a)
{
    // A child taking a bite: the food held up to the mouth, the teeth biting into it and
    // crumbs flying. Args: the food's emoji, the shirt's colour.
    const QString food = a.value(0, QStringLiteral("🌭"));
    const QColor shirt(a.value(1, QStringLiteral("#e8553a"))), skin(252, 194, 27);
    QPainterPath body;
    body.moveTo(8, 112);
    body.quadTo(8, 84, 30, 80);
    body.lineTo(70, 80);
    body.quadTo(92, 84, 92, 112);
    body.closeSubpath();
    fillShape(p, body, shirt);
    // The face is an emoji 74 units large at (50, 38); the open mouth is then painted over its
    // smile at (50, 61).
    drawEmoji(p, QStringLiteral("🧒"), QPointF(50, 38), 74);
    // The open mouth over the emoji's smile.
    const QPointF m(50, 61);
    QPainterPath mouth;
    mouth.addEllipse(m, 9, 7.5);
    p.setPen(pen(QColor(110, 60, 40), 1.6));
    p.setBrush(QColor(120, 30, 30));
    p.drawPath(mouth);
    // The arm up to the hand under the food.
    QPainterPath arm;
    arm.moveTo(82, 112);
    arm.quadTo(96, 90, 78, 80);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 15));
    p.drawPath(arm);
    p.setPen(pen(shirt, 11));
    p.drawPath(arm);
    // The food, its near end in the mouth.
    p.save();
    p.translate(m + QPointF(16, 6));
    p.rotate(-30);
    drawEmoji(p, food, QPointF(0, 0), 38);
    p.restore();
    ellipse(p, QPointF(76, 78), 7, 8, skin, 1.8);
    // The upper teeth and lip close over the food.
    p.save();
    // The mouth's outline is drawn again in white, clipped to a 7-high strip at its top, which
    // shows the upper teeth over the food; the arc drawn next is the upper lip.
    p.setClipRect(QRectF(m.x() - 10, m.y() - 9, 20, 7));
    p.setPen(pen(QColor(110, 60, 40), 1.6));
    p.setBrush(Qt::white);
    p.drawPath(mouth);
    p.restore();
    p.setPen(pen(QColor(110, 60, 40), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(m.x() - 9, m.y() - 7.5, 18, 15), 20 * 16, 140 * 16);
    // Crumbs.
    p.setPen(pen(QColor(150, 100, 40), 0.8));
    p.setBrush(QColor(230, 180, 90));
    for (QPointF c : {QPointF(40, 72), QPointF(34, 80), QPointF(44, 84), QPointF(28, 74), QPointF(38, 92)})
        p.drawEllipse(c, 2, 1.8);
}

void maths(QPainter& p, const QStringList&)
{
    // Maths as a child meets it: the four signs, numbers, shapes and a ruler. No sum, which
    // a child reads as "plus".
    struct Mark { const char* t; QRectF r; QColor c; };
    // The strings are UTF-8 read through fromUtf8, so the minus, times and divide signs come out
    // as those characters; several marks lie past the square's sides.
    const Mark marks[] = {
        {"+", {-26, 0, 30, 32}, QColor(230, 60, 60)},   {"−", {14, 2, 30, 30}, QColor(40, 120, 220)},
        {"×", {56, 2, 30, 30}, QColor(40, 160, 70)},    {"÷", {96, 0, 30, 32}, QColor(240, 150, 20)},
        {"3", {-28, 38, 24, 40}, QColor(150, 70, 200)}, {"7", {104, 38, 24, 40}, QColor(230, 60, 130)},
    };
    for (const Mark& k : marks)
        drawOutlinedText(p, QString::fromUtf8(k.t), k.r, k.c, Qt::white, 6);
    fillShape(p, poly({{16, 42}, {33, 74}, {-1, 74}}), QColor(70, 180, 90), 2.4);
    QPainterPath circle;
    circle.addEllipse(QPointF(52, 58), 15, 15);
    fillShape(p, circle, QColor(240, 90, 80), 2.4);
    box(p, QRectF(74, 45, 26, 26), QColor(70, 140, 230), 1, 2.4);
    // A ruler along the bottom with its marks.
    p.save();
    p.translate(50, 92);
    p.rotate(-5);
    // The ruler is drawn in a frame turned -5 degrees about (50, 92), with 25 ticks 5 apart, every
    // second one longer.
    box(p, QRectF(-66, -8, 132, 15), QColor(250, 210, 70), 2);
    p.setPen(pen(ink, 1.2));
    for (int i = 0; i <= 24; ++i)
        p.drawLine(QPointF(-60 + i * 5, -8), QPointF(-60 + i * 5, i % 2 ? -4 : -1));
    p.restore();
}

// An Advent wreath: a ring of fir with red berries and four candles, all lit.
void wreath(QPainter& p, const QStringList&)
{
    p.setBrush(Qt::NoBrush);
    // The fir ring is stroked twice: a 20-wide dark ellipse and a 10-wide lighter one two units
    // higher, which gives it depth.
    p.setPen(pen(QColor(30, 100, 45), 20));
    p.drawEllipse(QPointF(50, 74), 46, 16);
    p.setPen(pen(QColor(60, 150, 70), 10));
    p.drawEllipse(QPointF(50, 72), 46, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 40));
    for (int i = 0; i < 10; ++i) {
        // Ten berries 36 degrees apart round the ring's ellipse, starting 0.3 radians in.
        const qreal ang = i * 2 * M_PI / 10 + 0.3;
        p.drawEllipse(QPointF(50 + 46 * std::cos(ang), 73 + 16 * std::sin(ang)), 3.4, 3.4);
    }
    // Four candles, the outer two lower on the ring; each gets a wick, a glow and a flame made of
    // two quadratic curves.
    for (QPointF c : {QPointF(14, 68), QPointF(38, 60), QPointF(62, 60), QPointF(86, 68)}) {
        box(p, QRectF(c.x() - 6, c.y() - 34, 12, 36), QColor(200, 30, 40), 2, 1.6);
        p.setPen(pen(ink, 1.5));
        p.drawLine(QPointF(c.x(), c.y() - 34), QPointF(c.x(), c.y() - 38));
        QRadialGradient g(QPointF(c.x(), c.y() - 44), 14);
        g.setColorAt(0, QColor(255, 240, 160, 200));
        g.setColorAt(1, QColor(255, 240, 160, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(c.x(), c.y() - 44), 14, 14);
        QPainterPath flame;
        flame.moveTo(c.x(), c.y() - 54);
        flame.quadTo(c.x() + 6, c.y() - 42, c.x(), c.y() - 38);
        flame.quadTo(c.x() - 6, c.y() - 42, c.x(), c.y() - 54);
        fillShape(p, flame, QColor(255, 180, 30), 1.2);
    }
}

// An easel holding a canvas that is painted only half way: the painting is going on.
void easel(QPainter& p, const QStringList&)
{
    const QColor wood(170, 110, 60);
    p.setPen(pen(ink, 8));
    // The three legs are stroked twice, ink then wood, before the canvas so the canvas covers
    // their middles.
    p.drawLine(QPointF(50, 4), QPointF(22, 100));
    p.drawLine(QPointF(50, 4), QPointF(78, 100));
    p.drawLine(QPointF(50, 10), QPointF(56, 100));
    p.setPen(pen(wood, 5));
    p.drawLine(QPointF(50, 4), QPointF(22, 100));
    p.drawLine(QPointF(50, 4), QPointF(78, 100));
    p.drawLine(QPointF(50, 10), QPointF(56, 100));
    box(p, QRectF(14, 12, 72, 58), Qt::white, 1, 2.2);
    p.save();
    // The clip keeps only the left 44 of the canvas's interior, so the painted scene stops partway
    // across; brush strokes past that edge show the paint being laid on.
    p.setClipRect(QRectF(15, 13, 44, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 250));
    p.drawRect(QRectF(15, 13, 70, 36));
    p.setBrush(QColor(90, 180, 70));
    p.drawRect(QRectF(15, 49, 70, 20));
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(QPointF(30, 28), 9, 9);
    p.setBrush(QColor(220, 60, 60));
    p.drawPolygon(poly({{40, 44}, {56, 32}, {72, 44}}).toFillPolygon());
    p.setBrush(QColor(250, 230, 180));
    p.drawRect(QRectF(43, 44, 26, 16));
    p.restore();
    // The fresh paint ends in brush strokes.
    p.setPen(QPen(QColor(120, 190, 250), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(59, 18), QPointF(64, 18));
    p.drawLine(QPointF(59, 26), QPointF(66, 27));
    p.setPen(QPen(QColor(90, 180, 70), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(59, 56), QPointF(65, 57));
    box(p, QRectF(10, 68, 80, 6), wood, 1, 1.6);
}

// A desk globe: the Earth on its tilted axis in a half ring, on a foot.
void deskGlobe(QPainter& p, const QStringList&)
{
    const QColor metal(190, 150, 60);
    box(p, QRectF(30, 92, 40, 8), QColor(120, 80, 45), 3, 2);
    box(p, QRectF(46, 78, 8, 16), QColor(120, 80, 45), 1, 2);
    // The Earth is an emoji 70 large at (50, 44); the half ring and axis stubs are drawn in a
    // frame tilted -23 degrees about its centre.
    drawEmoji(p, QStringLiteral("🌍"), QPointF(50, 44), 70);
    p.save();
    p.translate(50, 44);
    p.rotate(-23);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 7));
    // The ring covers 90 to 270 degrees, the left half, stroked in ink and then in metal.
    p.drawArc(QRectF(-42, -42, 84, 84), 90 * 16, 180 * 16);
    p.setPen(pen(metal, 4));
    p.drawArc(QRectF(-42, -42, 84, 84), 90 * 16, 180 * 16);
    p.setPen(pen(ink, 4));
    p.drawLine(QPointF(0, -48), QPointF(0, -42));
    p.drawLine(QPointF(0, 42), QPointF(0, 48));
    p.restore();
    p.setPen(pen(ink, 6));
    p.drawLine(QPointF(50, 79), QPointF(37, 80));
    p.setPen(pen(metal, 3.5));
    p.drawLine(QPointF(50, 79), QPointF(37, 80));
}

// A dashed ring round a face: this part of the head, not the ears or the hair.
void faceRing(QPainter& p, const QStringList&)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 230), 7, Qt::DashLine, Qt::RoundCap));
    // The same dashed ellipse is stroked twice, wide in white and then narrower in red, so it
    // shows on any face colour.
    p.drawEllipse(QPointF(50, 50), 30, 40);
    p.setPen(QPen(QColor(230, 40, 40), 3.5, Qt::DashLine, Qt::RoundCap));
    p.drawEllipse(QPointF(50, 50), 30, 40);
}

// A handball goal seen from the front: red and white posts, the net behind, the floor's arc.
void handballGoal(QPainter& p, const QStringList&)
{
    p.setPen(pen(QColor(255, 255, 255, 200), 1.2));
    // The net is drawn first, so the posts cover its edges.
    for (qreal x = 12; x <= 88; x += 7)
        p.drawLine(QPointF(x, 28), QPointF(x, 84));
    for (qreal y = 28; y <= 84; y += 7)
        p.drawLine(QPointF(10, y), QPointF(90, y));
    auto post = [&](QPointF a, QPointF b) {
        p.setPen(QPen(ink, 9, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        // Each post is split into six equal segments, and the first, third and fifth are painted
        // red over the white, giving alternating stripes.
        const QPointF d = (b - a) / 6;
        p.setPen(QPen(QColor(220, 40, 40), 6, Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < 6; i += 2)
            p.drawLine(a + d * i, a + d * (i + 1));
    };
    post(QPointF(6, 22), QPointF(6, 88));
    post(QPointF(94, 22), QPointF(94, 88));
    post(QPointF(2, 22), QPointF(98, 22));
    p.setPen(pen(QColor(250, 200, 40), 3));
    // The goal-area line is the arc from 20 to 160 degrees of an ellipse centred at (50, 100).
    p.drawArc(QRectF(-30, 70, 160, 60), 20 * 16, 140 * 16);
}

// A newborn foal: long thin legs, a short body, a big head and a stubby tail.
void foal(QPainter& p, const QStringList&)
{
    const QColor coat(196, 140, 90), far = coat.darker(125), hoof(80, 60, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(QPointF(50, 97), 36, 3.5);
    // Each leg shifts by lean at the hoof and has a knee bump at y 74, placed 0.55 of the way
    // towards that shift.
    auto leg = [&](qreal x, qreal lean, const QColor& c) {
        fillShape(p, poly({{x - 3, 52}, {x + 5, 52}, {x + 3 + lean, 94}, {x - 1 + lean, 94}}), c, 1.8);
        ellipse(p, QPointF(x + 1 + lean * 0.55, 74), 3.6, 3, c, 1.4);
        box(p, QRectF(x - 2 + lean, 92, 6.5, 5), hoof, 1.5, 1.4);
    };
    leg(30, -4, far);
    leg(64, 3, far);
    leg(24, 2, coat);
    leg(58, -3, coat);
    QPainterPath tail;
    tail.moveTo(16, 44);
    tail.quadTo(6, 48, 8, 58);
    tail.quadTo(14, 54, 18, 50);
    tail.closeSubpath();
    fillShape(p, tail, QColor(120, 80, 50), 1.6);
    QPainterPath neck = poly({{56, 46}, {64, 22}, {76, 20}, {74, 44}, {68, 54}});
    fillShape(p, neck, coat);
    QPainterPath body;
    body.addEllipse(QPointF(42, 48), 27, 12);
    fillShape(p, body, coat);
    QPainterPath head;
    head.addEllipse(QPointF(76, 22), 12, 12);
    QPainterPath muzzle;
    muzzle.addEllipse(QPointF(88, 31), 8, 7);
    head = head.united(muzzle);
    fillShape(p, poly({{68, 14}, {68, -2}, {77, 11}}), coat);
    fillShape(p, head, coat);
    ellipse(p, QPointF(90, 32), 6, 5, coat.lighter(125), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(92, 30), 1.3, 1);
    p.drawEllipse(QPointF(78, 21), 3.6, 4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(79, 19.5), 1.2, 1.2);
    // A short fuzzy mane.
    p.setPen(pen(QColor(120, 80, 50), 3));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(60 + i * 3, 44 - i * 5.5), QPointF(56 + i * 3, 42 - i * 5.5));
}

// A sheet with a song on it: three lines of music with notes.
void songSheet(QPainter& p, const QStringList&)
{
    box(p, QRectF(14, 4, 72, 92), QColor(255, 252, 235), 3, 2.2);
    // Three staves 28 apart; on each, five notes whose line step is (n × 3 + staff × 2) % 5, so
    // each staff differs, and five short lines of words under them.
    for (int staff = 0; staff < 3; ++staff) {
        const qreal top = 16 + staff * 28;
        p.setPen(pen(QColor(120, 120, 130), 1));
        for (int l = 0; l < 5; ++l)
            p.drawLine(QPointF(20, top + l * 3.5), QPointF(80, top + l * 3.5));
        for (int n = 0; n < 5; ++n) {
            // For staff 0 the steps are 0, 3, 1, 4, 2, each 3.5 below the staff's top line.
            const qreal x = 28 + n * 11, y = top + ((n * 3 + staff * 2) % 5) * 3.5;
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.save();
            p.translate(x, y);
            p.rotate(-20);
            p.drawEllipse(QPointF(0, 0), 3.2, 2.3);
            p.restore();
            p.setPen(pen(ink, 1.2));
            p.drawLine(QPointF(x + 3, y), QPointF(x + 3, y - 11));
        }
        // The words sung under the notes, a syllable to each.
        p.setPen(pen(QColor(90, 90, 110), 2.2));
        for (int n = 0; n < 5; ++n)
            p.drawLine(QPointF(24 + n * 11, top + 20), QPointF(30 + n * 11 + (n % 2) * 2, top + 20));
    }
}

// A field poppy: four wide red petals round a black heart, a bud nodding on a hairy stem.
void poppy(QPainter& p, const QStringList&)
{
    const QColor stem(80, 140, 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(stem, 3.5));
    QPainterPath s1, s2;
    // Two stems, one up to the flower and one curving right to the bud; the hairs along the first
    // are short alternating strokes.
    s1.moveTo(44, 100); s1.quadTo(40, 70, 46, 44);
    s2.moveTo(48, 100); s2.cubicTo(60, 70, 84, 60, 82, 38);
    p.drawPath(s1);
    p.drawPath(s2);
    p.setPen(pen(stem.darker(120), 1));
    for (int i = 0; i < 8; ++i) // the fine hairs
        p.drawLine(QPointF(42 + (i % 2) * 2, 96 - i * 6), QPointF(38 + (i % 2) * 10, 94 - i * 6));
    QPainterPath bud;
    bud.addEllipse(QPointF(82, 44), 6, 9);
    fillShape(p, bud, QColor(110, 160, 70), 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 30));
    p.drawEllipse(QPointF(82, 37), 3, 3);
    const QPointF c(46, 34);
    const QColor red(230, 40, 30);
    // Four petals turned 45, 135, 225 and 315 degrees about the centre, each shaded from dark at
    // the centre to light at its edge; the black heart and its stamens go on top.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 90 + 45);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(-30, -6, -26, -34, 0, -32);
        petal.cubicTo(26, -34, 30, -6, 0, 0);
        QLinearGradient g(QPointF(0, 0), QPointF(0, -32));
        g.setColorAt(0, red.darker(130));
        g.setColorAt(1, red.lighter(115));
        p.setPen(pen(QColor(150, 20, 20), 1.6));
        p.setBrush(g);
        p.drawPath(petal);
        p.restore();
    }
    ellipse(p, c, 9, 9, QColor(40, 35, 40), 1.4);
    p.setPen(pen(QColor(20, 15, 20), 1.6));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 9, c + QPointF(std::cos(a), std::sin(a)) * 14);
    }
    ellipse(p, c, 4, 4, QColor(120, 140, 90), 1);
}

// A round floating leaf of a water lily, notched to its middle.
void lilyPad(QPainter& p, const QStringList&)
{
    QPainterPath leaf;
    leaf.moveTo(50, 50);
    // arcTo starts at 100 degrees and sweeps 340, so the 20-degree gap from 80 to 100 degrees,
    // closed back to the centre, is the notch at the top.
    leaf.arcTo(QRectF(2, 22, 96, 56), 100, 340);
    leaf.closeSubpath();
    fillShape(p, leaf, QColor(60, 150, 60), 2);
    p.setPen(pen(QColor(40, 110, 40), 1.2));
    for (int i = 0; i < 8; ++i) {
        // Eight veins at 40-degree steps from 110 degrees, reaching the ellipse's edge through its
        // half-axes 44 and 25.
        const qreal a = (110 + i * 40) * M_PI / 180;
        p.drawLine(QPointF(50, 50), QPointF(50 + 44 * std::cos(a), 50 - 25 * std::sin(a)));
    }
}

// A balance: a feather on the pan that flies up, a stone on the one that sinks.
void balance(QPainter& p, const QStringList&)
{
    const QColor brass(200, 150, 50);
    box(p, QRectF(30, 92, 40, 7), brass.darker(120), 3, 2);
    box(p, QRectF(47, 26, 6, 68), brass, 2, 2);
    const QPointF pivot(50, 26);
    // The beam tilts 18 degrees: with arms 42 long each end moves about 39.9 across and 13 up or
    // down, the left end up and the right end down.
    const qreal tilt = qDegreesToRadians(18.0);
    const QPointF arm(std::cos(tilt) * 42, std::sin(tilt) * 42);
    const QPointF left = pivot - arm, right = pivot + arm;
    p.setPen(pen(ink, 7));
    p.drawLine(left, right);
    p.setPen(pen(brass, 4));
    p.drawLine(left, right);
    ellipse(p, pivot, 5, 5, brass.darker(110), 1.6);
    // Each pan hangs 30 below its hook; the object is drawn before the dish, so the dish's front
    // hides its lower part.
    auto pan = [&](QPointF hook, const QString& emoji, qreal size) {
        const QPointF c = hook + QPointF(0, 30);
        p.setPen(pen(QColor(110, 90, 60), 1.4));
        p.drawLine(hook, c + QPointF(-14, 0));
        p.drawLine(hook, c + QPointF(14, 0));
        drawEmoji(p, emoji, c - QPointF(0, size * 0.42), size);
        QPainterPath dish;
        dish.moveTo(c + QPointF(-17, 0));
        dish.quadTo(c + QPointF(0, 14), c + QPointF(17, 0));
        dish.closeSubpath();
        fillShape(p, dish, brass, 1.6);
    };
    pan(left, QStringLiteral("🪶"), 26);
    pan(right, QStringLiteral("🪨"), 30);
}

// A budgie on its perch, side on: green below, a yellow face with black wavy bars over the
// head and the back, and the long thin tail that tells it from a parrot.
void budgie(QPainter& p, const QStringList&)
{
    const QColor green(90, 190, 60), yellow(250, 225, 60), tailBlue(40, 90, 160);
    p.setPen(pen(QColor(130, 85, 45), 6));
    p.drawLine(QPointF(4, 70), QPointF(96, 66));
    // The long tail goes in first, then body, wing with clipped wavy bars, head with fine bars,
    // cheek spot, eye, beak and feet.
    QPainterPath tail = poly({{36, 62}, {46, 64}, {22, 100}, {16, 98}});
    fillShape(p, tail, tailBlue, 1.6);
    QPainterPath body;
    body.moveTo(58, 22);
    body.cubicTo(76, 30, 72, 58, 56, 68);
    body.cubicTo(46, 72, 36, 66, 36, 56);
    body.cubicTo(36, 44, 44, 34, 58, 22);
    fillShape(p, body, green);
    // The wing with its wavy black and yellow bars.
    QPainterPath wing;
    wing.moveTo(52, 36);
    wing.cubicTo(40, 42, 34, 56, 30, 70);
    wing.cubicTo(44, 64, 54, 52, 56, 40);
    wing.closeSubpath();
    fillShape(p, wing, yellow.darker(105), 1.6);
    p.save();
    p.setClipPath(wing);
    p.setPen(pen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        const qreal y = 40 + i * 5;
        QPainterPath w;
        w.moveTo(28, y);
        // Each bar is five quadratic waves 6 wide, rising and falling 3 units.
        for (int k = 0; k < 5; ++k)
            w.quadTo(31 + k * 6, y + (k % 2 ? -3 : 3), 34 + k * 6, y);
        p.drawPath(w);
    }
    p.restore();
    QPainterPath head;
    head.addEllipse(QPointF(62, 22), 13, 12);
    fillShape(p, head, yellow);
    p.save();
    p.setClipPath(head);
    p.setPen(pen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) { // the fine bars over the crown and the nape
        QPainterPath w;
        w.moveTo(48, 14 + i * 4);
        for (int k = 0; k < 3; ++k)
            w.quadTo(51 + k * 5, 14 + i * 4 + (k % 2 ? -2 : 2), 54 + k * 5, 14 + i * 4);
        p.drawPath(w);
    }
    p.restore();
    // The blue cheek spot, the eye and the little hooked beak.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 80, 200));
    p.drawEllipse(QPointF(68, 31), 2.4, 2.4);
    p.setBrush(ink);
    p.drawEllipse(QPointF(66, 20), 2.2, 2.4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(66.7, 19.2), 0.8, 0.8);
    QPainterPath beak;
    beak.moveTo(73, 20);
    beak.quadTo(81, 22, 76, 30);
    beak.quadTo(73, 27, 72, 24);
    beak.closeSubpath();
    fillShape(p, beak, QColor(240, 170, 80), 1.4);
    p.setPen(pen(QColor(120, 120, 130), 2));
    p.drawLine(QPointF(50, 68), QPointF(48, 66));
    p.drawLine(QPointF(56, 68), QPointF(58, 66));
}

// The finishing line: two posts and the red tape that the winner has just broken.
void finishTape(QPainter& p, const QStringList&)
{
    // Two posts, then both halves of the broken tape as curves from each post towards the middle,
    // ending apart.
    for (qreal x : {4.0, 96.0})
        box(p, QRectF(x - 3, 20, 6, 78), QColor(240, 240, 240), 1, 1.8);
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath t;
        const qreal x0 = side < 0 ? 4 : 96;
        t.moveTo(x0, 40);
        t.cubicTo(x0 - side * 14, 44, 50 + side * 16, 36, 50 + side * 10, 48 + side * 6);
        p.setPen(pen(ink, 6));
        p.drawPath(t);
        p.setPen(pen(QColor(225, 40, 40), 4));
        p.drawPath(t);
    }
    // Ten checks 9.2 units wide alternate ink and white along the ground.
    for (int i = 0; i < 5; ++i) { // a checkered band on the ground
        box(p, QRectF(4 + i * 18.4, 96, 9.2, 4), ink, 0, 0.1);
        box(p, QRectF(13.2 + i * 18.4, 96, 9.2, 4), Qt::white, 0, 0.1);
    }
}

// A fat soft pillow with a seam round it and tufted corners, light enough to hold on one finger.
void pillow(QPainter& p, const QStringList&)
{
    QPainterPath s;
    s.moveTo(8, 30);
    s.quadTo(50, 18, 92, 30);
    s.quadTo(84, 55, 92, 80);
    s.quadTo(50, 92, 8, 80);
    s.quadTo(16, 55, 8, 30);
    // Four curves with their middles pulled in make the puffy outline; the dashed seam repeats the
    // shape 7 units inside, and tufts mark the corners.
    fillShape(p, s, QColor(150, 200, 250), 2.4);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath seam;
    seam.moveTo(15, 35);
    seam.quadTo(50, 25, 85, 35);
    seam.quadTo(78, 55, 85, 75);
    seam.quadTo(50, 85, 15, 75);
    seam.quadTo(22, 55, 15, 35);
    p.drawPath(seam);
    shine(p, QRectF(26, 36, 30, 12));
    for (QPointF c : {QPointF(8, 30), QPointF(92, 30), QPointF(92, 80), QPointF(8, 80)})
        ellipse(p, c, 4, 4, QColor(120, 175, 235), 1.4);
}

// A music stand: three thin legs, a pole and a tilted desk holding a page of printed music.
void musicStand(QPainter& p, const QStringList&)
{
    const QColor metal(60, 60, 70);
    p.setPen(pen(metal, 3));
    // Pole, three legs, the ledge, then the page with four staves of eight notes each.
    p.drawLine(QPointF(50, 60), QPointF(50, 90));
    p.drawLine(QPointF(50, 90), QPointF(30, 100));
    p.drawLine(QPointF(50, 90), QPointF(70, 100));
    p.drawLine(QPointF(50, 90), QPointF(50, 101));
    fillShape(p, poly({{6, 58}, {94, 58}, {96, 64}, {4, 64}}), metal, 1.5);
    box(p, QRectF(12, 0, 76, 58), QColor(255, 253, 240), 1.5, 2);
    for (int staff = 0; staff < 4; ++staff) {
        const qreal top = 8 + staff * 12.5;
        p.setPen(pen(QColor(110, 110, 120), 0.8));
        for (int l = 0; l < 5; ++l)
            p.drawLine(QPointF(17, top + l * 2), QPointF(83, top + l * 2));
        for (int n = 0; n < 8; ++n) {
            // Note positions step by (n × 3 + staff) % 5 lines of 2 units.
            const qreal x = 24 + n * 7.5, y = top + ((n * 3 + staff) % 5) * 2;
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(QPointF(x, y), 1.8, 1.3);
            p.setPen(pen(ink, 0.8));
            p.drawLine(QPointF(x + 1.7, y), QPointF(x + 1.7, y - 6));
        }
    }
}

// A school flask of coloured liquid, bubbling: the colour is the first argument.
void flask(QPainter& p, const QStringList& a)
{
    // The first argument is the liquid colour, "#7c4dff" by default.
    const QColor liquid(a.value(0, QStringLiteral("#7c4dff")));
    QPainterPath glassPath = poly({{40, 4}, {60, 4}, {60, 36}, {94, 94}, {6, 94}, {40, 36}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 240, 250, 200));
    p.drawPath(glassPath);
    p.save();
    // Liquid and bubbles are clipped to the flask and fill it from y 56 down; the outline is
    // stroked after the restore.
    p.setClipPath(glassPath);
    QLinearGradient g(0, 50, 0, 96);
    g.setColorAt(0, liquid.lighter(130));
    g.setColorAt(1, liquid);
    p.fillRect(QRectF(0, 56, 100, 44), g);
    p.setPen(pen(QColor(255, 255, 255, 210), 1.6));
    p.setBrush(QColor(255, 255, 255, 90));
    for (auto [c, r] : {std::pair{QPointF(38, 80), 4.0}, {QPointF(56, 70), 5.0}, {QPointF(66, 86), 3.0}, {QPointF(48, 62), 3.0}})
        p.drawEllipse(c, r, r);
    p.restore();
    p.setPen(pen(ink, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glassPath);
    box(p, QRectF(37, 0, 26, 6), QColor(230, 240, 250), 2, 2);
    // Bubbles rising out of the neck.
    p.setPen(pen(liquid.darker(120), 1.8));
    p.setBrush(liquid.lighter(160));
    // Three bubbles above the neck, smaller as they rise past the square's top.
    p.drawEllipse(QPointF(50, -8), 5, 5);
    p.drawEllipse(QPointF(58, -20), 4, 4);
    p.drawEllipse(QPointF(46, -30), 3, 3);
}

// A glass jar with a punched lid and a leafy twig inside: a home for a caterpillar.
void jar(QPainter& p, const QStringList&)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(16, 18, 68, 80), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 238, 250, 190));
    p.drawPath(body);
    p.save();
    // Twig and leaves are clipped to the jar; outline, shine, lid and its air holes go on top.
    p.setClipPath(body);
    p.setPen(pen(QColor(110, 80, 40), 3));
    p.drawLine(QPointF(30, 98), QPointF(62, 36));
    for (auto [c, ang] : {std::pair{QPointF(40, 76), -30.0}, {QPointF(54, 56), 30.0}, {QPointF(60, 44), -40.0}}) {
        p.save();
        p.translate(c);
        p.rotate(ang);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.quadTo(10, -8, 22, 0);
        leaf.quadTo(10, 8, 0, 0);
        fillShape(p, leaf, QColor(80, 170, 70), 1.4);
        p.restore();
    }
    p.restore();
    p.setPen(pen(ink, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    shine(p, QRectF(22, 30, 8, 40));
    box(p, QRectF(12, 8, 76, 13), QColor(200, 60, 50), 3, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 20, 20));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(26 + i * 12, 14.5), 1.8, 1.8);
}

// A wooden ramp with a red ball rolling down it and a little flag where it will stop.
void ramp(QPainter& p, const QStringList&)
{
    // A wedge sloping from (8, 34) down to (100, 96) with grain lines; the ball sits on the slope,
    // and three dashed arcs up and left show where it rolled from.
    fillShape(p, poly({{0, 96}, {0, 34}, {8, 34}, {100, 96}}), QColor(205, 150, 90), 2.4);
    p.setPen(pen(QColor(160, 105, 55), 1.2));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(0, 34 + i * 15), QPointF(8 + i * 22, 34 + i * 15));
    // The ball sits on the slope, with a trail of where it was.
    const QPointF ball(46, 53);
    p.setPen(QPen(QColor(60, 60, 80), 2.4, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i)
        p.drawArc(QRectF(ball.x() - 12 - i * 8, ball.y() - 12 - i * 5.4, 24, 24), 100 * 16, 60 * 16);
    ellipse(p, ball, 11, 11, QColor(225, 50, 50), 2.2);
    shine(p, QRectF(ball.x() - 7, ball.y() - 8, 7, 5));
}

// Coloured paper loops linked into a chain, hanging in a curve.
void paperChain(QPainter& p, const QStringList&)
{
    const QColor colours[] = {QColor(230, 60, 60), QColor(250, 190, 40), QColor(60, 160, 230),
                              QColor(80, 190, 90), QColor(170, 90, 210)};
    for (int i = 0; i < 9; ++i) {
        const qreal t = i / 8.0;
        // Nine loops along a parabola, y = 22 + 160 t (1 - t): the middle one, at t = 0.5, hangs
        // at y 62 and the ends at 22. Alternate loops turn 60 and -20 degrees so they read as
        // linked.
        const QPointF c(4 + t * 92, 22 + 40 * 4 * t * (1 - t));
        p.save();
        p.translate(c);
        p.rotate(i % 2 ? 60 : -20);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(ink, 6.5));
        p.drawEllipse(QPointF(0, 0), 8, 5.5);
        p.setPen(pen(colours[i % 5], 4));
        p.drawEllipse(QPointF(0, 0), 8, 5.5);
        p.restore();
    }
}

// A glue stick, its cap off beside it.
void glueStick(QPainter& p, const QStringList&)
{
    // The stick with a white label and red stripe; its cap stands to the right.
    box(p, QRectF(36, 6, 26, 12), QColor(245, 245, 240), 4, 2);
    box(p, QRectF(32, 18, 34, 78), QColor(250, 200, 40), 4, 2.2);
    box(p, QRectF(32, 40, 34, 26), Qt::white, 1, 1.6);
    p.setPen(pen(QColor(230, 60, 60), 3));
    p.drawLine(QPointF(38, 53), QPointF(60, 53));
    box(p, QRectF(72, 58, 24, 40), QColor(230, 60, 60), 4, 2);
}

// A leg in shorts and a football boot, swung forward to kick, with the swing behind it.
void kick(QPainter& p, const QStringList&)
{
    const QColor skin(250, 200, 150);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(255, 255, 255, 220), 3));
    // Three swing arcs behind, then leg, shorts, sock and boot with its stripe.
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(-10 - i * 10, 10 - i * 6, 90 + i * 14, 90 + i * 10), 200 * 16, 70 * 16);
    QPainterPath leg;
    leg.moveTo(14, 20);
    leg.lineTo(40, 8);
    leg.lineTo(76, 60);
    leg.lineTo(62, 72);
    leg.closeSubpath();
    fillShape(p, leg, skin, 2.2);
    fillShape(p, poly({{2, 6}, {34, -8}, {46, 16}, {14, 32}}), QColor(30, 90, 200), 2.2);
    fillShape(p, poly({{60, 52}, {72, 44}, {84, 60}, {72, 70}}), Qt::white, 2);
    QPainterPath boot;
    boot.moveTo(70, 66);
    boot.lineTo(84, 56);
    boot.quadTo(100, 60, 102, 74);
    boot.quadTo(96, 82, 78, 80);
    boot.closeSubpath();
    fillShape(p, boot, QColor(30, 30, 35), 2);
    p.setPen(pen(QColor(250, 200, 40), 2));
    p.drawLine(QPointF(80, 62), QPointF(92, 68));
}

// A whole scuba diver swimming: black suit, yellow air tank, mask, long fins.
void diver(QPainter& p, const QStringList&)
{
    const QColor suit(40, 45, 60), fin(255, 200, 0);
    // Fins behind the legs.
    fillShape(p, poly({{16, 44}, {-4, 28}, {-8, 40}, {12, 52}}), fin, 2);
    fillShape(p, poly({{16, 58}, {-6, 64}, {-2, 76}, {14, 64}}), fin, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 12));
    p.drawLine(QPointF(16, 48), QPointF(44, 52));
    p.drawLine(QPointF(16, 60), QPointF(44, 56));
    p.setPen(pen(suit, 8));
    p.drawLine(QPointF(16, 48), QPointF(44, 52));
    p.drawLine(QPointF(16, 60), QPointF(44, 56));
    // Body, tank on the back, arm reaching forward.
    ellipse(p, QPointF(58, 54), 20, 11, suit, 2.2);
    box(p, QRectF(40, 30, 34, 11), fin, 5, 2);
    p.setPen(pen(ink, 10));
    p.drawLine(QPointF(66, 58), QPointF(92, 66));
    p.setPen(pen(suit, 6.5));
    p.drawLine(QPointF(66, 58), QPointF(92, 66));
    ellipse(p, QPointF(94, 67), 4, 3.5, QColor(250, 200, 150), 1.4);
    // Head with the mask and the mouthpiece's hose to the tank.
    ellipse(p, QPointF(84, 46), 10, 10, suit, 2.2);
    box(p, QRectF(84, 38, 12, 10), QColor(120, 200, 240), 3, 2);
    p.setPen(pen(ink, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath hose;
    hose.moveTo(88, 54);
    hose.quadTo(80, 64, 72, 38);
    p.drawPath(hose);
    ellipse(p, QPointF(90, 54), 3, 3, QColor(80, 80, 90), 1.4);
    p.setPen(pen(QColor(255, 255, 255, 230), 2));
    p.setBrush(QColor(255, 255, 255, 60));
    for (auto [c, r] : {std::pair{QPointF(94, 30), 3.0}, {QPointF(98, 18), 4.0}, {QPointF(93, 4), 5.0}})
        p.drawEllipse(c, r, r);
}

// A feely box: a closed carton with a round hole in front and an arm reaching into it.
void feelyBox(QPainter& p, const QStringList&)
{
    // The box, its dark hole, then the arm coming down into it. The hand is clipped at y 64 and
    // the hole's lower half is painted again over it, so the hand seems to go in through the hole.
    crate(p, QRectF(6, 40, 68, 56));
    ellipse(p, QPointF(40, 66), 16, 14, QColor(40, 25, 15), 2);
    // The arm comes from above and vanishes into the hole.
    QPainterPath arm;
    arm.moveTo(100, 6);
    arm.quadTo(70, 30, 44, 62);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 17));
    p.drawPath(arm);
    p.setPen(pen(QColor(60, 150, 90), 13));
    p.drawPath(arm);
    p.save();
    p.setClipRect(QRectF(0, 0, 100, 64));
    ellipse(p, QPointF(43, 60), 8, 7, QColor(250, 200, 150), 1.6);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 15));
    p.drawChord(QRectF(24, 52, 32, 28), 180 * 16, 180 * 16);
}

// A gymnastics balance beam on its stands over a blue mat.
void beam(QPainter& p, const QStringList&)
{
    // Mat, two stands with feet, and the beam on top.
    box(p, QRectF(-10, 84, 120, 14), QColor(60, 110, 200), 4, 2);
    const QColor steel(150, 150, 160);
    for (qreal x : {14.0, 78.0}) {
        box(p, QRectF(x, 62, 8, 24), steel, 1, 2);
        box(p, QRectF(x - 8, 84, 24, 5), steel.darker(120), 1, 1.6);
    }
    box(p, QRectF(-4, 54, 108, 9), QColor(225, 190, 140), 3, 2.2);
}

// A blouse: long sleeves, a pointed collar, a row of buttons and a frill at the cuffs.
void blouse(QPainter& p, const QStringList&)
{
    const QColor c(248, 190, 215);
    QPainterPath s;
    // The outline follows the jumper's with longer sleeves and a V-neck down to (50, 24); placket,
    // buttons, collar points and cuff frills go on it.
    s.moveTo(38, 8);
    s.lineTo(18, 14);
    s.lineTo(4, 82);
    s.lineTo(17, 86);
    s.lineTo(28, 40);
    s.lineTo(24, 96);
    s.lineTo(76, 96);
    s.lineTo(72, 40);
    s.lineTo(83, 86);
    s.lineTo(96, 82);
    s.lineTo(82, 14);
    s.lineTo(62, 8);
    s.lineTo(50, 24);
    s.closeSubpath();
    fillShape(p, s, c, 2.4);
    p.setPen(pen(c.darker(125), 1.6));
    p.drawLine(QPointF(50, 24), QPointF(50, 96));
    for (int i = 0; i < 5; ++i)
        ellipse(p, QPointF(54, 34 + i * 13), 2.6, 2.6, Qt::white, 1.2);
    fillShape(p, poly({{38, 6}, {50, 24}, {36, 30}, {30, 12}}), Qt::white, 1.8);
    fillShape(p, poly({{62, 6}, {50, 24}, {64, 30}, {70, 12}}), Qt::white, 1.8);
    for (auto [a, b] : {std::pair{QPointF(2, 82), QPointF(18, 88)}, {QPointF(82, 88), QPointF(98, 82)}}) {
        p.setPen(pen(ink, 1.6));
        p.setBrush(Qt::white);
        QPainterPath frill;
        frill.moveTo(a);
        // Each frill is four scallops between its two cuff corners, their controls 7 below, closed
        // along the cuff.
        const QPointF d = (b - a) / 4;
        for (int i = 0; i < 4; ++i)
            frill.quadTo(a + d * (i + 0.5) + QPointF(0, 7), a + d * (i + 1));
        frill.closeSubpath();
        p.drawPath(frill);
    }
}

// A big fever thermometer: its red column up at the top of the scale.
void feverThermometer(QPainter& p, const QStringList&)
{
    QPainterPath tube;
    // Tube, bulb, the red column almost to the top, and nine scale ticks, every other one longer.
    tube.addRoundedRect(QRectF(38, 0, 24, 82), 12, 12);
    fillShape(p, tube, QColor(240, 248, 252), 2.4);
    ellipse(p, QPointF(50, 86), 14, 14, QColor(225, 30, 30), 2.4);
    box(p, QRectF(45, 8, 10, 76), QColor(225, 30, 30), 5, 0.1);
    p.setPen(pen(ink, 1.4));
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(62, 10 + i * 8), QPointF(i % 2 ? 68 : 72, 10 + i * 8));
    // Heat rising from the top.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(240, 90, 30), 3));
    for (int i = 0; i < 3; ++i) {
        QPainterPath w;
        const qreal x = 16 + i * 34;
        w.moveTo(x, 10);
        w.cubicTo(x - 8, 2, x + 8, -6, x, -16);
        // Three heat waves 34 apart; the middle one is skipped, so only the two outer waves show.
        if (i != 1)
            p.drawPath(w);
    }
}

// A straight piece of wooden toy track with its grooves and the peg that joins the next piece.
void woodTrack(QPainter& p, const QStringList&)
{
    // A plank wider than the square, with two grooves and a seam line.
    box(p, QRectF(-12, 40, 124, 22), QColor(215, 170, 110), 3, 2.2);
    p.setPen(pen(QColor(160, 110, 60), 3));
    p.drawLine(QPointF(-10, 46), QPointF(110, 46));
    p.drawLine(QPointF(-10, 56), QPointF(110, 56));
    p.setPen(pen(QColor(170, 125, 70), 1.4));
    p.drawLine(QPointF(40, 40), QPointF(40, 62));
}

// Salt falling from a shaker: a spray of white grains.
void sprinkle(QPainter& p, const QStringList&)
{
    p.setPen(pen(QColor(120, 120, 130), 0.8));
    p.setBrush(Qt::white);
    for (int i = 0; i < 26; ++i) {
        // Grains are spread by modular steps instead of randomly, so the picture is the same each
        // time: grain i falls at y = 4 + (37 i mod 90), and its x spreads up to ±(4 + 0.22 y)
        // about the centre, wider lower down. For i = 1: y 41, x 51.3.
        const qreal y = 4 + (i * 37) % 90, spread = 4 + y * 0.22;
        const qreal x = 50 + ((i * 53) % 21 - 10) / 10.0 * spread;
        p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    }
}

// The back of a low, flat bread basket lined with a checked napkin; `front` is its woven front
// wall, drawn after what lies in it.
void breadBasket(QPainter& p, const QStringList& a)
{
    const QColor wicker(205, 150, 80);
    // With "front" only the woven front wall is drawn, to go over the bread; any other argument
    // draws the back: the basket's inside and three checked napkin corners.
    if (a.value(0) == QLatin1String("front")) {
        QPainterPath front;
        front.moveTo(2, 56);
        front.quadTo(50, 78, 98, 56);
        front.lineTo(90, 86);
        front.quadTo(50, 100, 10, 86);
        front.closeSubpath();
        fillShape(p, front, wicker, 2.4);
        p.save();
        p.setClipPath(front);
        p.setPen(pen(wicker.darker(130), 1.4));
        for (int i = 0; i < 5; ++i) {
            QPainterPath row;
            row.moveTo(0, 62 + i * 7);
            row.quadTo(50, 82 + i * 5, 100, 62 + i * 7);
            p.setBrush(Qt::NoBrush);
            p.drawPath(row);
        }
        for (int i = 0; i < 14; ++i)
            p.drawLine(QPointF(6 + i * 7, 56), QPointF(8 + i * 6.6, 100));
        p.restore();
        return;
    }
    ellipse(p, QPointF(50, 56), 48, 14, wicker.darker(115), 2.4);
    // Checked napkin corners standing up at the back and sides.
    for (auto pts : {std::initializer_list<QPointF>{{14, 56}, {4, 30}, {34, 46}},
                     std::initializer_list<QPointF>{{66, 46}, {96, 30}, {86, 56}},
                     std::initializer_list<QPointF>{{38, 46}, {50, 22}, {62, 46}}}) {
        QPainterPath tri = poly(pts);
        fillShape(p, tri, Qt::white, 1.8);
        p.save();
        p.setClipPath(tri);
        p.setPen(pen(QColor(220, 50, 50, 200), 3));
        // The checks are lines every 10 units across and down, clipped to each napkin triangle.
        for (int i = -10; i < 12; ++i) {
            p.drawLine(QPointF(i * 10, 0), QPointF(i * 10, 100));
            p.drawLine(QPointF(0, i * 10), QPointF(100, i * 10));
        }
        p.restore();
    }
}

// A quilted blanket with a folded-over top edge, drawn over whoever sleeps under it.
void blanket(QPainter& p, const QStringList&)
{
    QPainterPath b;
    // The blanket with its quilting lines clipped to it, then the folded top edge over them.
    b.moveTo(0, 30);
    b.quadTo(50, 22, 100, 30);
    b.lineTo(104, 100);
    b.lineTo(-4, 100);
    b.closeSubpath();
    fillShape(p, b, QColor(120, 170, 230), 2.4);
    p.save();
    p.setClipPath(b);
    p.setPen(pen(QColor(255, 255, 255, 150), 1.6));
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(i * 20, 28), QPointF(i * 20 - 10, 100));
        p.drawLine(QPointF(-4, 50 + i * 16), QPointF(104, 46 + i * 16));
    }
    p.restore();
    box(p, QRectF(-2, 26, 104, 12), QColor(240, 240, 250), 5, 2);
}

// A bath seen close: white foam heaped over the rim of a blue tub.
void bathFoam(QPainter& p, const QStringList&)
{
    p.setPen(pen(QColor(180, 200, 215), 1.6));
    p.setBrush(Qt::white);
    // Foam balls first, then the tub and its rim over their lower halves.
    for (auto [c, r] : {std::pair{QPointF(10, 60), 14.0}, {QPointF(28, 52), 16.0}, {QPointF(72, 52), 16.0},
                        {QPointF(90, 60), 14.0}, {QPointF(50, 60), 14.0}, {QPointF(18, 70), 12.0}, {QPointF(82, 70), 12.0}})
        p.drawEllipse(c, r, r);
    QPainterPath tub;
    tub.moveTo(-8, 66);
    tub.lineTo(108, 66);
    tub.quadTo(104, 100, 80, 102);
    tub.lineTo(20, 102);
    tub.quadTo(-4, 100, -8, 66);
    fillShape(p, tub, QColor(70, 150, 220), 2.4);
    box(p, QRectF(-12, 62, 124, 9), QColor(235, 245, 250), 4, 2.2);
}

// A gymnast in a leotard balancing in an arabesque: on one leg, the other stretched back, arms wide.
void gymnast(QPainter& p, const QStringList&)
{
    const QColor skin(250, 200, 150), leotard(200, 40, 140);
    // limb strokes a line twice, ink 3.5 wider and then in colour, so the limbs are outlined.
    auto limb = [&](QPointF a, QPointF b, qreal w, const QColor& c) {
        p.setPen(pen(ink, w + 3.5));
        p.drawLine(a, b);
        p.setPen(pen(c, w));
        p.drawLine(a, b);
    };
    const QPointF hip(46, 58), shoulder(38, 32);
    // Limbs go first so the leotard body covers their joints; sparkles, head, bun and fringe
    // follow.
    limb(hip, QPointF(48, 97), 8, skin);            // standing leg
    limb(hip, QPointF(96, 40), 8, skin);            // leg stretched back
    limb(shoulder, QPointF(6, 24), 6, skin);        // arm forward
    limb(shoulder, QPointF(70, 14), 6, skin);       // arm up behind
    QPainterPath body;
    body.moveTo(shoulder + QPointF(-8, -2));
    body.lineTo(shoulder + QPointF(8, 2));
    body.lineTo(hip + QPointF(10, 2));
    body.lineTo(hip + QPointF(-6, 6));
    body.closeSubpath();
    fillShape(p, body, leotard, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    for (QPointF s : {QPointF(40, 40), QPointF(46, 48), QPointF(38, 52)})
        p.drawEllipse(s, 1.6, 1.6);
    ellipse(p, QPointF(32, 15), 10, 10, skin, 2.2);
    ellipse(p, QPointF(38, 6), 5, 5, QColor(120, 70, 30), 1.6);
    p.setPen(pen(QColor(120, 70, 30), 5));
    p.drawArc(QRectF(23, 5, 19, 16), 20 * 16, 140 * 16);
    ellipse(p, QPointF(48, 97), 5, 2.5, skin, 1.4);
}

const QHash<QString, Draw>& unitDrawings()
{
    // Built once, on first use; drawDrawing looks names up here. Several keys differ from the
    // function names: "arrow" is sign, "pos" is position, "table" is furnitureTable.
    static const QHash<QString, Draw> table = {
        {QStringLiteral("glass"), glass}, {QStringLiteral("triangel"), triangel}, {QStringLiteral("harp"), harp},
        {QStringLiteral("steering"), steering}, {QStringLiteral("plate"), plate},
        {QStringLiteral("raspberry"), raspberry}, {QStringLiteral("passport"), passport},
        {QStringLiteral("swatch"), swatch}, {QStringLiteral("shape"), shape}, {QStringLiteral("fence"), fence},
        {QStringLiteral("wateringcan"), wateringCan}, {QStringLiteral("radish"), radish},
        {QStringLiteral("tadpole"), tadpole}, {QStringLiteral("blocks"), blocks},
        {QStringLiteral("calculator"), calculator}, {QStringLiteral("arrow"), sign},
        {QStringLiteral("updown"), upDown}, {QStringLiteral("compass"), compass}, {QStringLiteral("house"), house},
        {QStringLiteral("stairs"), stairs}, {QStringLiteral("fridge"), fridge}, {QStringLiteral("stove"), stove},
        {QStringLiteral("toaster"), toaster}, {QStringLiteral("table"), furnitureTable},
        {QStringLiteral("wardrobe"), wardrobe}, {QStringLiteral("shelf"), shelf}, {QStringLiteral("lamp"), lamp},
        {QStringLiteral("rug"), rug}, {QStringLiteral("calendar"), calendar}, {QStringLiteral("jumper"), jumper},
        {QStringLiteral("skirt"), skirt}, {QStringLiteral("pyjamas"), pyjamas}, {QStringLiteral("beanie"), beanie},
        {QStringLiteral("button"), button}, {QStringLiteral("belt"), belt}, {QStringLiteral("tie"), tie},
        {QStringLiteral("towel"), towel}, {QStringLiteral("aquarium"), aquarium}, {QStringLiteral("washer"), washer},
        {QStringLiteral("iron"), iron}, {QStringLiteral("hanger"), hanger},
        {QStringLiteral("blackboard"), blackboard}, {QStringLiteral("eraser"), eraser},
        {QStringLiteral("pos"), position}, {QStringLiteral("hop"), hop}, {QStringLiteral("napkin"), napkin},
        {QStringLiteral("shop"), shop}, {QStringLiteral("tyre"), tyre}, {QStringLiteral("fog"), fog},
        {QStringLiteral("card"), card}, {QStringLiteral("calgrid"), calgrid}, {QStringLiteral("comb"), comb},
        {QStringLiteral("barrel"), barrel}, {QStringLiteral("daisy"), daisy},
        {QStringLiteral("dandelion"), dandelion}, {QStringLiteral("plum"), plum}, {QStringLiteral("slipper"), slipper},
        {QStringLiteral("fork"), fork}, {QStringLiteral("dish"), dish}, {QStringLiteral("cup"), cup},
        {QStringLiteral("saucepan"), saucepan}, {QStringLiteral("tap"), tap}, {QStringLiteral("carseat"), carSeat},
        {QStringLiteral("bottle"), bottle}, {QStringLiteral("colabottle"), colaBottle},
        {QStringLiteral("ranzen"), ranzen}, {QStringLiteral("jersey"), jersey},
        {QStringLiteral("captaincap"), captainCap}, {QStringLiteral("shipwheel"), shipWheel},
        {QStringLiteral("beehat"), beeHat}, {QStringLiteral("hive"), hive}, {QStringLiteral("stick"), walkingStick},
        {QStringLiteral("tape"), tape}, {QStringLiteral("road"), roadAhead}, {QStringLiteral("branch"), branch},
        {QStringLiteral("pond"), pond}, {QStringLiteral("stall"), stall}, {QStringLiteral("openbox"), crateOpen},
        {QStringLiteral("stage"), stage}, {QStringLiteral("bubbles"), bubbles}, {QStringLiteral("sound"), sound},
        {QStringLiteral("trail"), trail}, {QStringLiteral("podium"), podium},
        {QStringLiteral("pointer"), pointer}, {QStringLiteral("checkerboard"), checkerboard},
        {QStringLiteral("needles"), needles}, {QStringLiteral("cardfan"), cardFan},
        {QStringLiteral("bellbutton"), bellButton}, {QStringLiteral("fishbowl"), fishBowl}, {QStringLiteral("cage"), cage},
        {QStringLiteral("openbook"), openBook}, {QStringLiteral("pingpong"), pingPongTable},
        {QStringLiteral("necklace"), necklace}, {QStringLiteral("mushroom"), mushroom},
        {QStringLiteral("dollbody"), dollBody}, {QStringLiteral("track"), track}, {QStringLiteral("cymbal"), cymbal},
        {QStringLiteral("pony"), pony}, {QStringLiteral("rope"), rope}, {QStringLiteral("raven"), raven},
        {QStringLiteral("sitter"), sitter}, {QStringLiteral("eater"), eater}, {QStringLiteral("maths"), maths},
        {QStringLiteral("wreath"), wreath}, {QStringLiteral("easel"), easel}, {QStringLiteral("deskglobe"), deskGlobe},
        {QStringLiteral("facering"), faceRing}, {QStringLiteral("handballgoal"), handballGoal},
        {QStringLiteral("foal"), foal}, {QStringLiteral("songsheet"), songSheet},
        {QStringLiteral("poppy"), poppy}, {QStringLiteral("lilypad"), lilyPad}, {QStringLiteral("balance"), balance},
        {QStringLiteral("budgie"), budgie}, {QStringLiteral("finishtape"), finishTape},
        {QStringLiteral("pillow"), pillow}, {QStringLiteral("musicstand"), musicStand}, {QStringLiteral("flask"), flask},
        {QStringLiteral("jar"), jar}, {QStringLiteral("ramp"), ramp}, {QStringLiteral("paperchain"), paperChain},
        {QStringLiteral("gluestick"), glueStick}, {QStringLiteral("kick"), kick}, {QStringLiteral("diver"), diver},
        {QStringLiteral("feelybox"), feelyBox}, {QStringLiteral("beam"), beam}, {QStringLiteral("blouse"), blouse},
        {QStringLiteral("feverthermometer"), feverThermometer}, {QStringLiteral("woodtrack"), woodTrack},
        {QStringLiteral("sprinkle"), sprinkle}, {QStringLiteral("gymnast"), gymnast}, {QStringLiteral("blanket"), blanket}, {QStringLiteral("bathfoam"), bathFoam}, {QStringLiteral("breadbasket"), breadBasket},
    };
    return table;
}

// ---- drawings laid out in slot pixels: numbers and counted things ----

QColor numberColour(int n) { return QColor::fromHsl((n * 37 + 200) % 360, 170, 110); }

void number(QPainter& p, const QStringList& a, const QRectF& slot)
{
    // Laid out in slot pixels: the number fills the slot less 10 at the left, 6 at the right and
    // 30 top and bottom, coloured by numberColour, whose hue steps 37 degrees per number from 200
    // (1 gives hue 237, 2 gives 274).
    const int n = a.value(0).toInt();
    drawOutlinedText(p, a.value(0), slot.adjusted(10, 30, -6, -30), numberColour(n), Qt::white, 8, 400);
}

void count(QPainter& p, const QStringList& a, const QRectF& slot)
{
    const int n = a.value(0).toInt();
    // One or two things stand in a row, three or four in a 2 × 2 grid, more in rows of three. For
    // n = 5: cols 3, rows 2, and the cell is the smaller of width / 3 and height / 2 so the grid
    // fits both ways.
    const int cols = n <= 2 ? n : n <= 4 ? 2 : 3;
    const int rows = (n + cols - 1) / cols;
    const QRectF area = slot.adjusted(4, 14, -8, -14);
    const qreal cell = std::min(area.width() / cols, area.height() / rows);
    // x0 and y0 centre the whole grid in the area.
    const qreal x0 = area.center().x() - cell * cols / 2, y0 = area.center().y() - cell * rows / 2;
    for (int i = 0; i < n; ++i) {
        const int r = i / cols, c = i % cols;
        // The last row is centred when it is not full.
        const int inRow = std::min(cols, n - r * cols);
        // With n = 5 the second row holds 2, so it shifts right by (3 - 2) × cell / 2, half a
        // cell, to centre it.
        const qreal offset = (cols - inRow) * cell / 2;
        drawEmoji(p, a.value(1), QPointF(x0 + offset + (c + 0.5) * cell, y0 + (r + 0.5) * cell), cell * 0.82);
    }
}

void tenFrame(QPainter& p, QPointF at, qreal cell, int filled, const QColor& c)
{
    for (int i = 0; i < 10; ++i) {
        // Ten cells in two rows of five; the first filled cells get a shaded counter. A count of 0
        // or less fills none, 10 or more fills all.
        const QRectF r(at.x() + (i % 5) * cell, at.y() + (i / 5) * cell, cell, cell);
        p.setPen(pen(QColor(90, 90, 110), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(r);
        if (i < filled) {
            QRadialGradient g(r.center() - QPointF(cell * 0.12, cell * 0.12), cell * 0.4);
            g.setColorAt(0, c.lighter(150));
            g.setColorAt(1, c);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(r.center(), cell * 0.36, cell * 0.36);
        }
    }
}

void dots(QPainter& p, const QStringList& a, const QRectF& slot)
{
    const int n = a.value(0).toInt();
    // Cells are at most 22 pixels, less when five of them plus 16 would not fit the slot's width.
    const qreal cell = std::min((slot.width() - 16) / 5, 22.0);
    const qreal x = slot.center().x() - cell * 2.5 - 4;
    const qreal y = slot.center().y() - cell * 2 - 6;
    tenFrame(p, {x, y}, cell, 10, QColor(230, 60, 60));
    // The upper frame is always full and the lower shows n - 10, so n shows as ten and some more.
    tenFrame(p, {x, y + cell * 2 + 12}, cell, n - 10, QColor(40, 110, 220));
}

void tens(QPainter& p, const QStringList& a, const QRectF& slot)
{
    const int k = a.value(0).toInt();
    const qreal cube = 12, gap = 3;
    // k columns of ten cubes, 12 pixels with 3-pixel gaps; if they are wider than the slot less
    // 12, every size shrinks by one scale. For k = 3 the total is 42, which any slot over 54 wide
    // fits unscaled.
    const qreal total = k * cube + (k - 1) * gap;
    const qreal scale = std::min(1.0, (slot.width() - 12) / total);
    const qreal c = cube * scale, g = gap * scale;
    const qreal x0 = slot.center().x() - (k * c + (k - 1) * g) / 2 - 4;
    // The column of ten is centred vertically, starting 5 cubes above the slot's centre.
    const qreal y0 = slot.center().y() - 5 * c;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < 10; ++j) {
            const QRectF r(x0 + i * (c + g), y0 + j * c, c, c);
            p.setPen(pen(QColor(150, 90, 20), 1));
            p.setBrush(shaded(QColor(250, 180, 40), r));
            p.drawRect(r);
        }
}

// ---- scenes, laid out in picture pixels over the whole picture ----

// The sky of a time of day, for windows and for outdoor scenes.
struct Sky { QColor top, bottom; QPointF sun; bool moon; QColor sunColour; };

Sky skyFor(const QString& when, const QRectF& r)
{
    // at places the sun by fractions of the rectangle: at(0.5, 0.22) is centred and 22% down.
    auto at = [&](qreal fx, qreal fy) { return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()); };
    // Morning puts the sun low at the left, afternoon higher at the right, evening low at the
    // right, night shows a moon high at the right; any other value, "noon" included, gives the
    // noon sky.
    if (when == QLatin1String("morning"))
        return {QColor(255, 190, 140), QColor(255, 235, 190), at(0.3, 0.92), false, QColor(255, 150, 40)};
    if (when == QLatin1String("afternoon"))
        return {QColor(90, 170, 240), QColor(190, 225, 250), at(0.78, 0.45), false, QColor(255, 210, 40)};
    if (when == QLatin1String("evening"))
        return {QColor(70, 60, 130), QColor(250, 130, 90), at(0.7, 0.95), false, QColor(240, 90, 40)};
    if (when == QLatin1String("night"))
        return {QColor(15, 20, 60), QColor(40, 50, 110), at(0.7, 0.3), true, QColor(250, 240, 180)};
    return {QColor(70, 160, 240), QColor(170, 215, 250), at(0.5, 0.22), false, QColor(255, 215, 40)};   // noon
}

void paintSky(QPainter& p, const QString& when, const QRectF& r, qreal sunRadius)
{
    const Sky s = skyFor(when, r);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.fillRect(r, g);
    p.save();
    // The clip keeps the sun's glow and the moon inside the window or scene.
    p.setClipRect(r);
    // The moon is a disc with a second disc in the sky's top colour laid over its upper right,
    // leaving a crescent, plus five fixed stars.
    if (s.moon) {
        p.setPen(Qt::NoPen);
        p.setBrush(s.sunColour);
        p.drawEllipse(s.sun, sunRadius, sunRadius);
        p.setBrush(s.top);
        p.drawEllipse(s.sun + QPointF(sunRadius * 0.45, -sunRadius * 0.3), sunRadius * 0.85, sunRadius * 0.85);
        p.setBrush(QColor(255, 250, 210));
        for (QPointF f : {QPointF(0.15, 0.2), QPointF(0.35, 0.45), QPointF(0.5, 0.15), QPointF(0.9, 0.6), QPointF(0.25, 0.75)})
            p.drawEllipse(QPointF(r.left() + f.x() * r.width(), r.top() + f.y() * r.height()), 1.8, 1.8);
    } else {
        // The sun gets a glow 2.2 times its radius before the disc itself.
        QRadialGradient glow(s.sun, sunRadius * 2.2);
        glow.setColorAt(0, QColor(255, 255, 220, 200));
        glow.setColorAt(1, QColor(255, 255, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(s.sun, sunRadius * 2.2, sunRadius * 2.2);
        p.setPen(pen(s.sunColour.darker(120), 1.5));
        p.setBrush(s.sunColour);
        p.drawEllipse(s.sun, sunRadius, sunRadius);
    }
    p.restore();
}

void window(QPainter& p, const QRectF& r, const QString& when)
{
    // The window's sky, with a sun 14% of its width, then the white frame and cross bars, a thin
    // outline 3 outside, and the sill.
    paintSky(p, when, r, r.width() * 0.14);
    p.setPen(pen(QColor(250, 250, 250), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.setPen(pen(ink, 1.5));
    p.drawRect(r.adjusted(-3, -3, 3, 3));
    box(p, QRectF(r.left() - 8, r.bottom() + 2, r.width() + 16, 6), QColor(250, 250, 250), 1, 1.4);
}

// A meal: the wall with its window showing the time of day, and the table in front.
void meal(QPainter& p, const QStringList& a, const QRectF& s)
{
    // The argument is the time of day for the window; only "night" darkens the wall and turns on
    // the lamp.
    const QString when = a.value(0);
    const bool evening = when == QLatin1String("night");
    p.fillRect(s, evening ? QColor(120, 90, 70) : QColor(250, 230, 190));
    window(p, QRectF(s.left() + 22, s.top() + 14, 84, 70), when);
    // The lamp's light is a radial gradient over the whole slot, centred on the lamp 185 pixels
    // in; the cord and shade follow.
    if (evening) { // the lamp is on
        QRadialGradient g(QPointF(s.left() + 185, s.top() + 30), 110);
        g.setColorAt(0, QColor(255, 220, 140, 160));
        g.setColorAt(1, QColor(255, 220, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(s);
        p.setPen(pen(ink, 1.5));
        p.drawLine(QPointF(s.left() + 185, s.top()), QPointF(s.left() + 185, s.top() + 16));
        QPainterPath shade = poly({{s.left() + 172, s.top() + 30}, {s.left() + 178, s.top() + 16},
                                   {s.left() + 192, s.top() + 16}, {s.left() + 198, s.top() + 30}});
        fillShape(p, shade, QColor(250, 200, 90), 1.4);
    }
    // The table's edge and front run 4 pixels past each side of the slot, from 118 down.
    box(p, QRectF(s.left() - 4, s.top() + 118, s.width() + 8, 12), QColor(190, 120, 60), 2);
    box(p, QRectF(s.left() - 4, s.top() + 130, s.width() + 8, 60), QColor(150, 90, 45), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(s.left(), s.top() + 130, s.width(), 6));
}

// A room: wall, wooden floor and, unless told otherwise, a window.
void room(QPainter& p, const QStringList& a, const QRectF& s)
{
    // Arguments: wall colour, window place ("right", "nowindow", anything else left), time of day
    // for the window (noon by default), and window size in pixels (50 by default).
    const QColor wall(a.value(0, QStringLiteral("#f4e3c1")));
    p.fillRect(s, wall);
    const qreal floorY = s.top() + 128;
    QLinearGradient f(QPointF(0, floorY), QPointF(0, s.bottom()));
    f.setColorAt(0, QColor(190, 135, 80));
    f.setColorAt(1, QColor(160, 105, 55));
    p.fillRect(QRectF(s.left(), floorY, s.width(), s.bottom() - floorY), f);
    p.setPen(pen(QColor(140, 90, 45), 1));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(s.left(), floorY + i * 13), QPointF(s.right(), floorY + i * 13));
    box(p, QRectF(s.left() - 2, floorY - 5, s.width() + 4, 6), wall.darker(125), 1, 1);
    const qreal side = a.value(3, QStringLiteral("50")).toDouble();
    if (a.value(1) != QLatin1String("nowindow"))
        window(p, QRectF(a.value(1) == QLatin1String("right") ? s.right() - 20 - side : s.left() + 20, s.top() + 16, side, side),
               a.value(2, QStringLiteral("noon")));
}

// Outdoors at a time of day: the sky and a meadow.
void outdoors(QPainter& p, const QStringList& a, const QRectF& s)
{
    // A sun of radius 18, then a hill from 140 pixels down, its middle rising to about 128, dark
    // green at night.
    paintSky(p, a.value(0), s, 18);
    const bool night = a.value(0) == QLatin1String("night");
    p.setPen(Qt::NoPen);
    p.setBrush(night ? QColor(30, 60, 40) : QColor(110, 185, 80));
    QPainterPath hill;
    hill.moveTo(s.left(), s.top() + 140);
    hill.quadTo(s.center().x(), s.top() + 118, s.right(), s.top() + 138);
    hill.lineTo(s.bottomRight());
    hill.lineTo(s.bottomLeft());
    hill.closeSubpath();
    p.drawPath(hill);
}

// The same room lit or dark: the contrast is the word.
void lightRoom(QPainter& p, const QStringList& a, const QRectF& s)
{
    const bool on = a.value(0) == QLatin1String("on");
    // The lit room gets a pale wall and a noon window, the dark one a night-blue wall and a night
    // window; the bulb hangs 170 pixels in and 52 down.
    room(p, {on ? QStringLiteral("#fff4c8") : QStringLiteral("#27304f"), QStringLiteral("left"),
             on ? QStringLiteral("noon") : QStringLiteral("night")}, s);
    const QPointF bulb(s.left() + 170, s.top() + 52);
    if (on) {
        // When lit, a wide radial glow covers the slot, then twelve rays, alternate ones shorter,
        // each stroked dark and then yellow.
        QRadialGradient g(bulb, 150);
        g.setColorAt(0, QColor(255, 255, 210, 200));
        g.setColorAt(1, QColor(255, 255, 210, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(s);
        // Long rays all round: the light is the point of the picture, not the room.
        for (int i = 0; i < 12; ++i) {
            const qreal ang = i * M_PI / 6 + M_PI / 12;
            const QPointF d(std::cos(ang), std::sin(ang));
            p.setPen(pen(QColor(190, 120, 0), 7));
            p.drawLine(bulb + d * 28, bulb + d * (i % 2 ? 52 : 64));
            p.setPen(pen(QColor(255, 215, 40), 4));
            p.drawLine(bulb + d * 28, bulb + d * (i % 2 ? 52 : 64));
        }
    }
    p.setPen(pen(on ? ink : QColor(90, 90, 110), 2));
    p.drawLine(QPointF(bulb.x(), s.top()), QPointF(bulb.x(), bulb.y() - 18));
    QPainterPath shade = poly({{bulb.x() - 24, bulb.y() - 4}, {bulb.x() - 12, bulb.y() - 20},
                               {bulb.x() + 12, bulb.y() - 20}, {bulb.x() + 24, bulb.y() - 4}});
    fillShape(p, shade, on ? QColor(250, 120, 60) : QColor(60, 50, 70), 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? QColor(255, 250, 190) : QColor(70, 70, 80));
    p.drawEllipse(QPointF(bulb.x(), bulb.y()), 9, 7);
    // The same sofa shape is drawn in both, dim blue-grey in the dark and orange in the light, so
    // only the light changes.
    if (!on) { // only the faint outlines of a bed and a chair
        p.setPen(pen(QColor(90, 100, 140), 2));
        p.setBrush(QColor(40, 46, 75));
        p.drawRoundedRect(QRectF(s.left() + 95, s.top() + 110, 110, 28), 4, 4);
        p.drawRoundedRect(QRectF(s.left() + 95, s.top() + 92, 22, 46), 4, 4);
    } else { // the same sofa, in full light
        p.setPen(pen(ink, 2));
        p.setBrush(QColor(240, 120, 90));
        p.drawRoundedRect(QRectF(s.left() + 95, s.top() + 110, 110, 28), 4, 4);
        p.drawRoundedRect(QRectF(s.left() + 95, s.top() + 92, 22, 46), 4, 4);
    }
}

// A month: a scene of what a child knows it for, under a row of the twelve months with
// this one raised and numbered, so that it reads as a month and not as the season.
void month(QPainter& p, const QStringList& a, const QRectF& s)
{
    // Arguments: the month's number, 1 to 12, and the kind of scene; an unknown kind falls to the
    // last branch, the dark indoor evening.
    const int n = a.value(0).toInt();
    const QString kind = a.value(1);
    auto ground = [&](const QColor& c, qreal y) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        QPainterPath hill;
        hill.moveTo(s.left(), s.top() + y + 4);
        hill.quadTo(s.center().x(), s.top() + y - 14, s.right(), s.top() + y + 2);
        hill.lineTo(s.bottomRight());
        hill.lineTo(s.bottomLeft());
        hill.closeSubpath();
        p.drawPath(hill);
    };
    auto sky = [&](const QColor& top, const QColor& bottom) {
        QLinearGradient g(s.topLeft(), s.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.fillRect(s, g);
    };
    if (kind == QLatin1String("snow")) {
        sky(QColor(150, 185, 225), QColor(225, 235, 250));
        ground(QColor(250, 252, 255), 120);
        p.setPen(pen(QColor(170, 190, 220), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(s.left() - 40, s.top() + 112, 330, 40), 20 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        // Snowflakes are placed by modular steps, so they fall in the same places each time.
        p.setBrush(Qt::white);
        for (int i = 0; i < 26; ++i)
            p.drawEllipse(QPointF(s.left() + (i * 97) % 250, s.top() + 34 + (i * 53) % 80), 2.6, 2.6);
    } else if (kind == QLatin1String("party")) {
        p.fillRect(s, QColor(120, 60, 160));
        const QColor colours[] = {QColor(255, 210, 40), QColor(250, 90, 140), QColor(80, 200, 240), QColor(120, 230, 90)};
        p.setBrush(Qt::NoBrush);
        // Four wavy streamers, each six quadratic waves stepping 8 right and 24 down.
        for (int i = 0; i < 4; ++i) { // streamers
            QPainterPath w;
            w.moveTo(s.left() + i * 70 - 10, s.top() + 30);
            for (int k = 1; k <= 6; ++k)
                w.quadTo(s.left() + i * 70 - 10 + k * 8 - 4, s.top() + 30 + k * 24 - 12 + (k % 2 ? 10 : -10),
                         s.left() + i * 70 - 10 + k * 8, s.top() + 30 + k * 24);
            p.setPen(pen(colours[i], 4));
            p.drawPath(w);
        }
        p.setPen(Qt::NoPen);
        // Forty confetti squares in the four colours, placed by modular steps.
        for (int i = 0; i < 40; ++i) { // confetti
            p.setBrush(colours[i % 4]);
            p.drawRect(QRectF(s.left() + (i * 61) % 246, s.top() + 30 + (i * 37) % 148, 5, 5));
        }
    } else if (kind == QLatin1String("spring")) {
        sky(QColor(140, 200, 245), QColor(215, 238, 252));
        ground(QColor(130, 200, 90), 118);
        box(p, QRectF(s.left() + 30, s.top() + 140, 190, 28), QColor(140, 90, 50), 8, 1.6);
    } else if (kind == QLatin1String("meadow")) {
        sky(QColor(110, 185, 245), QColor(205, 235, 252));
        ground(QColor(120, 195, 85), 126);
    } else if (kind == QLatin1String("summer")) {
        sky(QColor(60, 150, 240), QColor(170, 220, 255));
        ground(QColor(170, 200, 70), 130);
    } else if (kind == QLatin1String("beach")) {
        sky(QColor(80, 170, 245), QColor(190, 230, 255));
        p.fillRect(QRectF(s.left(), s.top() + 92, s.width(), 40), QColor(40, 140, 210));
        p.setPen(pen(QColor(255, 255, 255, 190), 2.5));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 6; ++i)
            p.drawArc(QRectF(s.left() + 8 + i * 42, s.top() + 104 + (i % 2) * 10, 18, 8), 0, 180 * 16);
        ground(QColor(245, 215, 140), 136);
    } else if (kind == QLatin1String("autumn")) {
        sky(QColor(120, 170, 220), QColor(240, 215, 170));
        ground(QColor(190, 150, 70), 128);
    } else { // advent: a dark winter evening indoors
        p.fillRect(s, QColor(70, 40, 50));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 200));
        for (int i = 0; i < 14; ++i)
            p.drawEllipse(QPointF(s.left() + 10 + (i * 83) % 232, s.top() + 36 + (i * 41) % 60), 1.8, 1.8);
        box(p, QRectF(s.left() - 4, s.top() + 146, s.width() + 8, 40), QColor(140, 85, 45), 1);
    }
    // The row of months.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(QRectF(s.left() + 6, s.top() + 4, s.width() - 12, 26), 8, 8);
    for (int i = 1; i <= 12; ++i) {
        // Tiles are 19 apart from 13 pixels in; the month's own tile is skipped here and replaced
        // by the larger red mark.
        const qreal x = s.left() + 13 + (i - 1) * 19;
        if (i == n)
            continue;
        box(p, QRectF(x, s.top() + 11, 15, 12), QColor(200, 210, 225), 2, 1.2);
    }
    // The mark is 28 square, centred on the skipped tile's middle (its left + 7.5): for n = 1 it
    // spans 6.5 to 34.5 from the slot's left.
    const QRectF mark(s.left() + 13 + (n - 1) * 19 + 7.5 - 14, s.top() + 2, 28, 28);
    box(p, mark, QColor(220, 50, 50), 5, 2);
    drawOutlinedText(p, QString::number(n), mark.adjusted(4, 4, -4, -3), Qt::white, QColor(150, 20, 20), 1.5);
}

// A child seen from the front whose hands show where it hurts.
void kid(QPainter& p, const QStringList& a, const QRectF& s)
{
    // Arguments: the pose ("belly", anything else for the head), the face emoji and the shirt
    // colour.
    const QString pose = a.value(0);
    const QColor shirt(a.value(2, QStringLiteral("#3a8ee6")));
    const QColor skin(250, 200, 150);
    const qreal cx = s.center().x();
    QPainterPath body;
    body.moveTo(cx - 34, s.top() + 112);
    body.quadTo(cx - 40, s.top() + 104, cx - 20, s.top() + 100);
    body.lineTo(cx + 20, s.top() + 100);
    body.quadTo(cx + 40, s.top() + 104, cx + 34, s.top() + 112);
    body.lineTo(cx + 36, s.bottom() + 4);
    body.lineTo(cx - 36, s.bottom() + 4);
    body.closeSubpath();
    fillShape(p, body, shirt);
    const QPointF lShoulder(cx - 30, s.top() + 110), rShoulder(cx + 30, s.top() + 110);
    // Each arm is a shoulder-elbow-hand path stroked 17 in ink and then 13 in the shirt, with a
    // skin-coloured hand at its end.
    auto arm = [&](QPointF from, QPointF elbow, QPointF hand) {
        QPainterPath path;
        path.moveTo(from);
        path.lineTo(elbow);
        path.lineTo(hand);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(ink, 17));
        p.drawPath(path);
        p.setPen(pen(shirt, 13));
        p.drawPath(path);
        ellipse(p, hand, 10, 9, skin, 2);
    };
    // pain draws a small red zigzag at a point, turned by an angle.
    auto pain = [&](QPointF at, qreal ang) {
        p.save();
        p.translate(at);
        p.rotate(ang);
        QPainterPath z;
        z.moveTo(0, 0);
        z.lineTo(6, -5);
        z.lineTo(10, 3);
        z.lineTo(16, -4);
        z.lineTo(22, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(220, 30, 30), 3.5));
        p.drawPath(z);
        p.restore();
    };
    const QPointF head(cx, s.top() + 58);
    // For the belly the arms come before the face so the hands lie on the body; for the head the
    // face comes first so the hands lie over it.
    if (pose == QLatin1String("belly")) {
        arm(lShoulder, QPointF(cx - 44, s.top() + 140), QPointF(cx - 8, s.top() + 152));
        arm(rShoulder, QPointF(cx + 44, s.top() + 140), QPointF(cx + 10, s.top() + 142));
        drawEmoji(p, a.value(1), head, 84);
        pain(QPointF(cx - 62, s.top() + 148), 200);
        pain(QPointF(cx + 58, s.top() + 146), -20);
        pain(QPointF(cx + 50, s.top() + 166), 20);
        pain(QPointF(cx - 56, s.top() + 168), 160);
    } else { // head
        drawEmoji(p, a.value(1), head, 84);
        arm(lShoulder, QPointF(cx - 62, s.top() + 84), QPointF(cx - 40, s.top() + 48));
        arm(rShoulder, QPointF(cx + 62, s.top() + 84), QPointF(cx + 40, s.top() + 48));
        pain(QPointF(cx - 66, s.top() + 22), 210);
        pain(QPointF(cx + 60, s.top() + 20), -30);
        pain(QPointF(cx - 12, s.top() + 6), -70);
    }
}

// A dashed path of movement: x1,y1,cx,cy,x2,y2 with an arrow head at the end.
void motion(QPainter& p, const QStringList& a, const QRectF&)
{
    // Coordinates are in picture pixels; a missing or unreadable value reads as 0.
    const QPointF from(a.value(0).toDouble(), a.value(1).toDouble()), ctl(a.value(2).toDouble(), a.value(3).toDouble()),
        to(a.value(4).toDouble(), a.value(5).toDouble());
    QPainterPath path;
    path.moveTo(from);
    path.quadTo(ctl, to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 230), 7, Qt::DashLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(60, 60, 80), 3.5, Qt::DashLine, Qt::RoundCap));
    p.drawPath(path);
    // A quadratic curve's direction at its end is the line from the control point to the end, so
    // the head is aligned with that; if the two points coincide the head is left out.
    const QPointF d = to - ctl;
    const qreal len = std::hypot(d.x(), d.y());
    if (len > 0) {
        const QPointF u = d / len, n(-u.y(), u.x());
        // The head is a triangle reaching 8 past the end, its base 8 behind and 8 to either side.
        fillShape(p, poly({to + u * 8, to - u * 8 + n * 8, to - u * 8 - n * 8}), QColor(60, 60, 80), 1.5);
    }
}

// Speed lines behind something that moves: x,y, angle it moves in (degrees), length.
void speedLines(QPainter& p, const QStringList& a, const QRectF&)
{
    p.save();
    // The lines are drawn in a frame moved to the point and turned to the motion's angle, so they
    // trail along -x behind it; the length defaults to 40.
    p.translate(a.value(0).toDouble(), a.value(1).toDouble());
    p.rotate(a.value(2).toDouble());
    const qreal len = a.value(3, QStringLiteral("40")).toDouble();
    for (int i = -1; i <= 1; ++i) {
        p.setPen(pen(QColor(255, 255, 255, 230), 6));
        p.drawLine(QPointF(-len - 6 * std::abs(i), i * 12), QPointF(-10, i * 12));
        p.setPen(pen(QColor(70, 70, 90), 3));
        p.drawLine(QPointF(-len - 6 * std::abs(i), i * 12), QPointF(-10, i * 12));
    }
    p.restore();
}

// Lines joining a hub (the first point) to each of the other points: a network.
void links(QPainter& p, const QStringList& a, const QRectF&)
{
    const QPointF hub(a.value(0).toDouble(), a.value(1).toDouble());
    // The remaining arguments are read as x, y pairs; an unpaired last value is ignored.
    for (int i = 2; i + 1 < a.size(); i += 2) {
        const QPointF end(a[i].toDouble(), a[i + 1].toDouble());
        p.setPen(pen(Qt::white, 8));
        p.drawLine(hub, end);
        p.setPen(QPen(QColor(40, 120, 220), 4, Qt::DashLine, Qt::RoundCap));
        p.drawLine(hub, end);
    }
}

void river(QPainter& p, const QStringList& a, const QRectF& s)
{
    // Meadows with a river winding through them, seen from above.
    p.fillRect(s, QColor(120, 190, 90));
    QPainterPath r;
    r.moveTo(s.left() + 90, s.top() - 5);
    r.cubicTo(s.left() + 10, s.top() + 60, s.left() + 230, s.top() + 80, s.left() + 120, s.bottom() + 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 120, 60), 38, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(r);
    p.setPen(QPen(QColor(70, 150, 230), 32, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(r);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2, Qt::DashLine));
    p.drawPath(r);
    Q_UNUSED(a);
}

void sea(QPainter& p, const QStringList&, const QRectF& s)
{
    // Open sea to the horizon under a wide sky.
    const qreal horizon = s.top() + 70;
    QLinearGradient sky(s.topLeft(), QPointF(s.left(), horizon));
    sky.setColorAt(0, QColor(110, 180, 240));
    sky.setColorAt(1, QColor(200, 230, 250));
    p.fillRect(QRectF(s.left(), s.top(), s.width(), horizon - s.top()), sky);
    QLinearGradient water(QPointF(s.left(), horizon), s.bottomLeft());
    water.setColorAt(0, QColor(30, 100, 170));
    water.setColorAt(1, QColor(40, 140, 200));
    p.fillRect(QRectF(s.left(), horizon, s.width(), s.bottom() - horizon), water);
    p.setPen(pen(QColor(255, 255, 255, 170), 2.5));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 6; ++i) {
            const qreal x = s.left() + 10 + i * 42 + (row % 2) * 20, y = horizon + 22 + row * 24;
            p.drawArc(QRectF(x, y, 18, 8), 0, 180 * 16);
        }
}


} // namespace

bool drawDrawing(QPainter& p, const QString& name, const QStringList& args, const QRectF& slot)
{
    // The number pictures are handled first; like the scenes below, they are laid out in slot
    // pixels.
    if (name == QLatin1String("num")) { number(p, args, slot); return true; }
    if (name == QLatin1String("count")) { count(p, args, slot); return true; }
    if (name == QLatin1String("dots")) { dots(p, args, slot); return true; }
    if (name == QLatin1String("tens")) { tens(p, args, slot); return true; }
    using Scene = void (*)(QPainter&, const QStringList&, const QRectF&);
    // A scene gets the painter, the arguments and the slot, and lays itself out in picture pixels.
    static const QHash<QString, Scene> scenes = {
        {QStringLiteral("meal"), meal}, {QStringLiteral("room"), room}, {QStringLiteral("outdoors"), outdoors},
        {QStringLiteral("lightroom"), lightRoom}, {QStringLiteral("kid"), kid}, {QStringLiteral("motion"), motion},
        {QStringLiteral("speed"), speedLines}, {QStringLiteral("river"), river}, {QStringLiteral("sea"), sea},
        {QStringLiteral("month"), month}, {QStringLiteral("links"), links},
    };
    // Scenes are checked before unit drawings, so a scene name wins over a unit drawing of the
    // same name.
    if (const auto scene = scenes.find(name); scene != scenes.end()) {
        (*scene)(p, args, slot);
        return true;
    }
    const auto& table = unitDrawings();
    auto it = table.find(name);
    // A name in neither table draws nothing and returns false.
    if (it == table.end())
        return false;
    // Unit drawings go into a square 86% of the slot's shorter side, centred, with 100 units
    // mapped onto it: a 250 × 180 slot gives a 154.8-pixel square, 1.548 pixels per unit. The
    // translate and scale stay on the painter after return.
    const qreal side = std::min(slot.width(), slot.height()) * 0.86;
    p.translate(slot.center() - QPointF(side / 2, side / 2));
    p.scale(side / 100, side / 100);
    (*it)(p, args);
    return true;
}
