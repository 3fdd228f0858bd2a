// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/ChooseLearner.h"

#include <QLineEdit>

#include "state/AppState.h"
#include "state/Record.h"
#include "state/Settings.h"
#include "ui/DialogFrame.h"
#include "ui/Scale.h"
#include "ui/Modal.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "ui/Twips.h"

namespace {
constexpr uint32_t ButtonColour = 0x00C0C000;
constexpr int NameLength = 25; // the player set-up's name boxes
} // namespace

ChooseLearner::ChooseLearner()
{
    ui::makeDialog(this, [this] { cancelClicked(); });
    setWindowTitle(QStringLiteral("Spieler"));
    ui::setBackColor(this, ui::bgr(0x00E0E0E0));
    const QFont font = ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    Label1 = new ui::Label(QStringLiteral("Wer spielt?"), this);
    Label1->setToolTip(QStringLiteral(" Who is playing? "));
    Label1->setFont(font);
    ui::place(Label1, 240, 240, 4335, 495);
    NameBox = new QComboBox(this);
    NameBox->setEditable(true);
    NameBox->setInsertPolicy(QComboBox::NoInsert);
    NameBox->setFont(font);
    NameBox->setToolTip(QStringLiteral(" Choose your name or type a new one "));
    NameBox->lineEdit()->setMaxLength(NameLength);
    ui::place(NameBox, 240, 840, 4335, 555);
    connect(NameBox->lineEdit(), &QLineEdit::returnPressed, this, &ChooseLearner::okClicked);
    Command1 = new ui::Button(this, QStringLiteral("OK"), QString(), ButtonColour, 12, 240, 1680, 1455, 615);
    Command2 = new ui::Button(this, QStringLiteral("Cancel"), QString(), ButtonColour, 12, 3120, 1680, 1455, 615);
    connect(Command1, &QPushButton::clicked, this, &ChooseLearner::okClicked);
    connect(Command2, &QPushButton::clicked, this, &ChooseLearner::cancelClicked);
    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &ChooseLearner::opening);
    ui::sizeAndCentre(this, 4815, 2535);
    ui::setFixedTwipSize(this, 4815, 2535);
}

void ChooseLearner::opening()
{
    Timer1->disarm();
    chosen_ = false;
    NameBox->clear();
    NameBox->addItems(record::learners());
    NameBox->setEditText(appState().CurrentLearner);
    NameBox->lineEdit()->selectAll();
    NameBox->setFocus();
}

void ChooseLearner::okClicked()
{
    const QString name = NameBox->currentText().trimmed().left(NameLength);
    if (!record::isLearner(name)) {
        ui::beep();
        return;
    }
    // A known learner keeps the name as first written, whatever case was typed now.
    QString learner = name;
    for (const QString& known : record::learners())
        if (record::learnerKey(known) == record::learnerKey(name))
            learner = known;
    appState().CurrentLearner = learner;
    record::addLearner(learner);
    saveSettings();
    chosen_ = true;
    hide();
}

bool ChooseLearner::choose()
{
    ui::openModal(&ChooseLearner::Timer1);
    return ui::screen<ChooseLearner>().chosen_;
}
