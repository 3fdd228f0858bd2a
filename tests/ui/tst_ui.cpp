// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include "PipeWatch.h"
#include "TestSupport.h"
#include "ui/Controls.h"
#include "ui/Files.h"
#include "ui/Pictures.h"
#include "ui/Random.h"
#include "ui/Timer.h"
#include "ui/Twips.h"

class TestUi : public QObject {
    Q_OBJECT
private slots:
    void virtualClockFiresInTimeOrder();
    void reArmingInsideATick();
    void newIntervalRestartsCountdown();
    void chainsDoNotDrift();
    void twipsAndColours_data();
    void twipsAndColours();
    void roundsHalvesToEven();
    void seedingTwiceInOneTickGivesNewNumbers();
    void randomBelowUsesIntegerPart();
    void pictureLoadingReportsFailure();
    void hugePicturesDecodedSmallOrRefused();
    void picturesFromPipesNeverOpened();
    void filesInsideAFolder();
    void lateTicksKeepTheBeatAndStepsCatchUp();
    void doubleClickIsOneClick();
};

void TestUi::virtualClockFiresInTimeOrder()
{
    TestRig rig;
    QStringList log;
    ui::Timer a(nullptr, 30), b(nullptr, 20), c(nullptr, 20);
    connect(&a, &ui::Timer::tick, [&] { log << QStringLiteral("a@%1").arg(rig.now()); });
    connect(&b, &ui::Timer::tick, [&] { log << QStringLiteral("b@%1").arg(rig.now()); });
    connect(&c, &ui::Timer::tick, [&] { log << QStringLiteral("c@%1").arg(rig.now()); c.disarm(); });
    a.arm();
    b.arm();
    c.arm();
    rig.advance(19);
    QVERIFY(log.isEmpty());
    rig.advance(41);
    // Ties go in the order the timers were scheduled; a disarmed timer stays quiet.
    QCOMPARE(log, QStringList({"b@20", "c@20", "a@30", "b@40", "a@60", "b@60"}));
    QCOMPARE(rig.now(), qint64(60));
}

void TestUi::reArmingInsideATick()
{
    TestRig rig;
    QStringList log;
    ui::Timer first(nullptr, 100), second(nullptr, 10);
    connect(&first, &ui::Timer::tick, [&] {
        log << QStringLiteral("first@%1").arg(rig.now());
        first.disarm();
        second.arm(); // a tick may arm another timer ...
    });
    connect(&second, &ui::Timer::tick, [&] {
        log << QStringLiteral("second@%1").arg(rig.now());
        second.disarm();
        first.setInterval(50); // ... and re-arm the one that disarmed itself
        first.arm();
    });
    first.arm();
    rig.advance(300);
    QCOMPARE(log, QStringList({"first@100", "second@110", "first@160", "second@170", "first@220",
                               "second@230", "first@280", "second@290"}));
}

void TestUi::newIntervalRestartsCountdown()
{
    TestRig rig;
    int ticks = 0;
    ui::Timer t(nullptr, 100);
    connect(&t, &ui::Timer::tick, [&] { ++ticks; });
    t.arm();
    rig.advance(90);
    t.setInterval(100); // the same value still restarts the countdown
    rig.advance(90);
    QCOMPARE(ticks, 0);
    t.arm(); // arming an armed timer keeps its countdown
    rig.advance(10);
    QCOMPARE(ticks, 1);
    t.disarm();
    t.setInterval(5); // a disarmed timer stays quiet whatever its interval
    rig.advance(100);
    QCOMPARE(ticks, 1);
}

void TestUi::chainsDoNotDrift()
{
    TestRig rig;
    ui::Timer t(nullptr, 500);
    int ticks = 0;
    qint64 last = 0;
    connect(&t, &ui::Timer::tick, [&] {
        ++ticks;
        last = rig.now();
        t.setInterval(ticks == 1 ? 1000 : 20); // a handler that changes its own interval
    });
    t.arm();
    rig.advance(500 + 1000 + 116 * 20);
    // 500, 1500, then every 20 ms: the 116th tick of the 20 ms run falls exactly at 3820.
    QCOMPARE(last, qint64(500 + 1000 + 116 * 20));
    QCOMPARE(ticks, 118);
}

void TestUi::twipsAndColours_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("window width") << 14010 << 934;
    QTest::newRow("play area") << 13935 << 929;
    QTest::newRow("quarter") << 6945 << 463;
    QTest::newRow("negative") << -45 << -3;
}

