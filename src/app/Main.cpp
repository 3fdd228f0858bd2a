// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "state/AppState.h"
#include "app/Menu.h"
#include "state/Settings.h"
#include "ui/Screens.h"

void Main(const QString& programFolder)
{
    initAppState(programFolder);
    loadSettings();
    showMenuAtStart();
}

void showMenuAtStart()
{
    Menu& menu = ui::screen<Menu>(); // the first reference creates the menu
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
