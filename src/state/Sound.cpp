// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include "state/AppState.h"
#include "state/SoundFile.h"
#include "ui/Files.h"

struct QtSoundBackend::Impl {
    bool loaded = false;
    SoundBackend* module = nullptr; // null when the module cannot be loaded: silence
};

QtSoundBackend::QtSoundBackend() : d(new Impl) {}

QtSoundBackend::~QtSoundBackend()
{
    delete d->module;
    delete d;
}

// The module is looked for beside the program (AppDir), then beside the running executable.
QString QtSoundBackend::moduleFileName() { return QStringLiteral("lexikatz_sound.so"); }

void QtSoundBackend::play(const QString& path)
{
    if (!d->loaded) {
        d->loaded = true;
        using Make = SoundBackend* (*)();
        for (const QString& dir : {appState().AppDir, QCoreApplication::applicationDirPath() + QDir::separator()}) {
            QLibrary module(dir + moduleFileName());
            module.setLoadHints(QLibrary::PreventUnloadHint); // the back end lives until the exit
            if (auto make = reinterpret_cast<Make>(module.resolve("lexikatzMakeSoundBackend"))) {
                d->module = make();
                break;
            }
        }
    }
    if (d->module)
        d->module->play(path);
}

QStringList RecordingSoundBackend::names() const
{
    QStringList out;
    for (const QString& p : played)
        out.append(QFileInfo(p).fileName());
    return out;
}

namespace {
SoundBackend* installed = nullptr;

SoundBackend& backend()
{
    if (installed)
        return *installed;
    static QtSoundBackend qtBackend;
    return qtBackend;
}
} // namespace

void installSoundBackend(SoundBackend* b) { installed = b; }

// Only an ordinary file of at most MaxRecordingBytes is opened and looked at: a pipe would wait
// for ever, and the sound system would take all of a huge file into memory.
bool isWavFile(const QString& path)
{
    QFile f;
    if (!ui::openRegularFile(f, path) || f.size() > MaxRecordingBytes)
        return false;
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

void PlayWavFile(const QString& path)
{
    // A broken file would leave the player stuck, so only real WAV files are started.
    if (path.isEmpty() || !isWavFile(path))
        return;
    backend().play(path);
}

void PlayWav(const QString& name) { PlayWavFile(appState().SoundsDir + name); }

void PlayEffect(const QString& name)
{
    if (appState().SoundEffectsOn)
        PlayWav(name);
}
