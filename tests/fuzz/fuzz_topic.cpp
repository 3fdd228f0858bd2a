// SPDX-License-Identifier: GPL-3.0-or-later
// The topic loader over any word-set file in a program folder whose pictures are all there: it
// loads the record of the title asked for, nine words with their capitals, or says what is
// missing and leaves no set loaded.
#include <QDir>
#include <QFile>

#include "FuzzSupport.h"
#include "state/AppState.h"
#include "wordsets/FieldReader.h"
#include "wordsets/TopicCatalogue.h"
#include "wordsets/WordSet.h"

namespace {
QString program;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::init(argc, argv);
    program = fuzz::scratchDir("program");
    // Pictures for every media folder of the real word file, and for a few short names the
    // fuzzer may hit on.
    QStringList folders{QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("zoo1")};
    QFile real(QStringLiteral(LEXI_DATA_DIR "words_d.txt"));
    if (real.open(QIODevice::ReadOnly)) {
        const QStringList fields = readAllFields(real.readAll());
        for (qsizetype i = 1; i < fields.size(); i += 11)
            folders.append(fields[i]);
    }
    folders.removeDuplicates();
    for (const QString& f : folders)
        for (int n = 0; n < 9; ++n)
            fuzz::writePicture(program + QStringLiteral("Pictures/%1/%1%2.jpg").arg(f).arg(n));
    return 0;
}

namespace {
void loadAndCheck(const QString& title, const QByteArray& bytes)
{
    initAppState(program);
    AppState& s = appState();
    s.TopicTitle = title;
    const int messages = fuzz::messageCount();

    LoadTopic();

    const bool loaded = !s.Words[0].isEmpty();
    FUZZ_CHECK(fuzz::messageCount() == messages + (loaded ? 0 : 1), fuzz::lastMessage());
    if (!loaded)
        return;
    FUZZ_CHECK(s.WordCount == 9 && !s.UserFileInUse, QString::number(s.WordCount));
    // A loaded set is whole: no word of it is empty.
    for (const QString& w : s.Words)
        FUZZ_CHECK(!w.isEmpty(), QStringLiteral("an empty word in a loaded set"));
    // The words are those of the first record with the title, as the reader reads them.
    const QStringList fields = readAllFields(bytes);
    qsizetype r = 0;
    while (r + 11 <= fields.size() && fields[r] != title)
        r += 11;
    FUZZ_CHECK(r + 11 <= fields.size(), title);
    FUZZ_CHECK(s.TopicFolder == fields[r + 1], s.TopicFolder);
    for (int i = 0; i < 9; ++i) {
        FUZZ_CHECK(s.Words[i] == wordAsShown(fields[r + 2 + i]), s.Words[i]);
        FUZZ_CHECK(s.WordsUpper[i] == wordInCapitals(fields[r + 2 + i]), s.WordsUpper[i]);
        FUZZ_CHECK(s.WordsUpper[i].size() == s.Words[i].size(), s.Words[i]);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(program + QStringLiteral("words_d.txt"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            fuzz::fail(__FILE__, __LINE__, "cannot write the word file");
    }
    // The file's own first title, and one of the catalogue's.
    const QStringList first = readAllFields(bytes, 1);
    if (!first.isEmpty())
        loadAndCheck(first[0], bytes);
    loadAndCheck(TopicCatalogue::title(int(size % TopicCatalogue::TopicCount)), bytes);
    return 0;
}
