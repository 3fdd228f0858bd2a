// SPDX-License-Identifier: GPL-3.0-or-later
// The special pictures (player marks, the stucco cover, the question mark) and the menu's artwork.
#include "picgen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSvgGenerator>
#include <QtMath>
#include <cstdio>

namespace {

// Round caps and joins make the thick outlines of the cat and its ears end in soft curves rather
// than square corners.
QPen pen(const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void save(const QImage& img, const QString& path, const char* format)
{
    // JPG and BMP keep no alpha channel, so the image is flattened to 32-bit RGB first; 92 is the
    // quality handed to the writer. A failed write is only reported on stderr, and the remaining
    // pictures are still made.
    if (!img.convertToFormat(QImage::Format_RGB32).save(path, format, 92))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner)
{
    QPainterPath s;
    // Ten points alternate between the outer and the inner radius, 36 degrees apart, starting
    // straight up at -90 degrees: i = 0 lands at (c.x, c.y - outer) and i = 1 at -54 degrees on
    // the inner radius.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) s.moveTo(pt); else s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

// A glossy tile in the player's colour with a white star: the mark of a won box.
QImage mark(const QColor& c)
{
    QImage img(250, 180, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The darker fill covers every pixel before anything else, so the corners outside the rounded
    // tile come out as a dark border and no pixel is left unset.
    p.fillRect(img.rect(), c.darker(170));
    QLinearGradient g(0, 0, 0, 180);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(6, 6, 238, 168), 22, 22);
    QLinearGradient gloss(0, 10, 0, 80);
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 10));
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(18, 12, 214, 66), 30, 30);
    // The translucent black star, 3 right and 4 down from the white one, is painted first so that
    // it shows as a drop shadow.
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawPath(starPath(QPointF(128, 98), 58, 24));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(starPath(QPointF(125, 94), 58, 24));
    return img;
}