void TestUi::twipsAndColours()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(ui::twips(twips), pixels);
    QCOMPARE(ui::bgr(0x000080FF), QColor(255, 128, 0)); // written BBGGRR
    QCOMPARE(ui::paletteColor(9), QColor(0, 0, 255));   // light blue, player A
    QCOMPARE(ui::paletteColor(12), QColor(255, 0, 0));  // light red, player B
    QCOMPARE(ui::paletteColor(7), QColor(192, 192, 192));
}

void TestUi::roundsHalvesToEven()
{
    QCOMPARE(ui::roundHalfEven(5280.5), 5280);
    QCOMPARE(ui::roundHalfEven(5281.5), 5282);
    QCOMPARE(ui::roundHalfEven(-0.5), 0);
    QCOMPARE(ui::roundHalfEven(2.6), 3);
}

void TestUi::seedingTwiceInOneTickGivesNewNumbers()
{
    ui::ClockRandom a;
    a.mix(1234);
    const double first = a.next();
    a.mix(1234); // the same clock reading again
    const double second = a.next();
    QVERIFY(first != second);
    for (int i = 0; i < 1000; ++i) {
        const double r = a.next();
        QVERIFY(r >= 0.0 && r < 1.0);
    }
}

void TestUi::randomBelowUsesIntegerPart()
{
    TestRig rig;
    rig.random.push(0.0);
    rig.random.push(0.999);
    rig.random.push(0.5);
    QCOMPARE(ui::randomBelow(9), 0);
    QCOMPARE(ui::randomBelow(9), 8);
    QCOMPARE(ui::randomBelow(9), 4);
}

void TestUi::pictureLoadingReportsFailure()
{
    TestRig rig;
    QLabel box;
    box.resize(10, 10);
    const QString good = fixtureDir() + "Pictures/zoo1/zoo10.jpg";
    QVERIFY(ui::loadPicture(&box, good, ui::Fit::Natural));
    QCOMPARE(box.size(), QSize(25, 18)); // the box takes the picture's size
    QCOMPARE(ui::picturePath(&box), good);
    QVERIFY(ui::pictureLoads(fixtureDir() + "Pictures/santa fe stucco.bmp"));
    QVERIFY(!ui::loadPicture(&box, fixtureDir() + "Pictures/colours/colours3.jpg", ui::Fit::Stretch));
    QVERIFY(box.pixmap().isNull());
    QVERIFY(!ui::pictureLoads(fixtureDir() + "words_d.txt"));
}

// A picture far larger than any box is decoded at the size it is shown; one larger than any
// screen needs is refused like a broken one.
void TestUi::hugePicturesDecodedSmallOrRefused()
{
    QTemporaryDir dir;
    QImage big(3000, 2000, QImage::Format_RGB32);
    big.fill(Qt::blue);
    QVERIFY(big.save(dir.path() + "/big.jpg", "JPEG"));
    QImage tooBig(4100, 100, QImage::Format_RGB32);
    tooBig.fill(Qt::red);
    QVERIFY(tooBig.save(dir.path() + "/wide.jpg", "JPEG"));

    QWidget window;
    window.resize(934, 704);
    QLabel box(&window);
    box.resize(250, 180);
    QVERIFY(ui::pictureLoads(dir.path() + "/big.jpg"));
    QVERIFY(ui::loadPicture(&box, dir.path() + "/big.jpg", ui::Fit::Stretch));
    QCOMPARE(box.pixmap().size(), QSize(250, 166));
    // At its own size it is still no larger than its window.
    QVERIFY(ui::loadPicture(&box, dir.path() + "/big.jpg", ui::Fit::Natural));
    QCOMPARE(box.size(), QSize(934, 622));

    QVERIFY(!ui::pictureLoads(dir.path() + "/wide.jpg"));
    QVERIFY(!ui::loadPicture(&box, dir.path() + "/wide.jpg", ui::Fit::Stretch));
    QVERIFY(ui::readPicture(dir.path() + "/wide.jpg").isNull());
}

// A pipe named like a picture would hold the program up as soon as it is opened: it is never
// opened, by any of the ways a picture is read.
void TestUi::picturesFromPipesNeverOpened()
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("Tiere0.jpg"));
    PipeWatch watch(pipe);
    QVERIFY(watch.made());
    QLabel box;
    box.resize(250, 180);
    QVERIFY(!ui::isRegularFile(pipe));
    QVERIFY(!ui::pictureLoads(pipe));
    QVERIFY(ui::readPicture(pipe).isNull());
    QVERIFY(!ui::loadPicture(&box, pipe, ui::Fit::Stretch));
    QFile file;
    QVERIFY(!ui::openRegularFile(file, pipe));
    QVERIFY(!file.isOpen());
    // Nor through a link to it.
    QVERIFY(QFile::link(pipe, dir.filePath(QStringLiteral("link.jpg"))));
    QVERIFY(!ui::pictureLoads(dir.filePath(QStringLiteral("link.jpg"))));
    QVERIFY2(!watch.opened(), "the pipe was opened");
    QVERIFY(!ui::pictureLoads(QStringLiteral("/dev/zero")));
}

