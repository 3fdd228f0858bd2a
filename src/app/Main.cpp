// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "state/AppState.h"
#include "app/Menu.h"
#include "state/Settings.h"
#include "ui/Scale.h"
#include "ui/Screens.h"

void Main(const QString& programFolder, StartSize size)
{
    initAppState(programFolder);
    loadSettings();
    showMenuAtStart(size);
}

void showMenuAtStart(StartSize size)
{
    Menu& menu = ui::screen<Menu>(); // the first reference creates the menu
    // As large as the screen allows at its own size or smaller, or as the player left it last
    // time; the games take the menu's size and state when they open.
    if (size == StartSize::FitScreen) {
        const WindowPlacement kept = loadWindowPlacement();
        const QRect fit = ui::screenFit(&menu, 14010, 10560, kept.size);
        menu.setNormalSize(fit.size());
        menu.move(fit.topLeft());
        if (kept.fullScreen)
            menu.setWindowState(Qt::WindowFullScreen);
        else if (kept.maximised)
            menu.setWindowState(Qt::WindowMaximized);
    }
    for (int i = 0; i < 4; ++i)
        menu.setQuarterSize(i, 6960, 5145);
    menu.Timer1->arm();
    menu.show();
}

namespace {

class IconAfterFirstFrame : public QObject {
public:
    explicit IconAfterFirstFrame(const QString& name) : name_(name) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            // The frame just painted is surely on the screen by then.
            QTimer::singleShot(250, this, [this] {
                QApplication::setWindowIcon(QIcon::fromTheme(name_));
                deleteLater();
            });
        }
        return false;
    }

private:
    QString name_;
};

} // namespace

void setWindowIconAfterFirstFrame(const QString& name)
{
    qApp->installEventFilter(new IconAfterFirstFrame(name));
}
