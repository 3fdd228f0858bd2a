// SPDX-License-Identifier: GPL-3.0-or-later
// How long loading a topic takes with the real word file: the file is read from its beginning on
// every load, so the last record is the slowest; the picture test reads nine JPEGs. And how long a
// teacher's list takes to load, or to be refused when it is malformed or hostile.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

#include "state/AppState.h"
#include "ui/System.h"
#include "wordsets/FieldReader.h"
#include "wordsets/TopicCatalogue.h"
#include "wordsets/UserWordFile.h"
#include "wordsets/WordSet.h"

// Gives the mean time per call in microseconds: for example, 200 runs in 40 ms give 40,000,000 ns
// / 200 / 1000 = 200 us; runs must be above zero.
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
    // Static, so the lambda below can set it without a capture.
    static QString lastMessage;
    quiet.messageBox = [](const QString& m) { lastMessage = m; };
    ui::setSystemHooks(quiet);
    initAppState(QStringLiteral(LEXI_DATA_DIR));

    QFile file(appState().AppDir + "words_d.txt");
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("no word file in %s\n", LEXI_DATA_DIR);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    // The file is read once, before timing, so only the field reader's parsing is measured.
    const double readUs = perCall(200, [&] { readAllFields(bytes); });
    std::printf("field reader, whole word file (%lld bytes): %.1f us\n", (long long)bytes.size(), readUs);

    // Times the first topic in the catalogue and "der Zoo (2)".
    for (int index : {0, TopicCatalogue::indexOf(QStringLiteral("der Zoo (2)"))}) {
        appState().TopicTitle = TopicCatalogue::title(index);
        const double us = perCall(50, [] { LoadTopic(); });
        std::printf("LoadTopic \"%s\" with the picture test: %.1f us\n", qPrintable(appState().TopicTitle), us);
        if (!lastMessage.isEmpty())
            std::printf("message: %s\n", qPrintable(lastMessage));
    }

    // Teachers' lists: the time from choosing the file to the set or the message.
    QTemporaryDir dir;
    // Puts the prolog between the XML declaration and the root element; only the first
    // images.size() entries get an image element.
    auto kvtml = [](const QByteArray& prolog, const QList<QByteArray>& texts, const QList<QString>& images) {
        QByteArray b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog
                       + "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><locale>de</locale></identifier></identifiers><entries>\n";
        for (int k = 0; k < texts.size(); ++k)
            b += "<entry id=\"" + QByteArray::number(k) + "\"><translation id=\"0\"><text>" + texts[k] + "</text>"
                 + (k < images.size() ? "<image>" + images[k].toUtf8() + "</image>" : QByteArray()) + "</translation></entry>\n";
        return b + "</entries></kvtml>\n";
    };
    QList<QByteArray> ten;
    QList<QString> pictures;
    for (int k = 0; k < 10; ++k) {
        ten << "das Tier " + QByteArray::number(k);
        // k % 9 keeps the picture numbers at 0..8, so the tenth word reuses picture 0.
        pictures << QUrl::fromLocalFile(appState().PicturesDir + QStringLiteral("zoo1/zoo1%1.jpg").arg(k % 9)).toString();
    }
    // Entity a is ten letters, and each of b to j holds ten references to the one before it, so
    // &j; would expand to 10^9 copies of a, that is 10^10 letters.
    QByteArray laughs = "<!DOCTYPE kvtml [<!ENTITY a \"aaaaaaaaaa\">";
    for (char c = 'b'; c <= 'j'; ++c)
        laughs += QByteArray("<!ENTITY ") + c + " \"" + (QByteArray("&") + char(c - 1) + ";").repeated(10) + "\">";
    laughs += "]>\n";
    QByteArray giants;
    // Twelve lines, each made of 83,000 copies of a single letter from A to L, come to about
    // 996,000 bytes.
    for (int k = 0; k < 12; ++k)
        giants += QByteArray(83000, char('A' + k)) + "\n";
    QList<QByteArray> many;
    for (int k = 0; k < 102; ++k)
        many << QByteArray(9000, 'x');
    // Only the first list is expected to load; the others are cut off after 700 bytes, hold 30,000
    // unclosed elements, or carry oversized content.
    const QList<std::pair<const char*, QByteArray>> lists{
        {"KVTML list of ten words with their pictures (loads)", kvtml("", ten, pictures)},
        {"KVTML billion laughs", kvtml(laughs, {"&j;"}, {})},
        {"KVTML cut off in the middle", kvtml("", ten, pictures).left(700)},
        {"KVTML of 102 words of 9,000 letters (900 KB)", kvtml("", many, {})},
        {"KVTML nested 30,000 deep", "<?xml version=\"1.0\"?><kvtml version=\"2.0\">" + QByteArray("<x>").repeated(30000)},
        {"text list of 12 words of 83,000 letters (1 MB)", giants},
        {"KVTML naming 40,000 languages (950 KB)", "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers>"
                                                    + QByteArray("<identifier id=\"7\"/>").repeated(40000) + "</identifiers></kvtml>"},
    };
    for (const auto& [name, bytes] : lists) {
        const QString path = dir.path() + QStringLiteral("/Liste.kvtml");
        QFile f(path);
        // Truncate keeps the bytes of a longer earlier list from staying at the end of the file.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
        appState().WordFilePath = path;
        // Cleared before each list, so any message printed belongs to this list (it is the one
        // from the last of the 20 runs).
        lastMessage.clear();
        const double us = perCall(20, [] { LoadUserWordFile(); });
        // simplified() folds the message's line breaks into single spaces, and left(90) keeps the
        // printed line short.
        std::printf("LoadUserWordFile, %s: %.2f ms%s%s\n", name, us / 1000.0, lastMessage.isEmpty() ? "" : "  -- ",
                    qPrintable(lastMessage.simplified().left(90)));
    }
    return 0;
}
