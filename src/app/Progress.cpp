// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Progress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>


#include "state/AppState.h"
#include "ui/DialogFrame.h"
#include "ui/Files.h"
#include "ui/Pictures.h"
#include "ui/Scale.h"
#include "ui/System.h"
#include "ui/Twips.h"
#include "wordsets/TopicCatalogue.h"

namespace {
// Each button of this window passes this colour, the same value the menu's command buttons use.
constexpr uint32_t ButtonColour = 0x00C0C000;
// Known green, learning orange, to practise red, not yet seen grey: the colours of the bars, the
// counts and the rows alike. The bars also hatch the red part, for eyes that mix red and orange.
const QColor KnownColour(0x2e, 0x9d, 0x3a);
const QColor LearningColour(0xf0, 0x9a, 0x1a);
const QColor PractiseColour(0xd6, 0x3b, 0x2f);
const QColor NotSeenColour(0xd0, 0xd0, 0xd0);
const QColor ChartColour(0x3a, 0x7b, 0xd5);
// How many words a catalogue topic counts as holding when its bar works out the words not yet
// seen: a topic with 4 words met shows 5 in grey.
constexpr int WordsPerTopic = 9;

// The window's layout in twips at factor 1.
constexpr int WindowWidth = 13560;
constexpr int WindowHeight = 10335;
// The icon size is also the box, in logical pixels, that each thumbnail is read to fit; RowHeight
// gives every row the same height so a thumbnail has room.
constexpr int IconWidth = 1245, IconHeight = 900, RowHeight = 960;
constexpr int ColumnWidths[4] = {1380, 2280, 2040, 1035}; // Bild, Wort, Thema, Stand; Zuletzt takes the rest

// A catalogue title stays as it is; an absolute path such as "/lists/tiere.txt" is shown as
// "tiere.txt".
QString topicName(const QString& wordSet)
{
    // A user's list is named by its file.
    return QFileInfo(wordSet).isAbsolute() ? QFileInfo(wordSet).fileName() : wordSet;
}

// A linear search over the catalogue's titles: a match counts WordsPerTopic words, anything else
// 0, so a user's list never gets a grey part (its notSeen clamps to 0).
int topicSize(const QString& wordSet)
{
    for (int a = 0; a < TopicCatalogue::TopicCount; ++a)
        if (TopicCatalogue::title(a) == wordSet)
            return WordsPerTopic;
    return 0; // a user's list: only its words met are known to the record
}

// Compares calendar dates in local time: the same day gives "heute 14:05", the day before
// "gestern", any other day, a future one included (negative days), the full date.
QString whenSeen(const QDateTime& at)
{
    const QDateTime local = at.toLocalTime();
    const qint64 days = local.date().daysTo(QDate::currentDate());
    if (days == 0)
        return QStringLiteral("heute ") + local.toString(QStringLiteral("HH:mm"));
    if (days == 1)
        return QStringLiteral("gestern");
    return local.toString(QStringLiteral("dd.MM.yyyy"));
}

// The full local time for the tooltips, or "-" for a time the record does not hold.
QString stamp(const QDateTime& at)
{
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("-");
}

// The three counts share the same row, size and font; only their left edge and colour differ (240,
// 4680 and 9120 twips).
ui::Label* countLabel(QWidget* parent, const QString& tip, QColor colour, int left)
{
    auto* l = new ui::Label(parent);
    l->setToolTip(tip);
    l->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 20.25, true));
    ui::setForeColor(l, colour);
    ui::place(l, left, 870, 4335, 735);
    return l;
}

// A file name made of a learner's name: only letters, digits, blanks and dashes, so that a name
// never reaches into another folder.
QString safeFileName(const QString& name)
{
    QString out;
    // Every other character, slashes and dots included, becomes '_': "Tom/.." gives "Tom___".
    for (QChar c : name)
        out += (c.isLetterOrNumber() || c == u' ' || c == u'-') ? c : QChar(u'_');
    // A name of blanks alone would leave an empty file name, so it falls back to a fixed one.
    return out.trimmed().isEmpty() ? QStringLiteral("Lexikatz") : out.trimmed();
}

