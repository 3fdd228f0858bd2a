// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordsets/Kvtml.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include "ui/Files.h"
#include "wordsets/FieldReader.h"

namespace kvtml {

namespace {

// Real lists are four or five elements deep; a file nested far deeper is no list.
constexpr int MaxDepth = 32;

struct Translation {
    QString text;
    int line = 0;
    QString image;
    QString sound;
    int imageLine = 0;
    int soundLine = 0;
};

struct RawEntry {
    int line = 0;
    QHash<QString, Translation> translations; // by identifier id
    QStringList order;                        // identifier ids in the order of the file
};

bool isGerman(const QString& locale)
{
    const QString l = locale.trimmed().toLower();
    return l == u"de" || l.startsWith(u"de_") || l.startsWith(u"de-");
}

// A picture or recording named by the list: a path relative to the list's folder, or a file: URL
// or an absolute path into it. Paths that climb out of the list's folder or lead out of it (by
// a symbolic link too), other kinds of address and anything but an ordinary file (a device, a
// pipe) are refused: they could make the program read what the list has no business with, or
// wait for ever.
bool resolve(const QString& reference, const QString& dir, QString& path, QString& why)
{
    QString ref = reference.trimmed();
    path.clear();
    if (ref.isEmpty())
        return true;
    QString local;
    if (ref.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(ref);
        const QString host = url.host().toLower();
        if (!url.isValid() || !(host.isEmpty() || host == u"localhost")) {
            why = QStringLiteral("\"%1\" is no file on this computer.").arg(ref);
            return false;
        }
        local = url.toLocalFile();
    } else {
        const int colon = int(ref.indexOf(u':'));
        const int slash = int(ref.indexOf(u'/'));
        if (colon > 0 && (slash < 0 || colon < slash)) {
            why = QStringLiteral("\"%1\" is no file on this computer.").arg(ref);
            return false;
        }
        local = ref;
        local.replace(u'\\', u'/'); // lists made on Windows
    }
    const QStringList parts = local.split(u'/');
    if (parts.contains(QStringLiteral(".."))) {
        why = QStringLiteral("\"%1\" leaves the list's folder (\"..\"); pictures and recordings lie in the list's folder or below it.")
                  .arg(ref);
        return false;
    }
    path = QDir::cleanPath(QDir::isAbsolutePath(local) ? local : dir + u'/' + local);
    const QFileInfo info(path);
    if (info.exists() && !ui::isRegularFile(path)) {
        why = QStringLiteral("\"%1\" is not an ordinary file.").arg(ref);
        return false;
    }
    // Also an absolute path, a file: address or a symbolic link may only lead into the folder.
    if (!ui::liesInside(path, dir)) {
        why = QStringLiteral("\"%1\" leads outside the list's folder; pictures and recordings lie in the list's folder or below it.")
                  .arg(ref);
        return false;
    }
    return true;
}

} // namespace

bool looksLikeXml(const QByteArray& bytes)
{
    QByteArray head = bytes.left(512);
    if (head.startsWith("\xEF\xBB\xBF")) {
        head.remove(0, 3);
    } else if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        // Saved as UTF-16 (with its mark, either byte order), as some programs on Windows do.
        QStringDecoder utf16(head.startsWith("\xFF") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        head = QString(utf16(QByteArrayView(head).sliced(2))).toLatin1();
    }
    head = head.trimmed();
    return head.startsWith("<?xml") || head.startsWith("<!DOCTYPE") || head.startsWith("<kvtml");
}

bool read(const QByteArray& bytes, const QString& dir, QList<wordlist::Entry>& entries, QString& why)
{
    entries.clear();
    QXmlStreamReader xml(bytes);
    QStringList path;
    QStringList identifiers;        // in the order of the file
    QHash<QString, QString> locales; // by identifier id
    QList<RawEntry> raw;
    QString translationId;
    bool isKvtml = false;

    auto refuse = [&why, &xml](const QString& text) {
        why = QStringLiteral("Line %1: %2").arg(QString::number(xml.lineNumber()), text);
        return false;
    };
    const QString entityUsed = QStringLiteral("the file uses an entity (&%1;), which a word list never needs.");
    // The text of the element just begun, to its end. An entity that the reader cannot resolve
    // stops it (readElementText() would leave it out without a word).
    auto elementText = [&xml](QString& text, QString& entity) {
        text.clear();
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                if (text.size() < FieldReader::MaxFieldLength)
                    text += xml.text().left(FieldReader::MaxFieldLength - text.size());
                break;
            case QXmlStreamReader::EntityReference:
                entity = xml.name().toString();
                return false;
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            default:
                break;
            }
        }
        return true;
    };
    QString value, entity;

    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // A document type that only names kvtml2.dtd is harmless; one that declares anything
            // (entities above all, which can grow a small file into gigabytes) is refused before
            // a single entity is used.
            if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty()
                || xml.text().contains(u'['))
                return refuse(QStringLiteral("the file declares entities or a document type of its own, which a word list never needs."));
            break;
        case QXmlStreamReader::EntityReference:
            return refuse(entityUsed.arg(xml.name()));
        case QXmlStreamReader::StartElement: {
            const QString name = xml.name().toString();
            if (path.isEmpty()) {
                if (name != u"kvtml") {
                    why = QStringLiteral("This is an XML file, but no KVTML word list.");
                    return false;
                }
                const QString version = xml.attributes().value(QStringLiteral("version")).toString();
                if (!version.startsWith(QStringLiteral("2"))) {
                    why = QStringLiteral("This is a KVTML file of version %1; Lexikatz reads KVTML 2.0. Open it in your vocabulary trainer and save it again.")
                              .arg(version.isEmpty() ? QStringLiteral("1") : version);
                    return false;
                }
                isKvtml = true;
            }
            if (path.size() >= MaxDepth)
                return refuse(QStringLiteral("the file is nested too deeply to be a word list."));
            const QString where = path.join(u'/');
            const QString id = xml.attributes().value(QStringLiteral("id")).toString().trimmed();
            if (where == u"kvtml/identifiers" && name == u"identifier") {
                translationId = id;
                if (!locales.contains(id)) {
                    identifiers.append(id);
                    locales.insert(id, QString());
                }
            } else if (where == u"kvtml/identifiers/identifier" && name == u"locale") {
                if (!elementText(value, entity))
                    return refuse(entityUsed.arg(entity));
                locales.insert(translationId, value);
                continue;
            } else if (where == u"kvtml/entries" && name == u"entry") {
                raw.append(RawEntry());
                raw.back().line = int(xml.lineNumber());
            } else if (where == u"kvtml/entries/entry" && name == u"translation") {
                translationId = id;
                if (!raw.back().translations.contains(id)) {
                    raw.back().order.append(id);
                    raw.back().translations.insert(id, Translation());
                }
            } else if (where == u"kvtml/entries/entry/translation"
                       && (name == u"text" || name == u"image" || name == u"sound")) {
                Translation& t = raw.back().translations[translationId];
                const int line = int(xml.lineNumber());
                if (!elementText(value, entity))
                    return refuse(entityUsed.arg(entity));
                if (name == u"text") {
                    t.text = value;
                    t.line = line;
                } else if (name == u"image") {
                    t.image = value;
                    t.imageLine = line;
                } else {
                    t.sound = value;
                    t.soundLine = line;
                }
                continue;
            }
            path.append(name);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!path.isEmpty())
                path.removeLast();
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return refuse(QStringLiteral("the file is no well-formed XML (%1).").arg(xml.errorString()));
    if (!isKvtml) {
        why = QStringLiteral("This is an XML file, but no KVTML word list.");
        return false;
    }
    if (identifiers.isEmpty()) {
        why = QStringLiteral("The KVTML file names no languages (it has no <identifier>).");
        return false;
    }
    // The German column is the one whose locale says so, or else the first.
    QString german = identifiers.first();
    for (const QString& id : identifiers)
        if (isGerman(locales.value(id))) {
            german = id;
            break;
        }

    for (const RawEntry& r : raw) {
        wordlist::Entry e;
        const Translation t = r.translations.value(german);
        e.word = t.text.trimmed();
        e.line = t.line ? t.line : r.line;
        // A picture shows the thing whatever the language it was filed under.
        QString image = t.image, sound = t.sound;
        int imageLine = t.imageLine, soundLine = t.soundLine;
        for (const QString& id : r.order) {
            const Translation other = r.translations.value(id);
            if (image.trimmed().isEmpty() && !other.image.trimmed().isEmpty()) {
                image = other.image;
                imageLine = other.imageLine;
            }
            if (sound.trimmed().isEmpty() && !other.sound.trimmed().isEmpty()) {
                sound = other.sound;
                soundLine = other.soundLine;
            }
        }
        QString problem;
        if (!resolve(image, dir, e.picture, problem)) {
            why = QStringLiteral("Line %1: the picture %2").arg(QString::number(imageLine), problem);
            return false;
        }
        if (!resolve(sound, dir, e.sound, problem)) {
            why = QStringLiteral("Line %1: the recording %2").arg(QString::number(soundLine), problem);
            return false;
        }
        entries.append(e);
    }
    return true;
}

} // namespace kvtml