// Periodic value noise: lattices that divide 256 make the texture tile seamlessly.
double lattice(int x, int y, int period, quint32 seed)
{
    // The double modulo wraps negative coordinates into 0 .. period - 1: with period 4, x = -1
    // gives -1 % 4 = -1, then 3 % 4 = 3, so the lattice repeats every period cells.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    // Unsigned multiply-and-xor mixing turns the cell and the seed into a pseudo-random 32-bit
    // value; wrap-around on overflow is defined for quint32. The low 16 bits divided by 65535 give
    // a value from 0 to 1.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double noise(double x, double y, int cell, quint32 seed)
{
    // With 256 / cell lattice points across the texture, the point at 256 wraps to 0, which is
    // what makes the 256-pixel tile repeat without a seam: cell 64 gives period 4, cell 2 gives
    // period 128.
    const int period = 256 / cell;
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    // The smoothstep 3t² - 2t³ eases the blend so the slopes meet at lattice points without
    // creases: t = 0.5 stays 0.5, t = 0.25 becomes 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = lattice(ix, iy, period, seed), b = lattice(ix + 1, iy, period, seed);
    const double c = lattice(ix, iy + 1, period, seed), d = lattice(ix + 1, iy + 1, period, seed);
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
}

QImage stucco()
{
    QImage img(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            double v = 0, amp = 0.5, total = 0;
            // Six octaves from 64-pixel down to 2-pixel cells, each weighted 0.55 times the last
            // (0.5, 0.275, 0.151, ...); the cell size doubles as the seed so the octaves do not
            // line up. Dividing by the summed weights brings v back into 0 .. 1.
            for (int cell : {64, 32, 16, 8, 4, 2}) {
                v += amp * noise(x, y, cell, quint32(cell));
                total += amp;
                amp *= 0.55;
            }
            v /= total;
            // Trowel marks: broad smooth patches with sharper edges.
            const double trowel = noise(x * 1.0, y * 1.0, 32, 99u);
            // A fourth 32-pixel noise is sharpened: values 0.42 .. 0.58 map linearly onto -1 .. 1
            // and everything outside is clamped, so most of the image sits flat at either extreme
            // with short ramps between them.
            const double edge = std::clamp((trowel - 0.5) / 0.08, -1.0, 1.0);
            // k centres the tone at 0.86 of the base colour (226, 186, 140): at v = 0.5 and edge 0
            // the pixel is (194, 159, 120). v moves k by up to ±0.18 and the trowel edge by ±0.03,
            // so k runs from 0.65 to 1.07.
            const double k = 0.86 + (v - 0.5) * 0.36 + edge * 0.03;
            const int r = std::clamp(int(226 * k), 0, 255), g = std::clamp(int(186 * k), 0, 255),
                      b = std::clamp(int(140 * k), 0, 255);
            img.setPixel(x, y, qRgb(r, g, b));
        }
    return img;
}

QImage questionMark()
{
    QImage img(250, 180, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintBackground(p, QRectF(0, 0, 250, 180), QColor(255, 240, 180));
    // The question mark is drawn twice: a faint black copy 4 right and 6 down as its shadow, then
    // the orange one with a 10-wide white outline over it.
    drawOutlinedText(p, QStringLiteral("?"), QRectF(82, 24, 90, 138), QColor(0, 0, 0, 40), QColor(0, 0, 0, 0), 0.1);
    drawOutlinedText(p, QStringLiteral("?"), QRectF(78, 18, 90, 138), QColor(245, 120, 20), Qt::white, 10);
    drawEmoji(p, QStringLiteral("✨"), QPointF(190, 46), 34);
    drawEmoji(p, QStringLiteral("✨"), QPointF(58, 136), 24);
    return img;
}

// The cat's head in the cat's own box (ears from y -22, chin at y 145). `small` is for icons of a
// few pixels: a bolder outline, and no stripes, cheeks or whiskers that would only blur.
void catHead(QPainter& p, bool small)
{
    const QColor fur(245, 150, 50), dark(200, 100, 25), ink(70, 40, 20), belly(255, 225, 180);
    // w multiplies only the head, ear, eye and mouth outlines; the nose keeps a 2-wide outline in
    // both modes.
    const qreal w = small ? 2.5 : 1; // outline widths grow for small icons
    // ears
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(100 + side * 20, 30);
        ear.lineTo(100 + side * 70, -22);
        ear.lineTo(100 + side * 72, 50);
        ear.closeSubpath();
        p.setPen(pen(ink, 4 * w));
        p.setBrush(fur);
        p.drawPath(ear);
        QPainterPath inner;
        inner.moveTo(100 + side * 32, 32);
        inner.lineTo(100 + side * 64, 0);
        inner.lineTo(100 + side * 64, 40);
        inner.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 170, 180));
        p.drawPath(inner);
    }
    // head
    p.setPen(pen(ink, 4 * w));
    p.setBrush(fur);
    p.drawEllipse(QRectF(20, 10, 160, 135));
    if (!small) {
        // Three forehead stripes fan from x 82, 100 and 118 at the top to 86, 100 and 114 lower
        // down.
        p.setPen(pen(dark, 6));
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(100 + i * 18, 16), QPointF(100 + i * 14, 38));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawEllipse(QRectF(58, 78, 84, 58));
    // eyes
    for (int side : {-1, 1}) {
        const QPointF e(100 + side * 36, 70);
        p.setPen(pen(ink, 3 * w));
        p.setBrush(Qt::white);
        p.drawEllipse(e, 20, 23);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 160, 80));
        p.drawEllipse(e + QPointF(side * 2, 3), 13, 16);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(e + QPointF(side * 2, 4), 7, 11);
        p.setBrush(Qt::white);
        p.drawEllipse(e + QPointF(-4, -6), 5, 5);
    }
    // nose, mouth, cheeks, whiskers
    QPainterPath nose;
    nose.moveTo(90, 96);
    nose.lineTo(110, 96);
    nose.lineTo(100, 107);
    nose.closeSubpath();
    p.setPen(pen(ink, 2));
    p.setBrush(QColor(240, 110, 130));
    p.drawPath(nose);
    QPainterPath mouth;
    mouth.moveTo(100, 107);
    mouth.quadTo(96, 120, 84, 116);
    mouth.moveTo(100, 107);
    mouth.quadTo(104, 120, 116, 116);
    p.setPen(pen(ink, 3 * w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    // Small icons stop here, after the mouth, so cheeks and whiskers are drawn only at sizes of 48
    // pixels and up.
    if (small)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 120, 90));
    p.drawEllipse(QPointF(50, 104), 14, 9);
    p.drawEllipse(QPointF(150, 104), 14, 9);
    p.setPen(pen(ink, 2));
    for (int side : {-1, 1})
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(100 + side * 30, 104 + i * 6), QPointF(100 + side * 92, 96 + i * 14));
}

