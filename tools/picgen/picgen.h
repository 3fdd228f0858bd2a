// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the picture generator.
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

// The hue that turns an emoji grey instead of recolouring it.
constexpr int GreyHue = 1000;

// A colour emoji glyph cropped to its visible pixels, drawn so that its larger side is `size`.
void drawEmoji(QPainter& p, const QString& emoji, QPointF centre, qreal size, int hue = -1);
QImage emojiImage(const QString& emoji);

// Text in the rounded display font (digits, the title), filled and outlined.
void drawOutlinedText(QPainter& p, const QString& text, const QRectF& box, const QColor& fill,
                      const QColor& outline, qreal outlineWidth, qreal maxPixelSize = 400);
QString displayFamily();

// A drawing from the manifest's @name:args; false when the name is unknown.
bool drawDrawing(QPainter& p, const QString& name, const QStringList& args, const QRectF& slot);

// Special pictures and the menu's artwork.
void makeArtwork(const QString& picturesDir);
// The program's icon: lexikatz.svg and lexikatz-N.png for the desktop's icon theme.
void makeIcons(const QString& dir);

// Soft background for a topic's pictures.
void paintBackground(QPainter& p, const QRectF& r, const QColor& base);
