// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every dialog of the program behaves under a window manager, whatever the window manager
// offers: a title bar without minimise or maximise buttons, the window manager's close and the
// Escape key doing what the dialog's own way out does, and no way to lose the dialog behind a
// minimised window while the game waits for it.
#include <functional>

class QWidget;

namespace ui {

// Makes `dialog` a dialog window of the program:
// - a tool window with a title: window managers give such windows neither a minimise nor a
//   maximise button and keep them out of the task bar;
// - while it is shown it belongs to the window that opened it, so the window manager keeps it
//   above that window and minimises and restores the two together;
// - the window manager's close and the Escape key run `dismiss` (Cancel, Close, or the
//   dialog's only button); the program's own close at its end goes through;
// - if a window manager minimises it all the same, it comes straight back.
void makeDialog(QWidget* dialog, std::function<void()> dismiss);

} // namespace ui
