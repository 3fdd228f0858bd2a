// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Pictures.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

#include "ui/Files.h"
#include "ui/Scale.h"
#include "ui/Twips.h"

namespace ui {

namespace {
const char* const PathProperty = "lexiPicturePath";
const char* const FitProperty = "lexiPictureFit";

// The pictures as last read, per path and size: a window that scales back and forth reads each
// size once. The file's time and length are part of the key, so a changed file is read again.
QCache<QString, QPixmap>& readPictures()
{
    static QCache<QString, QPixmap> cache(48 * 1024); // kilobytes
    return cache;
}
} // namespace

namespace {
// Opens the reader on the file and says whether the picture's size, read from its header, is
// one that may be decoded. Only an ordinary file is opened: a pipe would wait for ever.
bool openReader(QImageReader& reader, QFile& file, const QString& path)
{
    if (path.isEmpty() || !openRegularFile(file, path))
        return false;
    reader.setDevice(&file);
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    return !size.isValid() || (size.width() <= LargestPictureSide && size.height() <= LargestPictureSide);
}

// The formats a list's pictures come in; others (a vector drawing, a program's icon) are no
// photograph of a word.
bool isPictureFormat(const QByteArray& format)
{
    static const QList<QByteArray> formats{"jpeg", "jpg", "png", "bmp", "gif", "webp"};
    return formats.contains(format.toLower());
}
} // namespace

QPixmap readPicture(const QString& path, QSize bound, double factor)
{
    QFile device;
    QImageReader reader;
    if (!openReader(reader, device, path))
        return {};
    const QSize size = reader.size();
    QSize wanted = size;
    if (size.isValid() && factor != 1.0)
        wanted = QSize(std::max(1, roundHalfEven(size.width() * factor)), std::max(1, roundHalfEven(size.height() * factor)));
    if (bound.isValid() && !bound.isEmpty() && wanted.isValid()
        && (wanted.width() > bound.width() || wanted.height() > bound.height()))
        wanted = wanted.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QFileInfo file(path);
    const QString key = QStringLiteral("%1|%2|%3|%4x%5")
                            .arg(file.absoluteFilePath())
                            .arg(file.lastModified().toMSecsSinceEpoch())
                            .arg(file.size())
                            .arg(wanted.width())
                            .arg(wanted.height());
    if (const QPixmap* kept = readPictures().object(key))
        return *kept;
    // Smaller: the decoder reads straight at that size (a JPEG at a fraction of the cost).
    // Larger: read whole and scaled up smoothly.
    const bool larger = size.isValid() && wanted.isValid() && wanted.width() > size.width();
    if (size.isValid() && wanted != size && !larger)
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (larger)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Moved, so that the decoded picture becomes the pixmap without a copy.
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (wanted.isValid())
        readPictures().insert(key, new QPixmap(pixmap), std::max(1, int(qint64(wanted.width()) * wanted.height() * 4 / 1024)));
    return pixmap;
}

bool pictureLoads(const QString& path)
{
    // The header alone: its format and its size. Decoding the picture here would cost a list of
    // large PNGs a fifth of a second for each; a picture whose data is broken after a good
    // header shows an empty box when its turn comes.
    QFile file;
    QImageReader reader;
    if (!openReader(reader, file, path) || !isPictureFormat(reader.format()))
        return false;
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty();
}

bool loadPicture(QLabel* box, const QString& path, Fit fit)
{
    // Decoded at the size it is shown, in the screen's own pixels (twice the window's on a screen
    // of 200 %): the box's own size when stretched, otherwise no more than its window can show.
    const QWidget* window = box->window();
    const double ratio = std::max(1.0, box->devicePixelRatioF());
    const QSize bound = fit == Fit::Stretch ? box->size() * ratio : window && window != box ? window->size() * ratio : QSize();
    // A stretched picture is drawn into its box by the label, in the screen's pixels too.
    QPixmap pix = readPicture(path, bound, fit == Fit::Stretch ? 1.0 : scaleOf(box) * ratio);
    if (pix.isNull()) {
        clearPicture(box);
        return false;
    }
    pix.setDevicePixelRatio(ratio);
    box->setProperty(PathProperty, path);
    box->setProperty(FitProperty, int(fit));
    switch (fit) {
    case Fit::Natural:
        box->setScaledContents(false);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->resize(pix.deviceIndependentSize().toSize());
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

void reloadPicture(QLabel* box)
{
    const QString path = picturePath(box);
    if (path.isEmpty())
        return;
    // A screen may have chosen to shrink a kept picture into its box; it still does.
    const bool shrunk = box->hasScaledContents();
    const Fit fit = Fit(box->property(FitProperty).toInt());
    loadPicture(box, path, fit);
    if (fit == Fit::Keep)
        box->setScaledContents(shrunk);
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
