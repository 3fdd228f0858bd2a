// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound playback: one WAV at a time, played in the background; a new sound cuts off the one
// that plays. A sound effect goes through PlayEffect, which keeps quiet when the player turned
// effects off; a spoken word always plays.
#include <QString>
#include <QStringList>

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Starts playing the file at once, replacing whatever plays. The file is known to exist and
    // to be a RIFF/WAVE file.
    virtual void play(const QString& path) = 0;
};

// Plays sound files through Qt Multimedia; silent where there is no audio device. Qt
// Multimedia lives in a module (lexikatz_sound.so beside the program) that the first sound
// loads, so that it costs nothing at start; without the module the program is silent.
class QtSoundBackend : public SoundBackend {
public:
    QtSoundBackend();
    ~QtSoundBackend() override;
    void play(const QString& path) override;
    static QString moduleFileName();

private:
    struct Impl;
    Impl* d;
};

// Records what was started, for tests.
class RecordingSoundBackend : public SoundBackend {
public:
    void play(const QString& path) override { played.append(path); }
    // The file names (no folders) of the sounds played, in order.
    QStringList names() const;
    QString last() const { return played.isEmpty() ? QString() : played.constLast(); }
    QStringList played;
};

// Installs the back end every play goes through (not owned); nullptr restores the Qt one.
void installSoundBackend(SoundBackend* backend);

// Plays SoundsDir + name. A file that is missing or no WAV file is silence, and the sound that
// plays goes on.
void PlayWav(const QString& name);
// Plays a full path, with the same test.
void PlayWavFile(const QString& path);
// A sound effect: PlayWav(name) when SoundEffectsOn, else nothing.
void PlayEffect(const QString& name);

// True when the path names an ordinary file of at most MaxRecordingBytes (state/SoundFile.h)
// that starts with a RIFF/WAVE header. Anything else (a pipe, a device) is never opened.
bool isWavFile(const QString& path);
