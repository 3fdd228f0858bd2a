// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMouseEvent>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <set>

#include "GameTestSupport.h"
#include "app/Menu.h"
#include "games/alltopic/Jigsaw.h"
#include "games/alltopic/JigsawPieces.h"
#include "games/alltopic/RandomTopic.h"
#include "players/Options.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"
#include "wordsets/TopicCatalogue.h"

// Random numbers that give a wanted draw: topic a of 78, word n of 9, piece k of 12.
static double topic(int a) { return (a + 0.5) / 78.0; }
// word() and piece() use the same middle-of-a-slice value as topic(): e.g. piece(11) pushes
// 11.5/12 ≈ 0.958, which times 12 cuts down to 11.
static double word(int n) { return (n + 0.5) / 9.0; }
static double piece(int k) { return (k + 0.5) / 12.0; }
static int topicNamed(const char* title) { return TopicCatalogue::indexOf(QString::fromUtf8(title)); }

// The real program folder: its words are the ones the children meet.
static QString dataDir() { return QStringLiteral(LEXI_DATA_DIR); }

// Qt Test runs each private slot as a test, and once for each row of a slot's matching _data slot.
class TestJigsaw : public QObject {
    Q_OBJECT
private slots:
    void dragSelectsNothing();
    void piecesTileThePicture();
    void pieceImages();
    void coversHideThePictureAtEverySize_data();
    void coversHideThePictureAtEverySize();
    void opening_data();
    void opening();
    void curtain();
    void editing_data();
    void editing();
    void wrongAttemptGivesHint_data();
    void wrongAttemptGivesHint();
    void scoring_data();
    void scoring();
    void wholeGame_data();
    void wholeGame();
    void startingPieces_data();
    void startingPieces();
    void startingPiecesAndTopicsWithTheClockRandom();
    void topicNeverTheSameTwice();
    void topicThatFailsToLoad_data();
    void topicThatFailsToLoad();
    void stopAtAnyMoment_data();
    void stopAtAnyMoment();
    void menu();
    void options();
    void everyTitleFitsItsPanel();
};

// What the result dialog showed.
struct Shown {
    // The dialog's two labels and their tooltips, with the message's font size in pixels.
    QString comment, commentTip, message, messageTip;
    int messagePixels = 0;
    // Where the dialog opened, in screen coordinates.
    QPoint place;
    // The screen's state at the moment the dialog opened, to check that Stop is away and no timer
    // runs behind it.
    bool stopHidden = false;
    bool timerArmed = false;
};

// A Puzzlespiel screen in its waiting state, its result dialog answered with OK.
struct Game {
    TestRig rig;
    Jigsaw& jig;
    QList<Shown> dialogs;
    // rig is declared before jig, so it is built first; ready() sets the capitals before the
    // screen is entered.
    explicit Game(bool capitals = false, const QString& dir = dataDir()) : rig(dir), jig(ready(capitals))
    {
        // Every WinGame dialog is recorded as it opens and closed with OK at once, so a game runs
        // on without a hand on it.
        rig.onModal<WinGame>([this](WinGame& d) {
            Shown s{d.Label1->text(), d.Label1->toolTip(), d.Label2->text(), d.Label2->toolTip(),
                    d.Label2->font().pixelSize(), d.pos(), jig.Command2->isHidden(), anyTimerArmed()};
            dialogs << s;
            d.Command1->click();
        });
    }
    static Jigsaw& ready(bool capitals)
    {
        appState().CapitalKeyboard = capitals;
        auto& j = static_cast<Jigsaw&>(enterGame(7));
        j.show();
        // Brings the screen to the waiting state that waiting() checks.
        j.reset();
        return j;
    }
    bool anyTimerArmed() const
    {
        // Used both by waiting() and for Shown::timerArmed.
        return jig.Timer1->isArmed() || jig.TimerShowPicture->isArmed() || jig.Timer2->isArmed() ||
               jig.TimerEndGame->isArmed();
    }
    // The draws of the next picture: its topic, its word and the two pieces lifted at the start.
    void script(int topicIndex, int wordIndex, int first = 0, int second = 1)
    {
        // The order matters: Beginnen takes the topic, then the word, then the pieces, and each
        // push answers the next draw in turn.
        rig.random.push(topic(topicIndex));
        rig.random.push(word(wordIndex));
        rig.random.push(piece(first));
        rig.random.push(piece(second));
    }
    void begin(int topicIndex, int wordIndex, int first = 0, int second = 1)
    {
        script(topicIndex, wordIndex, first, second);
        jig.Command1->click();
    }
    // The curtain moves 30 twips every 20 ms tick; 100 ticks bring it to 3000 twips and the 101st
    // opens the field, 2020 ms in all.
    void curtain() { rig.advance(101 * 20); }
    void type(const QString& keys) { QTest::keyClicks(jig.TextBox, keys); }
    void enter() { QTest::keyClick(jig.TextBox, Qt::Key_Return); }
    // A wrong attempt typed over the field from its first "?", and the piece it lifts.
    void wrong(int nextPiece)
    {
        // The next piece is drawn when the attempt is submitted, so it is queued before Enter; it
        // is lifted 800 ms later.
        rig.random.push(piece(nextPiece));
        // Five q over the "?"s of "der Tisch" give a wrong answer.
        type(QStringLiteral("qqqqq"));
        enter();
        rig.advance(800);
    }
    QString text() const { return jig.TextBox->text(); }
    int cursor() const { return jig.TextBox->cursorPosition(); }
    std::set<int> liftedPieces() const
    {
        // Collects the lifted pieces and checks that the screen agrees with the rules for each
        // one.
        std::set<int> out;
        for (int k = 0; k < jigsaw::PieceCount; ++k) {
            if (jig.rules().lifted(k)) {
                out.insert(k);
                // A lifted piece shows its outline instead of its cover.
                if (jig.Piece[k]->isHidden())
                    QTest::qFail("a lifted piece shows no outline", __FILE__, __LINE__);
            }
            if (jig.Cover[k]->isHidden() != jig.rules().lifted(k))
                QTest::qFail("a cover shows other than the rules have it", __FILE__, __LINE__);
        }
        return out;
    }
    // The waiting state: the button bar and nothing of a game.
    bool waiting() const
    {
        return !jig.Command1->isHidden() && !jig.Command5->isHidden() && !jig.Command7->isHidden() &&
               !jig.Command8->isHidden() && jig.Command2->isHidden() && jig.Command3->isHidden() &&
               jig.MyScore->isHidden() && jig.Label1->isHidden() && jig.Picture1->isHidden() &&
               jig.TextBox->text().isEmpty() && !jig.TextBox->isEnabled() && jig.GermanChars->isHidden() &&
               jig.Picture3->isHidden() && !anyTimerArmed() && !jig.AcceptingInput && jig.Picture2->y() == 0 &&
               liftedPieces().empty() && jig.JigsawOutline->isHidden() && ui::picturePath(jig.PictureBox).isEmpty();
    }
};