// Reads a row's picture as a thumbnail that fits `box`, on the reader thread. Only a regular file
// is opened, and without blocking, so that a pipe put in its place after the check cannot hold
// the reader; a picture larger than the program takes anywhere, or of a size the header does not
// tell, is not decoded.
QImage readThumbnail(const QString& path, QSize box)
{
    QFile file;
    if (path.isEmpty() || !ui::openRegularFile(file, path))
        return {};
    QImageReader reader(&file);
    // Read from the header alone; an invalid size means the format does not tell it without
    // decoding.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > ui::LargestPictureSide
        || size.height() > ui::LargestPictureSide)
        return {};
    // Only shrinks, never enlarges. A very thin picture, say 2000×10 into a 100×75 box, would
    // scale to a height of 0, so it is kept at least 1 pixel.
    if (size.width() > box.width() || size.height() > box.height())
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

} // namespace

// The picture column: each row's thumbnail, asked for as the row is drawn, so only the rows in
// view are ever read.
class PictureColumn : public QStyledItemDelegate {
public:
    // The Progress window is the delegate's parent and so owns it.
    explicit PictureColumn(Progress* progress) : QStyledItemDelegate(progress), progress_(progress) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base draws the cell's background; the item holds no text, only the picture's path
        // under Qt::UserRole.
        QStyledItemDelegate::paint(painter, option, index);
        // A path not yet cached gives nullptr and queues a read; thumbnailRead repaints the
        // viewport once it arrives, and this cell then finds the picture.
        const QPixmap* picture = progress_->thumbnailFor(index.data(Qt::UserRole).toString());
        if (!picture || picture->isNull())
            return; // blank while it is read, and for a picture that cannot be shown
        // thumbnailRead sets the device pixel ratio, so this size is in logical pixels and the
        // thumbnail centres in the cell at any scale.
        const QSize size = picture->deviceIndependentSize().toSize();
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, option.rect), *picture);
    }

private:
    Progress* progress_;
};