// A friendly orange cat sitting up, drawn in a 200 x 260 box at `at`, scaled by `k`.
void cat(QPainter& p, QPointF at, qreal k, bool wave = false)
{
    // The save/restore pair brackets the translate and scale, so the caller's transform is
    // unchanged afterwards; everything below is in the cat's own 200 x 260 box.
    p.save();
    p.translate(at);
    p.scale(k, k);
    const QColor fur(245, 150, 50), ink(70, 40, 20), belly(255, 225, 180);
    // tail
    QPainterPath tail;
    tail.moveTo(150, 230);
    tail.cubicTo(230, 230, 230, 140, 190, 120);
    p.setBrush(Qt::NoBrush);
    // The tail is stroked twice along the same path, 26 wide in ink and then 20 wide in fur, which
    // leaves a 3-unit outline on each side.
    p.setPen(pen(ink, 26));
    p.drawPath(tail);
    p.setPen(pen(fur, 20));
    p.drawPath(tail);
    // body
    p.setPen(pen(ink, 4));
    p.setBrush(fur);
    p.drawEllipse(QRectF(40, 130, 120, 125));
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawEllipse(QRectF(70, 160, 60, 85));
    // paws
    p.setPen(pen(ink, 4));
    p.setBrush(fur);
    p.drawEllipse(QRectF(52, 230, 42, 28));
    p.drawEllipse(QRectF(106, 230, 42, 28));
    // The raised paw is a rounded bar rotated -130 degrees about the shoulder at (50, 165),
    // pointing up and to the left; its own save/restore keeps the rotation from reaching the head.
    if (wave) {
        p.save();
        p.translate(50, 165);
        p.rotate(-130);
        p.drawRoundedRect(QRectF(0, -14, 70, 28), 14, 14);
        p.restore();
    }
    // The head is drawn last, in the same box with no offset, so it sits over the top of the body
    // with its ears reaching up to y -22.
    catHead(p, false);
    p.restore();
}

// The title with each letter in its own colour, rocking gently.
void title(QPainter& p, const QRectF& box)
{
    const QString word = QStringLiteral("Lexikatz");
    const QColor colours[] = {QColor(230, 50, 50), QColor(250, 140, 20), QColor(240, 200, 0), QColor(60, 170, 60),
                              QColor(30, 140, 220), QColor(120, 70, 200), QColor(230, 60, 150), QColor(20, 170, 170)};
    // Each letter gets an equal share of the box: the menu's 440-wide box gives 55 per letter. Odd
    // letters sit 6 lower and turn 6 degrees clockwise, even ones 6 higher and anticlockwise,
    // which makes the rocking line.
    const qreal w = box.width() / word.size();
    for (int i = 0; i < word.size(); ++i) {
        p.save();
        const QPointF c(box.left() + (i + 0.5) * w, box.center().y() + (i % 2 ? 6 : -6));
        p.translate(c);
        p.rotate(i % 2 ? 6 : -6);
        // The letter's rectangle is 1.24 shares wide and centred on the translated origin, giving
        // a wide letter room beyond its share; the colour table holds one colour for each of the
        // eight letters.
        const QRectF r(-w * 0.62, -box.height() / 2, w * 1.24, box.height());
        // The shadow copy is offset 4 right and 5 down in the letter's own turned frame and drawn
        // before the coloured letter.
        drawOutlinedText(p, word.mid(i, 1), r.translated(4, 5), QColor(0, 0, 0, 60), QColor(0, 0, 0, 0), 0.1);
        drawOutlinedText(p, word.mid(i, 1), r, colours[i], Qt::white, 12);
        p.restore();
    }
}

