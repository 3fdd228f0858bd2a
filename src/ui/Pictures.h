// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading pictures (JPEG, PNG, BMP) into the screens' picture boxes; every load says whether it
// worked. Only ordinary files are opened.
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "ui/Label.h"

namespace ui {

// Pictures larger than this on either side are refused: no screen needs them, and decoding one
// would hold the program up and take hundreds of megabytes.
constexpr int LargestPictureSide = 4096;

// Reads a picture file; a null pixmap when it cannot be loaded or is too large. A picture larger
// than `bound` (when given) is decoded straight at the largest size that fits it, keeping its
// shape: a JPEG then decodes at a fraction of the cost.
// `factor` draws the picture at its own size times the factor (a screen that scales with its
// window), read smoothly from the source at that size. Pictures are kept per path and size, so
// going back and forth between two sizes reads each only once.
QPixmap readPicture(const QString& path, QSize bound = QSize(), double factor = 1.0);
// True when the file is an ordinary file that holds a picture of a usual format and an allowed
// size, as its header says (the loaders' test on a hidden holder). Nothing is decoded.
bool pictureLoads(const QString& path);

enum class Fit {
    Natural, // the box takes the picture's own size (an auto-sizing picture box)
    Stretch, // the picture fills the box (an image box that stretches)
    Keep,    // the picture is drawn at its size in the box's top-left corner; the box keeps its size
};
// Loads path into the box. On failure the box is emptied and false is returned.
// Natural and Keep pictures are drawn at their size times the window's factor. Every picture is
// decoded in the screen's own pixels (twice the box's size on a screen of 200 %).
bool loadPicture(QLabel* box, const QString& path, Fit fit);
// Reads the box's picture again at its window's factor (the window changed its size).
void reloadPicture(QLabel* box);
// Empties a picture box.
void clearPicture(QLabel* box);
// The path last loaded into the box ("" when empty), for tests and for re-use.
QString picturePath(const QLabel* box);

// A picture that keeps its colours while its window is disabled: a game disables its screen
// while a result dialog is up, and the players should still see the pictures they snapped on.
class PictureLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace ui