Progress::Progress()
{
    ui::makeDialog(this, [this] { closeClicked(); });
    setWindowTitle(QStringLiteral("Fortschritt"));
    ui::setBackColor(this, ui::bgr(0x00FFFFFF));
    const QFont font = ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    const QFont small = ui::screenFont(QStringLiteral("Comic Sans MS"), 12, true);

    Label1 = new ui::Label(QStringLiteral("Spieler:"), this);
    Label1->setToolTip(QStringLiteral(" Player "));
    Label1->setFont(font);
    ui::place(Label1, 240, 165, 1335, 555);
    Learner = new QComboBox(this);
    Learner->setFont(font);
    Learner->setToolTip(QStringLiteral(" Whose progress to show "));
    ui::place(Learner, 1560, 135, 4935, 615);
    // activated comes only from the player's choice, not from the setCurrentIndex in showLearner,
    // so filling the box never calls showLearner again.
    connect(Learner, &QComboBox::activated, this, &Progress::learnerChosen);

    Legend = new ui::Label(QStringLiteral("Gewusst = known: the last three answers were right. Am Lernen = being "
                                          "learned. Zum Üben = to practise: the last answer was wrong."),
                           this);
    Legend->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 9, true));
    Legend->setWordWrap(true);
    Legend->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::setForeColor(Legend, QColor(0x50, 0x50, 0x50));
    ui::place(Legend, 6720, 60, 6600, 780);

    KnownCount = countLabel(this, QStringLiteral(" Words known: the last three answers were right "), KnownColour, 240);
    LearningCount = countLabel(this, QStringLiteral(" Words being learned "), LearningColour, 4680);
    PractiseCount = countLabel(this, QStringLiteral(" Words to practise: the last answer was wrong "), PractiseColour, 9120);

    // WeekLine and NoRecord share one place; showLearner shows exactly one of them.
    WeekLine = new ui::Label(this);
    WeekLine->setFont(small);
    WeekLine->setToolTip(QStringLiteral(" This week (since Monday): the words met, and the words newly known "));
    ui::place(WeekLine, 240, 1650, 8535, 810);
    NoRecord = new ui::Label(this);
    NoRecord->setFont(small);
    NoRecord->setWordWrap(true);
    ui::setForeColor(NoRecord, PractiseColour);
    ui::place(NoRecord, 240, 1650, 8535, 810);
    NoRecord->hide();

    WordTable = new QTableWidget(0, 5, this);
    WordTable->setHorizontalHeaderLabels({QStringLiteral("Bild"), QStringLiteral("Wort"), QStringLiteral("Thema"),
                                          QStringLiteral("Stand"), QStringLiteral("Zuletzt")});
    const char* const headerTips[5] = {" Picture ", " Word (its tip: answers, first seen, games) ", " Topic ",
                                       " Standing: gewusst = known, lernen = learning, üben = to practise ",
                                       " Last seen "};
    for (int c = 0; c < 5; ++c)
        WordTable->horizontalHeaderItem(c)->setToolTip(QString::fromUtf8(headerTips[c]));
    WordTable->setFont(small);
    WordTable->horizontalHeader()->setFont(small);
    WordTable->verticalHeader()->hide();
    WordTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WordTable->setSelectionMode(QAbstractItemView::NoSelection);
    WordTable->setItemDelegateForColumn(0, new PictureColumn(this));
    WordTable->horizontalHeader()->setStretchLastSection(true);
    // Lets scaleTable make the columns as narrow as a small scale factor needs.
    WordTable->horizontalHeader()->setMinimumSectionSize(1);
    // A window made small keeps every column: the table scrolls sideways rather than cut one off.
    WordTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The rows are tall; scrolling by whole rows would jump a picture's height at a time.
    WordTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    WordTable->setToolTip(QStringLiteral(" The words to practise come first "));
    ui::place(WordTable, 240, 2520, 8535, 6840);
    // Rows that scroll out of view no longer wait for their pictures.
    for (QScrollBar* bar : {WordTable->verticalScrollBar(), WordTable->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { wanted_.clear(); });

    Chart = new DayChart(this);
    ui::place(Chart, 9000, 1650, 4320, 1560);

    // The bars scroll up and down only: widgetResizable makes Bars as wide as the view, and the
    // minimum height fitToScale gives it makes the area scroll once there are more bars than fit.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Bars = new TopicBars(scroll);
    scroll->setWidget(Bars);
    ui::place(scroll, 9000, 3300, 4320, 6060);

    Command1 = new ui::Button(this, QStringLiteral("Als CSV speichern"),
                              QStringLiteral(" Save this learner's progress as CSV (for a spreadsheet) "), ButtonColour,
                              14.25, 240, 9540, 3135, 615);
    Command5 = new ui::Button(this, QStringLiteral("Alle als CSV"), QStringLiteral(" Save every learner's progress as CSV "),
                              ButtonColour, 14.25, 3495, 9540, 2400, 615);
    Command2 = new ui::Button(this, QStringLiteral("Neu anfangen"),
                              QStringLiteral(" Start again: delete this learner's progress "), ButtonColour, 14.25, 6015,
                              9540, 2535, 615);
    Command4 = new ui::Button(this, QStringLiteral("Rückgängig"),
                              QStringLiteral(" Undo: bring back the progress just deleted "), ButtonColour, 14.25, 8670,
                              9540, 2250, 615);
    Command4->hide(); // until "Neu anfangen" has deleted a record
    Command3 = new ui::Button(this, QStringLiteral("Schließen"), QStringLiteral(" Close "), ButtonColour, 14.25, 11040,
                              9540, 2295, 615);
    connect(Command1, &QPushButton::clicked, this, &Progress::exportClicked);
    connect(Command5, &QPushButton::clicked, this, &Progress::exportAllClicked);
    connect(Command2, &QPushButton::clicked, this, &Progress::startAgainClicked);
    connect(Command4, &QPushButton::clicked, this, &Progress::undoClicked);
    connect(Command3, &QPushButton::clicked, this, &Progress::closeClicked);

    // The menu passes this timer to ui::openModal; its first tick runs opening, which disarms it,
    // so the window fills once each time it opens.
    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &Progress::opening);

    // A thumbnail costs a few kilobytes; the rows in view need a few hundred at most.
    thumbs_.setMaxCost(16 * 1024);
    // One reader thread; together with reading_, thumbnails are read one after another.
    reader_.setMaxThreadCount(1);
    ui::sizeAndCentre(this, WindowWidth, WindowHeight);
    ui::setFixedTwipSize(this, WindowWidth, WindowHeight);
    // A new scale changes the icon box, the row heights and the bar sizes, so all are worked out
    // again in twips.
    ui::whenScaled(this, [this] {
        scaleTable();
        Bars->fitToScale();
    });
    scaleTable();
}

// Queued reads are dropped and the running one is waited for before the record's report is closed.
Progress::~Progress()
{
    reader_.clear();
    reader_.waitForDone();
    record::closeReport();
}

