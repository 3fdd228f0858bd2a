// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// How large the menu comes up: at its designed size (tests), or fitted to the screen's free area
// and as the player left it last time (the program).
enum class StartSize { Designed, FitScreen };

// Starts the program: fills AppState from the program's folder and shows the main menu.
void Main(const QString& programFolder, StartSize size = StartSize::Designed);

// The second half of Main, once AppState is filled: the cover at full size, the menu's start
// timer armed and the menu shown.
void showMenuAtStart(StartSize size = StartSize::Designed);

// Sets the icon theme's icon `name` as every window's icon a quarter of a second after the first
// frame is painted. Looking it up loads the icon theme's plugins, a good part of the start's
// time, and nobody sees the icon come a moment later.
void setWindowIconAfterFirstFrame(const QString& name);