// Pixels of a picture that a painter fills for each piece, counted.
static QImage pieceMask(int k, int scale)
{
    // The image starts transparent, so a pixel with any alpha is one that the piece's path filled.
    QImage image(jigsaw::PictureWidth * scale, jigsaw::PictureHeight * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    p.fillPath(jigsaw::piecePath(k), Qt::black);
    return image;
}

void TestJigsaw::piecesTileThePicture()
{
    // Finer than the screen's pixels, so a sliver of a gap or an overlap shows too.
    constexpr int Scale = 4;
    // count says how many pieces cover each sample; owner keeps the last piece found there.
    std::vector<int> count(size_t(jigsaw::PictureWidth * Scale * jigsaw::PictureHeight * Scale), 0);
    std::vector<int> owner(count.size(), -1);
    for (int k = 0; k < jigsaw::PieceCount; ++k) {
        const QRectF bounds = jigsaw::piecePath(k).boundingRect();
        const QRectF allowed(jigsaw::pieceRect(k));
        // A piece's path must stay inside its rectangle; 1e-9 on each side allows for
        // floating-point rounding.
        QVERIFY2(allowed.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(bounds),
                 qPrintable(QStringLiteral("piece %1 leaves its rectangle").arg(k)));
        const QImage m = pieceMask(k, Scale);
        for (int y = 0; y < m.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(m.constScanLine(y));
            for (int x = 0; x < m.width(); ++x)
                if (qAlpha(line[x])) {
                    ++count[size_t(y * m.width() + x)];
                    owner[size_t(y * m.width() + x)] = k;
                }
        }
    }
    for (size_t i = 0; i < count.size(); ++i)
        QVERIFY2(count[i] == 1, qPrintable(QStringLiteral("point %1,%2 is under %3 pieces")
                                               .arg(i % (jigsaw::PictureWidth * Scale))
                                               .arg(i / (jigsaw::PictureWidth * Scale))
                                               .arg(count[i])));

    // A real jigsaw: every two neighbours lock together with a knob, so the points where they
    // meet spread over several rows and several columns, not along one straight line.
    const int w = jigsaw::PictureWidth * Scale;
    const int h = jigsaw::PictureHeight * Scale;
    // The pieces stand in three rows of four: k meets k + 1 across and k + 4 below, 9 pairs across
    // and 8 down, 17 in all.
    const std::vector<std::pair<int, int>> neighbours = {{0, 1}, {1, 2}, {2, 3},  {4, 5},  {5, 6}, {6, 7},
                                                         {8, 9}, {9, 10}, {10, 11}, {0, 4},  {1, 5}, {2, 6},
                                                         {3, 7}, {4, 8}, {5, 9},  {6, 10}, {7, 11}};
    for (auto [a, b] : neighbours) {
        std::set<int> rows, columns;
        // A sample of one piece whose right or lower neighbour belongs to the other lies on their
        // border.
        for (int y = 0; y + 1 < h; ++y)
            for (int x = 0; x + 1 < w; ++x) {
                const int o = owner[size_t(y * w + x)];
                const int right = owner[size_t(y * w + x + 1)];
                const int below = owner[size_t((y + 1) * w + x)];
                if ((o == a && (right == b || below == b)) || (o == b && (right == a || below == a))) {
                    rows.insert(y);
                    columns.insert(x);
                }
            }
        // A straight border would touch many rows but only one or two columns, or the other way
        // round; more than 20 of each, 5 picture pixels at scale 4, shows a knob.
        QVERIFY2(rows.size() > 20 && columns.size() > 20,
                 qPrintable(QStringLiteral("pieces %1 and %2 do not interlock").arg(a).arg(b)));
    }
}

void TestJigsaw::coversHideThePictureAtEverySize_data()
{
    QTest::addColumn<double>("factor");
    for (double f : {0.6, 1.5, 2.3})
        QTest::newRow(qPrintable(QString::number(f))) << f;
}

void TestJigsaw::coversHideThePictureAtEverySize()
{
    // In a smaller or larger window the covers are cut at that size: still every pixel of the
    // picture hidden, and by one cover only.
    QFETCH(double, factor);
    // The picture's size at this factor, rounded to whole pixels as the screen has it.
    const int w = int(std::nearbyint(jigsaw::PictureWidth * factor));
    const int h = int(std::nearbyint(jigsaw::PictureHeight * factor));
    std::vector<int> covered(size_t(w * h), 0);
    for (int k = 0; k < jigsaw::PieceCount; ++k) {
        // pieceRect and coverImage are taken at the same factor, so each cover fits its rectangle.
        const QRect r = jigsaw::pieceRect(k, factor);
        const QImage cover = jigsaw::coverImage(k, factor).toImage();
        QCOMPARE(cover.size(), r.size());
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                if (qAlpha(cover.pixel(x, y)) && r.left() + x < w && r.top() + y < h)
                    ++covered[size_t((r.top() + y) * w + r.left() + x)];
    }
    for (int i = 0; i < w * h; ++i)
        QVERIFY2(covered[size_t(i)] == 1, qPrintable(QStringLiteral("pixel %1,%2 covered %3 times")
                                                         .arg(i % w).arg(i / w).arg(covered[size_t(i)])));
}

void TestJigsaw::pieceImages()
{
    // What the player sees: the green covers hide every pixel of the picture exactly once.
    std::vector<int> covered(size_t(jigsaw::PictureWidth * jigsaw::PictureHeight), 0);
    for (int k = 0; k < jigsaw::PieceCount; ++k) {
        const QRect r = jigsaw::pieceRect(k);
        const QImage cover = jigsaw::coverImage(k).toImage();
        const QImage outline = jigsaw::outlineImage(k).toImage();
        QCOMPARE(cover.size(), r.size());
        QCOMPARE(outline.size(), r.size());
        int coverPixels = 0;
        int outlinePixels = 0;
        for (int y = 0; y < r.height(); ++y) {
            for (int x = 0; x < r.width(); ++x) {
                const QRgb c = cover.pixel(x, y);
                const QRgb o = outline.pixel(x, y);
                if (qAlpha(c)) {
                    // Cover pixels are all one solid green.
                    QCOMPARE(c, qRgb(0, 0xC0, 0));
                    ++covered[size_t((r.top() + y) * jigsaw::PictureWidth + r.left() + x)];
                    ++coverPixels;
                }
                // Outline pixels are black and lie only on their own piece's cover.
                if (qAlpha(o)) {
                    QCOMPARE(o, qRgb(0, 0, 0));
                    QVERIFY2(qAlpha(c), "an outline strays off its piece");
                    ++outlinePixels;
                    continue;
                }
                // Every pixel of the piece at its edge is drawn; the inside stays clear.
                auto in = [&](int xx, int yy) {
                    return xx >= 0 && yy >= 0 && xx < r.width() && yy < r.height() && qAlpha(cover.pixel(xx, yy));
                };
                if (in(x, y))
                    QVERIFY(in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1));
            }
        }
        // The outline is a line: more than 100 pixels, but under a third of the cover.
        QVERIFY(outlinePixels > 100 && outlinePixels < coverPixels / 3);
    }
    for (int c : covered)
        QCOMPARE(c, 1);

    // The whole jigsaw: one line along the border and between the pieces, clear inside them.
    const QImage all = jigsaw::jigsawImage().toImage();
    QCOMPARE(all.size(), QSize(jigsaw::PictureWidth, jigsaw::PictureHeight));
    // Points on the picture's border and between pieces are drawn.
    for (QPoint p : {QPoint(0, 0), QPoint(249, 90), QPoint(120, 179), QPoint(0, 100), QPoint(63, 5), QPoint(5, 119)})
        QVERIFY(qAlpha(all.pixel(p)));
    // Points inside pieces stay clear.
    for (QPoint p : {QPoint(30, 30), QPoint(95, 90), QPoint(210, 150), QPoint(150, 30)})
        QCOMPARE(qAlpha(all.pixel(p)), 0);
}