void Progress::scaleTable()
{
    WordTable->setIconSize(QSize(ui::twips(this, IconWidth), ui::twips(this, IconHeight)));
    WordTable->verticalHeader()->setMinimumSectionSize(1);
    WordTable->verticalHeader()->setDefaultSectionSize(ui::twips(this, RowHeight));
    for (int c = 0; c < 4; ++c)
        WordTable->setColumnWidth(c, ui::twips(this, ColumnWidths[c]));
    // The standing and the date are never cut short, whatever the font makes of them at this size;
    // the last column takes the room left, and below that the table scrolls sideways.
    const QFontMetrics metrics(WordTable->font());
    // Two average characters of room so the text does not touch the cell's edge.
    const int margin = 2 * metrics.averageCharWidth();
    // "gewusst" is the standing word the width is taken from; the column keeps its twip width when
    // that is wider.
    WordTable->setColumnWidth(3, std::max(WordTable->columnWidth(3), metrics.horizontalAdvance(QStringLiteral("gewusst")) + margin));
    WordTable->setColumnWidth(4, metrics.horizontalAdvance(QStringLiteral("00.00.0000")) + margin);
    // Thumbnails read for the old icon box are dropped; dropThumbnails' new generation also
    // discards a read still under way.
    dropThumbnails(); // read again at the new size
}

void Progress::opening()
{
    Timer1->disarm();
    // The current learner first; else the first learner with a record.
    source_ = record::openReport(record::path());
    const QStringList learners = record::reportLearners();
    QString learner = appState().CurrentLearner;
    // When no record has a learner either, the current learner is passed on as it is and
    // showLearner handles the empty case.
    if (!record::isLearner(learner) && !learners.isEmpty())
        learner = learners.constFirst();
    showLearner(learner);
    Command3->setFocus();
}

void Progress::learnerChosen(int index)
{
    // activated can pass -1; nothing is shown then.
    if (index >= 0)
        showLearner(Learner->itemText(index));
}

