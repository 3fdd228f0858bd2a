// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Progress.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QMap>
#include <QPainter>
#include <QScrollArea>
#include <QStandardPaths>
#include <algorithm>

#include "state/AppState.h"
#include "ui/DialogFrame.h"
#include "ui/Scale.h"
#include "ui/System.h"
#include "ui/Twips.h"
#include "wordsets/TopicCatalogue.h"

namespace {
constexpr uint32_t ButtonColour = 0x00C0C000;
// Known green, learning orange, to practise red, not yet seen grey: the colours of the bars, the
// counts and the rows alike.
const QColor KnownColour(0x2e, 0x9d, 0x3a);
const QColor LearningColour(0xf0, 0x9a, 0x1a);
const QColor PractiseColour(0xd6, 0x3b, 0x2f);
const QColor NotSeenColour(0xd0, 0xd0, 0xd0);
constexpr int WordsPerTopic = 9;

QString topicName(const QString& wordSet)
{
    // A user's list is named by its file.
    return QFileInfo(wordSet).isAbsolute() ? QFileInfo(wordSet).fileName() : wordSet;
}

int topicSize(const QString& wordSet)
{
    for (int a = 0; a < TopicCatalogue::TopicCount; ++a)
        if (TopicCatalogue::title(a) == wordSet)
            return WordsPerTopic;
    return 0; // a user's list: only its words met are known to the record
}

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

ui::Label* countLabel(QWidget* parent, const QString& tip, QColor colour, int left)
{
    auto* l = new ui::Label(parent);
    l->setToolTip(tip);
    l->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 20.25, true));
    ui::setForeColor(l, colour);
    ui::place(l, left, 900, 4335, 735);
    return l;
}

// A file name made of a learner's name: only letters, digits, blanks and dashes, so that a name
// never reaches into another folder.
QString safeFileName(const QString& name)
{
    QString out;
    for (QChar c : name)
        out += (c.isLetterOrNumber() || c == u' ' || c == u'-') ? c : QChar(u'_');
    return out.trimmed().isEmpty() ? QStringLiteral("Lexikatz") : out.trimmed();
}
} // namespace

Progress::Progress()
{
    ui::makeDialog(this, [this] { closeClicked(); });
    setWindowTitle(QStringLiteral("Fortschritt"));
    ui::setBackColor(this, ui::bgr(0x00FFFFFF));
    const QFont font = ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true);

    Label1 = new ui::Label(QStringLiteral("Spieler:"), this);
    Label1->setToolTip(QStringLiteral(" Player "));
    Label1->setFont(font);
    ui::place(Label1, 240, 240, 1335, 555);
    Learner = new QComboBox(this);
    Learner->setFont(font);
    Learner->setToolTip(QStringLiteral(" Whose progress to show "));
    ui::place(Learner, 1560, 210, 4935, 615);
    connect(Learner, &QComboBox::activated, this, &Progress::learnerChosen);

    KnownCount = countLabel(this, QStringLiteral(" Words known: the last three answers were right "), KnownColour, 240);
    LearningCount = countLabel(this, QStringLiteral(" Words being learned "), LearningColour, 4680);
    PractiseCount = countLabel(this, QStringLiteral(" Words to practise: the last answer was wrong "), PractiseColour, 9120);

    WordTable = new QTableWidget(0, 5, this);
    WordTable->setHorizontalHeaderLabels({QStringLiteral("Bild"), QStringLiteral("Wort"), QStringLiteral("Thema"),
                                          QStringLiteral("Stand"), QStringLiteral("Zuletzt")});
    const char* const headerTips[5] = {" Picture ", " Word ", " Topic ", " Standing ", " Last seen "};
    for (int c = 0; c < 5; ++c)
        WordTable->horizontalHeaderItem(c)->setToolTip(QString::fromLatin1(headerTips[c]));
    WordTable->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 12, true));
    WordTable->horizontalHeader()->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 12, true));
    WordTable->verticalHeader()->hide();
    WordTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WordTable->setSelectionMode(QAbstractItemView::NoSelection);
    WordTable->setIconSize(QSize(ui::twips(1245), ui::twips(900)));
    WordTable->verticalHeader()->setDefaultSectionSize(ui::twips(960));
    WordTable->setColumnWidth(0, ui::twips(1380));
    WordTable->setColumnWidth(1, ui::twips(2280));
    WordTable->setColumnWidth(2, ui::twips(2040));
    WordTable->setColumnWidth(3, ui::twips(1035));
    WordTable->horizontalHeader()->setStretchLastSection(true);
    WordTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WordTable->setToolTip(QStringLiteral(" The words to practise come first "));
    ui::place(WordTable, 240, 1800, 8535, 6855);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Bars = new TopicBars(scroll);
    scroll->setWidget(Bars);
    ui::place(scroll, 9000, 1800, 4320, 6855);

    Command1 = new ui::Button(this, QStringLiteral("Als CSV speichern"), QStringLiteral(" Save as CSV "), ButtonColour,
                              14.25, 240, 8880, 3135, 615);
    Command2 = new ui::Button(this, QStringLiteral("Neu anfangen"), QStringLiteral(" Start again "), ButtonColour, 14.25,
                              3600, 8880, 2535, 615);
    Command3 = new ui::Button(this, QStringLiteral("Schließen"), QStringLiteral(" Close "), ButtonColour, 14.25, 11040,
                              8880, 2295, 615);
    connect(Command1, &QPushButton::clicked, this, &Progress::exportClicked);
    connect(Command2, &QPushButton::clicked, this, &Progress::startAgainClicked);
    connect(Command3, &QPushButton::clicked, this, &Progress::closeClicked);

    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &Progress::opening);

    ui::sizeAndCentre(this, 13560, 9735);
    ui::setFixedTwipSize(this, 13560, 9735);
}