void TestJigsaw::opening_data()
{
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("twoLines");
    // The article shows at once and the word's letters are "?"; the cursor starts on the first
    // "?", after "der " at 4.
    QTest::newRow("der Tisch") << false << "Möbel" << 0 << "der Tisch" << "der ?????" << 4 << "Thema: Möbel" << false;
    QTest::newRow("DER TISCH") << true << "Möbel" << 0 << "DER TISCH" << "DER ?????" << 4 << "Thema: Möbel" << false;
    QTest::newRow("hyphen") << false << "Kleider (1)" << 0 << "das T-Shirt" << "das ?-?????" << 4 << "Thema: Kleider" << false;
    // A word without article starts all "?" with the cursor at 0; ü and ß are hidden too.
    QTest::newRow("no article") << false << "Adjektive (3)" << 6 << "süß" << "???" << 0 << "Thema: Adjektive" << false;
    QTest::newRow("ß in capitals") << true << "Adjektive (3)" << 6 << "SÜß" << "???" << 0 << "Thema: Adjektive" << false;
    // This one title is long enough to need two lines on its panel.
    QTest::newRow("two lines") << false << "das Haus (Utensilien 1)" << 0 << "der Besen" << "der ?????" << 4
                               << "Thema: das Haus (Utensilien)" << true;
    QTest::newRow("extended title") << false << "Verben (Spielen)" << 0 << "werfen" << "??????" << 0 << "Thema: Verben" << false;
}

void TestJigsaw::opening()
{
    QFETCH(bool, capitals);
    QFETCH(QString, title);
    QFETCH(int, wordIndex);
    QFETCH(QString, answer);
    QFETCH(QString, field);
    QFETCH(int, cursor);
    QFETCH(QString, theme);
    QFETCH(bool, twoLines);
    Game g(capitals);
    Jigsaw& j = g.jig;
    QVERIFY(g.waiting());
    const int a = TopicCatalogue::indexOf(title);
    g.begin(a, wordIndex, 3, 8);
    const AppState& s = appState();
    QCOMPARE(j.rules().Answer, answer);
    // theme.mid(7) drops "Thema: ", its seven characters, leaving what TopicTitle holds.
    QCOMPARE(s.TopicTitle, theme.mid(7));
    QCOMPARE(j.LastTopicIndex, int16_t(a));
    QCOMPARE(g.text(), field);
    QCOMPARE(g.cursor(), cursor);
    // The field takes no more characters than the answer has.
    QCOMPARE(j.TextBox->maxLength(), int(answer.size()));
    QCOMPARE(ui::picturePath(j.PictureBox),
             s.PicturesDir + s.TopicFolder + "/" + s.TopicFolder + QString::number(wordIndex) + ".jpg");
    QCOMPARE(j.Label3->text(), theme);
    QVERIFY(!j.Picture1->isHidden());
    // A two-line title gets a taller Picture1, placed higher, than a one-line title.
    QCOMPARE(j.Picture1->geometry(), twoLines ? QRect(ui::twips(4680), ui::twips(480), ui::twips(4575), ui::twips(1155))
                                              : QRect(ui::twips(4680), ui::twips(840), ui::twips(4575), ui::twips(615)));
    // A two-line title really takes two lines, and a one-line title fits in one.
    const int lines = qRound(double(j.Label3->heightForWidth(j.Label3->width())) / j.Label3->fontMetrics().height());
    QCOMPARE(lines, twoLines ? 2 : 1);
    // Pieces 3 and 8, drawn at the start, are lifted.
    QCOMPARE(g.liftedPieces(), (std::set<int>{3, 8}));
    QCOMPARE(j.rules().PictureCount, int16_t(1));
    QCOMPARE(j.rules().Attempt, int16_t(1));
    QCOMPARE(j.MyScore->text(), QStringLiteral("0"));
    QVERIFY(!j.MyScore->isHidden() && !j.Label1->isHidden() && !j.Command2->isHidden());
    QVERIFY(j.Command1->isHidden() && j.Command5->isHidden() && j.Command7->isHidden() && j.Command8->isHidden());
}

void TestJigsaw::curtain()
{
    Game g;
    Jigsaw& j = g.jig;
    // The on-screen keyboard is turned on, so Picture3 showing after the curtain can be checked.
    appState().ShowKeyboard = true;
    g.begin(topicNamed("Möbel"), 0);
    QCOMPARE(j.Picture2->y(), 0);
    QVERIFY(j.TimerShowPicture->isArmed());
    g.rig.advance(50 * 20);
    // After 50 ticks of 20 ms the curtain stands at 1500 twips, 30 twips a tick.
    QCOMPARE(ui::toTwips(j.Picture2->y()), 1500); // half-way
    // Nothing can be typed or submitted while the curtain moves.
    QVERIFY(!j.TextBox->isEnabled() && j.Command3->isHidden() && j.GermanChars->isHidden() && j.Picture3->isHidden());
    QVERIFY(!j.AcceptingInput);
    // Keys typed while the curtain moves change nothing.
    g.type(QStringLiteral("t"));
    g.enter();
    QCOMPARE(g.text(), QStringLiteral("der ?????"));
    g.rig.advance(50 * 20);
    QCOMPARE(ui::toTwips(j.Picture2->y()), 3000);
    QVERIFY(!j.TextBox->isEnabled());
    // The tick that takes the curtain past 3000 twips stops its timer and opens the field, with
    // the cursor on the first "?".
    g.rig.advance(20); // past 3000: the field opens
    QVERIFY(!j.TimerShowPicture->isArmed());
    QVERIFY(j.TextBox->isEnabled() && j.AcceptingInput);
    QVERIFY(!j.Command3->isHidden() && !j.GermanChars->isHidden() && !j.Picture3->isHidden());
    QCOMPARE(j.focusWidget(), j.TextBox);
    QCOMPARE(g.cursor(), 4);
}

