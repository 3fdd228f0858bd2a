// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QWidget>
#include <cstdio>

#include "state/AppState.h"
#include "ui/Files.h"
#include "ui/System.h"

namespace {
bool storeOn = false;
// The settings file is neither read nor written in this run (it is no ordinary file, and it
// could not be moved aside).
bool storeBlocked = false;

// ~/.config/Lexikatz/Lexikatz.conf, where QSettings keeps the settings of this program. Named
// here, so that it is checked before QSettings opens it, and so that no other file (the
// organisation's, the system's) is read beside it.
QString storePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Lexikatz/Lexikatz.conf");
}

// Moves the settings file aside under a dated name, unopened; returns the new name, or "" when
// it could not be moved.
QString moveAside(const QString& file)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString aside = QFileInfo(file).path() + QStringLiteral("/Lexikatz-damaged-") + stamp + QStringLiteral(".conf");
    // rename() itself, which never opens the file (a copy would read a pipe).
    return std::rename(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) == 0 ? aside : QString();
}

// A settings file that is no ordinary file (a pipe would hold the start up for ever, a device
// may never end) is moved aside unread, with one message. False when the store cannot be used.
bool checkStoreFile()
{
    if (storeBlocked)
        return false;
    const QString path = storePath();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (ui::isRegularFile(path))
        return true;
    const QString aside = moveAside(path);
    if (aside.isEmpty()) {
        storeBlocked = true;
        ui::warn(QStringLiteral("The settings file %1 is not an ordinary file. The usual settings are used, and none are saved.")
                     .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    ui::warn(QStringLiteral("The settings file is not an ordinary file. It has been moved aside as \"%1\", and the usual settings are used.")
                 .arg(QDir::toNativeSeparators(aside)));
    return true;
}

// Junk in the file (a disk fault, another program's bytes): Qt would read the keys before it
// and quietly drop those after it at the next save. What the program writes is UTF-8 text
// without control characters other than line ends.
bool looksDamaged(const QString& path)
{
    QFile file;
    if (!ui::openRegularFile(file, path))
        return false;
    const QByteArray bytes = file.readAll();
    for (char c : bytes)
        if ((uchar(c) < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7F)
            return true;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError();
}

QSettings store() { return QSettings(storePath(), QSettings::IniFormat); }

template <class T>
void readBool(QSettings& st, const char* key, T& field)
{
    const QVariant v = st.value(QLatin1String(key));
    if (v.isValid() && (v.toString() == QLatin1String("true") || v.toString() == QLatin1String("false")))
        field = v.toBool();
}

void readNumber(QSettings& st, const char* key, int16_t& field, int low, int high)
{
    bool ok = false;
    const int n = st.value(QLatin1String(key)).toString().toInt(&ok);
    if (ok && n >= low && n <= high)
        field = int16_t(n);
}

// A Snap key is one printable character, stored by its Windows-1252 code.
bool usableKey(int16_t code) { return code >= 32 && code < 256; }
} // namespace

void enableSettingsStore(bool on) { storeOn = on; }
bool settingsStoreEnabled() { return storeOn; }

void loadSettings()
{
    if (!storeOn)
        return;
    storeBlocked = false;
    if (!checkStoreFile())
        return;
    const QString path = storePath();
    if (QFileInfo::exists(path) && looksDamaged(path)) {
        const QString aside = moveAside(path);
        if (aside.isEmpty())
            storeBlocked = true;
        ui::warn(aside.isEmpty() ? QStringLiteral("The settings were damaged. The usual settings are used, and none are saved.")
                                 : QStringLiteral("The settings were damaged. They have been kept as \"%1\", and the usual settings are used.")
                                       .arg(QDir::toNativeSeparators(aside)));
        return;
    }
    QSettings st = store();
    AppState& s = appState();
    readBool(st, "sound/effects", s.SoundEffectsOn);
    readBool(st, "sound/music", s.MusicSetting);
    // The options dialog's slider runs from 1000 to 2500 ms.
    readNumber(st, "options/snapInterval", s.SnapInterval, 1000, 2500);
    readNumber(st, "options/difficulty", s.Difficulty, 1, 3);
    readBool(st, "options/wordList", s.WordListOption);
    readBool(st, "options/capitals", s.CapitalKeyboard);
    readBool(st, "options/keyboard", s.ShowKeyboard);

    // The players come back as a set or not at all: two names, and two different keys or none.
    const QString a = st.value(QStringLiteral("players/nameA")).toString().left(25);
    const QString b = st.value(QStringLiteral("players/nameB")).toString().left(25);
    if (!a.trimmed().isEmpty() && !b.trimmed().isEmpty()) {
        bool two = true;
        readBool(st, "players/two", two);
        int16_t keyA = 0, keyB = 0;
        readNumber(st, "players/keyA", keyA, 0, 255);
        readNumber(st, "players/keyB", keyB, 0, 255);
        const bool keys = usableKey(keyA) && usableKey(keyB) && keyA != keyB;
        s.TwoPlayers = two;
        s.PlayerNameA = a;
        s.PlayerNameB = b;
        s.PlayerKeyA = keys ? keyA : int16_t(0);
        s.PlayerKeyB = keys ? keyB : int16_t(0);
        // Confirmed with OK in the run that saved them.
        s.NamesConfirmed = true;
        s.KeysConfirmed = keys;
    }
    s.LastListFolder = st.value(QStringLiteral("wordLists/lastFolder")).toString();
    s.CurrentLearner = st.value(QStringLiteral("record/learner")).toString().trimmed().left(25);
}

void saveSettings()
{
    if (!storeOn || !checkStoreFile())
        return;
    QSettings st = store();
    const AppState& s = appState();
    st.setValue(QStringLiteral("sound/effects"), s.SoundEffectsOn);
    st.setValue(QStringLiteral("sound/music"), s.MusicSetting);
    st.setValue(QStringLiteral("options/snapInterval"), int(s.SnapInterval));
    st.setValue(QStringLiteral("options/difficulty"), int(s.Difficulty));
    st.setValue(QStringLiteral("options/wordList"), s.WordListOption);
    st.setValue(QStringLiteral("options/capitals"), s.CapitalKeyboard);
    st.setValue(QStringLiteral("options/keyboard"), s.ShowKeyboard);
    if (!s.PlayerNameA.isEmpty() && !s.PlayerNameB.isEmpty()) {
        st.setValue(QStringLiteral("players/two"), s.TwoPlayers);
        st.setValue(QStringLiteral("players/nameA"), s.PlayerNameA);
        st.setValue(QStringLiteral("players/nameB"), s.PlayerNameB);
        st.setValue(QStringLiteral("players/keyA"), int(s.PlayerKeyA));
        st.setValue(QStringLiteral("players/keyB"), int(s.PlayerKeyB));
    }
    if (!s.LastListFolder.isEmpty())
        st.setValue(QStringLiteral("wordLists/lastFolder"), s.LastListFolder);
    if (!s.CurrentLearner.isEmpty())
        st.setValue(QStringLiteral("record/learner"), s.CurrentLearner);
    st.sync();
}

WindowPlacement loadWindowPlacement()
{
    WindowPlacement p;
    if (!storeOn || !checkStoreFile())
        return p;
    QSettings st = store();
    const QSize size = st.value(QStringLiteral("window/size")).toSize();
    // Anything from a tiny to a very large screen; nonsense is left out.
    if (size.width() >= 100 && size.height() >= 100 && size.width() <= 20000 && size.height() <= 20000)
        p.size = size;
    bool maximised = false, fullScreen = false;
    readBool(st, "window/maximised", maximised);
    readBool(st, "window/fullScreen", fullScreen);
    p.maximised = maximised;
    p.fullScreen = fullScreen;
    return p;
}

void saveWindowPlacement(const QWidget* window)
{
    if (!storeOn || !checkStoreFile())
        return;
    const Qt::WindowStates s = window->windowState();
    QSettings st = store();
    // The normal size even while maximised, so that the window comes back to it.
    const QSize normal = (s & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
                             ? window->normalGeometry().size()
                             : window->size();
    if (normal.isValid() && !normal.isEmpty())
        st.setValue(QStringLiteral("window/size"), normal);
    st.setValue(QStringLiteral("window/maximised"), bool(s & Qt::WindowMaximized));
    st.setValue(QStringLiteral("window/fullScreen"), bool(s & Qt::WindowFullScreen));
    st.sync();
}

QString wordListStartFolder()
{
    const QString last = appState().LastListFolder;
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
