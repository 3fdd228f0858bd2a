// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Users' word files made on the spot in a temporary folder: a list of fields and a tiny picture
// for each position that should have one.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "ui/Random.h"

class UserFiles {
public:
    // The folder, ending with a separator, as AppState keeps folders.
    QString dir() const { return dir_.path() + QLatin1Char('/'); }

    // Writes `bytes` as dir()/sub/name and a picture prefix + k + ".jpg" beside it for each k in
    // `pictures`. Returns the file's path.
    QString write(const QString& name, const QByteArray& bytes, const QList<int>& pictures,
                  const QString& prefix = QString(), const QString& sub = QString())
    {
        const QString folder = sub.isEmpty() ? dir() : dir() + sub + QLatin1Char('/');
        QDir().mkpath(folder);
        QFile f(folder + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        const QString stem = prefix.isEmpty() ? name.left(name.size() - 4) : prefix;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int k : pictures)
            picture.save(folder + stem + QString::number(k) + QStringLiteral(".jpg"), "JPG");
        return folder + name;
    }

    // n fields "w0" .. "w<n-1>", one per line.
    static QByteArray words(int n)
    {
        QByteArray b;
        for (int k = 0; k < n; ++k)
            b += "w" + QByteArray::number(k) + "\r\n";
        return b;
    }

private:
    QTemporaryDir dir_;
};

// Scripts the random source so that the draws give these positions out of n.
inline void scriptDraws(ui::ScriptedRandom& random, int n, const QList<int>& positions)
{
    for (int p : positions)
        random.push((p + 0.5) / n);
}
