#pragma once
// The optional command line: "--game NAME" starts Lexikatz straight into one game, as the
// launcher's desktop actions do. Without arguments the program opens on its menu.
#include <QString>
#include <QStringList>

struct StartRequest {
    int game = -1;    // the game to open, as the index of its menu button (0..6); -1: the menu
    QString problem;  // an argument that was not understood; the program starts all the same
};

// Reads the arguments that follow the program's name (Qt has taken out its own already).
// "--help" is answered by main() before the toolkit starts.
StartRequest parseCommandLine(const QStringList& arguments);

// "usage: lexikatz [--game snap|memory|...]"
QString commandLineUsage();

// Opens the game the command line asked for, as if its menu button had been pressed at once.
void openRequestedGame(const StartRequest& request);
