// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the installation's data in data/: the word sets as the program reads them, and that
// every picture and recording a game may ask for is there and usable.
#include "wordsets/FieldReader.h"
#include "wordsets/TopicCatalogue.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

const QString dataDir = QStringLiteral(LEXI_DATA_DIR);

struct Record {
    QString title;
    QString folder;
    QStringList words;
};

// Empty when the file is a PCM WAV the sound layer can play, else what is wrong with it.
QString wavProblem(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("missing");
    const QByteArray b = f.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return QStringLiteral("no RIFF/WAVE header");
    bool fmtSeen = false;
    qsizetype pos = 12;
    while (pos + 8 <= b.size()) {
        const QByteArray id = b.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size())
                return QStringLiteral("short fmt chunk");
            const auto format = qFromLittleEndian<quint16>(b.constData() + body);
            const auto channels = qFromLittleEndian<quint16>(b.constData() + body + 2);
            const auto rate = qFromLittleEndian<quint32>(b.constData() + body + 4);
            const auto bits = qFromLittleEndian<quint16>(b.constData() + body + 14);
            if (format != 1)
                return QStringLiteral("format %1, not PCM").arg(format);
            if (channels != 1 || rate != 22050 || bits != 16)
                return QStringLiteral("%1 channels, %2 Hz, %3 bits instead of mono 22050 Hz 16 bits")
                    .arg(channels).arg(rate).arg(bits);
            fmtSeen = true;
        } else if (id == "data") {
            if (!fmtSeen)
                return QStringLiteral("data before fmt");
            if (size == 0 || body + size > b.size())
                return QStringLiteral("data chunk empty or cut short");
            return {};
        }
        pos = body + size + (size & 1);
    }
    return QStringLiteral("no data chunk");
}

QString pictureProblem(const QString& path, QSize expected)
{
    if (!QFile::exists(path))
        return QStringLiteral("missing");
    const QImage img(path);
    if (img.isNull())
        return QStringLiteral("does not load");
    if (img.size() != expected)
        return QStringLiteral("%1 x %2 instead of %3 x %4")
            .arg(img.width()).arg(img.height()).arg(expected.width()).arg(expected.height());
    return {};
}

// A word picture shrunk to a few pixels, with the pixels that stand out from its background: what
// a child sees at a glance. The background is the colour most of the border has.
struct Glance {
    static constexpr int W = 50, H = 36;
    std::vector<QRgb> small;
    std::vector<bool> figure;
    double strongShare = 0; // share of pixels in strong contrast with the background
    int figureCount = 0;
};

Glance glance(const QImage& picture)
{
    Glance g;
    const QImage small = picture.convertToFormat(QImage::Format_RGB32)
                             .scaled(Glance::W, Glance::H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < Glance::H; ++y)
        for (int x = 0; x < Glance::W; ++x)
            g.small.push_back(small.pixel(x, y));
    std::vector<int> border[3];
    auto add = [&](int x, int y) {
        const QRgb c = g.small[y * Glance::W + x];
        border[0].push_back(qRed(c));
        border[1].push_back(qGreen(c));
        border[2].push_back(qBlue(c));
    };
    for (int x = 0; x < Glance::W; ++x) {
        add(x, 0);
        add(x, Glance::H - 1);
    }
    for (int y = 1; y < Glance::H - 1; ++y) {
        add(0, y);
        add(Glance::W - 1, y);
    }
    int bg[3];
    for (int k = 0; k < 3; ++k) {
        std::nth_element(border[k].begin(), border[k].begin() + border[k].size() / 2, border[k].end());
        bg[k] = border[k][border[k].size() / 2];
    }
    g.figure.resize(Glance::W * Glance::H);
    int strong = 0;
    for (int y = 0; y < Glance::H; ++y)
        for (int x = 0; x < Glance::W; ++x) {
            const QRgb c = g.small[y * Glance::W + x];
            const int d = std::max({std::abs(qRed(c) - bg[0]), std::abs(qGreen(c) - bg[1]), std::abs(qBlue(c) - bg[2])});
            g.figure[y * Glance::W + x] = d > 28;
            g.figureCount += d > 28;
            strong += d > 60;
        }
    g.strongShare = double(strong) / (Glance::W * Glance::H);
    return g;
}

