// SPDX-License-Identifier: GPL-3.0-or-later
// picgen: renders the word pictures, the special pictures and the contact sheets.
//   picgen pictures JOBS.tsv          lines: out.jpg <tab> topic index <tab> picture recipe
//   picgen artwork PICTURESDIR        blue/red marks, stucco, question mark, menu and cover
//   picgen icons DIR                  the program's icon as SVG and PNG (16 to 256 pixels)
//   picgen sheet SHEET.tsv DIR        contact sheets: DIR/NN_folder.png per topic, DIR/all_NN.png
#include "picgen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr int W = 250, H = 180;

// Size of every rendered picture in pixels; the topic sheets use it for their cells too, so
// pictures appear there at their real size.
QImage cropToAlpha(const QImage& img)
{
    // Scans every pixel and keeps the bounding box of those with alpha above 8. The result is a
    // null image when no pixel passes, which is how a glyph the font cannot draw shows up. If only
    // (10,20) and (12,25) pass, the copy is 3 by 6 pixels starting at (10,20).
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y) {
        // Reading a scanline as QRgb needs a 32-bit format; emojiImage supplies
        // ARGB32_Premultiplied.
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) > 8) {
                l = std::min(l, x); r = std::max(r, x);
                t = std::min(t, y); b = std::max(b, y);
            }
    }
    if (r < 0)
        return {};
    return img.copy(l, t, r - l + 1, b - t + 1);
}

// Works on its own copy of the image and returns it, with the hue given in degrees.
QImage recolour(QImage img, int hue)
{
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QColor c = QColor::fromRgba(line[x]);
            if (c.alpha() == 0)
                continue;
            // Premultiplied pixels are converted back before the hue change.
            QColor u = QColor::fromRgba(qUnpremultiply(line[x]));
            float h, s, l, a;
            u.getHslF(&h, &s, &l, &a);
            if (hue == GreyHue) { // a city pigeon from a coloured bird
                // For the GreyHue value, saturation is capped at 0.08 and lightness is remapped
                // into 0.25 to 0.85, so a mid tone of 0.5 becomes 0.55 and dark parts stay
                // visible.
                u.setHslF(h, std::min(s, 0.08f), 0.25f + l * 0.6f, a);
                line[x] = qPremultiply(u.rgba());
            } else if (s > 0.18f) {
                u.setHslF(hue / 360.0f, std::max(s, 0.8f), std::min(l * 1.1f, 0.62f), a);
                line[x] = qPremultiply(u.rgba());
            }
        }
    }
    return img;
}

QColor topicColour(int index)
{
    // Steps the hue by 47 degrees per topic so neighbouring topics differ; index 8 gives 376 % 360
    // = 16. Lightness 232 of 255 keeps the background pale.
    return QColor::fromHsl((index * 47) % 360, 150, 232);
}

struct Item {
    QString emoji;     // either an emoji ...
    QString drawing;   // ... or a drawing name
    QStringList args;
    qreal size = 0;    // 0: by layout
    // A hue of -1 leaves the emoji's own colours.
    int hue = -1;
    // Placed items (^x,y,size[,rDEG][,m]) stand where they are told, over what came before,
    // and take no part in the side-by-side layout: that is how scenes are composed.
    bool placed = false;
    QPointF at;
    qreal rotation = 0;
    bool mirrored = false;
};

// "^x,y,size[,rDEG][,m]" at the end of a token; false when the token has none.
bool parsePlacement(QString& tok, Item& it, QString* error)
{
    // Only the last caret counts. A token without one passes unchanged and stays a laid-out item.
    const int caret = tok.lastIndexOf(QLatin1Char('^'));
    if (caret < 0)
        return true;
    const QStringList parts = tok.mid(caret + 1).split(QLatin1Char(','));
    // The suffix is cut off before the emoji or drawing name is read, so the hue regex later sees
    // the real end of the emoji.
    tok.truncate(caret);
    bool okX = false, okY = false, okS = false;
    // With fewer than three fields the ok flags stay false and the token is rejected. For
    // "^40,60,50,r15,m" the item stands at (40,60), is 50 wide, is turned 15 degrees and is
    // mirrored.
    if (parts.size() >= 3) {
        it.at = QPointF(parts[0].toDouble(&okX), parts[1].toDouble(&okY));
        it.size = parts[2].toDouble(&okS);
    }
    if (!okX || !okY || !okS) {
        *error = QStringLiteral("bad placement in ") + tok;
        return false;
    }
    for (int i = 3; i < parts.size(); ++i) {
        if (parts[i] == QLatin1String("m"))
            it.mirrored = true;
        else if (parts[i].startsWith(QLatin1Char('r')))
            it.rotation = parts[i].mid(1).toDouble();
        else {
            *error = QStringLiteral("bad placement option ") + parts[i];
            return false;
        }
    }
    it.placed = true;
    return true;
}

