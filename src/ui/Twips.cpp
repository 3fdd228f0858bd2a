// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Twips.h"

#include <QPalette>
#include <QWidget>
#include <cmath>

#include "ui/Scale.h"

namespace ui {

// Twips to pixels at factor 1, at 15 twips a pixel: 1000 twips give 66.67, which rounds to 67.
int twips(int t) { return roundHalfEven(t / 15.0); }

int toTwips(int px) { return px * 15; }

// Scaled by the window's factor: 300 twips at factor 1.5 give 30 pixels.
int twips(const QWidget* w, double t) { return roundHalfEven(t * scaleOf(w) / 15.0); }

// The inverse: 30 pixels at factor 1.5 give 300 twips.
int toTwips(const QWidget* w, int px) { return roundHalfEven(px * 15.0 / scaleOf(w)); }

void place(QWidget* w, int left, int top, int width, int height)
{
    // The place is stored in unscaled pixels, so each change of factor lays the control out again
    // from the same base.
    rememberGeometry(w, QRectF(left / 15.0, top / 15.0, width / 15.0, height / 15.0));
}

void moveTo(QWidget* w, int left, int top)
{
    // Width and height stay as remembered; only the top-left corner moves.
    QRectF r = rememberedGeometry(w);
    r.moveTopLeft(QPointF(left / 15.0, top / 15.0));
    rememberGeometry(w, r);
}

QColor bgr(uint32_t value)
{
    // The low byte is red, the next green, the next blue.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor paletteColor(int n)
{
    static const uint32_t table[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // The table is written 0x00BBGGRR like every other colour of the program.
    return bgr(table[n & 15]);
}

int roundHalfEven(double v)
{
    return int(std::nearbyint(v)); // the default rounding mode rounds halves to even
}

QFont screenFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    // Points become pixels at 96 per inch: 9.75 points give 13 pixels, and 8 points give 10.67,
    // which rounds to 11.
    f.setPixelSize(roundHalfEven(points * 96.0 / 72.0));
    f.setBold(bold);
    return f;
}

void installFontSubstitutions()
{
    // DejaVu Sans, the default fallback, is about 13 % wider and breaks the layout.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

void setBackColor(QWidget* w, QColor c)
{
    // Window, Button and Base all get the colour, so the background matches whichever role a kind
    // of control paints with.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    // Without auto-fill, a plain widget would not paint its Window colour at all.
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, QColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

} // namespace ui
