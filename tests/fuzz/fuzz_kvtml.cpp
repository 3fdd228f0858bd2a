// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of teachers' lists over any bytes: the KVTML reader and the table reader come to
// an end, keep every word within the field limit, and let through no picture or recording path
// that leads out of the list's folder (by "..", by an absolute path or address, or by a link)
// or names anything but an ordinary file.
#include <QDir>
#include <QFileInfo>

#include "FuzzSupport.h"
#include "wordsets/FieldReader.h"
#include "wordsets/Kvtml.h"
#include "wordsets/WordList.h"

namespace {
QString folder;

void checkMedia(const QString& path)
{
    if (path.isEmpty())
        return;
    FUZZ_CHECK(QDir::isAbsolutePath(path), path);
    FUZZ_CHECK(!path.split(u'/').contains(QStringLiteral("..")), path);
    const QFileInfo info(path);
    FUZZ_CHECK(!info.exists() || info.isFile(), path);
    // In the list's folder or below it, by name and wherever links lead.
    FUZZ_CHECK(path.startsWith(folder), path);
    FUZZ_CHECK(!info.exists() || info.canonicalFilePath().startsWith(QFileInfo(folder).canonicalFilePath() + u'/'), path);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::init(argc, argv);
    folder = fuzz::scratchDir("kvtml");
    QDir().mkpath(folder + QStringLiteral("Bilder"));
    // A link out of the list's folder, to the scratch folder above it and its picture.
    QFile::link(QFileInfo(folder + QStringLiteral("..")).canonicalFilePath(), folder + QStringLiteral("raus"));
    fuzz::writePicture(folder + QStringLiteral("../picture.jpg"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    QList<wordlist::Entry> entries;
    QString why;
    if (kvtml::read(bytes, folder, entries, why)) {
        FUZZ_CHECK(why.isEmpty(), why);
        for (const wordlist::Entry& e : entries) {
            FUZZ_CHECK(e.word.size() <= FieldReader::MaxFieldLength, QString::number(e.word.size()));
            FUZZ_CHECK(e.line >= 1, QString::number(e.line));
            checkMedia(e.picture);
            checkMedia(e.sound);
            wordlist::wordProblem(e);
        }
    } else {
        FUZZ_CHECK(!why.isEmpty(), QStringLiteral("refused without a reason"));
    }

    QString text;
    wordlist::decodeText(bytes, text);
    QString header;
    const QList<wordlist::Entry> rows = wordlist::readTable(text, &header);
    int line = 1;
    for (const wordlist::Entry& r : rows) {
        FUZZ_CHECK(r.word.size() <= FieldReader::MaxFieldLength, QString::number(r.word.size()));
        FUZZ_CHECK(r.line >= line, QStringLiteral("line %1 after %2").arg(r.line).arg(line));
        line = r.line;
        FUZZ_CHECK(r.picture.isEmpty() && r.sound.isEmpty(), r.picture);
    }
    FUZZ_CHECK(size_t(rows.size()) <= size + 1, QString::number(rows.size()));
    return 0;
}