// Tokens are separated by spaces. "bg=" sets the background colour, and the last one wins.
// "@name:a,b" is a drawing with comma-separated arguments. Any other token is an emoji with an
// optional leading "N*" size and a trailing "~hue" or "~g". For example "90*X~200" gives size 90,
// hue 200 and emoji "X".
bool renderRecipe(QImage& img, int topic, const QString& recipe, QString* error)
{
    QColor bg = topicColour(topic);
    QList<Item> items;
    const QStringList tokens = recipe.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& tok : tokens) {
        if (tok.startsWith(QLatin1String("bg="))) {
            bg = QColor(tok.mid(3));
            continue;
        }
        Item it;
        QString t = tok;
        if (!parsePlacement(t, it, error))
            return false;
        if (t.startsWith(QLatin1Char('@'))) {
            const int colon = t.indexOf(QLatin1Char(':'));
            // Takes the text between '@' and ':'; without a colon, -1 means the rest of the token.
            it.drawing = t.mid(1, colon < 0 ? -1 : colon - 1);
            if (colon >= 0)
                it.args = t.mid(colon + 1).split(QLatin1Char(','));
        } else {
            static const QRegularExpression sizeRe(QStringLiteral("^(\\d+)\\*"));
            auto m = sizeRe.match(t);
            if (m.hasMatch()) {
                it.size = m.captured(1).toDouble();
                t = t.mid(m.capturedLength());
            }
            static const QRegularExpression hueRe(QStringLiteral("~(\\d+|g)$"));
            m = hueRe.match(t);
            if (m.hasMatch()) {
                it.hue = m.captured(1) == QLatin1String("g") ? GreyHue : m.captured(1).toInt();
                t.chop(m.capturedLength());
            }
            it.emoji = t;
        }
        items.append(it);
    }
    // A recipe made only of bg= tokens has no items and fails here.
    if (items.isEmpty()) {
        *error = QStringLiteral("empty recipe");
        return false;
    }
    // The image is replaced only after parsing succeeds, so a parse error leaves the caller's
    // image untouched.
    img = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    paintBackground(p, QRectF(0, 0, W, H), bg);

    // Placed items are left out of n, so a scene of placed items only has no slots.
    QList<const Item*> laid;
    for (const Item& it : items)
        if (!it.placed)
            laid.append(&it);
    const int n = laid.size();
    // The default emoji size depends on how many items share the row: 138 alone, 100 for two, 72
    // for three or more.
    const qreal defaultSize = n == 1 ? 138 : n == 2 ? 100 : 72;
    // Items share the width; given sizes decide each one's share so that a big and a small
    // emoji (a mother and her young) stand close together.
    QList<qreal> widths;
    qreal total = 0;
    for (const Item* it : laid) {
        // An emoji claims 1.08 times its size as width; a drawing claims an equal share of the
        // width.
        const qreal w = it->drawing.isEmpty() ? (it->size > 0 ? it->size : defaultSize) * 1.08 : W / qreal(n);
        widths.append(w);
        total += w;
    }
    // When the row is wider than W minus an 8-pixel margin, all widths shrink in proportion. Three
    // default emoji take 77.76 each, 233.28 in all, so the scale is 1 and x starts at 8.36. Four
    // would total 311.04 and get a scale of about 0.778.
    const qreal scale = total > W - 8 ? (W - 8) / total : 1.0;
    qreal x = (W - total * scale) / 2;
    bool anyDrawing = false;
    for (const Item* it : laid)
        anyDrawing |= !it->drawing.isEmpty();
    // With any drawing in the row, every slot, emoji slots included, becomes W/n wide starting at
    // 0, and the proportional widths and scale are ignored.
    if (anyDrawing) { // drawings take equal slots over the full width
        x = 0;
        for (qreal& w : widths)
            w = W / qreal(n);
    }
    // Slots are keyed by the item's address. This works because items is not changed after the
    // pointers are taken.
    QHash<const Item*, QRectF> slotOf;
    for (int i = 0; i < n; ++i) {
        const qreal w = anyDrawing ? widths[i] : widths[i] * scale;
        slotOf.insert(laid[i], QRectF(x, 0, w, H));
        x += w;
    }
    // Items paint in token order, so a later token covers an earlier one where they overlap.
    for (const Item& it : items) {
        // save and restore keep each placement's transform from leaking into the next item; every
        // early return restores first.
        p.save();
        QRectF slot;
        if (it.placed) {
            // The unit square of a placed drawing, or the emoji's larger side, is `size` wide.
            p.translate(it.at);
            p.rotate(it.rotation);
            if (it.mirrored)
                p.scale(-1, 1);
            // A placed emoji's slot is exactly size wide. A drawing's slot is size/0.86, so size
            // 43 gives a 50-pixel square centred on the placement point.
            const qreal side = it.drawing.isEmpty() ? it.size : it.size / 0.86;
            slot = QRectF(-side / 2, -side / 2, side, side);
        } else {
            slot = slotOf.value(&it);
        }
        if (!it.drawing.isEmpty()) {
            const bool ok = drawDrawing(p, it.drawing, it.args, slot);
            p.restore();
            if (!ok) {
                *error = QStringLiteral("unknown drawing @") + it.drawing;
                return false;
            }
            continue;
        }
        // Checked here because drawEmoji returns silently on a null image. One missing glyph fails
        // the whole picture.
        if (emojiImage(it.emoji).isNull()) {
            p.restore();
            *error = QStringLiteral("no glyph for ") + it.emoji;
            return false;
        }
        if (it.placed) {
            drawEmoji(p, it.emoji, QPointF(0, 0), it.size, it.hue);
        } else {
            const qreal w = slot.width();
            qreal size = it.size > 0 ? it.size : defaultSize;
            // The emoji follows the row's scale unless drawings fixed the slots, and is capped at
            // 96% of the smaller of slot width and H. Alone, 138 stays 138 against
            // min(250,180)·0.96 = 172.8.
            size = std::min(size * (anyDrawing ? 1.0 : scale), std::min(w, qreal(H)) * 0.96);
            drawEmoji(p, it.emoji, slot.center() + QPointF(0, 2), size, it.hue);
        }
        p.restore();
    }
    return true;
}

