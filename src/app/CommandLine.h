// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: "--game NAME" starts Lexikatz straight into one game, as the launcher's
// desktop actions do; "--help" and "--version" (-h, -v) are answered without a screen. Without
// arguments the program opens on its menu.
#include <QString>
#include <QStringList>

struct StartRequest {
    int game = -1;    // the game to open, as the index of its menu button (0..6); -1: the menu
    QString problem;  // an argument that was not understood; the program starts all the same
};

// What the arguments (those after the program's name) ask to be told before the program starts.
enum class EarlyAnswer { None, Help, Version };
EarlyAnswer earlyAnswer(const QStringList& arguments);
QString helpText();    // "Usage: lexikatz [options]" with every option
QString versionText(); // "lexikatz 3.1"

// Reads the arguments that follow the program's name (Qt has taken out its own already).
StartRequest parseCommandLine(const QStringList& arguments);

// "usage: lexikatz [--game snap|memory|...]"
QString commandLineUsage();

// Opens the game the command line asked for, as if its menu button had been pressed at once.
void openRequestedGame(const StartRequest& request);
