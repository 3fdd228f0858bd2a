// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include "state/AppState.h"
#include "app/Menu.h"
#include "frame/GameScreen.h"
#include "games/topic/TurnRules.h"
#include "ui/Controls.h"
#include "ui/Modal.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "ui/Twips.h"

#ifndef LEXI_FIXTURES_DIR
// Without a fixtures folder set at build time, fixtureDir() is just "program/", so it resolves
// against the working directory; a defined LEXI_FIXTURES_DIR must end with a slash.
#define LEXI_FIXTURES_DIR ""
#endif

QString fixtureDir() { return QStringLiteral(LEXI_FIXTURES_DIR) + QStringLiteral("program/"); }

TestRig::TestRig(const QString& programDir)
{
    // The clock, random source and sound back end are installed before initAppState runs further
    // down.
    ui::Clock::install(&clock);
    ui::installRandom(&random);
    installSoundBackend(&sound);
    ui::installFontSubstitutions();
    ui::SystemHooks hooks;
    hooks.beep = [this] { ++beeps; };
    hooks.messageBox = [this](const QString& text) { messages.append(text); };
    hooks.openFile = [this](const QString& title, const QString& filter, const QString& dir) {
        fileDialogs.append(title + '|' + filter + '|' + dir);
        // An empty queue answers with an empty string, which stands for a cancelled dialog.
        if (fileDialogAnswers.empty())
            return QString();
        QString answer = fileDialogAnswers.front();
        fileDialogAnswers.pop_front();
        return answer;
    };
    // Both hooks share one lambda, so open and save dialogs are logged into fileDialogs and take
    // answers from fileDialogAnswers in the order they come up.
    hooks.saveFile = hooks.openFile; // the same list of dialogs and answers
    hooks.ask = [this](const QString& text) {
        questions.append(text);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    };
    hooks.openUrl = [this](const QString& url) {
        openedUrls.append(url);
        // With noBrowser left false, every address counts as opened.
        return !noBrowser;
    };
    ui::setSystemHooks(hooks);
    ui::setEndProgramHook([this] { ended = true; });
    // Each modal dialog is shown, handed to its registered handler and expected hidden again; an
    // unhandled or still visible dialog is hidden before qFail, so nothing stays up after the
    // failure is recorded.
    ui::setModalRunner([this](QWidget* dialog) {
        // className() of the runtime meta-object gives the most derived class, which matches the
        // key onModal<T> builds from T::staticMetaObject.
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        modalsShown.append(name);
        dialog->show();
        auto it = handlers_.find(name);
        if (it == handlers_.end()) {
            dialog->hide();
            QTest::qFail(qPrintable(QStringLiteral("no handler for the modal dialog %1").arg(name)),
                         __FILE__, __LINE__);
            return;
        }
        it->second(dialog);
        if (!dialog->isHidden()) {
            dialog->hide();
            QTest::qFail(qPrintable(QStringLiteral("the modal dialog %1 is still up").arg(name)),
                         __FILE__, __LINE__);
        }
    });
    initAppState(programDir.isEmpty() ? fixtureDir() : programDir);
    // A fresh run: no game has been won yet.
    TurnRules::LastWinner = 0;
}

// Screens are destroyed first, while the hooks are still installed; the hooks are then cleared in
// roughly the reverse order of the constructor.
TestRig::~TestRig()
{
    ui::destroyScreens();
    ui::setModalRunner({});
    ui::setEndProgramHook({});
    ui::setSystemHooks({});
    installSoundBackend(nullptr);
    ui::installRandom(nullptr);
    ui::Clock::install(nullptr);
}

// Registering a class name again replaces its earlier handler.
void TestRig::onModal(const QString& className, Handler handler) { handlers_[className] = std::move(handler); }

GameScreen& enterGame(int n)
{
    appState().CurrentGame = int16_t(n);
    ui::screen<Menu>(); // a game is always opened from the menu, which the games return to
    // Menu numbers its game screens from 0, so game 1 is at index 0.
    return Menu::gameScreen(n - 1);
}
