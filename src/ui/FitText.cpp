// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FitText.h"

#include <QFontMetricsF>
#include <QLabel>

namespace ui {
namespace {
// Scaled fonts are rounded down to whole pixels and their widths do not shrink in exact
// proportion: a little room keeps a text that fits at factor 1 fitting at the others.
constexpr double Room = 0.94;
// Below this a name is no longer readable; a longer one (only an old record can hold one) is
// shown as small as this rather than cut by the program.
constexpr int SmallestPixels = 7;

double widestLine(const QFont& f, const QString& text)
{
    const QFontMetricsF m(f);
    double widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, m.horizontalAdvance(line));
    return widest;
}
} // namespace

QFont fittingFont(const QFont& font, const QString& text, int widthTwips)
{
    const double room = widthTwips / 15.0 * Room;
    if (widestLine(font, text) <= room)
        return font;
    QFont f = font;
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF() * 96.0 / 72.0);
    while (pixels > SmallestPixels) {
        --pixels;
        f.setPixelSize(pixels);
        if (widestLine(f, text) <= room)
            break;
    }
    return f;
}

void setFittedText(QLabel* label, const QString& text, const QFont& font, int widthTwips)
{
    label->setFont(fittingFont(font, text, widthTwips));
    label->setText(text);
}

} // namespace ui
