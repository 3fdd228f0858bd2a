// SPDX-License-Identifier: GPL-3.0-or-later
// The loader of a user's word list over any file, in a folder where every word's picture is
// there: it loads nine distinct words of the file, or says why not and keeps the set that was
// loaded before.
#include <QFile>

#include "FuzzSupport.h"
#include "state/AppState.h"
#include "wordsets/FieldReader.h"
#include "wordsets/UserWordFile.h"
#include "wordsets/WordSet.h"

namespace {
QString folder;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::init(argc, argv);
    folder = fuzz::scratchDir("userwords");
    // The pictures of all 101 places a list may have, so that the loader reads the whole way.
    for (int k = 0; k <= 101; ++k)
        fuzz::writePicture(folder + QStringLiteral("Tiere%1.jpg").arg(k));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder + QStringLiteral("Tiere.txt");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            fuzz::fail(__FILE__, __LINE__, "cannot write the word list", path);
    }
    fuzz::resetRandom();
    initAppState(folder);
    AppState& s = appState();
    // A set loaded before, which a failed load must leave alone.
    for (int i = 0; i < 9; ++i)
        setWord(i, QStringLiteral("Wort%1").arg(i));
    s.TopicFolder = QStringLiteral("vorher");
    s.WordCount = 9;
    const AppState before = s;
    s.WordFilePath = path;
    const int messages = fuzz::messageCount();

    const bool loaded = LoadUserWordFile();

    if (!loaded) {
        FUZZ_CHECK(fuzz::messageCount() == messages + 1, QString::number(fuzz::messageCount() - messages));
        FUZZ_CHECK(s.Words == before.Words && s.WordsUpper == before.WordsUpper, s.Words[0]);
        FUZZ_CHECK(s.TopicFolder == before.TopicFolder && !s.UserFileInUse && s.WordCount == 9, s.TopicFolder);
        return 0;
    }
    FUZZ_CHECK(fuzz::messageCount() == messages, fuzz::lastMessage());
    FUZZ_CHECK(s.UserFileInUse && s.WordCount == 9 && s.TopicFolder == QStringLiteral("Tiere"), s.TopicFolder);
    FUZZ_CHECK(s.UserFileLineCount >= 9 && s.UserFileLineCount <= 101, QString::number(s.UserFileLineCount));
    for (int i = 0; i < 9; ++i) {
        const int k = s.PictureNumber[i];
        FUZZ_CHECK(k >= 0 && k < s.UserFileLineCount && s.SoundNumber[i] == k, QString::number(k));
        FUZZ_CHECK(!s.Words[i].isEmpty() && s.Words[i] == wordAsShown(s.UserFileLines[k]), s.Words[i]);
        FUZZ_CHECK(s.WordsUpper[i] == wordInCapitals(s.UserFileLines[k]), s.WordsUpper[i]);
        for (int j = 0; j < i; ++j)
            FUZZ_CHECK(s.PictureNumber[j] != k, QString::number(k));
        FUZZ_CHECK(QFile::exists(media::userPicturePath(i)), media::userPicturePath(i));
    }
    return 0;
}
