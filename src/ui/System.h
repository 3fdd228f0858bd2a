// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few calls that reach outside the program's windows: the warning beep, the message box,
// the file-open dialog and opening an address in the user's browser. Each can be replaced in
// tests, which record the call instead.
#include <QString>
#include <functional>

namespace ui {

void beep();
// A message box titled "Lexikatz" with one OK button; returns when OK is pressed.
void messageBox(const QString& text);
// The warning beep followed by the message box.
void warn(const QString& text);
// A file-open dialog; returns the chosen path, or "" when cancelled. The user may type the name
// of a file that does not exist.
QString openFileDialog(const QString& title, const QString& filter, const QString& startDir);
// A file-save dialog; returns the chosen path, or "" when cancelled.
QString saveFileDialog(const QString& title, const QString& filter, const QString& startPath);
// A question with "Ja" and "Nein" (plain text); true for "Ja". "Nein" is the default, so that a
// stray Enter never confirms.
bool ask(const QString& text, const QString& toolTip = QString());
// Opens an address through the system's "open" action. `failed` runs, perhaps a moment later,
// when nothing on the machine could open it (no web browser).
void openUrl(const QString& url, std::function<void()> failed = {});

struct SystemHooks {
    std::function<void()> beep;
    std::function<void(const QString&)> messageBox;
    std::function<QString(const QString& title, const QString& filter, const QString& dir)> openFile;
    std::function<bool(const QString&)> openUrl; // true: the address was opened
    std::function<QString(const QString& title, const QString& filter, const QString& path)> saveFile;
    std::function<bool(const QString&)> ask;
};
// Replaces the calls whose hook is set; a default-constructed SystemHooks restores the real ones.
void setSystemHooks(SystemHooks hooks);

} // namespace ui
