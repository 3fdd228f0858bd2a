// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A teacher's list the way a player reaches it: the topic chooser opened by a game, "Andere"
// double-clicked and the list chosen in its file dialog; then Snap begun with two players.
#include <QTest>

#include "../games/GameTestSupport.h"
#include "TestSupport.h"
#include "games/topic/Snap.h"
#include "ui/Modal.h"
#include "ui/Screens.h"
#include "wordsets/GetWords.h"

// The random source must already hold the draws of the nine words.
inline void chooseThroughAndere(TestRig& rig, const QString& path)
{
    rig.fileDialogAnswers.push_back(path);
    rig.onModal<GetWords>([&rig](GetWords& d) {
        rig.advance(20);
        QTest::mouseDClick(d.FileTitle[78], Qt::LeftButton);
        QVERIFY(d.isHidden());
    });
    GetWords& chooser = ui::screen<GetWords>();
    chooser.Timer1->arm();
    ui::showModal(&chooser);
}

// Snap with two players, Beginnen pressed: the first picture is the set's first word.
inline Snap& beginSnap(TestRig& rig)
{
    setPlayers(true);
    appState().CurrentGame = 1;
    Snap& snap = ui::screen<Snap>();
    snap.show();
    snap.stopHandler();
    rig.random.push(0.01);
    rig.random.push(0.12);
    snap.Command1->click(); // Beginnen
    return snap;
}
