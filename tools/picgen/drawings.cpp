// The drawings for words that no emoji shows well. Each one is drawn in a 100 x 100 unit
// square centred in its slot (it may reach a little beyond it sideways when it stands alone).
#include "picgen.h"

#include <QHash>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

const QColor ink(70, 50, 45);

QPen pen(const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

QBrush shaded(const QColor& c, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c);
    return g;
}

void fillShape(QPainter& p, const QPainterPath& path, const QColor& c, qreal w = 2.2)
{
    p.setPen(pen(ink, w));
    p.setBrush(shaded(c, path.boundingRect()));
    p.drawPath(path);
}

void box(QPainter& p, const QRectF& r, const QColor& c, qreal radius = 2, qreal w = 2.2)
{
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
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(r);
}

QPainterPath poly(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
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
    drawOutlinedText(p, t, r, c, outline ? QColor(255, 255, 255) : c, outline ? 5 : 0.1);
}

// A 3-D cardboard box; front face r.
void crate(QPainter& p, const QRectF& r, bool open = false)
{
    const qreal d = r.width() * 0.28;
    const QColor side(190, 130, 70);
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
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 25));
    p.drawRect(QRectF(-40, y, 180, 30));
}

void ballAt(QPainter& p, QPointF c, qreal size) { drawEmoji(p, QStringLiteral("⚽"), c, size); }

void table(QPainter& p, qreal top, const QColor& wood = QColor(176, 112, 58))
{
    box(p, QRectF(4, top, 92, 9), wood, 2);
    box(p, QRectF(12, top + 9, 8, 88 - top - 9), wood.darker(110), 1);
    box(p, QRectF(80, top + 9, 8, 88 - top - 9), wood.darker(110), 1);
}

QPointF onQuad(QPointF a, QPointF c, QPointF b, qreal t)
{
    return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b;
}

using Draw = std::function<void(QPainter&, const QStringList&)>;

// ---- drawings in the unit square ----

