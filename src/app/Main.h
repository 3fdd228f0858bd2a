#pragma once
#include <QString>

// Starts the program: fills AppState from the program's folder and shows the main menu.
void Main(const QString& programFolder);

// The second half of Main, once AppState is filled: the cover at full size, the menu's start
// timer armed and the menu shown.
void showMenuAtStart();