// The report is opened again unless the record is closed and the source already in use is
// read-only, which then stays as it was.
void Progress::showLearner(const QString& learner)
{
    // The program's record while it is open; else the file, read-only, and the reason shown.
    if (record::isOpen() || !source_.readOnly)
        source_ = record::openReport(record::path());
    learner_ = learner;
    QStringList learners = record::reportLearners();
    for (const QString& name : std::as_const(deletedNames_))
        if (!learners.contains(name))
            learners << name; // deleted in this sitting, and can still be brought back
    int shown = -1;
    // Names are compared by learnerKey, so one learner written in two ways finds the same row;
    // when several match, the last one wins.
    for (int i = 0; i < learners.size(); ++i)
        if (record::learnerKey(learners[i]) == record::learnerKey(learner))
            shown = i;
    // A real learner with nothing recorded yet is still listed, first, provided the source can be
    // read, so the window names whose empty record it shows.
    if (shown < 0 && record::isLearner(learner) && source_.readable) {
        learners.prepend(learner.trimmed());
        shown = 0;
    }
    Learner->clear();
    Learner->addItems(learners);
    // -1 leaves the box without a choice when the learner is not listed.
    Learner->setCurrentIndex(shown);
    Learner->setEnabled(!learners.isEmpty());
    // The name as the list has it (trimmed or as first written) becomes learner_, so the later
    // record calls and the undo key use it.
    if (shown >= 0)
        learner_ = learners[shown]; // as first written

    QList<record::WordReport> words = record::wordReport(learner_);
    // To practise first, then learning, then known; the longest unseen first within each.
    auto rank = [](record::Standing s) {
        return s == record::Standing::Practise ? 0 : s == record::Standing::Learning ? 1 : 2;
    };
    // Rank first, then the older lastSeen first: of two words to practise, the one last seen on
    // Monday comes before the one from Wednesday; stable_sort keeps the report's order for equal
    // times.
    std::stable_sort(words.begin(), words.end(), [&](const record::WordReport& a, const record::WordReport& b) {
        if (rank(a.standing) != rank(b.standing))
            return rank(a.standing) < rank(b.standing);
        return a.lastSeen < b.lastSeen;
    });

    // The counts and the queued pictures belong to the learner shown before.
    counts_ = {};
    wanted_.clear();
    QMap<QString, TopicBars::Bar> bars;
    WordTable->setRowCount(int(words.size()));
    for (int row = 0; row < words.size(); ++row) {
        const record::WordReport& w = words[row];
        QColor colour;
        QString standing, standingTip;
        // One bar per word set, created on first use; the QMap gives the bars in the order of
        // their word-set keys.
        TopicBars::Bar& bar = bars[w.wordSet];
        bar.topic = topicName(w.wordSet);
        switch (w.standing) {
        case record::Standing::Known:
            ++counts_.known;
            ++bar.known;
            colour = KnownColour;
            standing = QStringLiteral("gewusst");
            standingTip = QStringLiteral(" known: the last three answers were right ");
            break;
        case record::Standing::Learning:
            ++counts_.learning;
            ++bar.learning;
            colour = LearningColour;
            standing = QStringLiteral("lernen");
            standingTip = QStringLiteral(" learning ");
            break;
        case record::Standing::Practise:
            ++counts_.practise;
            ++bar.practise;
            colour = PractiseColour;
            standing = QStringLiteral("üben");
            standingTip = QStringLiteral(" to practise: the last answer was wrong ");
            break;
        }
        QStringList games;
        // Each game the word was met in, with its count, as "name (3)".
        for (auto it = w.games.cbegin(); it != w.games.cend(); ++it)
            games << QStringLiteral("%1 (%2)").arg(record::gameName(it.key())).arg(it.value());
        const QString seenTip = QStringLiteral(" first seen %1, last seen %2 ").arg(stamp(w.firstSeen), stamp(w.lastSeen));
        // The picture is read when its row comes into view (PictureColumn).
        auto* picture = new QTableWidgetItem();
        // The path goes into the item for the delegate and for thumbnail(); the picture itself is
        // read only when the row is painted.
        picture->setData(Qt::UserRole, w.picture);
        auto* word = new QTableWidgetItem(w.word);
        auto* topic = new QTableWidgetItem(topicName(w.wordSet));
        auto* stand = new QTableWidgetItem(standing);
        auto* seen = new QTableWidgetItem(whenSeen(w.lastSeen));
        stand->setForeground(colour);
        stand->setToolTip(standingTip);
        seen->setToolTip(seenTip);
        word->setToolTip(QStringLiteral(" right %1, wrong %2, seen %3 \n%4\n games: %5 ")
                             .arg(w.right)
                             .arg(w.wrong)
                             .arg(w.seen)
                             .arg(seenTip, games.join(QStringLiteral(", "))));
        // Enabled alone: the cells can be neither selected nor edited.
        for (QTableWidgetItem* item : {picture, word, topic, stand, seen})
            item->setFlags(Qt::ItemIsEnabled);
        WordTable->setItem(row, 0, picture);
        WordTable->setItem(row, 1, word);
        WordTable->setItem(row, 2, topic);
        WordTable->setItem(row, 3, stand);
        WordTable->setItem(row, 4, seen);
    }
    // Each learner's list starts at its top.
    WordTable->scrollToTop();
    // scrollToTop does not move the sideways scroll bar, so it is reset too.
    WordTable->horizontalScrollBar()->setValue(0);
    QList<TopicBars::Bar> list;
    for (auto it = bars.begin(); it != bars.end(); ++it) {
        // Words met come from the report; the rest of a catalogue topic is not seen yet: 9 − 4 =
        // 5. A user's list gives 9 → 0 via max.
        const int met = it->known + it->learning + it->practise;
        it->notSeen = std::max(0, topicSize(it.key()) - met);
        list << *it;
    }
    Bars->setBars(list);

    const QDate today = QDate::currentDate();
    // The counts run up to today, one per day for DayChart::Days days.
    Chart->setDays(today, record::answersPerDay(learner_, today, DayChart::Days));
    // Monday of this week at local midnight: dayOfWeek is 1 for Monday, so a Thursday (4) steps
    // back 3 days.
    const record::Week week = record::weekSummary(learner_, today.addDays(1 - today.dayOfWeek()).startOfDay());
    // "1 Wort gespielt", otherwise "Wörter".
    WeekLine->setText(QStringLiteral("Diese Woche: %1 %2 gespielt, %3 neu gewusst")
                          .arg(week.met)
                          .arg(week.met == 1 ? QStringLiteral("Wort") : QStringLiteral("Wörter"))
                          .arg(week.newlyKnown));

    KnownCount->setText(QStringLiteral("Gewusst: %1").arg(counts_.known));
    LearningCount->setText(QStringLiteral("Am Lernen: %1").arg(counts_.learning));
    PractiseCount->setText(QStringLiteral("Zum Üben: %1").arg(counts_.practise));

    // Without a record the window says so, rather than show a child who knows nothing.
    const bool kept = record::isOpen() && source_.reason.isEmpty();
    NoRecord->setVisible(!kept);
    WeekLine->setVisible(kept);
    // Set even while hidden; the tooltip adds the read-only note only for a source read read-only.
    NoRecord->setText(QStringLiteral("Kein Fortschritt gespeichert: ") + source_.reason);
    NoRecord->setToolTip(QStringLiteral(" No progress is being saved: %1 %2 ")
                             .arg(source_.reasonEnglish,
                                  source_.readOnly ? QStringLiteral("What the file holds is shown, read-only.")
                                                   : QString()));
    // Counts and chart of a source that cannot be read would show zeros, so they are hidden.
    for (QWidget* w : {static_cast<QWidget*>(KnownCount), static_cast<QWidget*>(LearningCount),
                       static_cast<QWidget*>(PractiseCount)})
        w->setVisible(source_.readable);
    Chart->setVisible(source_.readable);
    const bool any = !words.isEmpty();
    Command1->setEnabled(any);
    // Saving all learners needs a readable source with at least one learner, whoever is shown now.
    Command5->setEnabled(source_.readable && !record::reportLearners().isEmpty());
    // Starting again needs words to delete and a record that is kept.
    Command2->setEnabled(any && kept);
    // "Rückgängig" shows only for a learner deleted in this sitting whose record is still kept.
    Command4->setVisible(kept && deleted_.contains(record::learnerKey(learner_)));
}

