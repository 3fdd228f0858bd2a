// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files named from outside the program (a user's list, its pictures and recordings, the settings
// file): only ordinary files are ever opened. Opening a pipe waits until some other program
// writes to it, which may be never; a device may never end.
#include <QFile>
#include <QString>

namespace ui {

// True when the path names an ordinary file, a symbolic link followed to its end; found without
// opening it.
bool isRegularFile(const QString& path);
// Opens the file for reading when it is an ordinary file, and never waits: a pipe that takes the
// checked name between the check and the opening is found and refused, not waited for.
bool openRegularFile(QFile& file, const QString& path);
// True when `path`, its symbolic links followed, lies in `folder` or below it. A path that does
// not exist is judged by its name.
bool liesInside(const QString& path, const QString& folder);

} // namespace ui
