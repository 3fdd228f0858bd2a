// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/JigsawPieces.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <array>
#include <vector>

namespace jigsaw {

namespace {

// The images' places in the picture area, in twips; the artwork of each piece keeps inside its
// rectangle.
constexpr std::array<std::array<int, 4>, PieceCount> RectsTwips = {{
    {0, 0, 1020, 885},
    {720, 0, 1410, 885},
    {1848, 0, 960, 1140},
    {2490, 0, 1260, 900},
    {0, 675, 1020, 1305},
    {645, 645, 1200, 1155},
    {1545, 900, 1260, 1125},
    {2595, 675, 1155, 1125},
    {0, 1800, 1170, 900},
    {930, 1590, 930, 1110},
    {1620, 1680, 1290, 1020},
    {2505, 1515, 1245, 1185},
}};

constexpr QRgb CoverGreen = 0xFF00C000; // &H0000C000&
constexpr QRgb Black = 0xFF000000;

// A cut between two neighbours: a straight line from `from` to `to` with a knob in the middle.
// The knob bulges `depth` pixels across it: for a cut running down, a positive depth is a tab
// of the right-hand piece into the left-hand one; for a cut running right, a positive depth is
// a tab of the upper piece into the lower one. 0: no knob.
struct Cut {
    QPointF from;
    QPointF to;
    double depth;
    double at; // where along the cut the knob sits, 0..1
};

// The lines between the pieces. Columns are cut at x = 64, 123 and 174; rows at y = 59/60 and
// 120 (the first row is one pixel shorter in its two left columns, so the cut steps there).
// Every knob keeps to the rectangles of the two pieces it joins.
enum CutId {
    V01, V45, V89,         // first column | second
    V12, V52, V56, V910,   // second | third
    V23, V67, V1011,       // third | fourth
    H04, H15, H26, H37,    // first row / second
    H48, H59, H610, H711,  // second row / third
    CutCount
};

const std::array<Cut, CutCount>& cuts()
{
    static const std::array<Cut, CutCount> table = {{
        {{64, 0}, {64, 59}, 14, 0.50},     // V01: 1 into 0
        {{64, 59}, {64, 120}, 14, 0.45},   // V45: 5 into 4
        {{64, 120}, {64, 180}, -13, 0.52}, // V89: 8 into 9
        {{123, 0}, {123, 59}, -14, 0.48},  // V12: 1 into 2
        {{123, 59}, {123, 60}, 0, 0.5},    // V52: the step
        {{123, 60}, {123, 120}, 14, 0.52}, // V56: 6 into 5
        {{123, 120}, {123, 180}, 14, 0.48},  // V910: 10 into 9
        {{174, 0}, {174, 60}, -12, 0.52},    // V23: 2 into 3
        {{174, 60}, {174, 120}, -12, 0.48},  // V67: 6 into 7
        {{174, 120}, {174, 180}, -14, 0.50}, // V1011: 10 into 11
        {{0, 59}, {64, 59}, -13, 0.52},      // H04: 4 into 0
        {{64, 59}, {123, 59}, -14, 0.47},    // H15: 5 into 1
        {{123, 60}, {174, 60}, 14, 0.50},    // H26: 2 into 6
        {{174, 60}, {250, 60}, -14, 0.47},   // H37: 7 into 3
        {{0, 120}, {64, 120}, 11, 0.48},     // H48: 4 into 8
        {{64, 120}, {123, 120}, -13, 0.53},  // H59: 9 into 5
        {{123, 120}, {174, 120}, 14, 0.47},  // H610: 6 into 10
        {{174, 120}, {250, 120}, -14, 0.52}, // H711: 11 into 7
    }};
    return table;
}

// One piece's outline, clockwise: cuts walked forwards or backwards, and straight runs along the
// picture's border to a corner.
struct Step {
    int cut;        // a CutId, or -1 for a straight line to `point`
    bool backwards; // the cut walked from its `to` to its `from`
    QPointF point;
};
Step fwd(CutId c) { return {c, false, {}}; }
Step back(CutId c) { return {c, true, {}}; }
Step line(double x, double y) { return {-1, false, {x, y}}; }

const std::array<std::vector<Step>, PieceCount>& outlines()
{
    static const std::array<std::vector<Step>, PieceCount> table = {{
        {line(64, 0), fwd(V01), back(H04), line(0, 0)},
        {line(123, 0), fwd(V12), back(H15), back(V01)},
        {line(174, 0), fwd(V23), back(H26), back(V52), back(V12)},
        {line(250, 0), line(250, 60), back(H37), back(V23)},
        {fwd(H04), fwd(V45), back(H48), line(0, 59)},
        {fwd(H15), fwd(V52), fwd(V56), back(H59), back(V45)},
        {fwd(H26), fwd(V67), back(H610), back(V56)},
        {fwd(H37), line(250, 120), back(H711), back(V67)},
        {fwd(H48), fwd(V89), line(0, 180), line(0, 120)},
        {fwd(H59), fwd(V910), line(64, 180), back(V89)},
        {fwd(H610), fwd(V1011), line(123, 180), back(V910)},
        {fwd(H711), line(250, 180), line(174, 180), back(V1011)},
    }};
    return table;
}

// Where each outline starts.
constexpr std::array<std::array<double, 2>, PieceCount> Starts = {{
    {0, 0}, {64, 0}, {123, 0}, {174, 0},
    {0, 59}, {64, 59}, {123, 60}, {174, 60},
    {0, 120}, {64, 120}, {123, 120}, {174, 120},
}};

// A cubic Bézier segment.
struct Cubic {
    QPointF c1, c2, end;
};

// The knob in its own measure: `a` along the cut from the knob's centre and `v` across it, both
// in units of the knob's depth. Half of it, from the base to the crown; the other half mirrors
// it. The neck is narrower than the head, so the pieces hold together as real ones do.
constexpr double Wide = 1.5; // how wide the knob is for its depth
const std::array<Cubic, 2> HalfKnob = {{
    {{-0.30, 0.00}, {-0.22, 0.18}, {-0.30, 0.38}},
    {{-0.46, 0.62}, {-0.50, 1.00}, {0.00, 1.00}},
}};
constexpr QPointF KnobBase(-0.55, 0.0);

// The cut as segments from its `from` point (lines are cubics with their control points on the
// line).
std::vector<Cubic> segments(const Cut& c)
{
    const QPointF d = c.to - c.from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF along = d / length;
    // The side a positive depth bulges to: screen left of a cut running down, below a cut running
    // right.
    const QPointF side(-along.y(), along.x());
    auto straight = [](QPointF a, QPointF b) { return Cubic{a + (b - a) / 3, a + 2 * (b - a) / 3, b}; };
    if (c.depth == 0)
        return {straight(c.from, c.to)};

    const double size = std::abs(c.depth);
    const QPointF centre = c.from + along * (length * c.at);
    auto local = [&](QPointF p) { return centre + along * (p.x() * size * Wide) + side * (p.y() * c.depth); };
    auto mirrored = [](QPointF p) { return QPointF(-p.x(), p.y()); };

    std::vector<Cubic> out;
    const QPointF baseIn = local(KnobBase);
    out.push_back(straight(c.from, baseIn));
    for (const Cubic& h : HalfKnob)
        out.push_back({local(h.c1), local(h.c2), local(h.end)});
    // The other half: the first half walked back, mirrored.
    const QPointF knobStart[2] = {KnobBase, HalfKnob[0].end};
    for (int i = 1; i >= 0; --i) {
        const Cubic& h = HalfKnob[size_t(i)];
        out.push_back({local(mirrored(h.c2)), local(mirrored(h.c1)), local(mirrored(knobStart[i]))});
    }
    out.push_back(straight(local(mirrored(KnobBase)), c.to));
    return out;
}

void appendCut(QPainterPath& path, const Cut& c, bool backwards)
{
    const std::vector<Cubic> segs = segments(c);
    if (!backwards) {
        for (const Cubic& s : segs)
            path.cubicTo(s.c1, s.c2, s.end);
        return;
    }
    for (size_t i = segs.size(); i-- > 0;) {
        const QPointF start = i == 0 ? c.from : segs[i - 1].end;
        path.cubicTo(segs[i].c2, segs[i].c1, start);
    }
}

int scaledPx(double v, double factor) { return int(std::nearbyint(v * factor)); }

// Which pixels of the picture, drawn at a factor, each piece covers: the pixels its cover fills.
struct Owners {
    double factor = 0;
    int width = 0, height = 0;
    std::vector<int> owner; // the piece of each pixel, row by row