void hills(QPainter& p, qreal w, qreal h)
{
    // The lighter back hill is drawn first and the darker front hill over it; both are built from
    // fractions of w and h, so they fit any picture size.
    QPainterPath back;
    back.moveTo(0, h * 0.72);
    back.cubicTo(w * 0.25, h * 0.6, w * 0.45, h * 0.8, w * 0.7, h * 0.66);
    back.cubicTo(w * 0.85, h * 0.58, w * 0.95, h * 0.66, w, h * 0.64);
    back.lineTo(w, h);
    back.lineTo(0, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 205, 110));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(0, h * 0.84);
    front.cubicTo(w * 0.3, h * 0.74, w * 0.6, h * 0.92, w, h * 0.78);
    front.lineTo(w, h);
    front.lineTo(0, h);
    p.setBrush(QColor(100, 180, 80));
    p.drawPath(front);
}

QImage menuPicture()
{
    const int w = 929, h = 687;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(130, 200, 250));
    sky.setColorAt(0.7, QColor(215, 240, 255));
    // The sky reaches its pale colour at 70% of the height and keeps it below, where the hills
    // will cover it.
    p.fillRect(img.rect(), sky);
    // Clouds and the sun stay in the middle band, between the two button columns.
    for (QPointF c : {QPointF(480, 185), QPointF(640, 240)})
        drawEmoji(p, QStringLiteral("☁️"), c, 90);
    drawEmoji(p, QStringLiteral("☀️"), QPointF(290, 190), 70);
    hills(p, w, h);
    title(p, QRectF(250, 30, 440, 120));
    cat(p, QPointF(355, 250), 1.1, true);
    // A book and letters around the cat; the bottom row of buttons, up to x = 570, stays free.
    drawEmoji(p, QStringLiteral("📚"), QPointF(682, 602), 72);
    drawEmoji(p, QStringLiteral("🎈"), QPointF(800, 430), 90);
    drawEmoji(p, QStringLiteral("🌷"), QPointF(770, 600), 50);
    drawEmoji(p, QStringLiteral("🌼"), QPointF(860, 620), 46);
    drawEmoji(p, QStringLiteral("🦋"), QPointF(130, 420), 60);
    drawEmoji(p, QStringLiteral("🍎"), QPointF(603, 614), 50);
    const struct { const char* ch; QPointF at; QColor c; } letters[] = {
        {"A", {270, 300}, QColor(230, 60, 60)}, {"B", {640, 330}, QColor(40, 120, 220)},
        {"C", {660, 470}, QColor(60, 170, 60)}, {"Ä", {280, 420}, QColor(250, 150, 20)},
        {"ß", {560, 520}, QColor(150, 80, 200)}};
    for (const auto& l : letters)
        drawOutlinedText(p, QString::fromUtf8(l.ch), QRectF(l.at - QPointF(28, 30), QSizeF(56, 60)), l.c, Qt::white, 8);
    return img;
}

QImage coverPicture()
{
    const int w = 928, h = 686;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QRadialGradient g(QPointF(w / 2, h / 2), w * 0.7);
    g.setColorAt(0, QColor(120, 80, 200));
    g.setColorAt(1, QColor(40, 20, 90));
    p.fillRect(img.rect(), g);
    // A fixed seed puts the 90 background stars in the same places on every run, so regenerated
    // covers stay identical.
    QRandomGenerator rng(7);
    for (int i = 0; i < 90; ++i) {
        const QPointF c(rng.bounded(w), rng.bounded(h));
        // Star sizes run from 2 to 6 (bounded(5) gives 0 .. 4), with outer radius 1.6 s and inner
        // 0.6 s; alpha runs from 100 to 254.
        const qreal s = 2 + rng.bounded(5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200, 100 + rng.bounded(155)));
        p.drawPath(starPath(c, s * 1.6, s * 0.6));
    }
    for (QPointF c : {QPointF(120, 110), QPointF(820, 120), QPointF(110, 590), QPointF(815, 580)})
        drawEmoji(p, QStringLiteral("⭐"), c, 70);
    title(p, QRectF(150, 60, 628, 170));
    cat(p, QPointF(354, 290), 1.15);
    drawEmoji(p, QStringLiteral("📖"), QPointF(230, 520), 90);
    drawEmoji(p, QStringLiteral("✏️"), QPointF(700, 520), 80);
    return img;
}