void Progress::saveCsv(const QStringList& learners, const QString& suggestedName)
{
    // The documents folder when it exists, else the home folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // Suggests, for example, "Tom - Fortschritt.csv" in that folder.
    const QString suggested = QDir(folder).filePath(safeFileName(suggestedName) + QStringLiteral(" - Fortschritt.csv"));
    const QString file = ui::saveFileDialog(QStringLiteral("Als CSV speichern"), QStringLiteral("CSV (*.csv)"), suggested);
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    if (!record::exportReport(learners, file)) {
        ui::warn(QStringLiteral("The file could not be saved:\n") + QDir::toNativeSeparators(file));
        return;
    }
    ui::messageBox(QStringLiteral("Gespeichert (saved):\n") + QDir::toNativeSeparators(file));
}

void Progress::exportClicked()
{
    if (record::isLearner(learner_))
        saveCsv({learner_}, learner_);
}

void Progress::exportAllClicked()
{
    const QStringList learners = record::reportLearners();
    if (!learners.isEmpty())
        saveCsv(learners, QStringLiteral("Alle"));
}

void Progress::startAgainClicked()
{
    // Only a real learner in an open record can be deleted.
    if (!record::isOpen() || !record::isLearner(learner_))
        return;
    const QString name = learner_.trimmed();
    if (!ui::ask(QStringLiteral("Alles, was %1 gelernt hat, wird gelöscht. Neu anfangen?").arg(name),
                    QStringLiteral(" Everything %1 has learned will be deleted. Start again? ").arg(name)))
        return;
    // Kept aside for "Rückgängig" until the window closes.
    record::Snapshot kept = record::snapshot(name);
    // The snapshot is kept for undo only when the deletion succeeded and it held data; otherwise
    // there is nothing to bring back.
    if (record::forget(name) && !kept.tables.isEmpty()) {
        deletedNames_.insert(kept.key, name);
        deleted_.insert(kept.key, std::move(kept));
    }
    // deletedNames_ keeps the deleted learner in the list, so the window stays on the now empty
    // learner and offers undo.
    showLearner(name);
}

void Progress::undoClicked()
{
    const QString key = record::learnerKey(learner_);
    const auto it = deleted_.constFind(key);
    if (it == deleted_.cend())
        return;
    // On failure the snapshot stays, so the player can try again.
    if (!record::restore(*it)) {
        ui::warn(QStringLiteral("The progress could not be brought back: new answers have been saved meanwhile, or "
                                "the record cannot be written just now."));
        showLearner(learner_); // what the record holds now
        return;
    }
    deleted_.remove(key);
    deletedNames_.remove(key);
    showLearner(learner_);
}

void Progress::hideEvent(QHideEvent* e)
{
    // What was read for this sitting goes with it: the thumbnails, the read-only connection, and
    // the deleted records that could have been brought back.
    dropThumbnails();
    // A deletion can be undone only while this window stays open.
    deleted_.clear();
    deletedNames_.clear();
    Command4->hide();
    record::closeReport();
    // An empty source makes the next opening read the record afresh.
    source_ = {};
    QWidget::hideEvent(e);
}

// Looks only in the cache and never asks for a read, unlike thumbnailFor.
QPixmap Progress::thumbnail(int row) const
{
    const QTableWidgetItem* item = WordTable->item(row, 0);
    const QPixmap* p = item ? thumbs_.object(item->data(Qt::UserRole).toString()) : nullptr;
    return p ? *p : QPixmap();
}

const QPixmap* Progress::thumbnailFor(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    if (const QPixmap* p = thumbs_.object(path))
        return p;
    // A path is queued once, however often its cell is painted.
    if (!wanted_.contains(path)) {
        wanted_.append(path);
        // Queued, so the read starts after the paint that asked for it returns, not in the middle
        // of it.
        QMetaObject::invokeMethod(this, &Progress::readNextThumbnail, Qt::QueuedConnection);
    }
    return nullptr;
}

