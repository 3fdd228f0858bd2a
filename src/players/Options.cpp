// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/Options.h"

#include "state/AppState.h"
#include "state/Record.h"
#include "state/Settings.h"
#include "frame/GameScreen.h"
#include "ui/DialogFrame.h"
#include "ui/Modal.h"
#include "ui/Screens.h"
#include "ui/Twips.h"
#include "ui/Scale.h"
#include "ui/Label.h"

namespace {
// Builds the options dialog's controls once in the constructor, each placed in twips, with the
// optional parts hidden. The start timer, armed by whoever opens the dialog, calls opening.
// Opening reads the app state and the open game's OptionsFace, then shows and fills only the parts
// that game uses. okClicked writes back only from the parts left visible, tells every game, saves
// the settings and hides; Cancel just hides. Note is a small modal text placed relative to the
// options dialog.
constexpr uint32_t ButtonColour = 0x00C0C000;

QFont dialogFont() { return ui::screenFont(QStringLiteral("Comic Sans MS"), 12, true); }

// Makes a control of type T (a radio button, check box or ui::Label) with the dialog font, sizes
// it to its caption and moves it to a twip position inside parent.
template <class T>
T* control(QWidget* parent, const char* caption, const char* tip, int left, int top)
{
    auto* c = new T(QString::fromUtf8(caption), parent);
    c->setToolTip(QString::fromUtf8(tip));
    c->setFont(dialogFont());
    c->adjustSize();
    ui::moveTo(c, left, top);
    return c;
}

// Unselects every button of an exclusive group (a selected one cannot simply be switched off).
void unselectAll(std::initializer_list<QRadioButton*> buttons)
{
    // An auto-exclusive radio button ignores being unchecked while it is the checked one, so
    // exclusivity is switched off before clearing.
    for (QRadioButton* b : buttons)
        b->setAutoExclusive(false);
    for (QRadioButton* b : buttons)
        b->setChecked(false);
    // Restored so that a later click by the user again leaves only one button of the group
    // selected.
    for (QRadioButton* b : buttons)
        b->setAutoExclusive(true);
}

} // namespace