void glass(QPainter& p, const QStringList& a)
{
    const QColor liquid(a.value(0, QStringLiteral("#4aa3ff")));
    const qreal fill = a.value(1, QStringLiteral("0.8")).toDouble();
    const qreal top = 8, bottom = 94;
    auto leftAt = [&](qreal y) { return 22 + (y - top) / (bottom - top) * 10; };
    auto rightAt = [&](qreal y) { return 78 - (y - top) / (bottom - top) * 10; };
    QPainterPath body = poly({{leftAt(top), top}, {rightAt(top), top}, {rightAt(bottom), bottom}, {leftAt(bottom), bottom}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 248, 255, 170));
    p.drawPath(body);
    if (fill > 0) {
        const qreal y = bottom - fill * (bottom - top - 4);
        p.setBrush(liquid);
        p.drawPath(poly({{leftAt(y), y}, {rightAt(y), y}, {rightAt(bottom), bottom}, {leftAt(bottom), bottom}}));
        p.setBrush(liquid.lighter(125));
        p.drawEllipse(QRectF(leftAt(y), y - 3, rightAt(y) - leftAt(y), 6));
        if (liquid.lightness() > 150 || liquid.lightness() < 60) { // bubbles in lemonade and cola
            p.setBrush(QColor(255, 255, 255, 150));
            for (QPointF b : {QPointF(40, 80), QPointF(55, 70), QPointF(48, 60), QPointF(60, 86), QPointF(44, 72)})
                if (b.y() > y + 4)
                    p.drawEllipse(b, 2.2, 2.2);
        }
    }
    p.setPen(pen(QColor(90, 120, 150), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setPen(pen(QColor(255, 255, 255, 200), 3.5));
    p.drawLine(QPointF(30, 18), QPointF(35, 80));
}

void triangel(QPainter& p, const QStringList&)
{
    p.setPen(pen(QColor(90, 90, 100), 7));
    QPainterPath t;
    t.moveTo(38, 30);
    t.lineTo(50, 8);
    t.lineTo(90, 82);
    t.lineTo(10, 82);
    t.lineTo(32, 41);
    p.drawPath(t);
    p.setPen(pen(QColor(220, 225, 235), 3));
    p.drawPath(t);
    p.setPen(pen(QColor(200, 40, 40), 1.8));
    p.drawLine(QPointF(50, 8), QPointF(50, -6));
    p.setPen(pen(QColor(110, 80, 50), 3.5));
    p.drawLine(QPointF(64, 60), QPointF(110, 40));
    drawEmoji(p, QStringLiteral("🎵"), QPointF(98, 8), 26);
}

void harp(QPainter& p, const QStringList&)
{
    const QPointF base(22, 96), neckStart(22, 10), neckCtl(55, -8), neckEnd(88, 40);
    p.setPen(pen(QColor(120, 80, 40), 1.8));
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
    p.drawLine(base + QPointF(-1, 0), neckStart + QPointF(-1, 0));
}

void steering(QPainter& p, const QStringList&)
{
    const QColor dark(60, 60, 66);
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
    box(p, QRectF(-18, 28, 136, 44), QColor(252, 252, 252), 5, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 60, 170));
    p.drawRoundedRect(QRectF(-15.5, 30.5, 15, 39), 3, 3);
    p.setBrush(QColor(255, 210, 0));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawEllipse(QPointF(-8 + 5.5 * std::cos(a), 42 + 5.5 * std::sin(a)), 0.9, 0.9);
    }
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
            p.drawEllipse(QPointF(x, y), 7.5, 7.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawEllipse(QPointF(x - 2.5, y - 2.5), 1.8, 1.8);
        }
    }
    const QColor leaf(60, 150, 50);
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
    const QColor c(a.value(0));
    QPainterPath blob;
    const int n = 72;
    for (int i = 0; i <= n; ++i) {
        const qreal ang = i * 2 * M_PI / n;
        const qreal r = 38 + 3.5 * std::sin(ang * 5) + 2 * std::sin(ang * 3 + 1);
        const QPointF pt(50 + r * std::cos(ang), 50 + r * std::sin(ang));
        if (i == 0) blob.moveTo(pt); else blob.lineTo(pt);
    }
    blob.closeSubpath();
    QPainterPath splat = blob;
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
        s.addRect(QRectF(-14, 24, 128, 56));
    } else if (kind == QLatin1String("star")) {
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 20 : 48;
            const qreal ang = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(50 + r * std::cos(ang), 54 + r * std::sin(ang));
            if (i == 0) s.moveTo(pt); else s.lineTo(pt);
        }
        s.closeSubpath();
    } else if (kind == QLatin1String("heart")) {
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
    p.drawArc(QRectF(22, 16, 46, 46), 30 * 16, 120 * 16);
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
    for (QPointF d : {QPointF(112, 38), QPointF(118, 50), QPointF(110, 56), QPointF(120, 66)})
        p.drawEllipse(d, 2.4, 3.4);
}

void radish(QPainter& p, const QStringList&)
{
    const QColor leaf(70, 160, 60);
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
    QPainterPath bulb;
    bulb.moveTo(50, 34);
    bulb.cubicTo(90, 34, 80, 78, 52, 84);
    bulb.cubicTo(20, 78, 10, 34, 50, 34);
    p.drawPath(bulb);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(poly({{42, 76}, {60, 76}, {52, 86}}));
    shine(p, QRectF(32, 42, 12, 8));
}

void tadpole(QPainter& p, const QStringList&)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 235, 120));
    p.drawEllipse(QPointF(50, 55), 48, 40);
    const QPointF heads[] = {{30, 40}, {62, 58}, {34, 76}};
    for (QPointF h : heads) {
        QPainterPath tail;
        tail.moveTo(h);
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
    cube(p, {6, 62}, 34, QColor(220, 50, 50), QStringLiteral("A"));
    cube(p, {46, 62}, 34, QColor(40, 110, 220), QStringLiteral("B"));
    cube(p, {26, 18}, 34, QColor(250, 190, 20), QStringLiteral("C"));
}

void calculator(QPainter& p, const QStringList&)
{
    box(p, QRectF(22, 2, 56, 96), QColor(70, 80, 95), 6, 2.5);
    box(p, QRectF(28, 8, 44, 18), QColor(190, 215, 180), 2, 1.5);
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(40, 50, 40));
    p.drawText(QRectF(28, 8, 42, 18), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("123"));
    const char* keys[4][4] = {{"7", "8", "9", "÷"}, {"4", "5", "6", "×"}, {"1", "2", "3", "-"}, {"0", ".", "=", "+"}};
    f.setPixelSize(9);
    p.setFont(f);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const QRectF k(28 + c * 11.3, 32 + r * 15.5, 9.5, 12.5);
            box(p, k, c == 3 ? QColor(245, 140, 40) : QColor(225, 228, 235), 2, 1);
            p.setPen(QColor(30, 30, 30));
            p.drawText(k, Qt::AlignCenter, QString::fromUtf8(keys[r][c]));
        }
}

