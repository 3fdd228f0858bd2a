#include "app/Sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QPointer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "app/AppState.h"

struct QtSoundBackend::Impl {
    QPointer<QSoundEffect> effect;
    bool checkedDevice = false;
    bool haveDevice = false;
};

QtSoundBackend::QtSoundBackend() : d(new Impl) {}

QtSoundBackend::~QtSoundBackend()
{
    // Qt Multimedia's sample cache talks to the application; an effect left over after the
    // application is gone would crash the exit, so it is left to the system then.
    if (QCoreApplication::instance())
        delete d->effect;
    delete d;
}

void QtSoundBackend::play(const QString& path)
{
    // Without an audio device (a server, a CI machine) the program is silent rather than
    // printing a warning for every sound.
    if (!d->checkedDevice) {
        d->checkedDevice = true;
        d->haveDevice = !QMediaDevices::defaultAudioOutput().isNull();
    }
    if (!d->haveDevice)
        return;
    if (!d->effect) {
        d->effect = new QSoundEffect;
        // The effect goes with the event loop, while the application still exists.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, d->effect,
                         [effect = d->effect] { delete effect; });
    }
    d->effect->stop();
    d->effect->setSource(QUrl::fromLocalFile(path));
    d->effect->play();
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

bool isWavFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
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