void TestJigsaw::editing_data()
{
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("wordIndex");
    // Each action is a key named in act(), a click on the letter X, a click on German letter k, or
    // text typed key by key.
    QTest::addColumn<QStringList>("actions"); // keys by name, "Letter:X", "Char:k", or text typed
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("beeps");
    const QString moebel = QStringLiteral("Möbel");
    const QString tisch = QStringLiteral("der Tisch"); // its words: der Teller, die Tasse, ..., der Löffel
    const QString kleider = QStringLiteral("Kleider (1)");
    // Typed characters.
    QTest::newRow("t on T writes T") << false << moebel << 0 << QStringList{"t"} << "der T????" << 5 << 0;
    QTest::newRow("t in capitals") << true << moebel << 0 << QStringList{"t"} << "DER T????" << 5 << 0;
    QTest::newRow("capital on small") << false << moebel << 0 << QStringList{"TIS"} << "der Tis??" << 7 << 0;
    QTest::newRow("the whole word") << false << moebel << 0 << QStringList{"tisch"} << "der Tisch" << 9 << 0;
    // Letters are written whether or not they are right; they are judged only on submission.
    QTest::newRow("wrong letter written") << false << moebel << 0 << QStringList{"tasch"} << "der Tasch" << 9 << 0;
    // Left puts the cursor on the blank; typing there steps over it to 4 and writes nothing.
    QTest::newRow("blank stepped over") << false << moebel << 0 << QStringList{"Left", "t"} << "der ?????" << 4 << 0;
    QTest::newRow("blank typed on blank") << false << moebel << 0 << QStringList{"Left", " "} << "der ?????" << 4 << 0;
    // A character that is no letter beeps once and writes nothing.
    QTest::newRow("digit on letter beeps") << false << moebel << 0 << QStringList{"5"} << "der ?????" << 4 << 1;
    QTest::newRow("full field takes nothing") << false << moebel << 0 << QStringList{"tisch", "x"} << "der Tisch" << 9 << 0;
    QTest::newRow("hyphen stepped over") << false << kleider << 0 << QStringList{"ts"} << "das T-?????" << 6 << 0;
    QTest::newRow("hyphen typed") << false << kleider << 0 << QStringList{"t-shirt"} << "das T-Shirt" << 11 << 0;
    QTest::newRow("typed umlaut") << false << tisch << 4 << QStringList{"lö"} << "der Lö????" << 6 << 0;
    QTest::newRow("typed umlaut in capitals") << true << tisch << 4 << QStringList{"lö"} << "DER LÖ????" << 6 << 0;
    // Backspace.
    QTest::newRow("backspace at the start") << false << moebel << 0 << QStringList{"Home", "Backspace"} << "der ?????" << 0 << 1;
    // Backspace turns the letter before the cursor back into "?".
    QTest::newRow("backspace at the end") << false << moebel << 0 << QStringList{"tisch", "Backspace"} << "der Tisc?" << 8 << 0;
    QTest::newRow("backspace on a letter") << false << moebel << 0 << QStringList{"ti", "Backspace"} << "der T????" << 5 << 0;
    // Backspace over the blank only moves the cursor back to 3.
    QTest::newRow("backspace over the blank") << false << moebel << 0 << QStringList{"Backspace"} << "der ?????" << 3 << 0;
    QTest::newRow("backspace twice") << false << moebel << 0 << QStringList{"tis", "Backspace", "Backspace"}
                                     << "der T????" << 5 << 0;
    // Navigation and Delete.
    QTest::newRow("home and end") << false << moebel << 0 << QStringList{"Home", "End"} << "der ?????" << 9 << 0;
    QTest::newRow("arrows") << false << moebel << 0 << QStringList{"Right", "Down", "Up", "Up", "Left"} << "der ?????" << 3 << 0;
    QTest::newRow("left at the start") << false << moebel << 0 << QStringList{"Home", "Left"} << "der ?????" << 0 << 0;
    QTest::newRow("right at the end") << false << moebel << 0 << QStringList{"End", "Right"} << "der ?????" << 9 << 0;
    QTest::newRow("delete at the end") << false << moebel << 0 << QStringList{"End", "Delete"} << "der ?????" << 9 << 1;
    // Delete turns the character at the cursor into "?" and moves past it, even in the article.
    QTest::newRow("delete at the start") << false << moebel << 0 << QStringList{"Home", "Delete"} << "?er ?????" << 1 << 0;
    QTest::newRow("delete a letter") << false << moebel << 0 << QStringList{"ti", "Left", "Delete"} << "der T????" << 6 << 0;
    // Delete on the blank only steps over it.
    QTest::newRow("delete on the blank") << false << moebel << 0 << QStringList{"Left", "Delete"} << "der ?????" << 4 << 0;
    // The on-screen keyboard.
    QTest::newRow("letter") << false << moebel << 0 << QStringList{"Letter:T", "Letter:I"} << "der Ti???" << 6 << 0;
    QTest::newRow("letter in capitals") << true << moebel << 0 << QStringList{"Letter:T", "Letter:I"} << "DER TI???" << 6 << 0;
    // An on-screen letter on the blank or at the end writes nothing and does not beep.
    QTest::newRow("letter on the blank") << false << moebel << 0 << QStringList{"Left", "Letter:T"} << "der ?????" << 4 << 0;
    QTest::newRow("letter at the end") << false << moebel << 0 << QStringList{"End", "Letter:T"} << "der ?????" << 9 << 0;
    // The German letters.
    QTest::newRow("ö") << false << tisch << 4 << QStringList{"l", "Char:1"} << "der Lö????" << 6 << 0;
    QTest::newRow("Ö on a capital") << true << tisch << 4 << QStringList{"l", "Char:1"} << "DER LÖ????" << 6 << 0;
    QTest::newRow("Ü and ß") << true << QStringLiteral("Adjektive (3)") << 6 << QStringList{"s", "Char:2", "Char:3"}
                             << "SÜß" << 3 << 0;
    // A German letter on the blank beeps, unlike a typed letter there.
    QTest::newRow("ö on the blank beeps") << false << tisch << 4 << QStringList{"Left", "Char:1"} << "der ??????" << 4 << 1;
    QTest::newRow("ü on a wrong letter") << false << tisch << 4 << QStringList{"Char:2"} << "der Ü?????" << 5 << 0;
    QTest::newRow("German letter at the end") << false << moebel << 0 << QStringList{"End", "Char:0"} << "der ?????" << 9 << 0;
}

