// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordsets/WordList.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include "ui/Files.h"
#include "wordsets/Cp1252.h"
#include "wordsets/FieldReader.h"
#include "wordsets/Kvtml.h"

namespace wordlist {

namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// Control characters other than tabs and line breaks (a NUL first of all) mean a picture, a
// program or some other file that is no list of words. An old DOS end-of-file mark may close it.
bool looksLikeText(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c == 0x1A && i == text.size() - 1)
            continue;
        if (c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

// A table is what a spreadsheet or a flash-card site exports: named so, or with tabs, which a
// word file never needs.
bool isTable(const QString& path, const QString& text)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"csv" || suffix == u"tsv" || text.contains(u'\t');
}

// What a table's header names its German column.
bool isHeaderName(const QString& cell)
{
    static const QStringList names{
        QStringLiteral("deutsch"), QStringLiteral("german"),  QStringLiteral("de"),
        QStringLiteral("wort"),    QStringLiteral("wörter"),  QStringLiteral("word"),
        QStringLiteral("words"),   QStringLiteral("begriff"), QStringLiteral("term"),
        QStringLiteral("vokabel"), QStringLiteral("front"),   QStringLiteral("vorderseite"),
        QStringLiteral("frage"),   QStringLiteral("question")};
    return names.contains(cell.trimmed().toLower());
}

// Characters a word never needs and the games cannot show: the C0 and C1 controls (a tab among
// them), and the marks that turn text around or embed it (U+200E/F, U+202A-E, U+2066-9), with
// which a word could show as another.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
        || (u >= 0x2066 && u <= 0x2069);
}

QString shortWord(const QString& word)
{
    QString first = word.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    if (first.size() > 20)
        first = first.left(20) + QChar(0x2026);
    return first;
}

} // namespace

bool decodeText(const QByteArray& bytes, QString& text, QString* encoding)
{
    QString name;
    auto decode = [&](QStringDecoder::Encoding e, qsizetype skip) {
        QStringDecoder decoder(e, QStringDecoder::Flag::Stateless);
        text = decoder(QByteArrayView(bytes).sliced(skip));
        return !decoder.hasError();
    };
    bool ok = true;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        ok = decode(QStringDecoder::Utf8, 3);
        name = QStringLiteral("UTF-8");
    } else if (bytes.startsWith("\xFF\xFE")) {
        ok = decode(QStringDecoder::Utf16LE, 2);
        name = QStringLiteral("UTF-16");
    } else if (bytes.startsWith("\xFE\xFF")) {
        ok = decode(QStringDecoder::Utf16BE, 2);
        name = QStringLiteral("UTF-16");
    } else if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; })) {
        text = QString::fromLatin1(bytes);
        name = QStringLiteral("ASCII");
    } else if (decode(QStringDecoder::Utf8, 0)) {
        name = QStringLiteral("UTF-8");
    } else {
        text = cp1252::decode(bytes);
        name = QStringLiteral("Windows-1252");
    }
    if (encoding)
        *encoding = name;
    return ok;
}

QList<Entry> readTable(const QString& text, QString* header)
{
    // The separator is the first of tab, semicolon and comma that the first line holds.
    const QString firstLine = text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    QChar sep = u',';
    if (firstLine.contains(u'\t'))
        sep = u'\t';
    else if (firstLine.contains(u';'))
        sep = u';';

    QList<Entry> rows;
    qsizetype i = 0;
    const qsizetype n = text.size();
    int line = 1;
    while (i < n) {
        // One row; only its first cell is kept.
        Entry entry;
        entry.line = line;
        int cell = 0;
        for (;;) {
            QString value;
            bool breaks = false;
            while (i < n && (text[i] == u' ' || (text[i] == u'\t' && sep != u'\t')))
                ++i;
            if (i < n && text[i] == u'"') {
                // Quoted as spreadsheets quote: "" stands for one double quote.
                ++i;
                while (i < n) {
                    if (text[i] == u'"') {
                        if (i + 1 < n && text[i + 1] == u'"') {
                            if (cell == 0 && value.size() < FieldReader::MaxFieldLength)
                                value += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= n || text[i + 1] != u'\n'))) {
                        breaks = true;
                        ++line;
                    }
                    if (cell == 0 && value.size() < FieldReader::MaxFieldLength)
                        value += text[i];
                    ++i;
                }
                while (i < n && text[i] != sep && text[i] != u'\n' && text[i] != u'\r')
                    ++i;
            } else {
                const qsizetype start = i;
                while (i < n && text[i] != sep && text[i] != u'\n' && text[i] != u'\r')
                    ++i;
                if (cell == 0)
                    value = text.mid(start, std::min<qsizetype>(i - start, FieldReader::MaxFieldLength));
            }
            if (cell == 0) {
                entry.word = value.trimmed();
                entry.spansLines = breaks;
            }
            ++cell;
            if (i < n && text[i] == sep) {
                ++i;
                continue;
            }
            // The row's end.
            if (i < n && text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            if (i < n) {
                ++i;
                ++line;
            }
            break;
        }
        if (rows.isEmpty() && header && header->isEmpty() && isHeaderName(entry.word)) {
            *header = entry.word;
            continue;
        }
        rows.append(entry);
    }
    // An empty last line is no row; other empty rows stay, as empty words.
    while (!rows.isEmpty() && rows.back().word.isEmpty() && !rows.back().spansLines)
        rows.removeLast();
    return rows;
}

