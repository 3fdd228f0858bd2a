// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/System.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "ui/DialogFrame.h"

namespace ui {

namespace {
SystemHooks& hooks()
{
    static SystemHooks h;
    return h;
}

// A message box is drawn at the factor of the window that opened it (makeDialog gives it that
// factor): its text and buttons too, which otherwise take the system's font as it is.
void followOpenersFactor(QMessageBox* box) { box->setFont(QApplication::font(box)); }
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
    box.setTextFormat(Qt::PlainText); // the text names words and files from outside
    followOpenersFactor(&box);
    // Like every dialog of the program: no minimise or maximise button, and never lost behind
    // a minimised game that waits for it.
    makeDialog(&box, [&box] { box.done(QMessageBox::Ok); });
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

QString saveFileDialog(const QString& title, const QString& filter, const QString& startPath)
{
    if (hooks().saveFile)
        return hooks().saveFile(title, filter, startPath);
    QFileDialog dialog(QApplication::activeWindow(), title, startPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool ask(const QString& text, const QString& toolTip)
{
    if (hooks().ask)
        return hooks().ask(text);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Lexikatz"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // the text names a learner
    followOpenersFactor(&box);
    box.setToolTip(toolTip);
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    yes->setToolTip(QStringLiteral(" Yes "));
    no->setToolTip(QStringLiteral(" No "));
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    makeDialog(&box, [&box, no] { no->click(); });
    box.exec();
    return box.clickedButton() == yes;
}

void openUrl(const QString& url, std::function<void()> failed)
{
    if (!failed)
        failed = [] {};
    if (hooks().openUrl) {
        if (!hooks().openUrl(url))
            failed();
        return;
    }
    // xdg-open tells by its exit status whether anything could open the address; the desktop
    // services only know whether they could start it.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl(url)))
            failed();
        return;
    }
    auto* process = new QProcess(qApp);
    // A browser started in the foreground must never block on a full pipe nobody reads.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            failed();
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        failed();
        process->deleteLater();
    });
    process->start(xdgOpen, {url});
}

} // namespace ui