void arrowShape(QPainter& p, qreal angleDeg, const QColor& c, qreal len = 60, qreal w = 16)
{
    p.save();
    p.translate(50, 50);
    p.rotate(angleDeg);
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
    const qreal angle = dir == QLatin1String("left") ? 180 : dir == QLatin1String("right") ? 0 : -90;
    arrowShape(p, angle, Qt::white, 64, 16);
}

void upDown(QPainter& p, const QStringList& a)
{
    const bool up = a.value(0) == QLatin1String("up");
    p.save();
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

void compass(QPainter& p, const QStringList& a)
{
    const QString d = a.value(0);
    ellipse(p, QPointF(50, 52), 46, 46, QColor(200, 160, 90), 2.5);
    ellipse(p, QPointF(50, 52), 38, 38, QColor(252, 250, 240), 1.5);
    const struct { QString key; QString label; qreal ang; } dirs[] = {
        {QStringLiteral("N"), QStringLiteral("N"), -90}, {QStringLiteral("E"), QStringLiteral("O"), 0},
        {QStringLiteral("S"), QStringLiteral("S"), 90}, {QStringLiteral("W"), QStringLiteral("W"), 180}};
    for (const auto& dir : dirs) {
        const bool hot = dir.key == d;
        const qreal r = qDegreesToRadians(dir.ang);
        const QPointF tip(50 + 30 * std::cos(r), 52 + 30 * std::sin(r));
        const QPointF side1(50 + 7 * std::cos(r + M_PI / 2), 52 + 7 * std::sin(r + M_PI / 2));
        const QPointF side2(50 - 7 * std::cos(r + M_PI / 2), 52 - 7 * std::sin(r + M_PI / 2));
        fillShape(p, poly({QPointF(50, 52), side1, tip, side2}), hot ? QColor(225, 30, 30) : QColor(170, 170, 180), 1.2);
    }
    for (const auto& dir : dirs) {
        const bool hot = dir.key == d;
        const qreal r = qDegreesToRadians(dir.ang);
        const QPointF at(50 + 42 * std::cos(r), 52 + 42 * std::sin(r));
        const qreal s = hot ? 26 : 14;
        drawOutlinedText(p, dir.label, QRectF(at - QPointF(s / 2, s / 2), QSizeF(s, s)),
                         hot ? QColor(225, 30, 30) : QColor(90, 90, 90), Qt::white, hot ? 5 : 3);
    }
    ellipse(p, QPointF(50, 52), 4, 4, QColor(80, 80, 80), 1);
}

// The house, whole or in section, with one part lit and the rest faded.
void house(QPainter& p, const QStringList& a)
{
    const QString part = a.value(0);
    const bool section = part == QLatin1String("cellar") || part == QLatin1String("attic");
    const QColor wall(250, 225, 170), roof(200, 70, 50), glassC(150, 210, 245), wood(150, 90, 50);
    struct Piece { QString name; std::function<void()> draw; };
    QList<Piece> pieces;
    if (!section) {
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
    for (const Piece& piece : pieces) {
        p.setOpacity(piece.name == lit ? 1.0 : 0.3);
        piece.draw();
    }
    p.setOpacity(1.0);
    QPointF target;
    for (const Piece& piece : pieces)
        if (piece.name == lit)
            piece.draw();
    if (lit == QLatin1String("chimney")) target = {69, 8};
    else if (lit == QLatin1String("garage")) target = {97, 56};
    else if (lit == QLatin1String("roof")) target = {30, 20};
    else if (lit == QLatin1String("balcony")) target = {62, 52};
    else if (lit == QLatin1String("attic")) target = {64, 22};
    else target = {80, 84};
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
    for (int i = 0; i < 6; ++i) {
        s.lineTo(i * 16, 96 - (i + 1) * 14);
        s.lineTo((i + 1) * 16, 96 - (i + 1) * 14);
    }
    s.lineTo(96, 96);
    s.closeSubpath();
    fillShape(p, s, wood);
    p.setPen(pen(QColor(110, 70, 40), 3));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(i * 16 + 8, 96 - (i + 1) * 14), QPointF(i * 16 + 8, 96 - (i + 1) * 14 - 24));
    p.drawLine(QPointF(4, 58), QPointF(92, -20 + 58));
    drawEmoji(p, QStringLiteral("🚶"), QPointF(54, 34), 26);
}

void fridge(QPainter& p, const QStringList&)
{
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

void furnitureTable(QPainter& p, const QStringList&)
{
    table(p, 40);
    drawEmoji(p, QStringLiteral("🍎"), QPointF(36, 33), 14);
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
    box(p, QRectF(17, 7, 66, 84), wood.darker(125), 1, 1);
    const QColor books[] = {QColor(220, 60, 60), QColor(60, 120, 220), QColor(250, 190, 40), QColor(60, 170, 90),
                            QColor(150, 80, 190), QColor(240, 130, 40)};
    for (int row = 0; row < 3; ++row) {
        const qreal bottom = 33 + row * 28;
        box(p, QRectF(14, bottom, 72, 4), wood.lighter(110), 1, 1.2);
        qreal x = 19 + row * 3;
        int k = row * 2;
        while (x < 74) {
            const qreal w = 6 + (k % 3) * 1.5, h = 18 + (k % 4) * 1.5;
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
    p.setPen(pen(QColor(230, 210, 170), 1.5));
    for (qreal y = 30; y <= 78; y += 4) {
        p.drawLine(QPointF(-22, y), QPointF(-15, y));
        p.drawLine(QPointF(115, y), QPointF(122, y));
    }
    box(p, QRectF(-15, 26, 130, 56), QColor(190, 40, 50), 2, 2);
    box(p, QRectF(-8, 32, 116, 44), QColor(245, 220, 160), 1, 1.2);
    box(p, QRectF(-2, 37, 104, 34), QColor(40, 80, 150), 1, 1.2);
    for (qreal x : {18.0, 50.0, 82.0})
        fillShape(p, poly({{x, 40}, {x + 12, 54}, {x, 68}, {x - 12, 54}}), QColor(245, 200, 70), 1);
}

void calendar(QPainter& p, const QStringList& a)
{
    box(p, QRectF(8, 12, 84, 84), Qt::white, 5, 2.5);
    QPainterPath band;
    band.addRoundedRect(QRectF(8, 12, 84, 20), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 50, 50));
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
    p.setClipPath(jumperPath());
    p.setPen(pen(Qt::white, 3));
    QPainterPath zig;
    zig.moveTo(0, 50);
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
    p.translate(24, 0);
    p.scale(0.52, 0.52);
    fillShape(p, jumperPath(), c, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (qreal y : {35.0, 55.0, 75.0})
        p.drawEllipse(QPointF(50, y), 3, 3);
    p.restore();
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
    p.setClipPath(dome);
    p.setPen(pen(c.darker(125), 1.5));
    for (qreal x = 20; x < 86; x += 7)
        p.drawLine(QPointF(x, 70), QPointF(50 + (x - 50) * 0.5, 20));
    p.restore();
    box(p, QRectF(10, 64, 80, 18), c.lighter(130), 6, 2.5);
    p.setPen(pen(c, 1.2));
    for (qreal x = 16; x < 88; x += 5)
        p.drawLine(QPointF(x, 67), QPointF(x, 79));
    ellipse(p, QPointF(50, 18), 11, 11, QColor(245, 245, 245), 2);
}

void button(QPainter& p, const QStringList&)
{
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
    one({38, 52}, 34, QColor(240, 120, 30));
    one({82, 26}, 17, QColor(60, 160, 220));
}

void belt(QPainter& p, const QStringList&)
{
    const QColor leather(130, 75, 35);
    p.setPen(pen(ink, 2));
    p.setBrush(leather);
    p.drawRoundedRect(QRectF(-16, 40, 136, 20), 3, 3);
    p.setPen(pen(leather.lighter(150), 1));
    p.drawLine(QPointF(-14, 43), QPointF(118, 43));
    p.drawLine(QPointF(-14, 57), QPointF(118, 57));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 35, 15));
    for (qreal x = 62; x < 110; x += 10)
        p.drawEllipse(QPointF(x, 50), 2.2, 2.2);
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
    box(p, QRectF(70, 81, 16, 5), Qt::white, 2, 1);
}

void eraser(QPainter& p, const QStringList&)
{
    p.save();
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

void sum(QPainter& p, const QStringList&)
{
    const QString parts[] = {QStringLiteral("2"), QStringLiteral("+"), QStringLiteral("3"), QStringLiteral("="),
                             QStringLiteral("5")};
    const QColor cols[] = {QColor(230, 60, 60), QColor(80, 80, 80), QColor(40, 120, 220), QColor(80, 80, 80),
                           QColor(40, 160, 70)};
    for (int i = 0; i < 5; ++i)
        drawOutlinedText(p, parts[i], QRectF(-22 + i * 29, 26, 28, 48), cols[i], Qt::white, 6);
}

void position(QPainter& p, const QStringList& a)
{
    const QString k = a.value(0);
    floorLine(p, 90);
    const qreal ball = 26;
    if (k == QLatin1String("on") || k == QLatin1String("under") || k == QLatin1String("above")) {
        table(p, 46);
        if (k == QLatin1String("on"))
            ballAt(p, {50, 46 - ball / 2 + 1}, ball);
        else if (k == QLatin1String("under"))
            ballAt(p, {50, 90 - ball / 2}, ball);
        else {
            ballAt(p, {50, 8}, ball);
            p.setPen(QPen(QColor(120, 120, 140), 1.5, Qt::DashLine));
            p.drawLine(QPointF(50, 24), QPointF(50, 42));
        }
        return;
    }
    const QRectF front(34, 52, 34, 38);
    if (k == QLatin1String("beside")) {
        crate(p, front);
        ballAt(p, {98, 90 - ball / 2}, ball);
    } else if (k == QLatin1String("front")) {
        crate(p, front);
        ballAt(p, {44, 96 - ball * 0.6}, ball * 1.2);
    } else if (k == QLatin1String("behind")) {
        ballAt(p, {80, 66}, ball * 0.85);
        crate(p, front);
    } else if (k == QLatin1String("in")) {
        crate(p, front, true);
        p.save();
        p.setClipRect(QRectF(-50, -50, 200, front.top() + 50 + 2));
        ballAt(p, {56, front.top() - 6}, ball * 1.15);
        p.restore();
        QPainterPath f;
        f.addRect(front);
        fillShape(p, f, QColor(190, 130, 70));
    } else if (k == QLatin1String("between")) {
        crate(p, QRectF(-14, 56, 30, 34));
        crate(p, QRectF(82, 56, 30, 34));
        ballAt(p, {54, 90 - ball / 2}, ball);
    } else if (k == QLatin1String("through")) {
        p.setPen(pen(QColor(230, 60, 150), 6));
        p.setBrush(Qt::NoBrush);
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
    for (int i = 0; i < glyphs.size(); ++i)
        drawEmoji(p, glyphs[i], QPointF(50 + (i - (glyphs.size() - 1) / 2.0) * 16, 10), 12);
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
            const QRectF cell(13 + c * 10.8, 33 + r * 11.8, 8.5, 9);
            const bool mark = r == 2 && c == 4;
            p.setPen(Qt::NoPen);
            p.setBrush(mark ? QColor(250, 190, 30) : (c >= 5 ? QColor(255, 205, 205) : QColor(215, 225, 240)));
            p.drawRoundedRect(cell, 1.5, 1.5);
        }
    p.setPen(pen(QColor(220, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(13 + 4 * 10.8 + 4.25, 33 + 2 * 11.8 + 4.5), 7.5, 7.5);
}

void comb(QPainter& p, const QStringList&)
{
    p.save();
    p.translate(50, 50);
    p.rotate(-12);
    const QColor c(230, 80, 140);
    QPainterPath teeth;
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
        stave.quadTo(x + (x - 50) * 0.35, 50, x, 92);
        p.drawPath(stave);
    }
    p.setPen(pen(QColor(90, 90, 100), 5));
    for (qreal y : {22.0, 78.0})
        p.drawLine(QPointF(10, y), QPointF(90, y));
    p.restore();
    ellipse(p, QPointF(50, 8), 22, 4, wood.lighter(120), 2);
}

const QHash<QString, Draw>& unitDrawings()
{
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
        {QStringLiteral("blackboard"), blackboard}, {QStringLiteral("eraser"), eraser}, {QStringLiteral("sum"), sum},
        {QStringLiteral("pos"), position}, {QStringLiteral("hop"), hop}, {QStringLiteral("napkin"), napkin},
        {QStringLiteral("shop"), shop}, {QStringLiteral("tyre"), tyre}, {QStringLiteral("fog"), fog},
        {QStringLiteral("card"), card}, {QStringLiteral("calgrid"), calgrid}, {QStringLiteral("comb"), comb},
        {QStringLiteral("barrel"), barrel},
    };
    return table;
}

// ---- drawings laid out in slot pixels: numbers and counted things ----

QColor numberColour(int n) { return QColor::fromHsl((n * 37 + 200) % 360, 170, 110); }

void number(QPainter& p, const QStringList& a, const QRectF& slot)
{
    const int n = a.value(0).toInt();
    drawOutlinedText(p, a.value(0), slot.adjusted(10, 30, -6, -30), numberColour(n), Qt::white, 8, 400);
}

void count(QPainter& p, const QStringList& a, const QRectF& slot)
{
    const int n = a.value(0).toInt();
    const int cols = n <= 2 ? n : n <= 4 ? 2 : 3;
    const int rows = (n + cols - 1) / cols;
    const QRectF area = slot.adjusted(4, 14, -8, -14);
    const qreal cell = std::min(area.width() / cols, area.height() / rows);
    const qreal x0 = area.center().x() - cell * cols / 2, y0 = area.center().y() - cell * rows / 2;
    for (int i = 0; i < n; ++i) {
        const int r = i / cols, c = i % cols;
        // The last row is centred when it is not full.
        const int inRow = std::min(cols, n - r * cols);
        const qreal offset = (cols - inRow) * cell / 2;
        drawEmoji(p, a.value(1), QPointF(x0 + offset + (c + 0.5) * cell, y0 + (r + 0.5) * cell), cell * 0.82);
    }
}

void tenFrame(QPainter& p, QPointF at, qreal cell, int filled, const QColor& c)
{
    for (int i = 0; i < 10; ++i) {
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
    const qreal cell = std::min((slot.width() - 16) / 5, 22.0);
    const qreal x = slot.center().x() - cell * 2.5 - 4;
    const qreal y = slot.center().y() - cell * 2 - 6;
    tenFrame(p, {x, y}, cell, 10, QColor(230, 60, 60));
    tenFrame(p, {x, y + cell * 2 + 12}, cell, n - 10, QColor(40, 110, 220));
}

void tens(QPainter& p, const QStringList& a, const QRectF& slot)
{
    const int k = a.value(0).toInt();
    const qreal cube = 12, gap = 3;
    const qreal total = k * cube + (k - 1) * gap;
    const qreal scale = std::min(1.0, (slot.width() - 12) / total);
    const qreal c = cube * scale, g = gap * scale;
    const qreal x0 = slot.center().x() - (k * c + (k - 1) * g) / 2 - 4;
    const qreal y0 = slot.center().y() - 5 * c;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < 10; ++j) {
            const QRectF r(x0 + i * (c + g), y0 + j * c, c, c);
            p.setPen(pen(QColor(150, 90, 20), 1));
            p.setBrush(shaded(QColor(250, 180, 40), r));
            p.drawRect(r);
        }
}

} // namespace

bool drawDrawing(QPainter& p, const QString& name, const QStringList& args, const QRectF& slot)
{
    if (name == QLatin1String("num")) { number(p, args, slot); return true; }
    if (name == QLatin1String("count")) { count(p, args, slot); return true; }
    if (name == QLatin1String("dots")) { dots(p, args, slot); return true; }
    if (name == QLatin1String("tens")) { tens(p, args, slot); return true; }
    const auto& table = unitDrawings();
    auto it = table.find(name);
    if (it == table.end())
        return false;
    const qreal side = std::min(slot.width(), slot.height()) * 0.86;
    p.translate(slot.center() - QPointF(side / 2, side / 2));
    p.scale(side / 100, side / 100);
    (*it)(p, args);
    return true;
}