Options::Options()
{
    // The callback given here is cancelClicked, so closing the window drops all changes, as Cancel
    // does.
    ui::makeDialog(this, [this] { cancelClicked(); });
    setWindowTitle(QStringLiteral("Optionen"));
    ui::setBackColor(this, ui::bgr(0x00E0E0E0));
    setFont(dialogFont());

    Frame1 = new QGroupBox(QString::fromUtf8("Schwierigkeitsniveau"), this);
    Frame1->setToolTip(QStringLiteral(" Level of difficulty "));
    ui::place(Frame1, 120, 120, 2535, 1695);
    Option1 = control<QRadioButton>(Frame1, " Anfänger", " Beginner ", 120, 420);
    Option2 = control<QRadioButton>(Frame1, " Mittelmäßig", " Intermediate ", 120, 780);
    Option3 = control<QRadioButton>(Frame1, " Experte", " Expert ", 120, 1140);

    Frame2 = new QGroupBox(QString::fromUtf8("Geschwindigkeit"), this);
    Frame2->setToolTip(QStringLiteral(" Speed "));
    ui::place(Frame2, 2880, 120, 3975, 1455);
    Label1 = control<ui::Label>(Frame2, "Langsam", " Slow ", 120, 390);
    Label2 = control<ui::Label>(Frame2, "Schnell", " Fast ", 2520, 360);
    // Right-aligned, ending above the slider's right end.
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is 3855 - 2520 = 1335 twips, so the label's right edge lies at 3855, the slider's
    // right end (120 + 3735).
    Label2->resize(ui::twips(3855 - 2520), Label2->height());
    HScroll1 = new QSlider(Qt::Horizontal, Frame2);
    // With SnapInterval = 3500 - v, the range gives intervals from 2500 at the far left (slow)
    // down to 1000 at the far right (fast).
    HScroll1->setRange(1000, 2500);
    HScroll1->setSingleStep(30);
    HScroll1->setPageStep(200);
    ui::place(HScroll1, 120, 840, 3735, 375);

    Picture2 = new QWidget(this);
    ui::place(Picture2, 2760, 480, 4335, 1095);
    Picture2->hide();
    // The two captions stay empty here; opening fills them with the wording of the game that is
    // open.
    Option4 = control<QRadioButton>(Picture2, "", "", 240, 0);
    Option5 = control<QRadioButton>(Picture2, "", "", 240, 480);

    Picture1 = new QWidget(this);
    ui::place(Picture1, 3000, 1560, 3975, 735);
    Option6 = control<QRadioButton>(Picture1, " Großbuchstaben", " Capital letters ", 0, 0);
    Option7 = control<QRadioButton>(Picture1, " Kleinbuchstaben", " Small letters ", 0, 360);
    // Shown only by opening, and only for games that offer the keyboard choice.
    Command3 = new ui::Button(Picture1, QStringLiteral("Note"), QString(), ButtonColour, 9.75, 2640, 120, 1095, 495);
    Command3->setFont(ui::screenFont(QStringLiteral("Verdana"), 9.75, true));
    Command3->hide();

    Check3 = control<QCheckBox>(this, " Tastatur zeigen", " Show keyboard ", 240, 2160);
    Check3->hide();
    // Where the speed frame stands in Snap; only the one-player games offer it.
    Check4 = control<QCheckBox>(this, " Verpasste Wörter öfter", " Missed words more often ", 2880, 360);
    Check4->hide();

    Command1 = new ui::Button(this, QStringLiteral("OK"), QString(), ButtonColour, 12, 3000, 2520, 1455, 615);
    Command2 = new ui::Button(this, QStringLiteral("Cancel"), QString(), ButtonColour, 12, 5160, 2520, 1455, 615);
    connect(Command1, &QPushButton::clicked, this, &Options::okClicked);
    connect(Command2, &QPushButton::clicked, this, &Options::cancelClicked);
    connect(Command3, &QPushButton::clicked, this, &Options::noteClicked);

    // Its tick runs opening, which disarms it first, so each arming fills the dialog once.
    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &Options::opening);

    ui::sizeAndCentre(this, 7125, 3315);
    ui::setFixedTwipSize(this, 7125, 3315);
}

void Options::opening()
{
    const AppState& s = appState();
    // Disarmed first so that a later tick cannot refill the dialog over the user's changes.
    Timer1->disarm();
    // Every optional part is hidden first, so nothing shown for the previous game stays up.
    Check3->hide();
    Check4->hide();
    Picture2->hide();
    Command3->hide();

    // For example, SnapInterval 2500 gives value 1000, the slow end. A value outside 1000..2500 is
    // clamped by QSlider, and OK then stores the clamped interval.
    HScroll1->setValue(3500 - s.SnapInterval);

    const GameScreen* game = GameScreen::current();
    const OptionsFace face = game ? game->optionsFace() : OptionsFace{};
    if (face.speed) {
        Frame2->show();
        HScroll1->setFocus();
    } else {
        Frame2->hide();
    }

    // Option4 always stands for WordListOption being true. With HideUsedWords that means hiding
    // used words; with ShowWordList it means showing the words.
    auto wordDisplay = [this, &s](const char* show4, const char* tip4, const char* show5, const char* tip5) {
        Option4->setText(QString::fromUtf8(show4));
        Option4->setToolTip(QString::fromUtf8(tip4));
        Option4->adjustSize();
        Option5->setText(QString::fromUtf8(show5));
        Option5->setToolTip(QString::fromUtf8(tip5));
        Option5->adjustSize();
        Picture2->show();
        (s.WordListOption ? Option4 : Option5)->setChecked(true);
    };
    switch (face.words) {
    case OptionsFace::WordChoice::HideUsedWords:
        wordDisplay(" Gebrauchten Wörter verstecken", " Hide used words ", " Gebrauchten Wörter zeigen", " Keep used words ");
        break;
    case OptionsFace::WordChoice::ShowWordList:
        wordDisplay(" Die Wörter zeigen", " Show the words ", " Die Wörter verstecken", " Hide the words ");
        break;
    case OptionsFace::WordChoice::None:
        break;
    }
    if (face.keyboardChoice) {
        Check3->show();
        Check3->setChecked(s.ShowKeyboard);
    }
    if (face.practiceChoice) {
        Check4->show();
        // Kept in the learner's record: without a learner or a record there is nothing to favour.
        Check4->setEnabled(record::isOpen() && record::isLearner(s.CurrentLearner));
        Check4->setChecked(Check4->isEnabled() && record::practice(s.CurrentLearner));
    }

    // In two-player mode no level is selected. okClicked then finds no button checked and stores
    // Difficulty 3.
    if (s.TwoPlayers) {
        unselectAll({Option1, Option2, Option3});
        for (QRadioButton* b : {Option1, Option2, Option3})
            b->setEnabled(false);
    } else {
        for (QRadioButton* b : {Option1, Option2, Option3})
            b->setEnabled(true);
        (s.Difficulty == 1 ? Option1 : s.Difficulty == 2 ? Option2 : Option3)->setChecked(true);
    }
    // Disabled but left selected, so OK still stores the level shown.
    if (!face.levels) {
        for (QRadioButton* b : {Option1, Option2, Option3})
            b->setEnabled(false);
    }

    // Option6 or Option7 is checked even when the frame is hidden; okClicked reads them only when
    // it is visible.
    Picture1->setVisible(face.letterCase);
    (s.CapitalKeyboard ? Option6 : Option7)->setChecked(true);
    if (face.keyboardChoice)
        Command3->show();
    Command1->setFocus();
}

