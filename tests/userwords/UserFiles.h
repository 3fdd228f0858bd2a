// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Users' word files made on the spot in a temporary folder: a list of fields and a tiny picture
// for each position that should have one.
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A small picture or a tiny WAV recording at `path`, with the folders it needs.
inline void writeMedia(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (path.endsWith(QStringLiteral(".wav"))) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // Split where a letter follows, or "\x00da" would be read as one escape.
        QByteArray wav("RIFF\x24\x00\x00\x00" "WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x80\x3e\x00\x00"
                       "\x02\x00\x10\x00" "data\x00\x00\x00\x00", 44);
        f.write(wav);
        return;
    }
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(path);
}

// One entry of a KVTML list: the German text, and the picture and recording as the file names
// them ("" for none).
struct KvEntry {
    QString german;
    QString image;
    QString sound;
};

// A KVTML 2.0 file as vocabulary trainers write it: English first, German second (so the
// German column is found by its locale), each element on a line of its own.
inline QByteArray kvtmlBytes(const QList<KvEntry>& entries,
                             const QByteArray& identifiers = "  <identifiers>\n"
                                                             "    <identifier id=\"0\">\n      <name>English</name>\n      <locale>en</locale>\n    </identifier>\n"
                                                             "    <identifier id=\"1\">\n      <name>Deutsch</name>\n      <locale>de</locale>\n    </identifier>\n"
                                                             "  </identifiers>\n")
{
    QByteArray b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
                   "<kvtml version=\"2.0\">\n"
                   "  <information>\n    <title>Tiere</title>\n  </information>\n";
    b += identifiers;
    b += "  <entries>\n";
    for (int k = 0; k < entries.size(); ++k) {
        const KvEntry& e = entries[k];
        b += "    <entry id=\"" + QByteArray::number(k) + "\">\n";
        b += "      <translation id=\"0\">\n        <text>animal " + QByteArray::number(k) + "</text>\n      </translation>\n";
        b += "      <translation id=\"1\">\n        <text>" + e.german.toHtmlEscaped().toUtf8() + "</text>\n";
        if (!e.image.isEmpty())
            b += "        <image>" + e.image.toHtmlEscaped().toUtf8() + "</image>\n";
        if (!e.sound.isEmpty())
            b += "        <sound>" + e.sound.toHtmlEscaped().toUtf8() + "</sound>\n";
        b += "      </translation>\n    </entry>\n";
    }
    b += "  </entries>\n</kvtml>\n";
    return b;
}

// n entries "w0" .. "w<n-1>" without pictures of their own.
inline QList<KvEntry> kvWords(int n)
{
    QList<KvEntry> out;
    for (int k = 0; k < n; ++k)
        out.append({QStringLiteral("w%1").arg(k), QString(), QString()});
    return out;
}