    int at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return -1;
        return owner[size_t(y * width + x)];
    }
};

// Worked out once for each factor in use (the window's, and 1 for the picture's own pixels).
const Owners& owners(double factor)
{
    static std::vector<Owners> made;
    for (const Owners& o : made)
        if (o.factor == factor)
            return o;
    if (made.size() >= 8) // a window dragged through many sizes keeps only the latest
        made.erase(made.begin() + 1, made.end());
    Owners o;
    o.factor = factor;
    o.width = scaledPx(PictureWidth, factor);
    o.height = scaledPx(PictureHeight, factor);
    o.owner.assign(size_t(o.width * o.height), -1);
    // One picture, each piece filled in a colour of its own over the ones before it: a pixel
    // belongs to the last piece that fills it.
    QImage image(o.width, o.height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(factor, factor);
    for (int k = 0; k < PieceCount; ++k)
        p.fillPath(piecePath(k), QColor::fromRgba(qRgba(k + 1, 0, 0, 255)));
    p.end();
    for (int y = 0; y < o.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < o.width; ++x)
            if (qAlpha(line[x]))
                o.owner[size_t(y * o.width + x)] = qRed(line[x]) - 1;
    }
    if (factor != 1.0) {
        // Two neighbours' outlines are flattened each its own way and the covers' boxes are
        // rounded to whole pixels, so at another size a pixel on a shared cut may fall to no
        // piece, or to one whose cover does not reach it: it goes to the nearest piece in its row
        // or column whose cover does, so no line of the picture shows between covers.
        std::array<QRect, PieceCount> rects;
        for (int k = 0; k < PieceCount; ++k)
            rects[size_t(k)] = pieceRect(k, factor);
        const std::vector<int> drawn = o.owner;
        auto reaches = [&rects](int k, int x, int y) { return k >= 0 && rects[size_t(k)].contains(x, y); };
        for (int y = 0; y < o.height; ++y)
            for (int x = 0; x < o.width; ++x) {
                int& own = o.owner[size_t(y * o.width + x)];
                if (reaches(own, x, y))
                    continue;
                own = -1;
                for (int d = 1; d < std::max(o.width, o.height) && own < 0; ++d) {
                    const QPoint around[4] = {{x - d, y}, {x + d, y}, {x, y - d}, {x, y + d}};
                    for (const QPoint& n : around) {
                        if (n.x() < 0 || n.y() < 0 || n.x() >= o.width || n.y() >= o.height)
                            continue;
                        const int k = drawn[size_t(n.y() * o.width + n.x())];
                        if (own < 0 && reaches(k, x, y))
                            own = k;
                    }
                }
            }
    }
    made.push_back(std::move(o));
    return made.back();
}

// Lines one pixel wide at the picture's size grow with the factor.
int lineWidth(double factor) { return std::max(1, int(std::nearbyint(factor))); }

// An image of piece k's rectangle with `colour` on the pixels that `draw` picks.
template <class Pick>
QPixmap pieceImage(int k, double factor, QRgb colour, Pick draw)
{
    const QRect r = pieceRect(k, factor);
    QImage image(r.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < r.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < r.width(); ++x)
            if (draw(r.left() + x, r.top() + y))
                line[x] = colour;
    }
    return QPixmap::fromImage(image);
}

} // namespace

