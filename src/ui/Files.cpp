// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Files.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

bool isRegularFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool openRegularFile(QFile& file, const QString& path)
{
    if (!isRegularFile(path))
        return false;
    // Without waiting, in case a pipe has taken the name since the check; then checked again on
    // what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

namespace {
bool liesInside(const QString& path, const QString& folder, int links)
{
    const QFileInfo info(path);
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return false;
    const QString root = canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/';
    // An existing file is judged by where its links lead; a link that leads to nothing yet by
    // the name it leads to, which may be made later.
    if (info.exists())
        return info.canonicalFilePath().startsWith(root);
    if (info.isSymLink())
        return links < 8 && liesInside(info.symLinkTarget(), folder, links + 1);
    // A missing file by its name: its folder, as far as it exists, by where that leads.
    QString dir = QDir::cleanPath(info.absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(dir)) {
        const int slash = int(dir.lastIndexOf(u'/'));
        if (slash <= 0)
            return false;
        rest = dir.mid(slash) + rest;
        dir = dir.left(slash);
    }
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    return (canonical + rest).startsWith(root);
}
} // namespace

bool liesInside(const QString& path, const QString& folder) { return liesInside(path, folder, 0); }

} // namespace ui
