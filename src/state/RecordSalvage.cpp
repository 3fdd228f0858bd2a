// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/RecordSalvage.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <QtEndian>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

namespace record::salvage {
namespace {

// The files are read whole; a record of a million events is some 60 MB, and anything much larger
// is no record of this program.
constexpr qint64 MaxBytes = qint64(1) << 31;
constexpr int WalHeader = 32;
constexpr int FrameHeader = 24;

QByteArray readAll(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxBytes)
        return {};
    return f.readAll();
}

quint32 be32(const uchar* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }
int be16(const uchar* p) { return p[0] << 8 | p[1]; }

bool isPageSize(qint64 n) { return n >= 512 && n <= 65536 && (n & (n - 1)) == 0; }

// SQLite's variable-length integer: at most nine bytes, big-endian, seven bits a byte but the last.
std::optional<qint64> varint(const uchar* p, int& pos, int end)
{
    quint64 v = 0;
    for (int i = 0; i < 9; ++i) {
        if (pos >= end)
            return std::nullopt;
        const uchar b = p[pos++];
        if (i == 8)
            return qint64(v << 8 | b);
        v = v << 7 | (b & 0x7f);
        if (!(b & 0x80))
            return qint64(v);
    }
    return std::nullopt;
}

// One record (a row's payload): its values, or nothing when it does not parse.
std::optional<QList<QVariant>> parseRecord(const uchar* p, int size)
{
    int pos = 0;
    const auto headerSize = varint(p, pos, size);
    if (!headerSize || *headerSize < 1 || *headerSize > size)
        return std::nullopt;
    QList<qint64> types;
    while (pos < *headerSize) {
        const auto t = varint(p, pos, int(*headerSize));
        if (!t || *t < 0 || *t == 10 || *t == 11)
            return std::nullopt;
        types << *t;
    }
    QList<QVariant> values;
    int at = int(*headerSize);
    for (qint64 t : types) {
        static const int intBytes[] = {0, 1, 2, 3, 4, 6, 8};
        if (t == 0) {
            values << QVariant();
        } else if (t <= 6) {
            const int n = intBytes[t];
            if (at + n > size)
                return std::nullopt;
            qint64 v = (p[at] & 0x80) ? -1 : 0; // sign-extended
            for (int i = 0; i < n; ++i)
                v = qint64(quint64(v) << 8 | p[at + i]);
            values << QVariant(v);
            at += n;
        } else if (t == 7) {
            if (at + 8 > size)
                return std::nullopt;
            quint64 bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = bits << 8 | p[at + i];
            double d;
            std::memcpy(&d, &bits, sizeof d);
            values << QVariant(d);
            at += 8;
        } else if (t == 8 || t == 9) {
            values << QVariant(qint64(t - 8));
        } else {
            const qint64 n = (t - 12) / 2;
            if (n > size - at)
                return std::nullopt;
            const QByteArray bytes(reinterpret_cast<const char*>(p + at), int(n));
            values << (t % 2 ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes));
            at += int(n);
        }
    }
    return values;
}

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }
bool isInt(const QVariant& v) { return v.typeId() == QMetaType::LongLong; }

// The committed pages of the log beside a file: page number to page. `pageSize` is set from the
// log's header; `sound` counts the frames SQLite would replay.
struct Wal {
    int pageSize = 0;
    bool headerSound = false;
    int frames = 0;      // whole frames in the file
    int sound = 0;       // frames up to the last commit before the first bad one
    bool laterCommit = false; // a commit frame of this log lies after the first bad frame
    QByteArray salts;
    std::map<quint32, QByteArray> pages;
};

