// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordsets/UserWordFile.h"

#include <QDir>
#include <QFileInfo>

#include "state/AppState.h"
#include "ui/Files.h"
#include "ui/Pictures.h"
#include "ui/Random.h"
#include "ui/System.h"
#include "wordsets/WordList.h"
#include "wordsets/WordSet.h"

namespace {

constexpr int SetSize = 9;

const QString Invalid = QStringLiteral("  Invalid file ! ");
const QString NoPictures = QStringLiteral("  Picture(s) not found ! ");

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

void fail(const QString& first, const QString& second) { ui::warn(first + QLatin1Char('\n') + second); }

int lastSeparator(const QString& path)
{
    int p = path.lastIndexOf(u'/');
    if (QDir::separator() != u'/')
        p = std::max(p, int(path.lastIndexOf(QDir::separator())));
    return p;
}

} // namespace

QString userFileMediaPrefix(const QString& fileName)
{
    // "Tiere.txt" and "Tiere.TXT" lose their last four characters. A name with another extension
    // loses that extension, and a name without one is used whole, so the pictures are always
    // looked for under the name the user sees.
    if (fileName.size() >= 4 && fileName.at(fileName.size() - 4) == u'.')
        return fileName.left(fileName.size() - 4);
    const int dot = int(fileName.lastIndexOf(u'.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

bool LoadUserWordFile()
{
    AppState& s = appState();
    wordlist::List list;
    QString why;
    if (!wordlist::read(s.WordFilePath, wordlist::Read::AsProgram, list, why)) {
        fail(Invalid, why);
        return false;
    }
    const QList<wordlist::Entry>& entries = list.entries;
    const int MaxFields = wordlist::MaxWords;
    // Every letter as written, also those Windows-1252 lacks (the program's own word file keeps
    // to Windows-1252; a teacher's list need not).
    QStringList fields;
    for (const wordlist::Entry& e : entries)
        fields.append(e.word);
    // Words keep the number of their place in the file, empty lines included; only real words
    // are drawn and count towards the nine.
    QList<int> usable;
    for (int k = 0; k < fields.size(); ++k)
        if (!fields[k].isEmpty())
            usable.append(k);
    if (fields.size() > MaxFields) {
        fail(Invalid, QStringLiteral("The file holds more than %1 words and empty lines; a word list has 9 to %1 words.")
                          .arg(MaxFields));
        return false;
    }
    for (const wordlist::Entry& e : entries) {
        const QString problem = wordlist::wordProblem(e);
        if (!problem.isEmpty()) {
            fail(Invalid, problem);
            return false;
        }
    }
    if (usable.size() < SetSize) {
        fail(Invalid, QStringLiteral("The file holds %1 word%2; a word list needs at least %3.")
                          .arg(usable.size())
                          .arg(usable.size() == 1 ? QString() : QStringLiteral("s"))
                          .arg(SetSize));
        return false;
    }

    const int p = lastSeparator(s.WordFilePath);
    const QString dir = s.WordFilePath.left(p + 1);
    const QString prefix = userFileMediaPrefix(s.WordFilePath.mid(p + 1));
    // A KVTML entry names its own picture and recording; a word without them (and every word of
    // a plain list) is pictured by the list's name and its place.
    QStringList pictures, sounds;
    for (const wordlist::Entry& e : entries) {
        pictures.append(e.picture);
        sounds.append(e.sound);
    }
    media::indexUserFolder(dir);
    // Every word's picture is checked, not only the nine drawn, so that a list loads the same
    // way every time. Those found by the list's name may be links, which may not lead out of
    // the list's folder (a KVTML list's own are checked as it is read).
    for (int k : usable) {
        const bool ownPicture = !pictures[k].isEmpty();
        const QString picture = ownPicture ? pictures[k] : media::userMediaPath(dir, prefix, k, QStringLiteral(".jpg"));
        const QString sound = sounds[k].isEmpty() ? media::userMediaPath(dir, prefix, k, QStringLiteral(".wav")) : QString();
        const bool pictureOutside = !ownPicture && !ui::liesInside(picture, dir);
        if (pictureOutside || (!sound.isEmpty() && !ui::liesInside(sound, dir))) {
            fail(Invalid, QStringLiteral("Line %1: the %2 \"%3\" (for \"%4\") leads outside the list's folder; pictures and "
                                         "recordings lie in the list's folder or below it.")
                              .arg(QString::number(entries[k].line),
                                   pictureOutside ? QStringLiteral("picture") : QStringLiteral("recording"),
                                   QFileInfo(pictureOutside ? picture : sound).fileName(), wordAsShown(fields[k])));
            return false;
        }
        if (!ui::pictureLoads(picture)) {
            fail(NoPictures, QStringLiteral("%1 (for \"%2\") is missing or cannot be shown, in the folder %3")
                                 .arg(QFileInfo(picture).fileName(), wordAsShown(fields[k]),
                                      native(pictures[k].isEmpty() ? dir : QFileInfo(picture).path() + u'/')));
            return false;
        }
    }

    // The file is good: only now does it replace the set that was loaded before.
    media::setUserMediaOfPlaces(pictures, sounds);
    s.UserFileLineCount = int16_t(fields.size());
    for (int k = 0; k < MaxFields; ++k)
        s.UserFileLines[k] = k < fields.size() ? fields[k] : QString();
    ui::seedRandomFromClock();
    for (int i = 0; i < SetSize; ++i) {
        int r;
        bool used;
        do {
            r = usable[ui::randomBelow(int(usable.size()))];
            used = false;
            for (int j = 0; j < i; ++j)
                used = used || s.PictureNumber[j] == r;
        } while (used);
        s.PictureNumber[i] = int16_t(r);
        s.SoundNumber[i] = int16_t(r);
        setWord(i, fields[r]);
    }
    s.UserFileInUse = true;
    s.WordCount = SetSize;
    s.UserFileDir = dir;
    s.TopicFolder = prefix;
    s.MediaPath = media::userPicturePath(SetSize - 1);
    return true;
}