void Progress::readNextThumbnail()
{
    // One read at a time; a hidden window reads nothing and keeps its queue until the next request
    // or result.
    if (reading_ || wanted_.isEmpty() || !isVisible())
        return;
    // The path asked for last goes first: the rows painted most recently.
    const QString path = wanted_.takeLast();
    reading_ = true;
    // The box in device pixels, so a thumbnail is sharp on a high-density screen.
    const QSize box = WordTable->iconSize() * devicePixelRatioF();
    // The generation at the start goes with the request; dropThumbnails raises it, which turns
    // this read stale.
    const int generation = generation_;
    // The task runs on the reader thread and posts the image back to this object's thread, where
    // thumbnailRead handles it.
    reader_.start([this, path, box, generation] {
        const QImage image = readThumbnail(path, box);
        QMetaObject::invokeMethod(
            this, [this, path, image, generation] { thumbnailRead(path, image, generation); }, Qt::QueuedConnection);
    });
}

void Progress::thumbnailRead(const QString& path, const QImage& image, int generation)
{
    reading_ = false;
    // A result from before dropThumbnails (a new scale, a hidden window) is thrown away.
    if (generation == generation_) {
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(devicePixelRatioF());
        // The cost in kilobytes at 4 bytes a pixel: a 100×75 thumbnail costs 29; at least 1, so
        // even a null image takes a place.
        const int cost = std::max(1, int(qint64(pixmap.width()) * pixmap.height() * 4 / 1024));
        // A picture that could not be read is cached as a null pixmap too, so the delegate leaves
        // its cell blank and does not ask again.
        thumbs_.insert(path, new QPixmap(std::move(pixmap)), cost);
        wanted_.removeAll(path);
        WordTable->viewport()->update();
    }
    // The next queued path starts whether this result was kept or not.
    readNextThumbnail();
}

void Progress::dropThumbnails()
{
    // Reads already under way come back stale and are dropped.
    ++generation_;
    thumbs_.clear();
    wanted_.clear();
}

TopicBars::TopicBars(QWidget* parent) : QWidget(parent)
{
    setToolTip(QStringLiteral(" Green: known, orange: learning, red: to practise, grey: not yet seen "));
}

void TopicBars::setBars(QList<Bar> bars)
{
    bars_ = std::move(bars);
    fitToScale();
}

void TopicBars::fitToScale()
{
    updateGeometry();
    // The minimum height is what makes the surrounding scroll area scroll.
    setMinimumHeight(sizeHint().height());
    update();
}

namespace {
constexpr int TitleTwips = 420;
constexpr int BarTwips = 600;
constexpr int GapTwips = 180;
} // namespace

QSize TopicBars::sizeHint() const
{
    // 120 twips on top, then 1200 per topic (title, bar, gap): 3 topics give 3720 twips.
    return {ui::twips(this, 4200), ui::twips(this, 120 + int(bars_.size()) * (TitleTwips + BarTwips + GapTwips))};
}

void TopicBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Large enough to read from across the room.
    const double f = ui::scaleOf(this);
    const QFont title = ui::scaledFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true), f);
    const QFont numbers = ui::scaledFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 15.75, true), f);
    int y = ui::twips(this, 120);
    const int left = ui::twips(this, 60);
    const int width = this->width() - 2 * left;
    for (const Bar& b : bars_) {
        p.setFont(title);
        p.setPen(Qt::black);
        p.drawText(QRect(left, y, width, ui::twips(this, TitleTwips)), Qt::AlignLeft | Qt::AlignVCenter, b.topic);
        y += ui::twips(this, TitleTwips);
        // At least 1, so a topic with no counts does not divide by zero.
        const int total = std::max(1, b.known + b.learning + b.practise + b.notSeen);
        struct Part {
            int n;
            QColor colour;
        };
        QList<Part> parts;
        // Parts of 0 are left out, so no empty segment carries a "0".
        for (const Part& part : {Part{b.known, KnownColour}, Part{b.learning, LearningColour},
                                 Part{b.practise, PractiseColour}, Part{b.notSeen, NotSeenColour}})
            if (part.n > 0)
                parts << part;
        int x = left;
        for (qsizetype k = 0; k < parts.size(); ++k) {
            const Part& part = parts[k];
            // Integer division leaves pixels over, so the last part takes the rest: a 301-pixel
            // bar of 2 + 1 gives 200 and 101.
            const int w = k == parts.size() - 1 ? left + width - x : width * part.n / total;
            const QRect r(x, y, w, ui::twips(this, BarTwips));
            p.fillRect(r, part.colour);
            // The light hatch sets the red part apart from the orange one.
            if (part.colour == PractiseColour)
                p.fillRect(r, QBrush(QColor(255, 255, 255, 70), Qt::BDiagPattern));
            p.setFont(numbers);
            // Black on the light grey, white on the other colours.
            p.setPen(part.colour == NotSeenColour ? Qt::black : Qt::white);
            p.drawText(r, Qt::AlignCenter, QString::number(part.n));
            x += w;
        }
        y += ui::twips(this, BarTwips + GapTwips);
    }
}

