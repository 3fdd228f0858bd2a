// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/AppState.h"

#include <QDir>
#include <QFileInfo>

AppState& appState()
{
    static AppState state;
    return state;
}

QString folderWithSeparator(const QString& folder, QChar separator)
{
    if (folder.endsWith(separator))
        return folder;
    return folder + separator;
}

void initAppState(const QString& programFolder)
{
    AppState& s = appState();
    // Resets every field to its starting value before the folders are filled, so a repeated call
    // also drops the loaded words and players.
    s = AppState{};
    const QChar sep = QDir::separator();
    // Converted to native separators first, so the endsWith check in folderWithSeparator compares
    // the same separator it appends: "/opt/lexikatz" becomes "/opt/lexikatz/".
    s.AppDir = folderWithSeparator(QDir::toNativeSeparators(programFolder), sep);
    s.SoundsDir = s.AppDir + QStringLiteral("Sounds") + sep;
    s.PicturesDir = s.AppDir + QStringLiteral("Pictures") + sep;
}

QString dataFolderFor(const QString& executableFolder)
{
    const QDir exe(executableFolder);
    if (QFileInfo::exists(exe.filePath(QStringLiteral("words_d.txt"))))
        return executableFolder;
    // From prefix/libexec/lexikatz, two levels up reach prefix, giving prefix/share/lexikatz.
    const QString shared = QDir::cleanPath(exe.filePath(QStringLiteral("../../share/lexikatz")));
    if (QFileInfo::exists(shared + QStringLiteral("/words_d.txt")))
        return shared;
    return executableFolder; // what is missing shows up where it is used
}
