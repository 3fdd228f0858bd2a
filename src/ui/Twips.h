// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measures and colours are written as the screen tables give them: twips (15 to a pixel)
// and colours in the 0x00BBGGRR form.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;

namespace ui {

// Twips to pixels.
int twips(int t);
// Pixels to twips.
int toTwips(int px);
// The same at the scale factor of w's window: the measures of a screen that scales with its
// window. Code that works out pixels by hand uses these.
int twips(const QWidget* w, double t);
int toTwips(const QWidget* w, int px);
// Places a widget at left, top with width and height, all in twips, at its window's factor; the
// place is remembered and follows every change of the factor.
void place(QWidget* w, int left, int top, int width, int height);
// Moves a widget to left, top (twips) keeping its size.
void moveTo(QWidget* w, int left, int top);

// Colour written as 0x00BBGGRR.
QColor bgr(uint32_t value);
// Entry n (0..15) of the classic 16-colour palette.
QColor paletteColor(int n);

// Rounds to the nearest integer, halves to the even one.
int roundHalfEven(double v);

// A font of the screens: points are turned into pixels at 96 per inch, so the text fits the
// twip layout whatever the screen's DPI setting.
QFont screenFont(const QString& family, double points, bool bold = false);
// Fonts the screens name that Linux lacks get their stand-ins.
void installFontSubstitutions();

// Sets the back colour of a widget (buttons, labels, picture boxes).
void setBackColor(QWidget* w, QColor c);
// Sets the text colour of a widget.
void setForeColor(QWidget* w, QColor c);

} // namespace ui
