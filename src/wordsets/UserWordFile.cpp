#include "wordsets/UserWordFile.h"

#include <QDir>
#include <QFile>

#include "app/AppState.h"
#include "ui/Pictures.h"
#include "ui/Random.h"
#include "ui/System.h"
#include "wordsets/FieldReader.h"
#include "wordsets/WordSet.h"

namespace {

constexpr int MaxFields = 101;
constexpr int SetSize = 9;

// Reads every field into UserFileLines. False when the file cannot be read or holds more fields
// than there is room for; reading stops at the first field too many, so a huge or binary file is
// turned away at once.
bool readFields(AppState& s)
{
    s.UserFileLineCount = 0;
    QFile file(s.WordFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    FieldReader reader(&file);
    QString field;
    while (reader.next(field)) {
        if (s.UserFileLineCount >= MaxFields)
            return false;
        s.UserFileLines[s.UserFileLineCount] = field;
        s.UserFileLineCount = int16_t(s.UserFileLineCount + 1);
    }
    return file.error() == QFileDevice::NoError;
}

void fail(const QString& message)
{
    ui::warn(message);
    appState().Words[0].clear();
}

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

void LoadUserWordFile()
{
    AppState& s = appState();
    if (!readFields(s) || s.UserFileLineCount < SetSize) {
        fail(QStringLiteral("  Invalid file ! "));
        return;
    }

    ui::seedRandomFromClock();
    for (int i = 0; i < SetSize; ++i) {
        int r;
        bool used;
        do {
            r = ui::randomBelow(s.UserFileLineCount);
            used = false;
            for (int j = 0; j < i; ++j)
                used = used || s.PictureNumber[j] == r;
        } while (used);
        s.PictureNumber[i] = int16_t(r);
        s.SoundNumber[i] = int16_t(r);
        setWord(i, s.UserFileLines[r]);
    }
    s.UserFileInUse = true;
    s.WordCount = SetSize;

    const int p = lastSeparator(s.WordFilePath);
    s.UserFileDir = s.WordFilePath.left(p + 1);
    s.TopicFolder = userFileMediaPrefix(s.WordFilePath.mid(p + 1));

    for (int i = 0; i < SetSize; ++i) {
        s.MediaPath = media::userPicturePath(i);
        if (!ui::pictureLoads(s.MediaPath)) {
            fail(QStringLiteral("  Picture(s) not found ! "));
            return;
        }
    }
}
