// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word list of the user's own: any text file of 9 to 101 words, with a picture and a recording
// beside it for each word, named after the file and the word's place in it (Tiere0.jpg ...); or
// a KVTML file, whose entries may name their own pictures and recordings. The file's content
// decides which it is.
#include <QString>

// Reads WordFilePath, checks the pictures of all its words and draws nine of them at random. On
// success the set is in AppState with UserFileInUse true. On failure a message says what is
// wrong, and the set that was loaded before (or none) stays as it was.
bool LoadUserWordFile();

// The name the pictures and recordings of a word file start with: the file's name without its
// extension (the last four characters for a name like "Tiere.txt").
QString userFileMediaPrefix(const QString& fileName);