// Each line needs exactly three tab-separated columns; other lines, blank ones included, are
// skipped silently. A topic that is not a number becomes 0 through toInt. Returns 1 when any
// picture failed.
int pictures(const QString& jobs)
{
    QFile f(jobs);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(jobs));
        return 1;
    }
    int failures = 0, done = 0;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QStringList cols = in.readLine().split(QLatin1Char('\t'));
        if (cols.size() != 3)
            continue;
        QImage img;
        QString error;
        if (!renderRecipe(img, cols[1].toInt(), cols[2], &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(cols[0]), qPrintable(error));
            ++failures;
            continue;
        }
        QDir().mkpath(QFileInfo(cols[0]).absolutePath());
        // Converted to RGB32 first because JPEG has no alpha; quality is 90.
        if (!img.convertToFormat(QImage::Format_RGB32).save(cols[0], "JPG", 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(cols[0]));
            ++failures;
        }
        ++done;
    }
    std::printf("%d pictures, %d failures\n", done, failures);
    return failures ? 1 : 0;
}

// One topic. The four lists run in parallel, one entry per picture.
struct SheetRow {
    QString title, folder;
    QStringList files, german, english, spoken;
};

// Columns are file, title, German, English, spoken form and folder. Consecutive lines with the
// same title form one row, so a title that comes back after another starts a new row. An
// unreadable file gives an empty list, which sheets reports as having no topics.
QList<SheetRow> readSheetList(const QString& list)
{
    QList<SheetRow> rows;
    QFile f(list);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QStringList cols = in.readLine().split(QLatin1Char('\t'));
        if (cols.size() != 6)
            continue;
        if (rows.isEmpty() || rows.last().title != cols[1])
            rows.append({cols[1], cols[5], {}, {}, {}, {}});
        rows.last().files << cols[0];
        rows.last().german << cols[2];
        rows.last().english << cols[3];
        rows.last().spoken << cols[4];
    }
    return rows;
}

void drawPicture(QPainter& p, const QString& file, const QRectF& r)
{
    // A missing or unreadable picture is filled red so the gap stands out on the sheet.
    const QImage pic(file);
    if (pic.isNull())
        p.fillRect(r, Qt::red);
    else
        p.drawImage(r, pic);
}

