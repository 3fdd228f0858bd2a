// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window over a record of many words whose pictures are the largest the program
// takes (4096 x 4096 PNGs): how long a parent waits for it to come up (shown and first drawn), how
// long until the pictures in view are in, and how much memory it holds while open and after it
// is closed. Run: build/bench/bench_progress [rows]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>

#include "app/Progress.h"
#include "state/AppState.h"
#include "state/Record.h"
#include "ui/Screens.h"
#include "ui/System.h"

namespace {
// Resident and peak resident memory in MB.
double statusMb(const char* field)
{
    // Reads a line such as "VmRSS:  204800 kB", takes the first word after the field name and
    // divides it by 1024, giving 200 MB here; gives -1 when the file cannot be read or the field
    // is missing.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}
double rss() { return statusMb("VmRSS:"); }
double peak() { return statusMb("VmHWM:"); }
void resetPeak()
{
    // Writing "5" to clear_refs makes the kernel reset the peak resident size (VmHWM) to the
    // current one, so peak() covers only what follows; if the file cannot be opened, the old peak
    // stays.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Notes that the watched widget got a paint event, and returns false so the paint still reaches
// the widget.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// The do-while always runs at least one event round of up to 50 ms, so thumbnail reading that has
// not yet begun gets the chance to start before the loop checks it.
void settle(Progress& p)
{
    do
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    while (p.readingThumbnails());
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::SystemHooks quiet;
    quiet.beep = [] {};
    quiet.messageBox = [](const QString& m) { std::printf("message: %s\n", qPrintable(m)); };
    ui::setSystemHooks(quiet);
    initAppState(QStringLiteral(LEXI_DATA_DIR));
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000;

    QTemporaryDir dir;
    QElapsedTimer t;
    t.start();
    // One picture in many colours, so that it is not a trivial file, copied once a row.
    {
        // x/16 and y/16 stay within 0..255 across the 4096 pixels, and the XOR term varies from
        // pixel to pixel, so the PNG cannot shrink to a trivial file.
        QImage big(4096, 4096, QImage::Format_RGB32);
        for (int y = 0; y < big.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(big.scanLine(y));
            for (int x = 0; x < big.width(); ++x)
                line[x] = qRgb(x / 16, y / 16, (x ^ y) & 0xff);
        }
        big.save(dir.filePath(QStringLiteral("p0.png")), "PNG");
    }
    // Every row gets its own file, so no two rows share one picture path; p0 already exists, so
    // copying starts at 1.
    for (int i = 1; i < rows; ++i)
        QFile::copy(dir.filePath(QStringLiteral("p0.png")), dir.filePath(QStringLiteral("p%1.png").arg(i)));
    record::open(dir.filePath(QStringLiteral("record.sqlite")));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Rows cycle through levels 1 to 7, every third row (i % 3 == 0) is wrong, and each row is one
    // second older than the one before, so row 0 is the newest.
    for (int i = 0; i < rows; ++i)
        record::add(QStringLiteral("Anna"), 1 + i % 7, QStringLiteral("der Zoo (1)"), QStringLiteral("Wort %1").arg(i),
                    dir.filePath(QStringLiteral("p%1.png").arg(i)),
                    i % 3 == 0 ? record::Outcome::Wrong : record::Outcome::Right, now.addSecs(-i));
    std::printf("%d rows, each its own 4096 x 4096 PNG of %lld KB (made in %.1f s)\n", rows,
                QFileInfo(dir.filePath(QStringLiteral("p0.png"))).size() / 1024, double(t.elapsed()) / 1000.0);
    appState().CurrentLearner = QStringLiteral("Anna");

    // The first run also creates the window through ui::screen; the second reuses it, which
    // separates the cost of making the window from the cost of filling it.
    for (int run = 0; run < 2; ++run) {
        QApplication::processEvents();
        const double before = rss();
        // The peak is reset after the resident size is read, so both figures start from the same
        // point in each run.
        resetPeak();
        t.restart();
        Progress& p = ui::screen<Progress>();
        PaintSeen paint;
        // The filter goes on before showLearner and show, so the very first paint of the table's
        // viewport is caught.
        p.WordTable->viewport()->installEventFilter(&paint);
        p.showLearner(QStringLiteral("Anna"));
        const double filled = double(t.nsecsElapsed()) / 1e6;
        p.show();
        while (!paint.seen)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double shown = double(t.nsecsElapsed()) / 1e6;
        settle(p);
        const double pictures = double(t.nsecsElapsed()) / 1e6;
        // Resident memory is read only after settle, so it includes the thumbnails that are in
        // view.
        const double open = rss();
        std::printf("run %d%s: shown and first drawn %.1f ms (filled from the record in %.1f ms); the %d pictures in "
                    "view in %.1f ms\n",
                    run + 1, run == 0 ? " (window made)" : "", shown, filled, p.thumbnailsHeld(), pictures);
        std::printf("  memory while open: %+.1f MB (peak %+.1f MB)\n", open - before, peak() - before);
        t.restart();
        // Scrolling brings the last rows into view, and their thumbnails are read, so settle waits
        // again.
        p.WordTable->scrollToBottom();
        settle(p);
        std::printf("  scrolled to the last rows: their pictures in %.1f ms; memory %+.1f MB\n",
                    double(t.nsecsElapsed()) / 1e6, rss() - before);
        p.WordTable->viewport()->removeEventFilter(&paint);
        p.hide();
        // One more event round after hiding lets the window handle its hide before memory is read.
        QApplication::processEvents();
        std::printf("  memory after closing: %+.1f MB (peak while open %+.1f MB)\n", rss() - before, peak() - before);
    }
    ui::destroyScreens();
    record::close();
    return 0;
}