void Progress::opening()
{
    Timer1->disarm();
    // The current learner first; else the first learner with a record.
    const QStringList learners = record::learners();
    QString learner = appState().CurrentLearner;
    if (!record::isLearner(learner) && !learners.isEmpty())
        learner = learners.constFirst();
    showLearner(learner);
    Command3->setFocus();
}

void Progress::learnerChosen(int index)
{
    if (index >= 0)
        showLearner(Learner->itemText(index));
}

void Progress::showLearner(const QString& learner)
{
    learner_ = learner;
    QStringList learners = record::learners();
    int shown = -1;
    for (int i = 0; i < learners.size(); ++i)
        if (record::learnerKey(learners[i]) == record::learnerKey(learner))
            shown = i;
    if (shown < 0 && record::isLearner(learner)) {
        learners.prepend(learner.trimmed());
        shown = 0;
    }
    Learner->clear();
    Learner->addItems(learners);
    Learner->setCurrentIndex(shown);
    if (shown >= 0)
        learner_ = learners[shown]; // as first written

    QList<record::WordRecord> words = record::words(learner);
    // To practise first, then learning, then known; the longest unseen first within each.
    auto rank = [](record::Standing s) {
        return s == record::Standing::Practise ? 0 : s == record::Standing::Learning ? 1 : 2;
    };
    std::stable_sort(words.begin(), words.end(), [&](const record::WordRecord& a, const record::WordRecord& b) {
        if (rank(a.standing) != rank(b.standing))
            return rank(a.standing) < rank(b.standing);
        return a.lastSeen < b.lastSeen;
    });

    counts_ = {};
    QMap<QString, TopicBars::Bar> bars;
    WordTable->setRowCount(int(words.size()));
    for (int row = 0; row < words.size(); ++row) {
        const record::WordRecord& w = words[row];
        QColor colour;
        QString standing;
        TopicBars::Bar& bar = bars[w.wordSet];
        bar.topic = topicName(w.wordSet);
        switch (w.standing) {
        case record::Standing::Known:
            ++counts_.known;
            ++bar.known;
            colour = KnownColour;
            standing = QStringLiteral("gewusst");
            break;
        case record::Standing::Learning:
            ++counts_.learning;
            ++bar.learning;
            colour = LearningColour;
            standing = QStringLiteral("lernen");
            break;
        case record::Standing::Practise:
            ++counts_.practise;
            colour = PractiseColour;
            ++bar.learning; // being learned, and missed last time
            standing = QStringLiteral("üben");
            break;
        }
        // QIcon reads its file only when the row is drawn, so a long record opens at once.
        auto* picture = new QTableWidgetItem(QIcon(w.picture), QString());
        auto* word = new QTableWidgetItem(w.word);
        auto* topic = new QTableWidgetItem(topicName(w.wordSet));
        auto* stand = new QTableWidgetItem(standing);
        auto* seen = new QTableWidgetItem(whenSeen(w.lastSeen));
        stand->setForeground(colour);
        word->setToolTip(QStringLiteral(" right %1, wrong %2, seen %3 ").arg(w.right).arg(w.wrong).arg(w.seen));
        for (QTableWidgetItem* item : {picture, word, topic, stand, seen})
            item->setFlags(Qt::ItemIsEnabled);
        WordTable->setItem(row, 0, picture);
        WordTable->setItem(row, 1, word);
        WordTable->setItem(row, 2, topic);
        WordTable->setItem(row, 3, stand);
        WordTable->setItem(row, 4, seen);
    }
    QList<TopicBars::Bar> list;
    for (auto it = bars.begin(); it != bars.end(); ++it) {
        const int met = it->known + it->learning;
        it->notSeen = std::max(0, topicSize(it.key()) - met);
        list << *it;
    }
    Bars->setBars(list);

    KnownCount->setText(QStringLiteral("Gewusst: %1").arg(counts_.known));
    LearningCount->setText(QStringLiteral("Am Lernen: %1").arg(counts_.learning));
    PractiseCount->setText(QStringLiteral("Zum Üben: %1").arg(counts_.practise));
    const bool any = !words.isEmpty();
    Command1->setEnabled(any);
    Command2->setEnabled(any);
}

