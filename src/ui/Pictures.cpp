// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Pictures.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>

namespace ui {

namespace {
const char* const PathProperty = "lexiPicturePath";
}

namespace {
// Opens the reader and says whether the picture's size is one that may be decoded.
bool openReader(QImageReader& reader, const QString& path)
{
    if (path.isEmpty())
        return false;
    reader.setFileName(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    return !size.isValid() || (size.width() <= LargestPictureSide && size.height() <= LargestPictureSide);
}
} // namespace

QPixmap readPicture(const QString& path, QSize bound)
{
    QImageReader reader;
    if (!openReader(reader, path))
        return {};
    const QSize size = reader.size();
    if (bound.isValid() && !bound.isEmpty() && size.isValid()
        && (size.width() > bound.width() || size.height() > bound.height()))
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Moved, so that the decoded picture becomes the pixmap without a copy.
    return QPixmap::fromImage(std::move(image));
}

bool pictureLoads(const QString& path)
{
    QImageReader reader;
    if (!openReader(reader, path))
        return false;
    // Decoding a small version finds a broken file as surely as the whole picture would.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > 64 || size.height() > 64))
        reader.setScaledSize(size.scaled(QSize(64, 64), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return !reader.read().isNull();
}

bool loadPicture(QLabel* box, const QString& path, Fit fit)
{
    // Decoded at the size it is shown: the box's own size when stretched, otherwise no more than
    // its window can show.
    const QWidget* window = box->window();
    const QSize bound = fit == Fit::Stretch ? box->size() : window && window != box ? window->size() : QSize();
    QPixmap pix = readPicture(path, bound);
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
