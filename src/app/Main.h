#pragma once
#include <QString>

// Starts the program: fills AppState from the program's folder and shows the main menu.
void Main(const QString& programFolder);