// One sheet per topic: its nine pictures at their real size, each with the German word, the
// English gloss and, where the recording speaks a mended form, that form.
void topicSheet(const SheetRow& row, const QString& out)
{
    // Cells are 260 by 252 pixels, making a 3-by-3 sheet 790 wide and 34 + 756 + 10 = 800 tall.
    const int pad = 10, head = 34, label = 62;
    const int cellW = W + pad, cellH = H + label + pad;
    QImage sheet(3 * cellW + pad, head + 3 * cellH + pad, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    QFont headFont(QStringLiteral("DejaVu Sans"));
    headFont.setPixelSize(20);
    headFont.setBold(true);
    QFont wordFont = headFont;
    wordFont.setPixelSize(17);
    QFont smallFont(QStringLiteral("DejaVu Sans"));
    smallFont.setPixelSize(13);
    p.setFont(headFont);
    p.setPen(QColor(40, 40, 90));
    p.drawText(QRectF(pad, 0, sheet.width(), head), Qt::AlignLeft | Qt::AlignVCenter, row.title);
    for (int i = 0; i < row.files.size(); ++i) {
        const qreal x = pad + (i % 3) * cellW, y = head + (i / 3) * cellH;
        drawPicture(p, row.files[i], QRectF(x, y, W, H));
        p.setPen(Qt::black);
        p.setFont(wordFont);
        p.drawText(QRectF(x, y + H + 2, W, 22), Qt::AlignHCenter | Qt::AlignTop, row.german[i]);
        p.setFont(smallFont);
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRectF(x, y + H + 24, W, 18), Qt::AlignHCenter | Qt::AlignTop, row.english[i]);
        // The green "says:" line appears only when the spoken column is not empty.
        if (!row.spoken[i].isEmpty()) {
            p.setPen(QColor(30, 110, 40));
            p.drawText(QRectF(x, y + H + 41, W, 18), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("says: ") + row.spoken[i]);
        }
    }
    p.end();
    sheet.save(out);
}

