/*
 * Keeps a single AppState for the whole process, made on its first use, and rebuilds it from a
 * program folder together with that folder's Sounds and Pictures subfolders.
 */
#include "app/AppState.h"

#include <QDir>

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
    // Every field from an earlier call is wiped first.
    s = AppState{};
    const QChar sep = QDir::separator();
    s.AppDir = folderWithSeparator(QDir::toNativeSeparators(programFolder), sep);
    s.SoundsDir = s.AppDir + QStringLiteral("Sounds") + sep;
    s.PicturesDir = s.AppDir + QStringLiteral("Pictures") + sep;
}