// The share of the two figures that differs: a pixel differs where only one picture has its
// figure there, or where both do in clearly different colours. The background tint of a topic
// does not count, so the same drawing on two tints comes out near 0.
double differingShare(const Glance& a, const Glance& b, bool mirrorB = false)
{
    int differing = 0, figure = 0;
    for (int y = 0; y < Glance::H; ++y)
        for (int x = 0; x < Glance::W; ++x) {
            const int xb = mirrorB ? Glance::W - 1 - x : x;
            const bool fa = a.figure[y * Glance::W + x], fb = b.figure[y * Glance::W + xb];
            if (!fa && !fb)
                continue;
            ++figure;
            if (fa != fb) {
                ++differing;
                continue;
            }
            const QRgb p = a.small[y * Glance::W + x], q = b.small[y * Glance::W + xb];
            differing += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q))}) > 48;
        }
    return figure ? double(differing) / figure : 0;
}

} // namespace

class TestData : public QObject {
    Q_OBJECT

private:
    QList<Record> records_;

    struct Pic {
        QString file; // folder/folderN.jpg
        QString word;
        int topic;
        Glance look;
        QString label() const { return QStringLiteral("%1 (%2)").arg(file, word); }
    };
    QList<Pic> pics_;

    // Every word picture at a glance, made once for the checks that compare them all.
    const QList<Pic>& allPictures()
    {
        if (!pics_.isEmpty())
            return pics_;
        const QString pictures = dataDir + QStringLiteral("Pictures/");
        for (int i = 0; i < TopicCatalogue::TopicCount; ++i) {
            const Record* r = recordFor(i);
            if (!r)
                continue;
            for (int n = 0; n < 9; ++n) {
                const QString name = r->folder + QLatin1Char('/') + r->folder + QString::number(n) + QStringLiteral(".jpg");
                const QImage img(pictures + name);
                if (!img.isNull())
                    pics_.append({name, r->words.value(n), i, glance(img)});
            }
        }
        return pics_;
    }

    std::vector<float> plainShares_; // pair (a, b), a < b, at a * count + b

    // The differing share of every pair of pictures, worked out once for both checks.
    double plainShare(qsizetype a, qsizetype b)
    {
        const QList<Pic>& pics = allPictures();
        if (plainShares_.empty()) {
            plainShares_.assign(size_t(pics.size()) * size_t(pics.size()), 0.f);
            for (qsizetype i = 0; i < pics.size(); ++i)
                for (qsizetype j = i + 1; j < pics.size(); ++j)
                    plainShares_[size_t(i * pics.size() + j)] = float(differingShare(pics[i].look, pics[j].look));
        }
        return plainShares_[size_t(std::min(a, b) * pics.size() + std::max(a, b))];
    }

    static constexpr double LookAlikeShare = 0.35;

    static QString pairKey(const QString& a, const QString& b)
    {
        return a < b ? a + QStringLiteral(" | ") + b : b + QStringLiteral(" | ") + a;
    }

    // The record the program finds for catalogue entry i: the first with that title.
    const Record* recordFor(int i) const
    {
        for (const Record& r : records_)
            if (r.title == TopicCatalogue::title(i))
                return &r;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QFile f(dataDir + QStringLiteral("words_d.txt"));
        QVERIFY2(f.open(QIODevice::ReadOnly), "data/words_d.txt cannot be read");
        QStringList fields = readAllFields(f.readAll());
        while (!fields.isEmpty() && fields.last().isEmpty()) // a final line break
            fields.removeLast();
        QVERIFY2(fields.size() % 11 == 0,
                 qPrintable(QStringLiteral("%1 fields, not a whole number of 11-field records").arg(fields.size())));
        for (qsizetype i = 0; i < fields.size(); i += 11)
            records_.append({fields[i], fields[i + 1], fields.mid(i + 2, 9)});
    }

