// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings that outlive a run, kept where Linux keeps them (QSettings, under ~/.config):
// the sound-effect and music switches, the options, the players and the folder of the last word
// list. Only the program turns the store on; everything else (tests, probes) changes AppState
// alone and writes nothing.
#include <QSize>
#include <QString>

class QWidget;

// Turns saving and loading on or off (off at start).
void enableSettingsStore(bool on);
bool settingsStoreEnabled();

// Reads the stored settings into AppState. A value that is missing or out of range keeps the
// starting value, so a damaged file costs only what is damaged.
void loadSettings();

// Writes AppState's settings; called by the few places that change one.
void saveSettings();

// The size (in the normal state) and the state of the screens' windows, kept for the next run.
struct WindowPlacement {
    QSize size; // invalid when nothing was kept
    bool maximised = false;
    bool fullScreen = false;
};
WindowPlacement loadWindowPlacement();
void saveWindowPlacement(const QWidget* window);

// Where "Andere" opens: the folder the last list came from while it exists, otherwise the
// user's Documents folder (the home folder where there is none).
QString wordListStartFolder();
