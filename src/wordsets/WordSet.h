// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current word set: loading a built-in topic, the character rules of both loaders, and where
// every game finds the picture and the recording of a word.
#include <QString>
#include <QStringList>

// Code 146 (right single quotation mark) becomes the apostrophe.
QString wordAsShown(const QString& raw);
// The same word in capitals: codes 97..122 and 224..255 lose 32 (so ß stays, ÿ becomes ß); a
// letter outside Windows-1252 takes its own capital.
QString wordInCapitals(const QString& raw);
// Sets Words(i) and WordsUpper(i) from a word as read from a file.
void setWord(int i, const QString& raw);

// Loads the topic named by TopicTitle from words_d.txt and test-loads its nine pictures. When the
// file, the title or a picture is missing it beeps, says what is missing and leaves Words(0) "".
void LoadTopic();

namespace media {

// Built-in set: word n (its place in the record).
QString builtInPicturePath(int n);
QString builtInSecondPicturePath(int n);
// The recording's name below SoundsDir, as PlayWav takes it.
QString builtInSoundName(int n);
// A user's file: the picture or recording of the word at `place` in the file, found whatever
// the case of its name.
QString userMediaPath(const QString& dir, const QString& prefix, int place, const QString& extension);
// Lists a user's folder once, so that looking up names in it costs no further listing.
void indexUserFolder(const QString& dir);
// The pictures and recordings that a list names for its places itself (a KVTML list), by place;
// "" where a place has none and its media are found by the list's name and the place.
void setUserMediaOfPlaces(const QStringList& pictures, const QStringList& sounds);
// User's set: word i, numbered by PictureNumber(i).
QString userPicturePath(int i);
QString userSoundPath(int i);

// The picture of word i of the current set, by UserFileInUse; stored in MediaPath.
QString wordPicturePath(int i);
// The second picture of word i when it exists, else the plain one (a user's set has none).
QString wordSecondPicturePath(int i);
// Speaks word i of the current set: MediaPath := its recording, then plays it.
void playWord(int i);
// Plays MediaPath again, as a full path for a user's set and below SoundsDir otherwise.
void replay();
// The picture of a special file in PicturesDir ("blue.jpg", "question_mark.jpg" ...).
QString special(const QString& fileName);

} // namespace media
