#pragma once
// Every modal dialog of the program is shown through showModal(). The program shows the dialog
// and runs a nested event loop until the dialog hides (the screens behind keep ticking). Tests
// install a runner that hands the dialog to the test's own handler instead.
#include <functional>

class QWidget;

namespace ui {

using ModalRunner = std::function<void(QWidget* dialog)>;

// Shows `dialog` modally and returns when it is hidden again.
void showModal(QWidget* dialog);
// Replaces the way modal dialogs are run (tests); an empty runner restores the real one.
void setModalRunner(ModalRunner runner);
// True while showModal() is inside a dialog (any depth).
bool modalActive();

} // namespace ui
