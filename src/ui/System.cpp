#include "ui/System.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace ui {

namespace {
SystemHooks& hooks()
{
    static SystemHooks h;
    return h;
}
} // namespace

void setSystemHooks(SystemHooks h) { hooks() = std::move(h); }

void beep()
{
    if (hooks().beep)
        return hooks().beep();
    QApplication::beep();
}

void messageBox(const QString& text)
{
    if (hooks().messageBox)
        return hooks().messageBox(text);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Lexikatz"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void warn(const QString& text)
{
    beep();
    messageBox(text);
}

QString openFileDialog(const QString& title, const QString& filter, const QString& startDir)
{
    if (hooks().openFile)
        return hooks().openFile(title, filter, startDir);
    QFileDialog dialog(QApplication::activeWindow(), title, startDir, filter);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name of a missing file is allowed
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void openUrl(const QString& url)
{
    if (hooks().openUrl)
        return hooks().openUrl(url);
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace ui
