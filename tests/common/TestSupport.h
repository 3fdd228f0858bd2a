// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every screen test installs: the virtual clock, a scripted random source, a recording sound
// back end, recorded beeps, messages, addresses and file dialogs, and a modal runner that hands
// each dialog to the handler the test registered for its class.
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>

#include "state/Sound.h"
#include "ui/Random.h"
#include "ui/Timer.h"

class TestRig {
public:
    // Installs everything and starts AppState afresh for a program in programDir.
    explicit TestRig(const QString& programDir = QString());
    ~TestRig();
    TestRig(const TestRig&) = delete;
    TestRig& operator=(const TestRig&) = delete;

    void advance(qint64 ms) { clock.advance(ms); }
    qint64 now() const { return clock.now(); }

    // The handler runs while the dialog is "up"; it must leave it hidden.
    using Handler = std::function<void(QWidget*)>;
    void onModal(const QString& className, Handler handler);
    template <class T>
    void onModal(std::function<void(T&)> handler)
    {
        onModal(QString::fromLatin1(T::staticMetaObject.className()),
                [handler](QWidget* w) { handler(*static_cast<T*>(w)); });
    }
    // The class names of the dialogs shown so far, in order.
    QStringList modalsShown;

    ui::VirtualClock clock;
    ui::ScriptedRandom random;
    RecordingSoundBackend sound;
    int beeps = 0;
    QStringList messages;
    QStringList openedUrls;
    bool noBrowser = false; // opening an address fails
    QStringList fileDialogs; // "title|filter|dir" of each file dialog
    std::deque<QString> fileDialogAnswers; // "" cancels (open and save dialogs alike)
    QStringList questions;                 // yes-or-no questions asked
    std::deque<bool> answers;              // their answers; none left answers "Nein"
    bool ended = false;

private:
    std::map<QString, Handler> handlers_;
};

// The fixture program folder (words_d.txt, Pictures/, Sounds/) of the tests.
QString fixtureDir();

class GameScreen;
// Makes the screen of game n (1 Snap .. 7 Jigsaw) as the menu does and sets CurrentGame to n.
GameScreen& enterGame(int n);