void Progress::exportClicked()
{
    if (!record::isLearner(learner_))
        return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(safeFileName(learner_) + QStringLiteral(" - Fortschritt.csv"));
    const QString file = ui::saveFileDialog(QStringLiteral("Als CSV speichern"), QStringLiteral("CSV (*.csv)"), suggested);
    if (file.isEmpty())
        return;
    if (!record::exportCsv(learner_, file))
        ui::warn(QStringLiteral("The file could not be saved:\n") + QDir::toNativeSeparators(file));
}

void Progress::startAgainClicked()
{
    if (!record::isLearner(learner_))
        return;
    const QString name = learner_.trimmed();
    if (!ui::ask(QStringLiteral("Alles, was %1 gelernt hat, wird gelöscht. Neu anfangen?").arg(name),
                 QStringLiteral(" Everything %1 has learned will be deleted. Start again? ").arg(name)))
        return;
    record::forget(name);
    showLearner(name);
}

TopicBars::TopicBars(QWidget* parent) : QWidget(parent)
{
    setToolTip(QStringLiteral(" Green: known, orange: learning, grey: not yet seen "));
}

void TopicBars::setBars(QList<Bar> bars)
{
    bars_ = std::move(bars);
    updateGeometry();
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
    return {ui::twips(4200), ui::twips(120 + int(bars_.size()) * (TitleTwips + BarTwips + GapTwips))};
}

void TopicBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Large enough to read from across the room.
    const QFont title = ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    const QFont numbers = ui::screenFont(QStringLiteral("Comic Sans MS"), 15.75, true);
    int y = ui::twips(120);
    const int left = ui::twips(60);
    const int width = this->width() - 2 * left;
    for (const Bar& b : bars_) {
        p.setFont(title);
        p.setPen(Qt::black);
        p.drawText(QRect(left, y, width, ui::twips(TitleTwips)), Qt::AlignLeft | Qt::AlignVCenter, b.topic);
        y += ui::twips(TitleTwips);
        const int total = std::max(1, b.known + b.learning + b.notSeen);
        int x = left;
        const std::pair<int, QColor> parts[3] = {{b.known, KnownColour}, {b.learning, LearningColour}, {b.notSeen, NotSeenColour}};
        for (int k = 0; k < 3; ++k) {
            const auto& [n, colour] = parts[k];
            if (n == 0)
                continue;
            const int w = k == 2 || (k == 1 && b.notSeen == 0) ? left + width - x : width * n / total;
            const QRect r(x, y, w, ui::twips(BarTwips));
            p.fillRect(r, colour);
            p.setFont(numbers);
            p.setPen(k == 2 ? Qt::black : Qt::white);
            p.drawText(r, Qt::AlignCenter, QString::number(n));
            x += w;
        }
        y += ui::twips(BarTwips + GapTwips);
    }
}
