// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's list of ten huge photographs: how long opening it takes and how much memory the
// program holds while its pictures are shown, for pictures just under the size limit and for
// pictures over it (refused at once). Then a list of 101 one-colour PNGs of the largest size
// allowed: small files whose every picture a full decode would cost a fifth of a second.
// Prints figures; asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

#include "state/AppState.h"
#include "ui/Label.h"
#include "ui/Pictures.h"
#include "ui/System.h"
#include "wordsets/UserWordFile.h"

namespace {

long residentKb()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Ten photographs of side x side pixels, with a list of their words.
QString makeList(const QString& dir, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, side, side);
    g.setColorAt(0, Qt::yellow);
    g.setColorAt(1, Qt::darkBlue);
    p.fillRect(image.rect(), g);
    p.setPen(QPen(Qt::red, side / 50));
    p.drawEllipse(image.rect().adjusted(side / 8, side / 8, -side / 8, -side / 8));
    p.end();
    QString words;
    long bytes = 0;
    for (int i = 0; i < 10; ++i) {
        const QString path = dir + QStringLiteral("/Fotos%1.jpg").arg(i);
        image.save(path, "JPEG", 80);
        bytes += QFile(path).size();
        words += QStringLiteral("Wort%1\n").arg(i);
    }
    QFile list(dir + QStringLiteral("/Fotos.txt"));
    list.open(QIODevice::WriteOnly);
    list.write(words.toLatin1());
    std::printf("  ten %d x %d JPEGs, %ld KB each\n", side, side, bytes / 10 / 1024);
    return list.fileName();
}

void measure(int side)
{
    QTemporaryDir dir;
    const QString list = makeList(dir.path(), side);
    const long before = residentKb();
    appState().WordFilePath = list;
    QElapsedTimer t;
    t.start();
    const bool loaded = LoadUserWordFile();
    const double loadMs = t.nsecsElapsed() / 1e6;
    std::printf("  open the list: %.0f ms (%s), resident %ld MB\n", loadMs, loaded ? "loaded" : "refused",
                residentKb() / 1024);
    if (!loaded)
        return;
    // Shown as the games show them: in a 250 x 180 box of a game window, once each.
    QWidget window;
    window.resize(934, 704);
    ui::Label box(&window);
    box.resize(250, 180);
    t.restart();
    for (int n = 0; n < 9; ++n)
        ui::loadPicture(&box, appState().UserFileDir + QStringLiteral("Fotos%1.jpg").arg(appState().PictureNumber[n]),
                        ui::Fit::Stretch);
    std::printf("  show nine pictures: %.0f ms, resident %ld MB (%+ld MB since before the list)\n",
                t.nsecsElapsed() / 1e6, residentKb() / 1024, (residentKb() - before) / 1024);
}

// 101 PNGs of 4096 x 4096 pixels in one colour (about 50 KB each), and a list of their words.
void measureManyPngs()
{
    QTemporaryDir dir;
    QImage image(ui::LargestPictureSide, ui::LargestPictureSide, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString first = dir.path() + QStringLiteral("/Viele0.jpg");
    image.save(first, "PNG");
    QString words;
    for (int i = 0; i < 101; ++i) {
        if (i > 0)
            QFile::copy(first, dir.path() + QStringLiteral("/Viele%1.jpg").arg(i));
        words += QStringLiteral("Wort%1\n").arg(i);
    }
    QFile list(dir.path() + QStringLiteral("/Viele.txt"));
    list.open(QIODevice::WriteOnly);
    list.write(words.toLatin1());
    list.close();
    std::printf("  101 PNGs of %d x %d, %lld KB each\n", ui::LargestPictureSide, ui::LargestPictureSide,
                QFile(first).size() / 1024);
    const long before = residentKb();
    appState().WordFilePath = list.fileName();
    QElapsedTimer t;
    t.start();
    const bool loaded = LoadUserWordFile();
    std::printf("  open the list: %.0f ms (%s), resident %ld MB (%+ld MB)\n", t.nsecsElapsed() / 1e6,
                loaded ? "loaded" : "refused", residentKb() / 1024, (residentKb() - before) / 1024);
    if (!loaded)
        return;
    QWidget window;
    window.resize(934, 704);
    ui::Label box(&window);
    box.resize(250, 180);
    t.restart();
    ui::loadPicture(&box, appState().UserFileDir + QStringLiteral("Viele%1.jpg").arg(appState().PictureNumber[0]),
                    ui::Fit::Stretch);
    std::printf("  show one picture: %.0f ms\n", t.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::SystemHooks quiet;
    quiet.beep = [] {};
    quiet.messageBox = [](const QString& m) { std::printf("  message: %s\n", qPrintable(QString(m).replace('\n', ' '))); };
    ui::setSystemHooks(quiet);
    initAppState(QStringLiteral(LEXI_DATA_DIR));
    std::printf("resident at start: %ld MB\n", residentKb() / 1024);
    std::printf("pictures just under the limit:\n");
    measure(4000);
    std::printf("pictures over the limit:\n");
    measure(5600);
    std::printf("a list of 101 PNGs at the limit:\n");
    measureManyPngs();
    return 0;
}