QString wordProblem(const Entry& entry)
{
    // One pass of arg(): a word that holds "%1" stays as it is.
    const QString line = QString::number(entry.line);
    if (entry.spansLines)
        return QStringLiteral("Line %1: the word \"%2\" runs on over a line break; is a closing double quote (\") missing?")
            .arg(line, shortWord(entry.word));
    if (entry.word.contains(u'\n') || entry.word.contains(u'\r'))
        return QStringLiteral("Line %1: the word \"%2\" runs on over a line break.").arg(line, shortWord(entry.word));
    if (entry.word.size() > MaxWordLength)
        return QStringLiteral("Line %1: the word \"%2\" has more than %3 letters, too many for the games' word boxes.")
            .arg(line, shortWord(entry.word), QString::number(MaxWordLength));
    const auto control = std::find_if(entry.word.begin(), entry.word.end(), isControl);
    if (control != entry.word.end()) {
        QString shown = entry.word;
        shown.removeIf(isControl);
        return QStringLiteral("Line %1: the word \"%2\" holds an invisible control character (U+%3), which the games cannot show.")
            .arg(line, shortWord(shown.trimmed()), QStringLiteral("%1").arg(uint(control->unicode()), 4, 16, QLatin1Char('0')).toUpper());
    }
    return QString();
}

bool read(const QString& path, Read how, List& list, QString& why)
{
    list = List();
    const QFileInfo info(path);
    if (!info.exists()) {
        why = QStringLiteral("The file does not exist: %1").arg(native(path));
        return false;
    }
    // Devices, pipes and folders are never read: they could make the program wait for ever.
    if (!ui::isRegularFile(path)) {
        why = QStringLiteral("This is not an ordinary file: %1").arg(native(path));
        return false;
    }
    const QString tooLarge = QStringLiteral("The file is too large for a word list (more than 1 MB).");
    if (info.size() > MaxFileSize) {
        why = tooLarge;
        return false;
    }
    QFile file;
    if (!ui::openRegularFile(file, path)) {
        why = QStringLiteral("The file cannot be opened: %1").arg(native(path));
        return false;
    }
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize) {
        why = tooLarge;
        return false;
    }

    if (kvtml::looksLikeXml(bytes)) {
        list.format = Format::Kvtml;
        list.encoding = QStringLiteral("XML");
        return kvtml::read(bytes, info.absolutePath(), list.entries, why);
    }

    if (bytes.contains('\0') && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")) {
        why = QStringLiteral("This is not a text file.");
        return false;
    }
    QString text;
    if (!decodeText(bytes, text, &list.encoding) || !looksLikeText(text)) {
        why = QStringLiteral("This is not a text file.");
        return false;
    }
    if (isTable(path, text)) {
        list.format = Format::Table;
        list.entries = readTable(text, &list.header);
        return true;
    }
    list.format = Format::Words;
    // A file of more than 101 fields is refused whatever follows, so the program reads no more.
    const int limit = how == Read::AsProgram ? MaxWords + 1 : -1;
    for (const ReadField& f : readFieldsWithLines(text, limit))
        list.entries.append({f.text, f.line, f.spansLines, QString(), QString()});
    return true;
}

} // namespace wordlist