// Keys typed one by one, letters beyond ASCII (ö, ß) as a German keyboard sends them.
static void typeText(QWidget* w, const QString& text)
{
    // ASCII goes through keyClick; other characters go as a key event with the capital's code as
    // key and the character as text.
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

static void act(Jigsaw& j, const QString& a)
{
    // Built once, on the first call, and shared by every later call.
    static const QMap<QString, Qt::Key> keys = {
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End},       {"Left", Qt::Key_Left},         {"Right", Qt::Key_Right},
        {"Up", Qt::Key_Up},     {"Down", Qt::Key_Down},     {"Delete", Qt::Key_Delete}, {"Backspace", Qt::Key_Backspace},
    };
    // "Letter:X" picks the button indexed by the character X after the seven-character prefix;
    // "Char:k" parses k after the five-character prefix.
    if (keys.contains(a))
        QTest::keyClick(j.TextBox, keys[a]);
    else if (a.startsWith(QStringLiteral("Letter:")))
        j.Letter[a[7].unicode()]->click();
    else if (a.startsWith(QStringLiteral("Char:")))
        j.Char[a.mid(5).toInt()]->click();
    else
        typeText(j.TextBox, a);
}

void TestJigsaw::editing()
{
    QFETCH(bool, capitals);
    QFETCH(QString, title);
    QFETCH(int, wordIndex);
    QFETCH(QStringList, actions);
    QFETCH(QString, field);
    QFETCH(int, cursor);
    QFETCH(int, beeps);
    Game g(capitals);
    g.begin(TopicCatalogue::indexOf(title), wordIndex);
    g.curtain();
    for (const QString& a : actions)
        act(g.jig, a);
    QCOMPARE(g.text(), field);
    QCOMPARE(g.cursor(), cursor);
    QCOMPARE(g.rig.beeps, beeps);
    // No editing may change the field's length from the answer's.
    QCOMPARE(g.text().size(), g.jig.rules().Answer.size());
    QCOMPARE(g.jig.focusWidget(), g.jig.TextBox);
}

void TestJigsaw::wrongAttemptGivesHint_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<bool>("effects");
    QTest::newRow("Enter") << true << true;
    QTest::newRow("OK") << false << true;
    QTest::newRow("no sound effects") << true << false;
}

void TestJigsaw::wrongAttemptGivesHint()
{
    QFETCH(bool, byEnter);
    QFETCH(bool, effects);
    Game g;
    Jigsaw& j = g.jig;
    appState().SoundEffectsOn = effects;
    // Pieces 0 and 11 are lifted at the start.
    g.begin(topicNamed("Möbel"), 0, 0, 11);
    g.curtain();
    g.type(QStringLiteral("tasch"));
    // Queued before the submission, which draws the hint piece.
    g.rig.random.push(piece(7));
    if (byEnter)
        g.enter();
    else
        j.Command3->click();
    // "tasch" against "Tisch": T, s, c and h are right and stay; the wrong a turns back to "?".
    QCOMPARE(g.text(), QStringLiteral("der T?sch"));
    QCOMPARE(j.rules().Attempt, int16_t(2));
    QCOMPARE(g.rig.sound.names(), effects ? QStringList{"error.wav"} : QStringList{});
    // The next piece comes 800 ms later; until then nothing can be typed or submitted.
    QVERIFY(!j.TextBox->isEnabled() && j.Command3->isHidden() && !j.AcceptingInput);
    // Focus leaves the closed field, so keys go nowhere until the next piece is lifted.
    QCOMPARE(j.focusWidget(), j.Background);
    g.enter(); // no second submission
    QCOMPARE(j.rules().Attempt, int16_t(2));
    // The hint piece is lifted after exactly 800 ms, and input opens again with it.
    g.rig.advance(799);
    QCOMPARE(g.liftedPieces(), (std::set<int>{0, 11}));
    g.rig.advance(1);
    QCOMPARE(g.liftedPieces(), (std::set<int>{0, 7, 11}));
    QVERIFY(j.TextBox->isEnabled() && !j.Command3->isHidden() && j.AcceptingInput);
    // The cursor goes to the first "?".
    QCOMPARE(g.cursor(), 5); // on the "?"
    QCOMPARE(j.focusWidget(), j.TextBox);
    // The hint is edited like the opening field.
    g.type(QStringLiteral("i"));
    QCOMPARE(g.text(), QStringLiteral("der Tisch"));
    QCOMPARE(g.rig.beeps, 0);
}

void TestJigsaw::scoring_data()
{
    QTest::addColumn<int>("attempt"); // 11: never named
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("tip");
    // Points are 11 less the attempt: 10 for the first down to 1 for the tenth; up to the third
    // the comment is Fantastisch, from the fourth Gut.
    QTest::newRow("1") << 1 << 10 << "Fantastisch !" << "Du hast es beim ersten Versuch geschafft." << " You got it first time! ";
    QTest::newRow("2") << 2 << 9 << "Fantastisch !" << "Du hast es beim zweiten Versuch geschafft." << " You got it in two! ";
    QTest::newRow("3") << 3 << 8 << "Fantastisch !" << "Du hast es beim dritten Versuch geschafft." << " You got it in three! ";
    QTest::newRow("4") << 4 << 7 << "Gut !" << "Du hast es beim vierten Versuch geschafft." << " You got it in four! ";
    QTest::newRow("5") << 5 << 6 << "Gut !" << "Du hast es beim fünften Versuch geschafft." << " You got it in five! ";
    QTest::newRow("6") << 6 << 5 << "Gut !" << "Du hast es beim sechsten Versuch geschafft." << " You got it in six! ";
    QTest::newRow("7") << 7 << 4 << "Gut !" << "Du hast es beim siebten Versuch geschafft." << " You got it in seven! ";
    QTest::newRow("8") << 8 << 3 << "Gut !" << "Du hast es beim achten Versuch geschafft." << " You got it in eight! ";
    QTest::newRow("9") << 9 << 2 << "Gut !" << "Du hast es beim neunten Versuch geschafft." << " You got it in nine! ";
    QTest::newRow("10") << 10 << 1 << "Gut !" << "Du hast es beim zehnten Versuch geschafft." << " You got it in ten! ";
    // Row 11 answers wrongly ten times and never names the picture: no points, Schade.
    QTest::newRow("never") << 11 << 0 << "Schade !" << "Versuche das nächste !" << " Try the next one. ";
}

