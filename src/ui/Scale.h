// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window has one scale factor: its layout is written in twips and drawn at that size times
// the factor. The ui layer remembers each control's geometry (from place(), moveTo() or a plain
// setGeometry) and each font set on a control, and when the factor changes it lays every one of
// them out again, re-reads the pictures at their new size and runs the screens' own hooks (custom
// drawings that are made at a size). Code keeps writing twips and unscaled fonts.
#include <QFont>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

class QKeyEvent;

namespace ui {

// The smallest letters any screen uses, at factor 1 (9.75 points: Millionär's money ladder, the
// note buttons of the options), and the smallest a child should have to read.
constexpr int SmallestTextPixels = 13;
constexpr int ReadableTextPixels = 10;
// Below this the smallest texts would no longer be readable: they are drawn at 10 pixels there.
constexpr double SmallestScale = double(ReadableTextPixels) / SmallestTextPixels;
// Where each device pixel is drawn from less than a pixel (a screen scaled to 200 %), letters
// stay readable below that: the smallest factor is the one that draws them at 10 device pixels,
// never below the least the screens' layout was made for.
constexpr double LayoutSmallestScale = 0.6;
// The smallest factor of w's window, on its screen.
double smallestScale(const QWidget* w);

// The factor of w's window (1 until the window scales).
double scaleOf(const QWidget* w);
// A length in pixels scaled by w's window's factor.
double scaled(const QWidget* w, double pixels);

// A screen window whose whole layout follows its size: its client area measures widthTwips x
// heightTwips at factor 1, the factor is the largest that fits the window (the aspect is kept),
// and `background`, when given, stays centred (centreBackground). The window can no longer be
// made smaller than the size at SmallestScale. F11 switches full screen on and off; Escape leaves
// it.
void scaleWithWindow(QWidget* window, int widthTwips, int heightTwips, QWidget* background = nullptr);
// F11 or Escape: the keys of full screen. A screen that takes every key for its game lets these
// pass, so a child can always leave full screen.
bool isFullScreenKey(const QKeyEvent* key);
// True for a window made with scaleWithWindow.
bool followsItsSize(const QWidget* window);
// Moves a window in the normal state so that its frame stands inside its screen's free area,
// made smaller first (not below its smallest) where it is larger. A window that scales with its
// size does so by itself once a window manager has framed it after it shows, and after it
// leaves the whole screen.
void keepFrameOnScreen(QWidget* window);
// Lays a window that scales with its size out at once, without waiting for it to show.
void followWindowSize(QWidget* window);
// The smallest client area of a window of widthTwips x heightTwips: its size at its smallest
// factor (SmallestScale unless given).
QSize smallestSize(int widthTwips, int heightTwips, double smallest = SmallestScale);
// The factor that a client area of `size` gives a window of widthTwips x heightTwips.
double fitScale(QSize size, int widthTwips, int heightTwips, double smallest = SmallestScale);

// A window of fixed size (a dialog): widthTwips x heightTwips at its factor.
void setFixedTwipSize(QWidget* window, int widthTwips, int heightTwips);
// Gives `window` the factor `factor` and lays it out again. A window of fixed size takes its
// scaled size and keeps its centre.
void setScale(QWidget* window, double factor);
// A dialog takes the factor of the window that opened it.
void takeScaleOf(QWidget* dialog, const QWidget* opener);

// Runs `hook` after w's window changed its factor, for as long as w lives (drawings made at a
// size, such as pieces cut from a picture).
void whenScaled(QWidget* w, std::function<void()> hook);

// Where the first window of a run goes: the largest size at factor 1 or less that fits the
// screen's area without panels, frame included, centred there. `wanted` (a size remembered from
// an earlier run) is taken instead when it is valid, within the same bounds. The client area's
// size and the window's place (frame included) are returned.
QRect screenFit(const QWidget* window, int widthTwips, int heightTwips, QSize wanted = QSize());

// Sets a control's place, given at factor 1 in pixels (twips / 15), at its window's factor, and
// remembers it for the next change of factor.
void rememberGeometry(QWidget* w, const QRectF& base);
// The control's place at factor 1 as remembered, or worked out from where it stands.
QRectF rememberedGeometry(const QWidget* w);

// The font as it is drawn at `factor`.
QFont scaledFont(const QFont& f, double factor);

} // namespace ui