// Six topics to a sheet, one row each, for a quick look over everything.
void overviewSheets(const QList<SheetRow>& rows, const QString& dir)
{
    // Nine 180 by 130 thumbnails give a width of 9·186 + 6 = 1680. Each topic takes 24 + 130 + 34
    // + 6 = 194 pixels, so a full sheet of six is 1170 tall and the last sheet is shorter.
    const int perSheet = 6, tw = 180, th = 130, label = 34, head = 24, pad = 6;
    const int sheetW = 9 * (tw + pad) + pad;
    QFont wordFont(QStringLiteral("DejaVu Sans"));
    wordFont.setPixelSize(12);
    QFont headFont(QStringLiteral("DejaVu Sans"));
    headFont.setPixelSize(16);
    headFont.setBold(true);
    int sheetNo = 0;
    for (int first = 0; first < rows.size(); first += perSheet) {
        const int count = std::min<int>(perSheet, rows.size() - first);
        QImage sheet(sheetW, count * (head + th + label + pad) + pad, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        int y = pad;
        for (int r = first; r < first + count; ++r) {
            p.setFont(headFont);
            p.setPen(QColor(40, 40, 90));
            p.drawText(QRectF(pad, y, sheetW, head), Qt::AlignLeft | Qt::AlignVCenter, rows[r].title);
            y += head;
            for (int i = 0; i < rows[r].files.size(); ++i) {
                const int x = pad + i * (tw + pad);
                drawPicture(p, rows[r].files[i], QRectF(x, y, tw, th));
                p.setFont(wordFont);
                p.setPen(Qt::black);
                // Each label reads "index: German (English)", word-wrapped into 34 pixels.
                p.drawText(QRectF(x, y + th + 1, tw, label), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                           QStringLiteral("%1: %2 (%3)").arg(i).arg(rows[r].german[i], rows[r].english[i]));
            }
            y += th + label + pad;
        }
        p.end();
        // Sheets are numbered from 01 with two zero-padded digits.
        sheet.save(QStringLiteral("%1/all_%2.png").arg(dir).arg(++sheetNo, 2, 10, QLatin1Char('0')));
    }
}

int sheets(const QString& list, const QString& dir)
{
    const QList<SheetRow> rows = readSheetList(list);
    if (rows.isEmpty()) {
        std::fprintf(stderr, "no topics in %s\n", qPrintable(list));
        return 1;
    }
    QDir().mkpath(dir);
    for (const SheetRow& row : rows)
        topicSheet(row, QStringLiteral("%1/%2_%3.png").arg(dir, row.title.left(2), row.folder));
    overviewSheets(rows, dir);
    std::printf("%lld topic sheets\n", static_cast<long long>(rows.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication is constructed, because the platform is chosen there; this lets
    // the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Dispatches on the first argument and ignores extra ones. artwork and icons always return 0;
    // anything unrecognised prints the usage and returns 2.
    if (args.size() >= 3 && args[1] == QLatin1String("pictures"))
        return pictures(args[2]);
    if (args.size() >= 3 && args[1] == QLatin1String("artwork")) {
        makeArtwork(args[2]);
        return 0;
    }
    if (args.size() >= 3 && args[1] == QLatin1String("icons")) {
        makeIcons(args[2]);
        return 0;
    }
    if (args.size() >= 4 && args[1] == QLatin1String("sheet"))
        return sheets(args[2], args[3]);
    std::fprintf(stderr, "usage: picgen pictures JOBS | artwork DIR | icons DIR | sheet LIST DIR\n");
    return 2;
}

// ---- shared helpers ----

QImage emojiImage(const QString& emoji)
{
    // Results are cached by string, null ones included, so a glyph that fails is not rendered
    // again.
    static QHash<QString, QImage> cache;
    auto it = cache.find(emoji);
    if (it != cache.end())
        return *it;
    // The font is a bitmap at 136 px; drawing it at that size and scaling the crop keeps it sharp.
    QImage img(260, 260, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        QFont f(QStringLiteral("Noto Color Emoji"));
        f.setPixelSize(136);
        p.setFont(f);
        // The glyph is centred on a 260-pixel canvas to leave room around it, and cropToAlpha then
        // trims the empty margin.
        p.drawText(QRectF(0, 0, 260, 260), Qt::AlignCenter, emoji);
    }
    QImage crop = cropToAlpha(img);
    cache.insert(emoji, crop);
    return crop;
}

void drawEmoji(QPainter& p, const QString& emoji, QPointF centre, qreal size, int hue)
{
    QImage img = emojiImage(emoji);
    if (img.isNull())
        return;
    if (hue >= 0)
        img = recolour(img, hue);
    // k fits the larger side to size. A 140 by 120 crop at size 72 gives k ≈ 0.514 and is drawn 72
    // by 61.7, centred.
    const qreal k = size / std::max(img.width(), img.height());
    const QSizeF s(img.width() * k, img.height() * k);
    p.drawImage(QRectF(centre - QPointF(s.width() / 2, s.height() / 2), s), img);
}

QString displayFamily()
{
    // Chosen once on the first call and kept. It falls back to DejaVu Sans when Comic Neue is not
    // installed.
    static QString family = [] {
        const QStringList families = QFontDatabase::families();
        return families.contains(QStringLiteral("Comic Neue")) ? QStringLiteral("Comic Neue")
                                                                : QStringLiteral("DejaVu Sans");
    }();
    return family;
}

void drawOutlinedText(QPainter& p, const QString& text, const QRectF& box, const QColor& fill,
                      const QColor& outline, qreal outlineWidth, qreal maxPixelSize)
{
    QFont f(displayFamily());
    f.setBold(true);
    f.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    // The text is laid out at 100 px and scaled uniformly to fit the box, with k capped at
    // maxPixelSize/100. A box of 200 by 50 for bounds of 400 by 100 with a maximum of 60 gives k =
    // min(0.5, 0.5, 0.6) = 0.5.
    const qreal k = std::min({box.width() / b.width(), box.height() / b.height(), maxPixelSize / 100.0});
    p.save();
    p.translate(box.center());
    p.scale(k, k);
    p.translate(-b.center());
    // Dividing by k keeps the outline outlineWidth pixels wide after scaling. The stroke is drawn
    // first and the fill over it, so only the outer half of the stroke shows.
    p.setPen(QPen(outline, outlineWidth / k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void paintBackground(QPainter& p, const QRectF& r, const QColor& base)
{
    // The gradient runs from 6% lighter at the centre to 6% darker at 0.7 of the width; beyond
    // that radius the darker colour continues.
    QRadialGradient g(r.center(), r.width() * 0.7);
    g.setColorAt(0, base.lighter(106));
    g.setColorAt(1, base.darker(106));
    p.fillRect(r, g);
}
