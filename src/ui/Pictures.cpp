// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Pictures.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>

namespace ui {

namespace {
const char* const PathProperty = "lexiPicturePath";
}

QPixmap readPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Moved, so that the decoded picture becomes the pixmap without a copy.
    return QPixmap::fromImage(std::move(image));
}

bool pictureLoads(const QString& path)
{
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.canRead() && !reader.read().isNull();
}

bool loadPicture(QLabel* box, const QString& path, Fit fit)
{
    QPixmap pix = readPicture(path);
    if (pix.isNull()) {
        clearPicture(box);
        return false;
    }
    box->setProperty(PathProperty, path);
    switch (fit) {
    case Fit::Natural:
        box->setScaledContents(false);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->resize(pix.size());
        break;
    case Fit::Stretch:
        box->setScaledContents(true);
        break;
    case Fit::Keep:
        box->setScaledContents(false);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    }
    box->setPixmap(pix);
    return true;
}

void clearPicture(QLabel* box)
{
    box->setProperty(PathProperty, QString());
    box->setPixmap(QPixmap());
}

void PictureLabel::paintEvent(QPaintEvent* e)
{
    const QPixmap pix = pixmap();
    if (isEnabled() || pix.isNull())
        return QLabel::paintEvent(e);
    QPainter painter(this);
    if (hasScaledContents())
        painter.drawPixmap(rect(), pix);
    else
        painter.drawPixmap(0, 0, pix);
}

QString picturePath(const QLabel* box) { return box->property(PathProperty).toString(); }

} // namespace ui
