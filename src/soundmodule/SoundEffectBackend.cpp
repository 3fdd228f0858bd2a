// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sound through Qt Multimedia, built as a module of its own that the program loads
// with its first sound: Qt Multimedia and the sound libraries under it then cost nothing before
// the menu's first frame.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "state/Sound.h"

namespace {

class SoundEffectBackend : public SoundBackend {
public:
    ~SoundEffectBackend() override
    {
        // Qt Multimedia's sample cache talks to the application; an effect left over after the
        // application is gone would crash the exit, so it is left to the system then.
        if (QCoreApplication::instance())
            delete effect_;
    }

    void play(const QString& path) override
    {
        // Without an audio device (a server, a CI machine) the program is silent rather than
        // printing a warning for every sound.
        if (!checkedDevice_) {
            checkedDevice_ = true;
            haveDevice_ = !QMediaDevices::defaultAudioOutput().isNull();
        }
        if (!haveDevice_)
            return;
        if (!effect_) {
            effect_ = new QSoundEffect;
            // The effect goes with the event loop, while the application still exists.
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, effect_,
                             [effect = effect_] { delete effect; });
        }
        effect_->stop();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->play();
    }

private:
    QPointer<QSoundEffect> effect_;
    bool checkedDevice_ = false;
    bool haveDevice_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend* lexikatzMakeSoundBackend()
{
    return new SoundEffectBackend;
}