QRect pieceRectTwips(int k)
{
    const auto& r = RectsTwips[size_t(k)];
    return QRect(r[0], r[1], r[2], r[3]);
}

QRect pieceRect(int k, double factor)
{
    // As the widgets are placed: each measure rounded to whole pixels.
    const auto& r = RectsTwips[size_t(k)];
    auto px = [factor](int t) { return int(std::nearbyint(t * factor / 15.0)); };
    const QRect rect(px(r[0]), px(r[1]), px(r[2]), px(r[3]));
    // At another size the rounded boxes may leave a pixel between them: each grows by one.
    return factor == 1.0 ? rect : rect.adjusted(-1, -1, 1, 1);
}

QPainterPath piecePath(int k)
{
    QPainterPath path(QPointF(Starts[size_t(k)][0], Starts[size_t(k)][1]));
    for (const Step& s : outlines()[size_t(k)]) {
        if (s.cut < 0)
            path.lineTo(s.point);
        else
            appendCut(path, cuts()[size_t(s.cut)], s.backwards);
    }
    path.closeSubpath();
    return path;
}

QPixmap coverImage(int k, double factor)
{
    const Owners& o = owners(factor);
    return pieceImage(k, factor, CoverGreen, [k, &o](int x, int y) { return o.at(x, y) == k; });
}

QPixmap outlineImage(int k, double factor)
{
    // The outline is the piece's own edge pixels, so it never strays onto a neighbour that is
    // still covered.
    const Owners& o = owners(factor);
    const int d = lineWidth(factor);
    return pieceImage(k, factor, Black, [k, &o, d](int x, int y) {
        return o.at(x, y) == k && (o.at(x - d, y) != k || o.at(x + d, y) != k || o.at(x, y - d) != k ||
                                   o.at(x, y + d) != k);
    });
}

QPixmap jigsawImage(double factor)
{
    // One line between two pieces, not one on each side: a pixel is drawn where the piece to its
    // right or below is another one, and along the picture's border.
    const Owners& o = owners(factor);
    const int d = lineWidth(factor);
    QImage image(o.width, o.height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < o.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < o.width; ++x) {
            const bool border = x < d || y < d || x >= o.width - d || y >= o.height - d;
            if (border || o.at(x + d, y) != o.at(x, y) || o.at(x, y + d) != o.at(x, y))
                line[x] = Black;
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace jigsaw
