// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small building blocks of the screens: flat coloured buttons, clickable labels, picture boxes
// and the window helpers that every screen shares.
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "ui/Label.h"

namespace ui {

// A flat button that shows its back colour. Space and Enter both press it when it has the focus.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& caption, const QString& toolTip, uint32_t backColor,
           double fontPoints, int left, int top, int width, int height);
    void setBackColor(uint32_t bgrColor);
    // While disabled the button turns grey altogether, not only its text (a dialog's OK that
    // waits for the entries).
    void greyWhenDisabled();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    uint32_t backColor_ = 0;
    bool greyWhenDisabled_ = false;
};

// A key of an on-screen keyboard: a large flat key in the keyboards' colour that never takes the
// focus, so the box it types into keeps its cursor and selection. 585 x 525 twips unless given.
Button* keyButton(QWidget* parent, const QString& face, const QString& toolTip, double fontPoints, int left,
                  int top, int width = 585, int height = 525);

// A label that reports clicks and double clicks (word labels, the chooser's topics).
class ClickLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A rectangle shape: an empty frame drawn with a border of the given width in pixels, that lets
// clicks through to what lies below it.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, QColor borderColor, int borderPixels);
    void setBorderColor(QColor c);
    QColor borderColor() const { return color_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor color_;
    int width_;
};

// A line of one pixel around `box` in its text colour, drawn above what lies in the box: a
// picture read at a rounded size in a window scaled below 1 reaches the box's edge, where it
// would cover a frame of the box's own.
Shape* outline(QWidget* box);

// Window helpers.
// Sizes a top-level window's client area to width x height twips and centres it on the screen; a
// dialog (makeDialog) is centred over the window that opens it when it shows.
void sizeAndCentre(QWidget* window, int widthTwips, int heightTwips);
// Keeps a play area of 13935 x 10305 twips centred in the window: top = round(h / 2) - 5280 and
// left = round(w / 2) - 7050 in twips, halves to even; the 5280 and 7050 at the window's factor.
void centreBackground(QWidget* window, QWidget* background);
// Window states as the screens hand them on: maximised, full screen and normal are copied (a
// screen that scales with its size hands on its normal size and place too, also while it fills
// the screen), a minimised source leaves the target alone.
void followWindowState(const QWidget* from, QWidget* to);

// Ends the program at once (every window closes). Tests replace it.
void endProgram();
void setEndProgramHook(std::function<void()> hook);

} // namespace ui