Wal readWal(const QByteArray& w)
{
    Wal wal;
    if (w.size() < WalHeader)
        return wal;
    const auto* p = reinterpret_cast<const uchar*>(w.constData());
    const quint32 magic = be32(p);
    if ((magic & 0xfffffffe) != 0x377f0682)
        return wal;
    const bool bigEndian = magic & 1;
    const quint32 size = be32(p + 8);
    if (!isPageSize(size == 1 ? 65536 : size))
        return wal;
    wal.pageSize = int(size == 1 ? 65536 : size);
    quint32 s0 = 0, s1 = 0;
    auto sum = [&](const uchar* a, int n) {
        for (int i = 0; i + 8 <= n; i += 8) {
            const quint32 x0 = bigEndian ? be32(a + i) : qFromLittleEndian<quint32>(a + i);
            const quint32 x1 = bigEndian ? be32(a + i + 4) : qFromLittleEndian<quint32>(a + i + 4);
            s0 += x0 + s1;
            s1 += x1 + s0;
        }
    };
    sum(p, 24);
    if (s0 != be32(p + 24) || s1 != be32(p + 28))
        return wal;
    wal.headerSound = true;
    wal.salts = w.mid(16, 8);
    const int frameSize = FrameHeader + wal.pageSize;
    wal.frames = int((w.size() - WalHeader) / frameSize);
    std::map<quint32, QByteArray> pending;
    bool bad = false;
    for (int i = 0; i * qint64(frameSize) + WalHeader + FrameHeader <= w.size(); ++i) {
        const qint64 at = WalHeader + qint64(i) * frameSize;
        const uchar* f = p + at;
        const bool ours = w.mid(int(at) + 8, 8) == wal.salts;
        const bool whole = at + frameSize <= w.size();
        const bool commit = be32(f + 4) != 0;
        if (bad) {
            if (ours && commit)
                wal.laterCommit = true;
            continue;
        }
        if (!ours || !whole) {
            bad = true;
            continue;
        }
        sum(f, 8);
        sum(f + FrameHeader, wal.pageSize);
        if (s0 != be32(f + 16) || s1 != be32(f + 20)) {
            bad = true;
            continue;
        }
        pending[be32(f)] = w.mid(int(at) + FrameHeader, wal.pageSize);
        if (commit) {
            for (auto& [n, page] : pending)
                wal.pages[n] = page;
            pending.clear();
            wal.sound = i + 1;
        }
    }
    return wal;
}

// A page size that fits the file when its header is gone: the one whose page starts look most
// like tree pages.
int guessPageSize(const QByteArray& file)
{
    int best = 4096, bestScore = 0;
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    for (int size = 512; size <= 65536; size *= 2) {
        int score = 0;
        for (qint64 at = size; at + 8 <= file.size(); at += size) {
            const uchar type = p[at];
            const bool tree = (type == 2 || type == 5 || type == 10 || type == 13)
                              && be16(p + at + 3) * 2 + 12 <= size && be16(p + at + 5) <= size;
            score += tree ? 1 : -1;
        }
        if (score > bestScore) {
            best = size;
            bestScore = score;
        }
    }
    return best;
}

// The pages on the file's free list, as the header and the list's trunk pages name them.
QSet<quint32> freePages(const std::function<const uchar*(quint32)>& page, int pageSize, quint32 trunk)
{
    QSet<quint32> free;
    for (int guard = 0; trunk != 0 && guard < 1000000 && !free.contains(trunk); ++guard) {
        const uchar* t = page(trunk);
        if (!t)
            break;
        free.insert(trunk);
        const quint32 n = be32(t + 4);
        for (quint32 i = 0; i < n && 8 + 4 * i + 4 <= quint32(pageSize); ++i)
            free.insert(be32(t + 8 + 4 * i));
        trunk = be32(t);
    }
    return free;
}

} // namespace

