// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordsets/WordSet.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "state/AppState.h"
#include "state/Sound.h"
#include "ui/Pictures.h"
#include "ui/System.h"
#include "wordsets/Cp1252.h"
#include "wordsets/FieldReader.h"

// Only the character that Windows-1252 codes as 146 (the right single quotation mark) is changed,
// to an ASCII apostrophe; every other character is kept. For example, "geht’s" becomes "geht's".
QString wordAsShown(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    for (QChar c : raw)
        out.append(cp1252::codeOf(c) == 146 ? QChar(u'\'') : c);
    return out;
}

// Capitals are made on Windows-1252 codes: 97–122 (a–z) and 224–255 move down by 32. For example,
// "ä" (228) becomes 196 ("Ä"), so "Käse" gives "KÄSE". The code 146 is first turned into 39, so
// the capitals also show a plain apostrophe. "ß" (223) lies outside both ranges and stays as it
// is.
QString wordInCapitals(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    for (QChar c : raw) {
        int x = cp1252::codeOf(c);
        if (x == 146)
            x = 39;
        if ((x >= 97 && x <= 122) || (x >= 224 && x <= 255))
            x -= 32;
        // A letter beyond Windows-1252 (a teacher's list may have "ł" or "ő") takes its own
        // capital.
        out.append(x < 0 ? c.toUpper() : cp1252::toChar(static_cast<unsigned char>(x)));
    }
    return out;
}

// Both forms come from the same raw word, which keeps Words[i] and WordsUpper[i] in step. Callers
// pass i from 0 to 8.
void setWord(int i, const QString& raw)
{
    appState().Words[i] = wordAsShown(raw);
    appState().WordsUpper[i] = wordInCapitals(raw);
}

namespace {

// All nine words are emptied, whatever WordCount was; the caller sets WordCount itself.
void clearSet(AppState& s)
{
    for (int i = 0; i < 9; ++i) {
        s.Words[i].clear();
        s.WordsUpper[i].clear();
    }
}

// Reads records of 11 fields until the title matches. False when the file ends first.
bool findRecord(FieldReader& reader, const QString& title, QString& folder, QString (&words)[9])
{
    // A record is the title, the folder and nine words: 11 fields. The folder and words are read
    // even when the title differs, so that the next read starts on a title again. A record cut
    // short by the end of the file counts as not found.
    QString field;
    for (;;) {
        if (!reader.next(field))
            return false;
        const bool match = field == title;
        if (!reader.next(folder))
            return false;
        for (QString& w : words)
            if (!reader.next(w))
                return false;
        if (match)
            return true;
    }
}

} // namespace

// UserFileInUse is cleared first, so the path functions use built-in naming from here on, even
// when the topic then fails to load.
void LoadTopic()
{
    AppState& s = appState();
    s.UserFileInUse = false;
    s.WordFilePath = s.AppDir + QStringLiteral("words_d.txt");

    QFile file(s.WordFilePath);
    QString folder;
    QString words[9];
    bool found = false;
    const bool opened = file.open(QIODevice::ReadOnly);
    if (opened) {
        FieldReader reader(&file);
        found = findRecord(reader, s.TopicTitle, folder, words);
        file.close();
    }
    s.PlayersChanged = false;
    // A set that cannot be loaded leaves none: the games see an empty first word.
    auto noSet = [&s](const QString& message) {
        clearSet(s);
        s.WordCount = 0;
        ui::warn(message);
    };
    const QString path = QDir::toNativeSeparators(s.WordFilePath);
    if (!opened)
        return noSet(QStringLiteral("  The word file cannot be read: %1 ").arg(path));
    if (!found)
        return noSet(QStringLiteral("  The topic \"%1\" is not in the word file %2 ").arg(s.TopicTitle, path));
    // A record with an empty word is no whole set: a game would show a blank, and an empty first
    // word is the program's sign of no set at all, which would then come without a word said.
    if (std::any_of(std::begin(words), std::end(words), [](const QString& w) { return w.isEmpty(); }))
        return noSet(QStringLiteral("  The topic \"%1\" has an empty word in the word file %2 ").arg(s.TopicTitle, path));

    // TopicFolder must be set before the picture check below, because builtInPicturePath builds
    // its path from it.
    s.TopicFolder = folder;
    s.WordCount = 9;
    for (int i = 0; i < 9; ++i)
        setWord(i, words[i]);

    // The first missing picture empties only Words[0], the sign of no set. WordCount stays 9, and
    // MediaPath keeps the missing path that the warning names.
    for (int i = 0; i < s.WordCount; ++i) {
        s.MediaPath = media::builtInPicturePath(i);
        if (!ui::pictureLoads(s.MediaPath)) {
            s.Words[0].clear();
            ui::warn(QStringLiteral("  Picture not found: %1 ").arg(QDir::toNativeSeparators(s.MediaPath)));
            return;
        }
    }
}

