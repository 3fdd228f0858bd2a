// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every modal dialog of the program is shown through showModal(). The program shows the dialog
// and runs a nested event loop until the dialog hides (the screens behind keep ticking). Tests
// install a runner that hands the dialog to the test's own handler instead.
#include <functional>

#include "ui/Screens.h"
#include "ui/Timer.h"

class QWidget;

namespace ui {

using ModalRunner = std::function<void(QWidget* dialog)>;

// Shows `dialog` modally and returns when it is hidden again.
void showModal(QWidget* dialog);
// Replaces the way modal dialogs are run (tests); an empty runner restores the real one.
void setModalRunner(ModalRunner runner);
// Arms a dialog's start timer, which fills the dialog once it is up, and shows it modally:
// ui::openModal(&Options::Timer1).
template <class D>
void openModal(Timer* D::*startTimer)
{
    D& dialog = screen<D>();
    (dialog.*startTimer)->arm();
    showModal(&dialog);
}

// True while showModal() is inside a dialog (any depth).
bool modalActive();

} // namespace ui