// The program's icon in a 256 x 256 box: the menu's cat, head only, on a rounded tile of the
// menu's sky and hills.
void paintIcon(QPainter& p, bool small)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Large icons keep an 8-unit transparent margin round the tile; small icons use the whole 256
    // box.
    const qreal m = small ? 0 : 8; // small icons need every pixel
    QPainterPath tile;
    tile.addRoundedRect(QRectF(m, m, 256 - 2 * m, 256 - 2 * m), 44, 44);
    QLinearGradient sky(0, m, 0, 256 - m);
    sky.setColorAt(0, QColor(130, 200, 250));
    sky.setColorAt(1, QColor(215, 240, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawPath(tile);
    // The hill is cut to the tile by geometry: SVG readers differ on clipping.
    QPainterPath hill;
    hill.moveTo(0, 196);
    hill.cubicTo(80, 170, 170, 214, 256, 186);
    hill.lineTo(256, 256);
    hill.lineTo(0, 256);
    hill.closeSubpath();
    p.setBrush(QColor(100, 180, 80));
    // Intersecting the hill with the rounded tile gives one path whose lower corners follow the
    // tile's rounding.
    p.drawPath(tile.intersected(hill));
    // The head's box runs from x 20 to 180 and from y -22 to 145.
    const qreal k = small ? 1.42 : 1.24;
    p.save();
    p.translate(128 - 100 * k, 128 - 61.5 * k + (small ? 4 : 6));
    p.scale(k, k);
    catHead(p, small);
    p.restore();
}

} // namespace

void makeIcons(const QString& dir)
{
    QDir().mkpath(dir);
    QSvgGenerator svg;
    svg.setFileName(dir + QStringLiteral("/lexikatz.svg"));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Lexikatz"));
    svg.setDescription(QStringLiteral("The cat of Lexikatz"));
    {
        // The painter lives in its own block so that it ends, and the generator finishes writing
        // the file, before the file is reopened below.
        QPainter p(&svg);
        paintIcon(p, false);
    }
    // The generator gives the size in millimetres; icon themes expect pixels.
    QFile file(svg.fileName());
    // The whole file is read, the width and height of the svg element are replaced with 256, the
    // file is truncated to zero and the text written back; if it cannot be opened, the generator's
    // output stays as it was.
    if (file.open(QIODevice::ReadWrite)) {
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QRegularExpression(QStringLiteral(R"(<svg width="[^"]*" height="[^"]*")")),
                     QStringLiteral(R"(<svg width="256" height="256")"));
        file.resize(0);
        file.write(text.toUtf8());
    }
    // Sizes under 48 get the small variant, with no margin, bolder outlines and fewer details; the
    // painter is scaled from the 256 design box down to the target size.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.scale(size / 256.0, size / 256.0);
        paintIcon(p, size < 48);
        p.end();
        const QString path = dir + QStringLiteral("/lexikatz-%1.png").arg(size);
        if (!img.save(path, "PNG"))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

void makeArtwork(const QString& dir)
{
    QDir().mkpath(dir);
    save(mark(QColor(30, 100, 230)), dir + QStringLiteral("/blue.jpg"), "JPG");
    save(mark(QColor(225, 40, 45)), dir + QStringLiteral("/red.jpg"), "JPG");
    save(stucco(), dir + QStringLiteral("/santa fe stucco.bmp"), "BMP");
    save(questionMark(), dir + QStringLiteral("/question_mark.jpg"), "JPG");
    save(menuPicture(), dir + QStringLiteral("/menu.jpg"), "JPG");
    const QImage cover = coverPicture();
    // The quarters as the menu places them: each file fills its quarter's box from 0,0.
    const QPoint corners[] = {{0, 0}, {464, 0}, {0, 343}, {464, 343}};
    for (int i = 0; i < 4; ++i)
        save(cover.copy(QRect(corners[i], QSize(464, 343))), dir + QStringLiteral("/cover%1.jpg").arg(i), "JPG");
}