namespace {
constexpr int ChartTitleTwips = 330;
constexpr int ChartFootTwips = 270;
} // namespace

DayChart::DayChart(QWidget* parent) : QWidget(parent)
{
    setToolTip(QStringLiteral(" Answers per day, the last four weeks "));
}

void DayChart::setDays(const QDate& lastDay, QList<int> counts)
{
    lastDay_ = lastDay;
    counts_ = std::move(counts);
    update();
}

QRect DayChart::column(int day) const
{
    const int left = ui::twips(this, 60);
    const int top = ui::twips(this, ChartTitleTwips);
    const int bottom = height() - ui::twips(this, ChartFootTwips);
    const int width = this->width() - 2 * left;
    // Each column starts where the one before it ends, so rounding leaves no gaps; column 0 is the
    // oldest day, the last one lastDay_.
    const int x0 = left + width * day / Days;
    const int x1 = left + width * (day + 1) / Days;
    return QRect(x0, top, x1 - x0, bottom - top);
}

void DayChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const double f = ui::scaleOf(this);
    const QFont title = ui::scaledFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 11.25, true), f);
    const QFont small = ui::scaledFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 8.25, true), f);
    // The highest count scales every bar; 0 when no day has answers.
    const int most = counts_.isEmpty() ? 0 : *std::max_element(counts_.cbegin(), counts_.cend());
    p.setFont(title);
    p.setPen(Qt::black);
    const QRect head(ui::twips(this, 60), 0, width() - ui::twips(this, 120), ui::twips(this, ChartTitleTwips));
    p.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Antworten pro Tag"));
    p.setFont(small);
    if (most > 0)
        p.drawText(head, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("höchstens %1").arg(most));

    // The pale background covers every column, even when fewer counts than Days arrive.
    const QRect all = column(0).united(column(Days - 1));
    p.fillRect(all, QColor(0xf4, 0xf4, 0xf4));
    // Column day stands for lastDay_ − (Days − 1 − day); no week line is drawn before the first
    // column.
    for (int day = 0; day < counts_.size() && day < Days; ++day) {
        const QRect c = column(day);
        // A line before each Monday marks the weeks.
        if (lastDay_.addDays(day - Days + 1).dayOfWeek() == 1 && day > 0)
            p.fillRect(QRect(c.left(), c.top(), 1, c.height()), QColor(0xc0, 0xc0, 0xc0));
        if (counts_[day] == 0 || most == 0)
            continue;
        // Proportional to the highest day and at least 1 pixel: a day with 1 answer out of a
        // highest 40 in a 30-pixel column still shows.
        const int h = std::max(1, c.height() * counts_[day] / most);
        p.fillRect(QRect(c.left() + 1, c.bottom() + 1 - h, std::max(1, c.width() - 2), h), ChartColour);
    }
    p.setPen(QColor(0x50, 0x50, 0x50));
    const QRect foot(all.left(), all.bottom() + 1, all.width(), height() - all.bottom() - 1);
    // Under the left edge, the date of the first column.
    p.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, lastDay_.addDays(1 - Days).toString(QStringLiteral("dd.MM.")));
    p.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("heute"));
}

bool DayChart::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        // The column stretched by the widget's height above and below, so any point in its width,
        // head and foot included, finds its day.
        for (int day = 0; day < counts_.size() && day < Days; ++day)
            if (column(day).adjusted(0, -height(), 0, height()).contains(help->pos())) {
                const QDate date = lastDay_.addDays(day - Days + 1);
                // C locale, so the day and month come in English abbreviations to match the
                // English tooltips.
                QToolTip::showText(help->globalPos(),
                                   QStringLiteral(" %1: %2 answers ")
                                       .arg(QLocale::c().toString(date, QStringLiteral("ddd d MMM")))
                                       .arg(counts_[day]),
                                   this);
                return true;
            }
    }
    return QWidget::event(e);
}