void TestJigsaw::scoring()
{
    QFETCH(int, attempt);
    QFETCH(int, points);
    QFETCH(QString, comment);
    QFETCH(QString, message);
    QFETCH(QString, tip);
    Game g;
    Jigsaw& j = g.jig;
    g.begin(topicNamed("Möbel"), 0, 0, 1);
    g.curtain();
    // Every wrong attempt but the tenth lifts one more piece: 2..10 after the first nine.
    for (int a = 1; a < std::min(attempt, 10); ++a)
        g.wrong(a + 1);
    // Each lifting attempt adds one piece to the two from the start: attempt 4 leaves 5 lifted;
    // row 11 stops at 11, after nine.
    QCOMPARE(int(g.liftedPieces().size()), 1 + std::min(attempt, 10));
    if (attempt <= 10) {
        g.type(QStringLiteral("tisch"));
    } else {
        // The tenth attempt is wrong too; it ends the picture instead of lifting a piece.
        g.type(QStringLiteral("qqqqq"));
        QCOMPARE(j.rules().Attempt, int16_t(10));
    }
    // Queued before Enter because the next picture is drawn at the end of this one.
    g.script(topicNamed("der Tisch"), 0); // the next picture
    g.enter();
    // The end of the picture arms the end timer and no piece-lifting timer.
    QVERIFY(j.TimerEndGame->isArmed() && !j.Timer2->isArmed());
    // The end of the picture: the word written out and spoken, the whole picture under the outline.
    QCOMPARE(g.text(), QStringLiteral("der Tisch"));
    QVERIFY(!j.JigsawOutline->isHidden());
    for (int k = 0; k < jigsaw::PieceCount; ++k)
        QVERIFY(j.Cover[k]->isHidden() && j.Piece[k]->isHidden());
    QVERIFY(j.GermanChars->isHidden() && !j.TextBox->isEnabled());
    QCOMPARE(g.rig.sound.names().last(), QStringLiteral("moebel0.wav"));
    QCOMPARE(j.rules().Solved, attempt <= 10);

    // The result dialog comes 1700 ms after the submission that ends the picture.
    g.rig.advance(1699);
    QVERIFY(g.dialogs.isEmpty());
    g.rig.advance(1);
    QCOMPARE(g.dialogs.size(), 1);
    const Shown& d = g.dialogs[0];
    QCOMPARE(d.comment, comment);
    QCOMPARE(d.message, message);
    QCOMPARE(d.messageTip, tip);
    QCOMPARE(j.rules().Score, int16_t(points));
    QCOMPARE(j.MyScore->text(), QString::number(points));
    const QStringList sounds = g.rig.sound.names();
    // After the word's sound comes dingdong.wav if named, else uhu.wav.
    QCOMPARE(sounds.at(sounds.indexOf(QStringLiteral("moebel0.wav")) + 1),
             attempt <= 10 ? QStringLiteral("dingdong.wav") : QStringLiteral("uhu.wav"));
    // Only wrong attempts that lift a piece play error.wav; the tenth wrong one does not.
    QCOMPARE(sounds.count(QStringLiteral("error.wav")), std::min(attempt, 10) - 1);
    // The next picture follows at once, from another topic.
    QCOMPARE(j.rules().PictureCount, int16_t(2));
    QCOMPARE(appState().TopicTitle, QStringLiteral("der Tisch"));
    QCOMPARE(g.text(), QStringLiteral("der ??????"));
    QVERIFY(j.TimerShowPicture->isArmed());
    QVERIFY(!j.Command2->isHidden());
}

void TestJigsaw::wholeGame_data()
{
    QTest::addColumn<int>("attempts");    // of each picture
    QTest::addColumn<bool>("lastNamed");  // the tenth picture named
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sound");
    // The final comment is Fantastisch only above 80 points; 80 is still Gut.
    QTest::newRow("above 80") << 1 << true << "Fantastisch !" << "Du hast 100 Punkte erreicht." << "success.wav";
    QTest::newRow("80") << 3 << true << "Gut !" << "Du hast 80 Punkte erreicht." << "success.wav";
    QTest::newRow("fourth attempts") << 4 << true << "Gut !" << "Du hast 70 Punkte erreicht." << "success.wav";
    // Nine pictures at 10 points each make 90, but an unnamed last picture gives Schade and
    // uhu.wav.
    QTest::newRow("last not named") << 1 << false << "Schade !" << "Du hast 90 Punkte erreicht." << "uhu.wav";
}

void TestJigsaw::wholeGame()
{
    QFETCH(int, attempts);
    QFETCH(bool, lastNamed);
    QFETCH(QString, comment);
    QFETCH(QString, message);
    QFETCH(QString, sound);
    Game g;
    Jigsaw& j = g.jig;
    // Pictures alternate between "der Tisch" of Möbel and "der Besen" of the utensils.
    const int moebel = topicNamed("Möbel");
    const int utensils = topicNamed("das Haus (Utensilien 1)");
    const QString nameOf[2] = {QStringLiteral("tisch"), QStringLiteral("besen")};
    j.Command1->setFocus();
    g.script(moebel, 0);
    // Return on the focused Beginnen button clicks it like the mouse.
    QTest::keyClick(j.Command1, Qt::Key_Return); // Beginnen by the keyboard
    QVERIFY(j.Command1->isHidden());
    for (int picture = 1; picture <= 10; ++picture) {
        QCOMPARE(j.rules().PictureCount, int16_t(picture));
        g.curtain();
        const bool named = picture < 10 || lastNamed;
        // An unnamed last picture takes all ten attempts.
        const int tries = named ? attempts : 10;
        for (int a = 1; a < tries; ++a)
            g.wrong(a + 1);
        g.type(named ? nameOf[(picture - 1) % 2] : QStringLiteral("qqqqq"));
        // No picture follows the tenth, so nothing is queued.
        if (picture < 10)
            g.script(picture % 2 ? utensils : moebel, 0);
        g.enter();
        // 1700 ms brings the dialog for the picture just ended.
        g.rig.advance(1700);
        QCOMPARE(g.dialogs.size(), picture);
        const Shown& d = g.dialogs.last();
        // The dialog sits centred under the picture, with its message in the smaller size; Stop
        // is away and no timer runs behind it.
        QCOMPARE(d.place, j.backgroundPointOnScreen(7200, 6480) - QPoint(ui::screen<WinGame>().width() / 2, 0));
        // The picture dialogs show their message at 16 pixels; 19 is the label's size while no
        // dialog is up.
        QCOMPARE(d.messagePixels, 16);
        QVERIFY(d.stopHidden);
        QVERIFY(!d.timerArmed);
        QCOMPARE(ui::screen<WinGame>().Label2->font().pixelSize(), 19);
        if (picture == 3) {
            QCOMPARE(d.comment, attempts < 4 ? QStringLiteral("Fantastisch !") : QStringLiteral("Gut !"));
            // Three pictures at 11 - attempts each: e.g. attempts 4 gives 3 × 7 = 21.
            QCOMPARE(j.rules().Score, int16_t(3 * (11 - attempts)));
        }
    }
    const Shown& last = g.dialogs.last();
    QCOMPARE(last.comment, comment);
    QCOMPARE(last.message, message);
    // "Du hast " is eight characters, so mid(8) up to the next blank takes the points, e.g. "100".
    QCOMPARE(last.messageTip, QStringLiteral(" You scored %1 points. ").arg(message.mid(8, message.indexOf(u' ', 8) - 8)));
    QCOMPARE(g.rig.sound.names().last(), sound);
    QVERIFY(g.waiting());
    QCOMPARE(j.focusWidget(), j.Command1);

    // A new game starts from nothing.
    g.begin(utensils, 0);
    // A new game starts again from no points and the first picture.
    QCOMPARE(j.rules().Score, int16_t(0));
    QCOMPARE(j.rules().PictureCount, int16_t(1));
    QCOMPARE(j.MyScore->text(), QStringLiteral("0"));
}

