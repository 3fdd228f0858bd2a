// SPDX-License-Identifier: GPL-3.0-or-later
// The field reader over any bytes: it comes to an end, keeps every field within its limit, and
// reads the same fields whether the device hands it the bytes in blocks or a few at a time.
#include <QBuffer>

#include "FuzzSupport.h"
#include "wordsets/FieldReader.h"

namespace {
// A device that gives at most `step` bytes a read, as a pipe or a slow disk may.
class Trickle : public QIODevice {
public:
    Trickle(const QByteArray& bytes, qint64 step) : bytes_(bytes), step_(step) { open(ReadOnly | Unbuffered); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, step_, qint64(bytes_.size()) - pos_});
        std::memcpy(data, bytes_.constData() + pos_, size_t(n));
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 step_;
    qint64 pos_ = 0;
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::init(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList whole = readAllFields(bytes);
    // Every field but the last ends at a byte of its own.
    FUZZ_CHECK(size_t(whole.size()) <= size, QString::number(whole.size()));
    for (const QString& f : whole) {
        FUZZ_CHECK(f.size() <= FieldReader::MaxFieldLength, QString::number(f.size()));
    }

    Trickle device(bytes, qint64(1 + size % 13));
    FieldReader reader(&device);
    QStringList pieces;
    QString f;
    while (reader.next(f))
        pieces.append(f);
    FUZZ_CHECK(pieces == whole, QStringLiteral("%1 fields in blocks, %2 in pieces").arg(whole.size()).arg(pieces.size()));

    // A limit keeps the first fields and reads no further.
    const int half = int(whole.size() / 2);
    FUZZ_CHECK(readAllFields(bytes, half) == whole.mid(0, half), QString::number(half));
    return 0;
}
