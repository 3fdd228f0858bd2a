// SPDX-License-Identifier: GPL-3.0-or-later
// How long loading a topic takes with the real word file: the file is read from its beginning on
// every load, so the last record is the slowest; the picture test reads nine JPEGs.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "app/AppState.h"
#include "ui/System.h"
#include "wordsets/FieldReader.h"
#include "wordsets/TopicCatalogue.h"
#include "wordsets/WordSet.h"

static double perCall(int runs, const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i)
        f();
    return double(t.nsecsElapsed()) / runs / 1000.0;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::SystemHooks quiet;
    quiet.beep = [] {};
    quiet.messageBox = [](const QString& m) { std::fprintf(stderr, "message: %s\n", qPrintable(m)); };
    ui::setSystemHooks(quiet);
    initAppState(QStringLiteral(LEXI_DATA_DIR));

    QFile file(appState().AppDir + "words_d.txt");
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("no word file in %s\n", LEXI_DATA_DIR);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const double readUs = perCall(200, [&] { readAllFields(bytes); });
    std::printf("field reader, whole word file (%lld bytes): %.1f us\n", (long long)bytes.size(), readUs);

    for (int index : {0, TopicCatalogue::indexOf(QStringLiteral("der Zoo (2)"))}) {
        appState().TopicTitle = TopicCatalogue::title(index);
        const double us = perCall(50, [] { LoadTopic(); });
        std::printf("LoadTopic \"%s\" with the picture test: %.1f us\n", qPrintable(appState().TopicTitle), us);
    }
    return 0;
}
