// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sound through Qt Multimedia, built as a module of its own that the program loads
// with its first sound: Qt Multimedia and the sound libraries under it then cost nothing before
// the menu's first frame.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "state/Sound.h"

namespace {

// How long a replaced sound is kept after it was stopped. Qt Multimedia's PulseAudio output asks
// the server to drain a stream that ran dry at its end, and the answer comes on PulseAudio's own
// thread with the output as its receiver; the output is deleted with its sound effect, so an
// effect deleted before that answer arrived crashed the program now and then (a second sound
// started just as the first one ended, on a busy machine). The answer comes within a round trip
// to the sound server; two seconds are many of those.
constexpr int RetireMs = 2000;
// How long the end of the program waits for a sound still being read.
constexpr int LoadWaitMs = 2000;

class SoundEffectBackend : public SoundBackend {
public:
    // Effects still held at this point are left to the system: the application is gone, and an
    // effect deleted now would reach for it (and for PulseAudio's late answers, see RetireMs).
    ~SoundEffectBackend() override = default;

    void play(const QString& path) override
    {
        // Without an audio device (a server, a CI machine) the program is silent rather than
        // printing a warning for every sound.
        if (!checkedDevice_) {
            checkedDevice_ = true;
            haveDevice_ = !QMediaDevices::defaultAudioOutput().isNull();
        }
        if (!haveDevice_ || ending_ || !QCoreApplication::instance())
            return;
        if (!watchingEnd_) {
            watchingEnd_ = true;
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             QCoreApplication::instance(), [this] { end(); });
        }
        // A new effect for every sound: changing an effect's source deletes its output at once,
        // which is what the grace period of a retired effect avoids.
        retire(current_);
        current_ = new QSoundEffect;
        current_->setSource(QUrl::fromLocalFile(path));
        current_->play();
    }

private:
    void retire(QSoundEffect* effect)
    {
        if (!effect)
            return;
        effect->stop();
        retired_.append(effect);
        QObject::connect(effect, &QObject::destroyed, [this, effect] { retired_.removeOne(effect); });
        QTimer::singleShot(RetireMs, effect, &QObject::deleteLater);
    }

    // The event loop has ended and the application is about to go. Every sound stops, and a sound
    // that is still being read is waited for (a little while): Qt Multimedia reads it on a thread
    // of its own, which must not still be at work when the application and Qt's globals go. Only
    // the answers to queued calls are taken meanwhile (the read sound's arrival among them), no
    // timers and no input, so no screen moves any more.
    void end()
    {
        ending_ = true;
        retire(current_);
        current_ = nullptr;
        const QDeadlineTimer deadline(LoadWaitMs);
        while (anyLoading() && !deadline.hasExpired()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QThread::msleep(5);
        }
    }

    bool anyLoading() const
    {
        for (const QSoundEffect* e : retired_)
            if (e->status() == QSoundEffect::Loading)
                return true;
        return false;
    }

    QSoundEffect* current_ = nullptr;
    QList<QSoundEffect*> retired_; // stopped, deleted RetireMs later
    bool checkedDevice_ = false;
    bool haveDevice_ = false;
    bool watchingEnd_ = false;
    bool ending_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend* lexikatzMakeSoundBackend()
{
    return new SoundEffectBackend;
}