void Options::okClicked()
{
    AppState& s = appState();
    // The inverse of opening's mapping: for example, value 1800 stores an interval of 1700.
    s.SnapInterval = int16_t(3500 - HScroll1->value());
    s.Difficulty = Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : 3;
    // Every game made so far follows, also when another game opened the dialog.
    for (GameScreen* game : GameScreen::all())
        game->optionsChanged();
    // Only parts visible for this game are written; the others keep their stored values.
    if (!Picture2->isHidden())
        s.WordListOption = Option4->isChecked();
    if (!Picture1->isHidden())
        s.CapitalKeyboard = Option6->isChecked();
    if (!Check3->isHidden())
        s.ShowKeyboard = Check3->isChecked();
    // Written only when enabled, which opening allows only with an open record and a known
    // learner.
    if (!Check4->isHidden() && Check4->isEnabled())
        record::setPractice(s.CurrentLearner, Check4->isChecked());
    saveSettings();
    hide();
}

void Options::cancelClicked() { hide(); }

void Options::noteClicked()
{
    Note& note = ui::screen<Note>();
    ui::takeScaleOf(&note, this);
    // The note stands 1620 twips right of and 900 twips below the options dialog's top-left,
    // converted at the dialog's scale.
    note.move(pos() + QPoint(ui::twips(this, 1620), ui::twips(this, 900)));
    ui::showModal(&note);
}

Note::Note()
{
    ui::makeDialog(this, [this] { hide(); });
    setWindowTitle(QStringLiteral("Note"));
    ui::setBackColor(this, ui::bgr(0x00FFFFFF));
    Label1 = new ui::Label(QStringLiteral("Only the on-screen keyboard will be affected by your choice here.  The words will "
                                       "always appear in lower case, except where an initial capital letter is required, "
                                       "in which case it will appear automatically."),
                        this);
    Label1->setFont(ui::screenFont(QStringLiteral("Verdana"), 9.75));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setBackColor(Label1, ui::bgr(0x00FFFFFF));
    ui::place(Label1, 120, 120, 3735, 1575);
    Command1 = new ui::Button(this, QStringLiteral("OK"), QString(), 0x00C0C0C0, 9.75, 1560, 1680, 1215, 495);
    Command1->setFont(ui::screenFont(QStringLiteral("Verdana"), 9.75, true));
    // The only button just hides the note.
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    ui::sizeAndCentre(this, 3990, 2310);
    ui::setFixedTwipSize(this, 3990, 2310);
}
