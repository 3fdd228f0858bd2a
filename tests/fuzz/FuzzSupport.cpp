// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/Random.h"
#include "ui/System.h"

namespace fuzz {

namespace {
// Counted across every input since init and never reset, so a target compares counts before and
// after an input.
int messages = 0;
QString last;

// The program's generator, with the clock's part replaced by a count: seedings still move it on,
// and the same input draws the same numbers every time it is run.
class RepeatableRandom : public ui::ClockRandom {
public:
    // Seedings mix in 1, 2, 3 and so on, so the draws depend only on how often the generator was
    // seeded since resetRandom made it.
    void seedFromClock() override { mix(++seedings_); }

private:
    uint64_t seedings_ = 0;
};
std::unique_ptr<RepeatableRandom> randomSource;
std::unique_ptr<QTemporaryDir> scratch;
QByteArray picture;
} // namespace

void init(int* argc, char*** argv)
{
    // The picture readers are plugins, found through the application.
    static QCoreApplication app(*argc, *argv);
    ui::SystemHooks hooks;
    hooks.beep = [] {};
    hooks.messageBox = [](const QString& text) {
        ++messages;
        last = text;
    };
    // The file dialog always answers with an empty string.
    hooks.openFile = [](const QString&, const QString&, const QString&) { return QString(); };
    // Opening an address always reports success.
    hooks.openUrl = [](const QString&) { return true; };
    ui::setSystemHooks(hooks);
    resetRandom();
    scratch = std::make_unique<QTemporaryDir>();
    // fail aborts, so no input runs without the scratch folder.
    if (!scratch->isValid())
        fail(__FILE__, __LINE__, "no temporary folder");
}

int messageCount() { return messages; }
QString lastMessage() { return last; }

void resetRandom()
{
    randomSource = std::make_unique<RepeatableRandom>();
    ui::installRandom(randomSource.get());
}

QString scratchDir(const char* name)
{
    // For the name "words" this gives the scratch path followed by "/words/"; mkpath also succeeds
    // when the folder already exists.
    const QString dir = scratch->path() + '/' + QString::fromLatin1(name) + '/';
    QDir().mkpath(dir);
    return dir;
}

void writePicture(const QString& path)
{
    // The JPEG is encoded only on the first call and the cached bytes are copied for every later
    // picture.
    if (picture.isEmpty()) {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        QFile out(scratch->path() + QStringLiteral("/picture.jpg"));
        if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "JPG"))
            fail(__FILE__, __LINE__, "cannot write a JPEG picture");
        out.close();
        out.open(QIODevice::ReadOnly);
        picture = out.readAll();
    }
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile f(path);
    // A short write counts as failure, like a failed open.
    if (!f.open(QIODevice::WriteOnly) || f.write(picture) != picture.size())
        fail(__FILE__, __LINE__, "cannot write a picture", path);
}

void fail(const char* file, int line, const char* what, const QString& detail)
{
    // Printing and flushing before abort leaves the broken rule on stderr, and the abort makes the
    // fuzzer keep the input as a crash.
    std::fprintf(stderr, "%s:%d: broken rule: %s\n%s\n", file, line, what, qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