void TestJigsaw::startingPieces_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("lifted");
    QTest::newRow("plain") << QList<int>{2, 9} << QList<int>{2, 9};
    // Pieces 5 and 6 are refused whenever drawn: 5, 6 refused, 0 taken, 6, 5 refused, 11 taken.
    QTest::newRow("middle pieces drawn again") << QList<int>{5, 6, 0, 6, 5, 11} << QList<int>{0, 11};
    // A piece already lifted is refused: 4 taken, 4 and 4 refused, 10 taken.
    QTest::newRow("same piece drawn again") << QList<int>{4, 4, 4, 10} << QList<int>{4, 10};
    // 6 refused, 7 taken, 5 refused, 7 refused as lifted, 6 refused, 1 taken.
    QTest::newRow("all three refusals") << QList<int>{6, 7, 5, 7, 6, 1} << QList<int>{1, 7};
}

void TestJigsaw::startingPieces()
{
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, lifted);
    Game g;
    g.rig.random.push(topic(topicNamed("Möbel")));
    g.rig.random.push(word(0));
    for (int k : draws)
        g.rig.random.push(piece(k));
    const int seedings = g.rig.random.seedings;
    g.jig.Command1->click();
    const std::set<int> got = g.liftedPieces();
    QCOMPARE(got, std::set<int>(lifted.begin(), lifted.end()));
    // Two draws for topic and word, and one for each piece drawn, refused or not.
    QCOMPARE(g.rig.random.draws, 2 + int(draws.size()));
    QCOMPARE(g.rig.random.seedings, seedings + 2); // for the topic and for the pieces
}

void TestJigsaw::startingPiecesAndTopicsWithTheClockRandom()
{
    Game g;
    Jigsaw& j = g.jig;
    // Without the rig's numbers the draws are really random, so sixty rounds check the rules
    // rather than one scripted case.
    ui::installRandom(nullptr);
    int16_t previous = j.LastTopicIndex;
    for (int i = 0; i < 60; ++i) {
        j.Command1->click();
        QVERIFY(g.rig.messages.isEmpty());
        const std::set<int> got = g.liftedPieces();
        QCOMPARE(int(got.size()), 2);
        // The starting pieces are never 5 or 6.
        QVERIFY(!got.count(5) && !got.count(6));
        // Each topic differs from the one before, even across Stop.
        QVERIFY(j.LastTopicIndex != previous);
        QVERIFY(j.LastTopicIndex >= 0 && j.LastTopicIndex < TopicCatalogue::TopicCount);
        previous = j.LastTopicIndex;
        j.Command2->click();
    }
    // The rig's numbers are put back for the rest of the test.
    ui::installRandom(&g.rig.random);
}

void TestJigsaw::topicNeverTheSameTwice()
{
    Game g;
    Jigsaw& j = g.jig;
    const int moebel = topicNamed("Möbel");
    // The first draw after the screen is made is never topic 0.
    g.rig.random.push(topic(0));
    g.begin(moebel, 0);
    QCOMPARE(appState().TopicTitle, QStringLiteral("Möbel"));
    g.curtain();
    g.type(QStringLiteral("tisch"));
    // Möbel again, the same as the last topic, is refused, so Kleider from the script is taken.
    g.rig.random.push(topic(moebel));
    g.script(topicNamed("Kleider (1)"), 0);
    g.enter();
    g.rig.advance(1700);
    QCOMPARE(j.rules().PictureCount, int16_t(2));
    QCOMPARE(appState().TopicTitle, QStringLiteral("Kleider"));
    QCOMPARE(j.rules().Answer, QStringLiteral("das T-Shirt"));
    // Stopping and beginning again keeps the last topic.
    j.Command2->click();
    // After Stop the last topic is still Kleider, so Kleider is refused and Möbel taken.
    g.rig.random.push(topic(topicNamed("Kleider (1)")));
    g.begin(moebel, 0);
    QCOMPARE(appState().TopicTitle, QStringLiteral("Möbel"));
}

void TestJigsaw::topicThatFailsToLoad_data()
{
    QTest::addColumn<int>("atPicture");
    QTest::newRow("first picture") << 1;
    QTest::newRow("second picture") << 2;
}

void TestJigsaw::topicThatFailsToLoad()
{
    QFETCH(int, atPicture);
    // The fixture folder: "die Farben" lacks a picture.
    Game g(false, fixtureDir());
    Jigsaw& j = g.jig;
    const int farben = topicNamed("die Farben");
    if (atPicture == 2) {
        // Naming the tiger ends the first picture, and the failing topic is drawn for the second
        // 1700 ms later.
        g.begin(topicNamed("der Zoo (1)"), 1);
        g.curtain();
        g.type(QStringLiteral("tiger"));
        g.enter();
    }
    // Draws taken so far, so only the failing picture's draws are counted below.
    const int draws = g.rig.random.draws;
    g.rig.random.push(topic(farben));
    g.rig.random.push(word(0));
    g.rig.random.push(piece(0));
    if (atPicture == 1)
        j.Command1->click();
    else
        g.rig.advance(1700);
    QCOMPARE(g.rig.messages.size(), 1);
    // The message names the picture file the topic lacks.
    QVERIFY(g.rig.messages[0].contains(QStringLiteral("colours3.jpg")));
    // One draw, no second one, and the game back where it waits for Beginnen.
    QCOMPARE(g.rig.random.draws, draws + 1);
    QVERIFY(g.waiting());
    g.rig.advance(5000);
    QCOMPARE(g.rig.messages.size(), 1);
    // Only a first picture that was named had a dialog.
    QCOMPARE(g.dialogs.size(), atPicture - 1);
}

