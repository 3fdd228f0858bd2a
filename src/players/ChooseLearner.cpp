// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/ChooseLearner.h"

#include <QLineEdit>

#include "state/AppState.h"
#include "state/Record.h"
#include "state/Settings.h"
#include "ui/DialogFrame.h"
#include "ui/FitText.h"
#include "ui/Scale.h"
#include "ui/Modal.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "ui/Twips.h"

namespace {
constexpr uint32_t ButtonColour = 0x00C0C000;
} // namespace

// Escape and the window's close run cancelClicked; the size is fixed at 4815 x 2535 twips.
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
    // A typed name is not added to the list by Enter; okClicked alone decides which name counts.
    NameBox->setInsertPolicy(QComboBox::NoInsert);
    NameBox->setFont(font);
    NameBox->setToolTip(QStringLiteral(" Choose your name or type a new one "));
    ui::place(NameBox, 240, 840, 4335, 555);
    Label2 = new ui::Label(QStringLiteral("(höchstens %1 Buchstaben)").arg(NameLength), this);
    Label2->setToolTip(QStringLiteral(" A new name has at most %1 letters ").arg(NameLength));
    Label2->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 9.75, true)); // the smallest letters the screens use
    ui::place(Label2, 240, 1395, 4335, 255);
    // Enter in the box acts as OK.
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
    // Reset on every opening, so a cancel or close leaves choose() returning false.
    chosen_ = false;
    NameBox->clear();
    // The list is refilled from the record each time, so learners added since the last opening
    // appear.
    const QStringList known = record::learners();
    NameBox->addItems(known);
    // Typing stops at a new name's length; a known learner's longer name still fits whole.
    int longest = NameLength;
    for (const QString& name : known)
        longest = std::max(longest, int(name.size()));
    NameBox->lineEdit()->setMaxLength(longest);
    ui::setForeColor(Label2, Qt::black);
    // The current learner is filled in and selected, so typing replaces it and OK keeps it.
    NameBox->setEditText(appState().CurrentLearner);
    NameBox->lineEdit()->selectAll();
    NameBox->setFocus();
}

void ChooseLearner::okClicked()
{
    const QString name = NameBox->currentText().trimmed();
    // A known learner keeps the name as first written, whatever its length or the case typed now.
    QString learner;
    // If several known names share the same key, the last one in the list is taken.
    for (const QString& known : record::learners())
        if (record::learnerKey(known) == record::learnerKey(name))
            learner = known;
    // A name with no known match must pass isLearner and be at most 25 characters; only the length
    // failure turns the hint red.
    if (learner.isEmpty() && (!record::isLearner(name) || name.size() > NameLength)) {
        ui::beep();
        if (name.size() > NameLength)
            ui::setForeColor(Label2, Qt::red); // the hint says why
        return;
    }
    if (learner.isEmpty())
        learner = name;
    appState().CurrentLearner = learner;
    record::addLearner(learner);
    // Saving stores the chosen learner along with the other settings.
    saveSettings();
    chosen_ = true;
    hide();
}

bool ChooseLearner::choose()
{
    // Asked once, on the menu or on a game's screen: the first one-player game asks no more.
    appState().LearnerAskedThisRun = true;
    ui::openModal(&ChooseLearner::Timer1);
    // The result is read from the dialog's own instance after the modal run ends.
    return ui::screen<ChooseLearner>().chosen_;
}

void ChooseLearner::askOnceThisRun()
{
    AppState& s = appState();
    // Without an open record there is no learner to choose, so nothing is asked.
    if (s.LearnerAskedThisRun || !record::isOpen())
        return;
    const QStringList known = record::learners();
    // One known learner and none chosen: that one plays with no question. Two or more known:
    // always asked, even with a current learner. None known and none chosen: asked, so a new name
    // can be typed.
    if (known.size() == 1 && s.CurrentLearner.isEmpty())
        s.CurrentLearner = known.first();
    // A child who cancels plays as the learner shown, or unrecorded when there is none.
    if (known.size() > 1 || s.CurrentLearner.isEmpty())
        choose();
}

LearnerLabel::LearnerLabel(QWidget* parent, int left, int top, int widthTwips, int heightTwips)
    : ui::ClickLabel(parent), font_(ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true)), widthTwips_(widthTwips)
{
    setToolTip(QStringLiteral(" Who is playing? Click to change "));
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::place(this, left, top, widthTwips, heightTwips);
    // The label is refreshed after the dialog whether a learner was chosen or not; a cancel leaves
    // the old name.
    connect(this, &ui::ClickLabel::clicked, this, [this] {
        ChooseLearner::choose();
        refresh();
    });
    refresh();
}

void LearnerLabel::refresh()
{
    // An empty learner is shown as "?".
    const QString& learner = appState().CurrentLearner;
    ui::setFittedText(this, QStringLiteral("Spieler: ") + (learner.isEmpty() ? QStringLiteral("?") : learner), font_,
                      widthTwips_);
}
