// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A teacher's word list as read from its file, before any word is drawn. One reader serves the
// program's "Andere" and the word-list kit (through lexikatz-read-list), so both read a list
// alike: the program's own word files, KVTML files (chosen by their content), and tables
// exported from spreadsheets and flash-card sites.
#include <QList>
#include <QString>

namespace wordlist {

constexpr int MinWords = 9;
constexpr int MaxWords = 101;
// Longer words run out of every game's word box.
constexpr int MaxWordLength = 40;
// Far more than 101 words ever need; anything bigger is turned away before it is read.
constexpr qint64 MaxFileSize = 1024 * 1024;

struct Entry {
    QString word;    // as written, blanks around it dropped; may be empty (an empty line)
    int line = 0;    // the line of the file on which it begins, from 1
    bool spansLines = false;
    // A KVTML entry's own picture and recording as absolute paths; empty when it names none.
    QString picture;
    QString sound;
};

enum class Format { Words, Kvtml, Table };

struct List {
    Format format = Format::Words;
    QString encoding;        // "UTF-8", "Windows-1252", "UTF-16", "ASCII", or "XML"
    QList<Entry> entries;
    QString header;          // a table's header line, left out of the words
};

// Both read word files, KVTML files and tables (.tsv, .csv, or text with tabs) alike.
enum class Read {
    AsProgram, // as "Andere" opens it: of a word file the first 102 fields at most
    AsKit,     // every field
};

// Reads the list at path. False with the reason, in plain words, when it cannot be a word list.
bool read(const QString& path, Read how, List& list, QString& why);
// What is wrong with a word that no child could read (too long, running over a line break, or
// holding a control character), with its line; "" for a good word.
QString wordProblem(const Entry& entry);

// Pieces shared by the readers; exposed for the tests.
// The text of a file: UTF-8 (with its mark, or valid UTF-8 with letters beyond ASCII), UTF-16
// with its mark, otherwise Windows-1252. `encoding` gets the set's name. False when a mark
// promises a set that the bytes are not.
bool decodeText(const QByteArray& bytes, QString& text, QString* encoding = nullptr);
// The German column of a table: tab-, semicolon- or comma-separated, quoted as spreadsheets
// quote, an optional header line.
QList<Entry> readTable(const QString& text, QString* header = nullptr);

} // namespace wordlist
