// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/Scale.h"

namespace ui {

namespace {

bool minimised(const QWidget* w) { return w->windowState() & Qt::WindowMinimized; }

class DialogGuard : public QObject {
public:
    DialogGuard(QWidget* dialog, std::function<void()> dismiss)
        : QObject(dialog), dialog_(dialog), dismiss_(std::move(dismiss))
    {
        dialog->installEventFilter(this);
        // The dialog sees Escape before any of its controls, whichever has the focus.
        qApp->installEventFilter(this);
    }
    ~DialogGuard() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == dialog_) {
            switch (e->type()) {
            case QEvent::Close:
                // The window manager's close is the dialog's own way out; the program's close at
                // its end is not spontaneous and goes through.
                if (!e->spontaneous())
                    return false;
                e->ignore();
                if (!dialog_->isHidden())
                    dismiss_();
                return true;
            case QEvent::Show:
                belongToOpener();
                return false;
            case QEvent::WindowStateChange:
                if (minimised(dialog_))
                    QMetaObject::invokeMethod(this, &DialogGuard::comeBack, Qt::QueuedConnection);
                return false;
            default:
                break;
            }
        }
        if (e->type() == QEvent::KeyPress && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == dialog_ && !dialog_->isHidden()) {
            auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_Escape && !(key->modifiers() & ~Qt::KeypadModifier)) {
                if (!key->isAutoRepeat())
                    dismiss_();
                return true;
            }
        }
        // The opener back from the task bar brings the dialog it waits for.
        if (e->type() == QEvent::WindowStateChange && opener_ && watched == opener_ && !minimised(opener_))
            QMetaObject::invokeMethod(this, &DialogGuard::comeBack, Qt::QueuedConnection);
        return false;
    }

private:
    // The window that opened the dialog: the active one, or else the one visible main window.
    // The active one only while it shows: a game started from the command line opens its first
    // dialog before the window system has told that the menu, hidden at once, is no longer
    // active.
    QWidget* findOpener() const
    {
        QWidget* active = QApplication::activeWindow();
        if (active && active != dialog_ && active->isVisible())
            return active;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != dialog_ && w->isVisible() && w->windowType() == Qt::Window)
                return w;
        return nullptr;
    }

    void belongToOpener()
    {
        // The window type reaches the native window only when the attribute is set while that
        // window exists, which it does from here on (set again, in case it was made anew).
        dialog_->winId();
        dialog_->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
        dialog_->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
        opener_ = findOpener();
        if (!opener_)
            return;
        // Drawn at the size of the window it belongs to.
        takeScaleOf(dialog_, opener_);
        // Over that window, where the child looks, and again once the dialog has its final size
        // (a message box sizes itself as it shows); a dialog the code placed stays there.
        centreOverOpener();
        QMetaObject::invokeMethod(this, &DialogGuard::centreOverOpener, Qt::QueuedConnection);
        dialog_->winId(); // the native window, so that it can name its owner before it maps
        if (QWindow* own = dialog_->windowHandle())
            own->setTransientParent(opener_->windowHandle());
    }

    // Over the middle of the opener, inside the free area of the opener's screen. The middle of
    // the screen, where dialogs used to stand, is far from the game on a second or large screen
    // and when the game was moved. The window manager keeps the client where it is put; its
    // title bar above the client must stay on the screen too.
    void centreOverOpener()
    {
        if (!opener_ || dialog_->testAttribute(Qt::WA_Moved) || dialog_->isHidden())
            return;
        QScreen* screen = opener_->screen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        const int titleBar = std::max(0, opener_->geometry().top() - opener_->frameGeometry().top());
        const QRect over = opener_->geometry();
        QRect r(QPoint(0, 0), dialog_->size());
        r.moveCenter(over.center());
        r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
        r.moveTop(std::max(area.top() + titleBar, std::min(r.top(), area.bottom() + 1 - r.height())));
        if (r.topLeft() != dialog_->geometry().topLeft())
            dialog_->move(r.topLeft() - (dialog_->geometry().topLeft() - dialog_->pos()));
        dialog_->setAttribute(Qt::WA_Moved, false);
    }

    // A dialog minimised on its own comes straight back, so the program never waits behind a
    // window nobody sees. One minimised together with its opener stays with it until the
    // opener comes back.
    void comeBack()
    {
        if (dialog_->isHidden() || !minimised(dialog_))
            return;
        if (opener_ && !opener_->isHidden() && minimised(opener_))
            return;
        dialog_->setWindowState(dialog_->windowState() & ~Qt::WindowMinimized);
        dialog_->raise();
        dialog_->activateWindow();
    }

    QWidget* dialog_;
    std::function<void()> dismiss_;
    QPointer<QWidget> opener_;
};

} // namespace

void makeDialog(QWidget* dialog, std::function<void()> dismiss)
{
    // Most window managers leave the buttons out as the flags ask; some (openbox) ignore those
    // hints, draw the buttons on every utility window, and draw none on a toolbar window: the
    // dialog names itself a toolbar first and a utility window second (belongToOpener).
    dialog->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    new DialogGuard(dialog, std::move(dismiss));
}

} // namespace ui