namespace media {

namespace {
QString sep() { return QString(QDir::separator()); }

// This is a single cached listing of one folder. dir is kept exactly as passed, so a folder named
// with another spelling or separator is listed again.
struct FolderIndex {
    QString dir;
    QHash<QString, QString> byFoldedName; // lower-case name -> name on disk
};
struct PlaceMedia {
    QStringList pictures;
    QStringList sounds;
};
// These are the KVTML entries' own paths, indexed by the word's place in the file, with an empty
// string where an entry names none. Only setUserMediaOfPlaces changes them.
PlaceMedia& placeMedia()
{
    static PlaceMedia media;
    return media;
}

FolderIndex& userFolder()
{
    static FolderIndex index;
    return index;
}

// A user's pictures and recordings are found whatever the case of their names ("Tiere0.JPG"
// from a camera), as they are on Windows, where most word lists are made.
QString findIgnoringCase(const QString& dir, const QString& name)
{
    // The exact name is tried first; only on a miss is the folder index consulted, and it is
    // rebuilt when it lists another folder. If Tiere0.jpg is missing but Tiere0.JPG is there, dir
    // + "Tiere0.JPG" comes back. When nothing matches, the exact path is returned, so the caller's
    // message names the expected file.
    const QString path = dir + name;
    if (QFileInfo::exists(path))
        return path;
    if (userFolder().dir != dir)
        indexUserFolder(dir);
    const auto it = userFolder().byFoldedName.constFind(name.toLower());
    return it == userFolder().byFoldedName.constEnd() ? path : dir + *it;
}
} // namespace

// With TopicFolder "tiere" and n 3, this gives PicturesDir + "tiere" + separator + "tiere3.jpg".
QString builtInPicturePath(int n)
{
    const AppState& s = appState();
    return s.PicturesDir + s.TopicFolder + sep() + s.TopicFolder + QString::number(n) + ".jpg";
}

QString builtInSecondPicturePath(int n)
{
    const AppState& s = appState();
    return s.PicturesDir + s.TopicFolder + sep() + s.TopicFolder + QString::number(n) + "a.jpg";
}

// Unlike the pictures, this name carries no PicturesDir; replay hands it to PlayWav as it is.
QString builtInSoundName(int n)
{
    const AppState& s = appState();
    return s.TopicFolder + sep() + s.TopicFolder + QString::number(n) + ".wav";
}

// Only files are listed. Keys are lower-case names, so of two names differing only in case, the
// one listed last is kept.
void indexUserFolder(const QString& dir)
{
    FolderIndex& index = userFolder();
    index.dir = dir;
    index.byFoldedName.clear();
    for (const QString& name : QDir(dir).entryList(QDir::Files))
        index.byFoldedName.insert(name.toLower(), name);
}

// place is the word's place in the file: prefix "Tiere", place 12 and ".wav" look for
// "Tiere12.wav" in any case.
QString userMediaPath(const QString& dir, const QString& prefix, int place, const QString& extension)
{
    return findIgnoringCase(dir, prefix + QString::number(place) + extension);
}

void setUserMediaOfPlaces(const QStringList& pictures, const QStringList& sounds)
{
    placeMedia() = {pictures, sounds};
}

// PictureNumber[i] is the file place drawn for slot i. value() gives an empty string beyond the
// list, which falls back to the name-based path.
QString userPicturePath(int i)
{
    const AppState& s = appState();
    const QString& own = placeMedia().pictures.value(s.PictureNumber[i]);
    return own.isEmpty() ? userMediaPath(s.UserFileDir, s.TopicFolder, s.PictureNumber[i], QStringLiteral(".jpg")) : own;
}

QString userSoundPath(int i)
{
    const AppState& s = appState();
    const QString& own = placeMedia().sounds.value(s.SoundNumber[i]);
    return own.isEmpty() ? userMediaPath(s.UserFileDir, s.TopicFolder, s.SoundNumber[i], QStringLiteral(".wav")) : own;
}

// The path is also stored in MediaPath, which other code reads afterwards.
QString wordPicturePath(int i)
{
    AppState& s = appState();
    s.MediaPath = s.UserFileInUse ? userPicturePath(i) : builtInPicturePath(i);
    return s.MediaPath;
}

// Only built-in topics have a second picture ("3a.jpg"). Otherwise, or when it is missing, the
// first picture is used.
QString wordSecondPicturePath(int i)
{
    AppState& s = appState();
    if (!s.UserFileInUse) {
        const QString second = builtInSecondPicturePath(i);
        if (QFileInfo::exists(second)) {
            s.MediaPath = second;
            return second;
        }
    }
    return wordPicturePath(i);
}

// replay plays whatever MediaPath holds. A picture-path call made after this one changes what a
// later replay hands on.
void playWord(int i)
{
    AppState& s = appState();
    s.MediaPath = s.UserFileInUse ? userSoundPath(i) : builtInSoundName(i);
    replay();
}

// A user's recording is a full path and goes to PlayWavFile; a built-in one is a folder-relative
// name and goes to PlayWav.
void replay()
{
    const AppState& s = appState();
    if (s.UserFileInUse)
        PlayWavFile(s.MediaPath);
    else
        PlayWav(s.MediaPath);
}

// The file is looked for directly in PicturesDir, outside any topic folder.
QString special(const QString& fileName) { return appState().PicturesDir + fileName; }

} // namespace media
