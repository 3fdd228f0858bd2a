// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Modal.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {
ModalRunner& runner()
{
    static ModalRunner r;
    return r;
}
int depth = 0;

// Ends the nested loop when the dialog hides or goes away. A close request alone does not end
// it: a dialog may refuse to be closed, and a closed window is hidden anyway. A window manager
// that minimises the dialog hides it only for the screen (a spontaneous hide): the dialog is
// still waiting for its answer.
class HideWatcher : public QObject {
public:
    HideWatcher(QEventLoop* loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && !e->spontaneous())
            loop_->quit();
        return false;
    }

private:
    QEventLoop* loop_;
};

void runReal(QWidget* dialog)
{
    QPointer<QWidget> guard(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(&loop);
    dialog->installEventFilter(&watcher);
    QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    if (dialog->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->removeEventFilter(&watcher);
}
} // namespace

void showModal(QWidget* dialog)
{
    ++depth;
    if (runner())
        runner()(dialog);
    else
        runReal(dialog);
    --depth;
}

void setModalRunner(ModalRunner r) { runner() = std::move(r); }

bool modalActive() { return depth > 0; }

} // namespace ui