void TestJigsaw::stopAtAnyMoment_data()
{
    QTest::addColumn<int>("when"); // ms after Beginnen; the picture is named at once if 0 > when
    QTest::addColumn<bool>("wrongFirst");
    // 600 ms is within the curtain's 2020 ms; 2100 ms is after it, while typing.
    QTest::newRow("curtain") << 600 << false;
    QTest::newRow("typing") << 2100 << false;
    // 0 with a wrong answer stops 400 ms into the 800 ms wait for the next piece; -1 with the name
    // stops 400 ms into the 1700 ms before the dialog.
    QTest::newRow("next piece coming") << 0 << true;
    QTest::newRow("end of picture") << -1 << false;
}

void TestJigsaw::stopAtAnyMoment()
{
    QFETCH(int, when);
    QFETCH(bool, wrongFirst);
    Game g;
    Jigsaw& j = g.jig;
    g.begin(topicNamed("Möbel"), 0);
    if (when > 0) {
        g.rig.advance(when);
    } else {
        g.curtain();
        g.type(wrongFirst ? QStringLiteral("qqqqq") : QStringLiteral("tisch"));
        g.rig.random.push(piece(4));
        g.enter();
        g.rig.advance(400);
    }
    j.Command2->click();
    QVERIFY(g.waiting());
    // Stop gives focus back to Beginnen.
    QCOMPARE(j.focusWidget(), j.Command1);
    // Without a dialog, and nothing follows.
    g.rig.advance(5000);
    QVERIFY(g.dialogs.isEmpty());
    QVERIFY(g.waiting());
}

void TestJigsaw::menu()
{
    Game g;
    Jigsaw& j = g.jig;
    g.begin(topicNamed("Möbel"), 0);
    j.Command2->click();
    j.Command8->click();
    const AppState& s = appState();
    QCOMPARE(s.CurrentGame, int16_t(0));
    QVERIFY(s.Words[0].isEmpty());
    // Leaving for the menu drops the current topic as well.
    QCOMPARE(s.TopicIndex, int16_t(-1));
    QVERIFY(j.isHidden());
    QVERIFY(!ui::screen<Menu>().isHidden());
}

void TestJigsaw::options()
{
    Game g;
    Jigsaw& j = g.jig;
    QCOMPARE(j.Letter['A']->text(), QStringLiteral("a"));
    QCOMPARE(j.Letter['Z']->text(), QStringLiteral("z"));
    QStringList chars;
    for (ui::Button* b : j.Char)
        chars << b->text();
    QCOMPARE(chars, (QStringList{"ä", "ö", "ü", "ß"}));
    // Capitals and the on-screen keyboard, chosen in the options dialog.
    g.rig.onModal<Options>([&](Options& o) {
        // The clock moves 20 ms inside the dialog before Check3 is checked.
        g.rig.advance(20);
        QVERIFY(!o.Check3->isHidden());
        o.Option6->setChecked(true);
        o.Check3->setChecked(true);
        // Command1 closes the dialog, and the choices take effect at once.
        o.Command1->click();
    });
    j.Command5->click();
    QCOMPARE(j.Letter['A']->text(), QStringLiteral("A"));
    chars.clear();
    for (ui::Button* b : j.Char)
        chars << b->text();
    // ß has no capital of its own and stays as it is.
    QCOMPARE(chars, (QStringList{"Ä", "Ö", "Ü", "ß"}));
    g.begin(topicNamed("Möbel"), 0);
    QCOMPARE(g.text(), QStringLiteral("DER ?????"));
    g.curtain();
    QVERIFY(!j.Picture3->isHidden());
    g.type(QStringLiteral("tisch"));
    QCOMPARE(g.text(), QStringLiteral("DER TISCH"));
}

void TestJigsaw::everyTitleFitsItsPanel()
{
    Game g;
    Jigsaw& j = g.jig;
    int twoLines = 0;
    for (int a = 0; a < TopicCatalogue::TopicCount; ++a) {
        const QString caption = QStringLiteral("Thema: ") + ShortTopicTitle(TopicCatalogue::title(a), true);
        const QFontMetrics fm(j.Label3->font());
        // The wrapped height the caption takes at the label's width, measured in a rectangle tall
        // enough for any title.
        const int height = fm.boundingRect(QRect(0, 0, j.Label3->width(), 1000), Qt::TextWordWrap, caption).height();
        // A caption under 26 characters must fit one line in 615 twips; a longer one must wrap and
        // fit in 1155, the two heights Picture1 takes in opening().
        if (caption.size() < 26) {
            QVERIFY2(fm.horizontalAdvance(caption) <= j.Label3->width(), qPrintable(caption));
            QVERIFY(height <= ui::twips(615));
        } else {
            ++twoLines;
            QVERIFY2(height > fm.height() && height <= ui::twips(1155), qPrintable(caption));
        }
    }
    QCOMPARE(twoLines, 2); // the two utensil topics
}

// A drag over the answer leaves no selection: the next letter is written where the cursor
// stands, not at the start of a selection.
void TestJigsaw::dragSelectsNothing()
{
    Game g;
    g.begin(TopicCatalogue::indexOf(QStringLiteral("der Zoo (1)")), 1);
    g.curtain();
    QLineEdit* box = g.jig.TextBox;
    // The first x whose cursor position is the wanted one, or -1 if none is.
    auto xOf = [box](int position) {
        for (int x = 0; x < box->width(); ++x)
            if (box->cursorPositionAt(QPoint(x, box->height() / 2)) == position)
                return x;
        return -1;
    };
    const int from = 4, to = int(g.jig.rules().Answer.size()) - 1;
    QVERIFY(xOf(from) >= 0 && xOf(to) >= 0);
    const int y = box->height() / 2;
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(xOf(from), y));
    // The move carries the left button held, as a real drag does.
    QMouseEvent move(QEvent::MouseMove, QPointF(xOf(to), y), box->mapToGlobal(QPointF(xOf(to), y)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(xOf(to), y));
    QVERIFY(!box->hasSelectedText());
    const int at = box->cursorPosition();
    // The drag moved the cursor away from where it began.
    QVERIFY(at != from);
    const QString before = g.text();
    g.type(QStringLiteral("q"));
    // Characters up to position 4 are unchanged: the q went where the cursor stands, not over a
    // selection from the drag's start.
    QCOMPARE(g.text().left(from + 1), before.left(from + 1));
}

QTEST_MAIN(TestJigsaw)
#include "tst_jigsaw.moc"