    void everyTopicHasOneRecordOfNineWords()
    {
        QStringList failures;
        QHash<QString, int> titles;
        for (const Record& r : records_)
            ++titles[r.title];
        QSet<QString> folders;
        for (int i = 0; i < TopicCatalogue::TopicCount; ++i) {
            const QString title = TopicCatalogue::title(i);
            const int count = titles.value(title);
            if (count != 1) {
                failures << QStringLiteral("%1 records titled \"%2\"").arg(count).arg(title);
                if (count == 0)
                    continue;
            }
            const Record& r = *recordFor(i);
            static const QRegularExpression asciiName(QStringLiteral("^[A-Za-z0-9_]+$"));
            if (!asciiName.match(r.folder).hasMatch())
                failures << QStringLiteral("\"%1\": media folder \"%2\" is not a plain ASCII name").arg(title, r.folder);
            if (folders.contains(r.folder))
                failures << QStringLiteral("\"%1\": media folder \"%2\" used by another topic").arg(title, r.folder);
            folders.insert(r.folder);
            QSet<QString> seen;
            for (int n = 0; n < r.words.size(); ++n) {
                const QString& w = r.words[n];
                if (w.isEmpty())
                    failures << QStringLiteral("\"%1\": word %2 is empty").arg(title).arg(n);
                else if (seen.contains(w))
                    failures << QStringLiteral("\"%1\": \"%2\" twice").arg(title, w);
                // A replacement character means a byte that Windows-1252 does not define.
                if (w.contains(QChar::ReplacementCharacter))
                    failures << QStringLiteral("\"%1\": word %2 is not valid Windows-1252").arg(title).arg(n);
                seen.insert(w);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void everyPictureLoadsInItsSize()
    {
        QStringList failures;
        const QString pictures = dataDir + QStringLiteral("Pictures/");
        for (int i = 0; i < TopicCatalogue::TopicCount; ++i) {
            const Record* r = recordFor(i);
            if (!r)
                continue; // reported by the record check
            for (int n = 0; n < 9; ++n) {
                const QString name = r->folder + QLatin1Char('/') + r->folder + QString::number(n) + QStringLiteral(".jpg");
                const QString problem = pictureProblem(pictures + name, QSize(250, 180));
                if (!problem.isEmpty())
                    failures << name + QStringLiteral(": ") + problem;
            }
        }
        const struct { const char* name; QSize size; } specials[] = {
            {"blue.jpg", {250, 180}}, {"red.jpg", {250, 180}}, {"question_mark.jpg", {250, 180}},
            {"santa fe stucco.bmp", {256, 256}}, {"menu.jpg", {929, 687}},
            {"cover0.jpg", {464, 343}}, {"cover1.jpg", {464, 343}}, {"cover2.jpg", {464, 343}}, {"cover3.jpg", {464, 343}},
        };
        for (const auto& s : specials) {
            const QString problem = pictureProblem(pictures + QLatin1String(s.name), s.size);
            if (!problem.isEmpty())
                failures << QLatin1String(s.name) + QStringLiteral(": ") + problem;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A child who learnt a picture for one word names it so wherever it appears, so no picture
    // may stand for two words, and within a topic no two may be told apart only by a detail.
    // Measured on the real pictures: the same drawing on two topic tints differs in under 10 %
    // of its figure, the closest different pictures (two emoji faces) in 13 %; within a topic
    // the closest are the calendar pages of the months and the shop fronts, at about 15 %.
    void noPictureStandsForTwoWords()
    {
        const QList<Pic>& pics = allPictures();
        QCOMPARE(pics.size(), TopicCatalogue::TopicCount * 9);
        QStringList failures;
        for (qsizetype a = 0; a < pics.size(); ++a)
            for (qsizetype b = a + 1; b < pics.size(); ++b) {
                const double share = plainShare(a, b);
                const bool sameTopic = pics[a].topic == pics[b].topic;
                if (share >= (sameTopic ? 0.14 : 0.12))
                    continue;
                // Left and right in one topic are each other's mirror image on purpose.
                if (sameTopic && differingShare(pics[a].look, pics[b].look, true) < 0.03)
                    continue;
                failures << QStringLiteral("%1 and %2 %3 (%4 % differs)")
                                .arg(pics[a].label(), pics[b].label(),
                                     share < 0.12 ? QStringLiteral("are the same picture")
                                                  : QStringLiteral("look alike in one topic"))
                                .arg(share * 100, 0, 'f', 1);
            }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // Two words drawn nearly alike are learnt as one: an envelope with an "E" for the e-mail
    // beside the plain envelope, a bed with a sleeper beside the empty bed. Any two different
    // words whose figures differ in under 35 % (mirror images included) must be a pair looked
    // at and listed in look_alike_pairs.txt: mostly templates that differ by design only in
    // their marker (positions, directions, shop fronts, number cards, emoji faces). A new pair
    // fails, and so does a listed pair that no longer looks alike, so the list stays true.
    // Measured: the e-mail and the envelope differed in 16 %, sleeping and the bed in 34 %;
    // redrawn, neither pair comes under 40 %.
    void noTwoWordsLookAlikeUnlessReviewed()
    {
        QFile f(QStringLiteral(LEXI_LOOK_ALIKE_LIST));
        QVERIFY2(f.open(QIODevice::ReadOnly | QIODevice::Text), "look_alike_pairs.txt cannot be read");
        QSet<QString> reviewed;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const QStringList cols = line.split(QLatin1Char('|'));
            if (line.startsWith(QLatin1Char('#')) || cols.size() < 2)
                continue;
            reviewed.insert(pairKey(cols[0].trimmed(), cols[1].trimmed()));
        }
        const QList<Pic>& pics = allPictures();
        QStringList failures;
        QSet<QString> alike;
        for (qsizetype a = 0; a < pics.size(); ++a)
            for (qsizetype b = a + 1; b < pics.size(); ++b) {
                if (pics[a].word == pics[b].word) // das Bett in two topics
                    continue;
                // Where one figure is more than twice the other, they differ in over a third
                // whichever way they lie: no need to compare them pixel by pixel.
                const int ca = pics[a].look.figureCount, cb = pics[b].look.figureCount;
                if (ca + cb == 0 || double(std::abs(ca - cb)) / (ca + cb) >= LookAlikeShare)
                    continue;
                double share = plainShare(a, b);
                if (share >= LookAlikeShare)
                    share = differingShare(pics[a].look, pics[b].look, true);
                if (share >= LookAlikeShare)
                    continue;
                const QString key = pairKey(pics[a].file, pics[b].file);
                alike.insert(key);
                if (!reviewed.contains(key))
                    failures << QStringLiteral("new look-alike pair (%1 % differs): %2 | %3 | %4 / %5")
                                    .arg(share * 100, 0, 'f', 1)
                                    .arg(pics[a].file, pics[b].file, pics[a].word, pics[b].word);
            }
        for (const QString& key : std::as_const(reviewed))
            if (!alike.contains(key))
                failures << QStringLiteral("listed as alike but no longer alike, drop it from the list: ") + key;
        failures.sort();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A pale thing on a pale background (a white swan on light blue) vanishes at a glance.
    void everyPictureStandsOutFromItsBackground()
    {
        QStringList failures;
        const QString pictures = dataDir + QStringLiteral("Pictures/");
        for (int i = 0; i < TopicCatalogue::TopicCount; ++i) {
            const Record* r = recordFor(i);
            if (!r)
                continue;
            for (int n = 0; n < 9; ++n) {
                const QString name = r->folder + QLatin1Char('/') + r->folder + QString::number(n) + QStringLiteral(".jpg");
                const QImage img(pictures + name);
                if (img.isNull())
                    continue; // reported by the picture check
                const double share = glance(img).strongShare;
                if (share < 0.015)
                    failures << QStringLiteral("%1 (%2): only %3 % of it stands out from the background")
                                    .arg(name, r->words.value(n)).arg(share * 100, 0, 'f', 1);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void everyRecordingIsPcmWav()
    {
        QStringList names;
        for (int i = 0; i < TopicCatalogue::TopicCount; ++i)
            if (const Record* r = recordFor(i))
                for (int n = 0; n < 9; ++n)
                    names << r->folder + QLatin1Char('/') + r->folder + QString::number(n) + QStringLiteral(".wav");
        for (int code = 65; code <= 90; ++code)
            names << QStringLiteral("Alphabet/Alphabet%1.wav").arg(code);
        names << QStringLiteral("Blank.wav") << QStringLiteral("Music.wav") << QStringLiteral("success.wav")
              << QStringLiteral("laugh.wav") << QStringLiteral("dingdong.wav") << QStringLiteral("error.wav")
              << QStringLiteral("complete.wav") << QStringLiteral("click.wav") << QStringLiteral("uhu.wav");
        QStringList failures;
        for (const QString& name : names) {
            const QString problem = wavProblem(dataDir + QStringLiteral("Sounds/") + name);
            if (!problem.isEmpty())
                failures << name + QStringLiteral(": ") + problem;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestData)
#include "tst_data.moc"
