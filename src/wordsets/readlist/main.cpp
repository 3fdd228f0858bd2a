// SPDX-License-Identifier: GPL-3.0-or-later
// lexikatz-read-list: reads a word list with the program's own reader and prints what it found
// as JSON, so that the word-list kit reads every list exactly as Lexikatz does.
//   lexikatz-read-list FILE       0: read (a word's own problem is in its entry), 1: unreadable
//   lexikatz-read-list --version
#include <cstdio>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "wordsets/WordList.h"

namespace {

// Printed to stderr with status 2 when the arguments are neither exactly one file name nor a lone
// --version, so callers can tell a misuse from an unreadable list (status 1).
const char* const Usage = "usage: lexikatz-read-list FILE | --version\n";

// Format::Words breaks out of the switch, so it and any value outside the three cases end at the
// final return and yield "words".
QString formatName(wordlist::Format f)
{
    switch (f) {
    case wordlist::Format::Kvtml:
        return QStringLiteral("kvtml");
    case wordlist::Format::Table:
        return QStringLiteral("table");
    case wordlist::Format::Words:
        break;
    }
    return QStringLiteral("words");
}

// Writes the whole object as indented JSON to stdout; the result is 0 only when the flush
// succeeds, so a run that read the list still ends with status 1 if its output could not be
// written.
int print(const QJsonObject& out)
{
    const QByteArray json = QJsonDocument(out).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // --version counts only as the sole argument; beside anything else it falls through to the
    // usage check below.
    if (args == QStringList{QStringLiteral("--version")}) {
        std::printf("lexikatz-read-list %s\n", LEXI_VERSION);
        return 0;
    }
    // An argument starting with '-' is taken as an unknown option, never as a file name.
    if (args.size() != 1 || args[0].startsWith(u'-')) {
        std::fputs(Usage, stderr);
        return 2;
    }

    // Version and limits go in before the list is read, so even the error object of an unreadable
    // list carries them.
    QJsonObject out{
        {QStringLiteral("version"), QStringLiteral(LEXI_VERSION)},
        {QStringLiteral("limits"), QJsonObject{{QStringLiteral("min_words"), wordlist::MinWords},
                                               {QStringLiteral("max_words"), wordlist::MaxWords},
                                               {QStringLiteral("max_word_length"), wordlist::MaxWordLength}}},
    };
    wordlist::List list;
    QString why;
    // On failure the reader's reason becomes "error", the partial object is still printed, and the
    // status is 1 whatever print returns.
    if (!wordlist::read(args[0], wordlist::Read::AsKit, list, why)) {
        out.insert(QStringLiteral("error"), why);
        print(out);
        return 1;
    }
    QJsonArray entries;
    for (const wordlist::Entry& e : list.entries) {
        // Every entry keeps its source line; picture, sound and problem are added only when
        // non-empty, so a missing key means none.
        QJsonObject entry{{QStringLiteral("word"), e.word}, {QStringLiteral("line"), e.line}};
        if (!e.picture.isEmpty())
            entry.insert(QStringLiteral("picture"), e.picture);
        if (!e.sound.isEmpty())
            entry.insert(QStringLiteral("sound"), e.sound);
        // A word's problem stays inside its entry and does not change the exit status, which stays
        // 0 for a readable list.
        const QString problem = wordlist::wordProblem(e);
        if (!problem.isEmpty())
            entry.insert(QStringLiteral("problem"), problem);
        entries.append(entry);
    }
    out.insert(QStringLiteral("format"), formatName(list.format));
    out.insert(QStringLiteral("encoding"), list.encoding);
    if (!list.header.isEmpty())
        out.insert(QStringLiteral("header"), list.header);
    out.insert(QStringLiteral("entries"), entries);
    return print(out);
}