void TestUi::filesInsideAFolder()
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("liste"));
    QVERIFY(QDir().mkpath(list + QStringLiteral("/Bilder")));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("listen"))));
    QFile(dir.filePath(QStringLiteral("aussen.jpg"))).open(QIODevice::WriteOnly);
    QFile(list + QStringLiteral("/innen.jpg")).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("aussen.jpg")), list + QStringLiteral("/raus.jpg")));
    QVERIFY(QFile::link(list + QStringLiteral("/innen.jpg"), list + QStringLiteral("/Bilder/drin.jpg")));
    QVERIFY(QFile::link(dir.path(), list + QStringLiteral("/oben")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nirgends.jpg")), list + QStringLiteral("/tot.jpg")));
    const QString in = list + u'/';
    QVERIFY(ui::liesInside(list + QStringLiteral("/innen.jpg"), in));
    QVERIFY(ui::liesInside(list + QStringLiteral("/Bilder/drin.jpg"), in));
    QVERIFY(ui::liesInside(list + QStringLiteral("/Bilder/fehlt.jpg"), in));
    QVERIFY(ui::liesInside(list + QStringLiteral("/fehlt/auch/fehlt.jpg"), list)); // with or without its separator
    QVERIFY(!ui::liesInside(list + QStringLiteral("/raus.jpg"), in));
    QVERIFY(!ui::liesInside(list + QStringLiteral("/oben/aussen.jpg"), in));
    QVERIFY(!ui::liesInside(list + QStringLiteral("/oben/fehlt.jpg"), in));
    QVERIFY(!ui::liesInside(list + QStringLiteral("/tot.jpg"), in)); // a link to nothing outside
    QVERIFY(QFile::link(list + QStringLiteral("/Bilder/kommt.jpg"), list + QStringLiteral("/bald.jpg")));
    QVERIFY(ui::liesInside(list + QStringLiteral("/bald.jpg"), in)); // and inside
    QVERIFY(!ui::liesInside(dir.filePath(QStringLiteral("aussen.jpg")), in));
    // A folder whose name begins like the list's folder is another folder.
    QVERIFY(!ui::liesInside(dir.filePath(QStringLiteral("listen/x.jpg")), in));
    QVERIFY(!ui::liesInside(QStringLiteral("/etc/passwd"), in));
}

// A clock whose ticks the test delivers late, as a busy machine does.
class LateClock : public ui::Clock {
public:
    int64_t now() const override { return now_; }
    void reschedule(ui::Timer*) override {}
    void forget(ui::Timer*) override {}
    int64_t now_ = 0;
};

void TestUi::lateTicksKeepTheBeatAndStepsCatchUp()
{
    LateClock clock;
    ui::Clock::install(&clock);
    ui::Timer change(nullptr, 1500);
    change.arm();
    // The tick due at 1500 comes at 1900: the next is due at 3000 all the same, not at 3400.
    clock.now_ = 1900;
    change.fire();
    QCOMPARE(change.due(), int64_t(3000));
    // One that comes after several missed ticks skips them and stays on the beat.
    clock.now_ = 7700;
    change.fire();
    QCOMPARE(change.due(), int64_t(9000));

    // An animation of 20 ms steps whose ticks come late takes every step it owes, and none twice.
    ui::ElapsedSteps steps;
    clock.now_ = 100;
    steps.start(20, 120);
    QCOMPARE(steps.take(), 0);
    clock.now_ = 120;
    QCOMPARE(steps.take(), 1);
    clock.now_ = 195; // ticks at 140, 160 and 180 merged into one
    QCOMPARE(steps.take(), 3);
    QCOMPARE(steps.take(), 0);
    clock.now_ = 200;
    QCOMPARE(steps.take(), 1);
    ui::Clock::install(nullptr);
}

// What the window system delivers for a double click: press, release, double click, release.
void TestUi::doubleClickIsOneClick()
{
    ui::ClickLabel label;
    int clicks = 0, doubles = 0;
    connect(&label, &ui::ClickLabel::clicked, [&] { ++clicks; });
    connect(&label, &ui::ClickLabel::doubleClicked, [&] { ++doubles; });
    const QPointF at(5, 5);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, label.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&label, &e);
    }
    QCOMPARE(clicks, 1);
    QCOMPARE(doubles, 1);
}

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
