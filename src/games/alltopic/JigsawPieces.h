// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve interlocking pieces that cover a word's picture in "Puzzlespiel": three rows of
// four over the 250 x 180 pixel picture. Every cut between two pieces is one curve that both
// neighbours share, so the pieces fit each other exactly; where a cut has a knob, one piece has
// the tab and its neighbour the blank. Coordinates are pixels of the picture (15 twips each).
#include <QPainterPath>
#include <QPixmap>
#include <QRect>

namespace jigsaw {

constexpr int PieceCount = 12;
constexpr int PictureWidth = 250;  // pixels, 3750 twips
constexpr int PictureHeight = 180; // pixels, 2700 twips

// The place and size of piece k's image in the picture area, in twips.
QRect pieceRectTwips(int k);
// The same in pixels of the picture, drawn at `factor` (the window's scale); at a factor other
// than 1 the box is one pixel larger all round, so that the rounded boxes leave no gap.
QRect pieceRect(int k, double factor = 1.0);

// The outline of piece k, a closed path in the picture's pixels. It lies within pieceRect(k).
QPainterPath piecePath(int k);

// The images are drawn at `factor`, the window's scale (lines one pixel wide at 1 grow with it).
// The cover of piece k: the piece filled in green, transparent outside it; the size of
// pieceRect(k), drawn from its top left corner.
QPixmap coverImage(int k, double factor = 1.0);
// Piece k as a black outline one pixel wide, transparent inside and outside; the size of
// pieceRect(k).
QPixmap outlineImage(int k, double factor = 1.0);
// The outline of all twelve pieces together, the size of the picture.
QPixmap jigsawImage(double factor = 1.0);

} // namespace jigsaw
