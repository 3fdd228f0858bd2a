// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench/startup.sh: a bare Qt Widgets window of the menu's size (14010 x 10560
// twips, 934 x 704 pixels), shown at once, doing nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(934, 704);
    window.show();
    return app.exec();
}
