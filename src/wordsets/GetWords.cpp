// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordsets/GetWords.h"

#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>

#include "state/AppState.h"
#include "state/Record.h"
#include "state/Settings.h"
#include "ui/DialogFrame.h"
#include "ui/System.h"
#include "ui/Twips.h"
#include "ui/Scale.h"
#include "wordsets/TopicCatalogue.h"
#include "wordsets/UserWordFile.h"
#include "wordsets/WordSet.h"

namespace {
constexpr uint32_t Black = 0x00000000;
constexpr uint32_t Selected = 0x00C00000; // dark blue
constexpr uint32_t ButtonColour = 0x00C0C000;
constexpr int ColumnLeft[5] = {120, 2400, 5160, 7320, 9960};
} // namespace

GetWords::GetWords()
{
    ui::makeDialog(this, [this] { cancelClicked(); });
    setWindowTitle(QStringLiteral("Themen"));
    ui::setBackColor(this, ui::bgr(0x00E0E0E0));

    const QFont font = ui::screenFont(QStringLiteral("Comic Sans MS"), 12, true);
    for (int i = 0; i < TopicCatalogue::EntryCount; ++i) {
        const TopicCatalogue::Entry& e = TopicCatalogue::entry(i);
        auto* label = new ui::ClickLabel(TopicCatalogue::title(i), this);
        label->setFont(font);
        label->setToolTip(TopicCatalogue::tip(i));
        label->setCursor(Qt::PointingHandCursor);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui::setForeColor(label, ui::bgr(Black));
        const int height = i == 35 ? 495 : 375;
        const int width = std::max(735, ui::toTwips(label->sizeHint().width()));
        ui::place(label, ColumnLeft[e.column - 1], 120 + 360 * (e.row - 1), width, height);
        connect(label, &ui::ClickLabel::clicked, this, [this, i] { labelClicked(i); });
        connect(label, &ui::ClickLabel::doubleClicked, this, [this, i] { loadEntry(i); });
        FileTitle[i] = label;
    }

    Command1 = new ui::Button(this, QStringLiteral("OK"), QString(), ButtonColour, 12, 3600, 6480, 1455, 525);
    Command2 = new ui::Button(this, QStringLiteral("Cancel"), QString(), ButtonColour, 12, 7680, 6480, 1455, 525);
    connect(Command1, &QPushButton::clicked, this, &GetWords::okClicked);
    connect(Command2, &QPushButton::clicked, this, &GetWords::cancelClicked);
    Command1->greyWhenDisabled();
    // Enter always does OK, so the keyboard's focus frame may only ever stand on OK: Cancel is
    // for the mouse and for Escape.
    Command2->setFocusPolicy(Qt::NoFocus);
    // The dialog sees the keys before its buttons do.
    Command1->installEventFilter(this);

    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &GetWords::opening);

    ui::sizeAndCentre(this, 12510, 7290);
    ui::setFixedTwipSize(this, 12510, 7290);
}

void GetWords::opening()
{
    Timer1->disarm();
    for (QLabel* label : FileTitle)
        ui::setForeColor(label, ui::bgr(Black));
    markKnownTopics();
    const int index = appState().TopicIndex;
    if (index < 0) {
        SelectedIndex = -1;
        Command1->setEnabled(false);
        // Nothing chosen, so Enter does nothing: no button shows the focus.
        setFocus();
    } else {
        select(index);
    }
}

void GetWords::markKnownTopics()
{
    // A star for every topic whose nine words the current learner knows.
    QHash<QString, int> known;
    for (const record::WordRecord& r : record::words(appState().CurrentLearner))
        if (r.standing == record::Standing::Known)
            ++known[r.wordSet];
    for (int i = 0; i < TopicCatalogue::TopicCount; ++i) {
        const QString title = TopicCatalogue::title(i);
        const bool star = known.value(title) >= 9;
        QLabel* label = FileTitle[i];
        label->setText(star ? title + QStringLiteral(" \u2605") : title);
        label->setToolTip(star ? TopicCatalogue::tip(i) + QStringLiteral("(all words known) ") : TopicCatalogue::tip(i));
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
}

void GetWords::select(int i)
{
    for (QLabel* label : FileTitle)
        ui::setForeColor(label, ui::bgr(Black));
    ui::setForeColor(FileTitle[i], ui::bgr(Selected));
    SelectedIndex = int16_t(i);
    Command1->setEnabled(true);
    Command1->setFocus();
}

void GetWords::labelClicked(int i) { select(i); }

void GetWords::okClicked() { loadEntry(SelectedIndex); }

void GetWords::cancelClicked()
{
    appState().TopicCancelled = true;
    hide();
}

void GetWords::loadEntry(int i)
{
    if (i < 0 || i >= TopicCatalogue::EntryCount)
        return;
    AppState& s = appState();
    s.PlayersChanged = false;
    if (i == TopicCatalogue::OtherEntry) {
        const int16_t topicBefore = s.TopicIndex;
        s.TopicIndex = -1;
        // Word files first; the other types show the vocabulary trainers' KVTML lists and the
        // tables saved from spreadsheets.
        const QString path = ui::openFileDialog(QStringLiteral("Open"),
                                                QStringLiteral("Text Files (*.txt);;KVTML Files (*.kvtml);;Tabellen (*.csv *.tsv)"),
                                                wordListStartFolder());
        if (path.isEmpty()) {
            // Cancelled: the chooser stays open, and the topic that still plays stays chosen.
            s.TopicIndex = topicBefore;
            return;
        }
        // Also a list that fails: its folder is where the teacher mends it and opens it again.
        s.LastListFolder = QFileInfo(path).absolutePath();
        saveSettings();
        // A list that fails to load leaves the set, and the topic, chosen before.
        const QString fileBefore = s.WordFilePath;
        s.WordFilePath = path;
        if (!LoadUserWordFile()) {
            s.WordFilePath = fileBefore;
            s.TopicIndex = topicBefore;
        }
        hide();
        return;
    }
    s.TopicTitle = TopicCatalogue::title(i);
    s.TopicIndex = int16_t(i);
    LoadTopic();
    hide();
}

int GetWords::arrowMove(int key, int index)
{
    if (index < 0)
        index = TopicCatalogue::OtherEntry;
    switch (key) {
    case Qt::Key_Down:
        return index == 78 ? 0 : index + 1;
    case Qt::Key_Up:
        return index == 0 ? 78 : index - 1;
    case Qt::Key_Right:
        if (index == 78)
            return 15;
        if (index >= 64)
            return index - 64;
        if (index <= 61)
            return index + 16;
        return index == 62 ? 14 : 78;
    case Qt::Key_Left:
        if (index <= 13)
            return index + 64;
        if (index == 78)
            return 63;
        if (index == 14)
            return 62;
        if (index == 15)
            return 78;
        return index - 16;
    default:
        return index;
    }
}

bool GetWords::handleKey(int key, bool autoRepeat)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is the dialog's alone: it never also presses the focused button, so one press
        // cannot both load a set and cancel. A held key does not load again.
        if (!autoRepeat)
            okClicked();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // The highlight follows, so the child sees which topic Enter will load.
        select(arrowMove(key, SelectedIndex));
        return true;
    default:
        return false;
    }
}

bool GetWords::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (handleKey(key->key(), key->isAutoRepeat()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GetWords::keyPressEvent(QKeyEvent* e)
{
    if (!handleKey(e->key(), e->isAutoRepeat()))
        QWidget::keyPressEvent(e);
}