Rows readRows(const QString& file)
{
    const QByteArray main = readAll(file);
    const Wal wal = readWal(readAll(file + QStringLiteral("-wal")));
    const auto* p = reinterpret_cast<const uchar*>(main.constData());
    const bool headerSound = main.size() >= 100 && main.startsWith(QByteArrayLiteral("SQLite format 3\0"));
    int pageSize = 0;
    if (headerSound) {
        const int field = be16(p + 16);
        pageSize = field == 1 ? 65536 : field;
    }
    if (!isPageSize(pageSize))
        pageSize = wal.pageSize ? wal.pageSize : guessPageSize(main);
    const int reserved = headerSound ? p[20] : 0;
    const int usable = pageSize - reserved;

    // A page as the last commit left it: from the log where it holds one, else from the file; a
    // page cut short is padded with zeros, so that what is left of it can still be read.
    QByteArray padded;
    auto page = [&](quint32 n) -> const uchar* {
        if (n == 0)
            return nullptr;
        if (const auto it = wal.pageSize == pageSize ? wal.pages.find(n) : wal.pages.end(); it != wal.pages.end())
            return reinterpret_cast<const uchar*>(it->second.constData());
        const qint64 at = qint64(n - 1) * pageSize;
        if (at >= main.size())
            return nullptr;
        if (at + pageSize <= main.size())
            return p + at;
        padded = main.mid(int(at)).leftJustified(pageSize, '\0');
        return reinterpret_cast<const uchar*>(padded.constData());
    };
    quint32 pages = quint32((main.size() + pageSize - 1) / pageSize);
    for (const auto& [n, unused] : wal.pages)
        pages = std::max(pages, n);
    const uchar* first = page(1);
    const bool firstSound = first && std::memcmp(first, "SQLite format 3", 16) == 0;
    const QSet<quint32> free = firstSound ? freePages(page, pageSize, be32(first + 32)) : QSet<quint32>();

    std::map<qint64, Event> events;
    QHash<QString, Learner> learners;
    QHash<QString, Word> words;
    const int maxLocal = usable - 35;
    for (quint32 n = 1; n <= pages; ++n) {
        if (free.contains(n))
            continue;
        const uchar* d = page(n);
        if (!d)
            continue;
        const int top = n == 1 ? 100 : 0;
        if (d[top] != 13) // only table leaves hold rows
            continue;
        const int cells = be16(d + top + 3);
        for (int c = 0; c < cells && top + 8 + 2 * c + 2 <= usable; ++c) {
            int pos = be16(d + top + 8 + 2 * c);
            if (pos < top + 8 || pos >= usable)
                continue;
            const auto payload = varint(d, pos, usable);
            const auto rowid = varint(d, pos, usable);
            // A row too long for its page goes on in overflow pages; the record's rows never are.
            if (!payload || !rowid || *payload > maxLocal || pos + *payload > usable)
                continue;
            const auto values = parseRecord(d + pos, int(*payload));
            if (!values)
                continue;
            const QList<QVariant>& v = *values;
            if (v.size() == 7 && v[0].isNull() && isText(v[1]) && isInt(v[2]) && isText(v[3]) && isText(v[4])
                && isInt(v[5]) && v[5].toLongLong() >= 0 && v[5].toLongLong() <= 2 && isInt(v[6])) {
                events[*rowid] = Event{*rowid,        v[1].toString(),   int(v[2].toLongLong()), v[3].toString(),
                                       v[4].toString(), int(v[5].toLongLong()), v[6].toLongLong()};
            } else if (v.size() == 3 && isText(v[0]) && isText(v[1]) && isInt(v[2])) {
                learners.insert(v[0].toString(), Learner{v[0].toString(), v[1].toString(), int(v[2].toLongLong())});
            } else if (v.size() == 9 && isText(v[0]) && isText(v[1]) && isText(v[2]) && isText(v[3]) && isInt(v[4])
                       && isInt(v[5]) && isInt(v[6]) && isText(v[7]) && isInt(v[8])) {
                Word w{v[0].toString(), v[1].toString(), v[2].toString(), v[3].toString(),
                       int(v[4].toLongLong()), int(v[5].toLongLong()), int(v[6].toLongLong()), v[7].toString(),
                       v[8].toLongLong()};
                const QString key = w.learner + QChar(0) + w.wordSet + QChar(0) + w.word;
                // A page left over from before the row moved holds fewer answers.
                const auto old = words.constFind(key);
                if (old == words.constEnd() || old->right + old->wrong + old->seen < w.right + w.wrong + w.seen)
                    words.insert(key, w);
            }
        }
    }
    Rows rows;
    for (const auto& [id, e] : events)
        rows.events << e;
    rows.learners = learners.values();
    rows.words = words.values();
    return rows;
}

bool walIsDamaged(const QString& file)
{
    // The index first: another copy of the program may be writing the log, and an index read
    // before the log never counts frames the log read after it lacks.
    QByteArray index;
    {
        QFile shm(file + QStringLiteral("-shm"));
        if (shm.open(QIODevice::ReadOnly))
            index = shm.read(96);
    }
    const QByteArray w = readAll(file + QStringLiteral("-wal"));
    if (w.size() <= WalHeader)
        return false;
    const Wal wal = readWal(w);
    if (!wal.headerSound || wal.laterCommit)
        return true;
    // The index beside a log that was not closed says how many frames were written; it counts
    // only while it belongs to this log (same salts).
    if (index.size() < 96 || index.left(48) != index.mid(48, 48) || index.at(12) != 1)
        return false;
    quint32 mxFrame;
    std::memcpy(&mxFrame, index.constData() + 16, 4); // the index is in the machine's byte order
    return index.mid(32, 8) == wal.salts && qint64(mxFrame) > wal.sound;
}

} // namespace record::salvage
