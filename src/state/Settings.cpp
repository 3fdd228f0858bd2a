// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include "state/AppState.h"

namespace {
bool storeOn = false;

// ~/.config/Lexikatz/Lexikatz.conf
QSettings store() { return QSettings(QStringLiteral("Lexikatz"), QStringLiteral("Lexikatz")); }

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
    if (!storeOn)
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
    if (!storeOn)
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
    if (!storeOn)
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
