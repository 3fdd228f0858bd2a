// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one shared record: folders, the current word set, the game, the players and the
// settings. Screens hand data to each other only through it. The settings are kept between runs
// by state/Settings; the rest lasts for the run.
#include <QString>
#include <array>
#include <cstdint>

struct AppState {
    // Folders; each ends with the platform's separator.
    QString AppDir;
    QString SoundsDir;
    QString PicturesDir;

    // The current word set. Words[0] == "" means that no set is loaded.
    QString TopicTitle;
    int16_t TopicIndex = -1;
    QString TopicFolder;
    QString UserFileDir;
    QString LastListFolder; // where the last list opened with "Andere" came from
    QString WordFilePath;
    std::array<QString, 9> Words;
    std::array<QString, 9> WordsUpper;
    int16_t WordCount = 0;
    bool UserFileInUse = false;
    std::array<int16_t, 9> PictureNumber{};
    std::array<int16_t, 9> SoundNumber{};
    std::array<QString, 101> UserFileLines;
    int16_t UserFileLineCount = 0;
    QString MediaPath;

    // Game and players.
    int16_t CurrentGame = 0;
    bool TwoPlayers = true;
    QString PlayerNameA;
    QString PlayerNameB;
    int16_t PlayerKeyA = 0;
    int16_t PlayerKeyB = 0;
    bool NamesConfirmed = false;
    bool KeysConfirmed = false;
    bool PlayersChanged = false;
    bool TopicCancelled = false;
    // Whose answers the one-player games record: the learner chosen on the menu or on a
    // one-player game's screen (a player set-up never changes it); "" before anybody was named.
    QString CurrentLearner;
    // "Wer spielt?" came up at this run's first one-player game.
    bool LearnerAskedThisRun = false;

    // Settings.
    bool MusicOn = false;     // the music plays (from the menu's first half second on)
    bool MusicSetting = true; // the music switch as the player left it
    bool SoundEffectsOn = true;
    int16_t Difficulty = 2;
    int16_t SnapInterval = 1500;
    bool WordListOption = true;
    bool CapitalKeyboard = false;
    bool ShowKeyboard = false;
};

// The one record of the run.
AppState& appState();

// The folder that holds the program, with exactly one separator at its end (a program in the
// root of a drive already has one).
QString folderWithSeparator(const QString& folder, QChar separator);

// Fills the folders from the program's own folder and gives every field its starting value.
void initAppState(const QString& programFolder);

// The folder that holds the words, pictures and sounds for a program run from executableFolder:
// that folder itself in the build folder; installed, where the executable lies in libexec/lexikatz,
// the architecture-independent share/lexikatz beside it.
QString dataFolderFor(const QString& executableFolder);
