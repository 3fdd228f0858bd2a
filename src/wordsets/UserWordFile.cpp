// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordsets/UserWordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "app/AppState.h"
#include "ui/Pictures.h"
#include "ui/Random.h"
#include "ui/System.h"
#include "wordsets/Cp1252.h"
#include "wordsets/FieldReader.h"
#include "wordsets/WordSet.h"

namespace {

constexpr int MaxFields = 101;
constexpr int SetSize = 9;
// Far more than 101 words ever need; anything bigger is turned away before it is read.
constexpr qint64 MaxFileSize = 1024 * 1024;

const QString Invalid = QStringLiteral("  Invalid file ! ");
const QString NoPictures = QStringLiteral("  Picture(s) not found ! ");

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The text of a word list. UTF-8 (with its byte-order mark, or valid UTF-8 with letters beyond
// ASCII, as every Linux editor saves it) and UTF-16 with its mark are read as such; anything else
// is Windows-1252, as word lists made on Windows are.
bool decodeText(const QByteArray& bytes, QString& text)
{
    auto decode = [&](QStringDecoder::Encoding encoding, qsizetype skip) {
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        text = decoder(QByteArrayView(bytes).sliced(skip));
        return !decoder.hasError();
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decode(QStringDecoder::Utf8, 3);
    if (bytes.startsWith("\xFF\xFE"))
        return decode(QStringDecoder::Utf16LE, 2);
    if (bytes.startsWith("\xFE\xFF"))
        return decode(QStringDecoder::Utf16BE, 2);
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii || !decode(QStringDecoder::Utf8, 0))
        text = cp1252::decode(bytes);
    return true;
}

// Control characters other than tabs and line breaks (a NUL first of all) mean a picture, a
// program or some other file that is no list of words. An old DOS end-of-file mark may close it.
bool looksLikeText(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c == 0x1A && i == text.size() - 1)
            continue;
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

// Reads the fields of the file, or says in plain words why it cannot be a word list.
bool readWordList(const QString& path, QStringList& fields, QString& why)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        why = QStringLiteral("The file does not exist: %1").arg(native(path));
        return false;
    }
    // Devices, pipes and folders are never read: they could make the program wait for ever.
    if (!info.isFile()) {
        why = QStringLiteral("This is not an ordinary file: %1").arg(native(path));
        return false;
    }
    if (info.size() > MaxFileSize) {
        why = QStringLiteral("The file is too large for a word list (more than 1 MB).");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("The file cannot be opened: %1").arg(native(path));
        return false;
    }
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        why = QStringLiteral("The file is too large for a word list (more than 1 MB).");
        return false;
    }
    QString text;
    if (bytes.contains('\0') && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")) {
        why = QStringLiteral("This is not a text file.");
        return false;
    }
    if (!decodeText(bytes, text) || !looksLikeText(text)) {
        why = QStringLiteral("This is not a text file.");
        return false;
    }
    // The rest of the program works in Windows-1252; the field reader reads it from there.
    fields = readAllFields(cp1252::encode(text), MaxFields + 1);
    return true;
}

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
    QStringList fields;
    QString why;
    if (!readWordList(s.WordFilePath, fields, why)) {
        fail(Invalid, why);
        return false;
    }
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
    media::indexUserFolder(dir);
    // Every word's picture is checked, not only the nine drawn, so that a list loads the same
    // way every time.
    for (int k : usable) {
        const QString picture = media::userMediaPath(dir, prefix, k, QStringLiteral(".jpg"));
        if (!ui::pictureLoads(picture)) {
            fail(NoPictures, QStringLiteral("%1 (for \"%2\") is missing or cannot be shown, in the folder %3")
                                 .arg(QFileInfo(picture).fileName(), wordAsShown(fields[k]), native(dir)));
            return false;
        }
    }

    // The file is good: only now does it replace the set that was loaded before.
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
