// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordsets/FieldReader.h"

#include <QBuffer>

#include "wordsets/Cp1252.h"

FieldReader::FieldReader(QIODevice* device) : dev_(device) {}

bool FieldReader::fill()
{
    if (pos_ < buffer_.size())
        return true;
    // Reading in blocks: the device is asked once per block, not once per character.
    buffer_ = dev_->read(BlockSize);
    pos_ = 0;
    return !buffer_.isEmpty();
}

int FieldReader::peek()
{
    if (!fill())
        return -1;
    return static_cast<unsigned char>(buffer_[pos_]);
}

int FieldReader::get()
{
    if (!fill())
        return -1;
    return static_cast<unsigned char>(buffer_[pos_++]);
}

void FieldReader::skipLineBreak(int c)
{
    if (c == '\r' && peek() == '\n')
        get();
}

bool FieldReader::next(QString& field)
{
    field.clear();
    int c = peek();
    if (c < 0)
        return false;
    while (c == ' ' || c == '\t') {
        get();
        c = peek();
    }
    auto append = [&field](int code) {
        if (field.size() < MaxFieldLength)
            field.append(cp1252::toChar(static_cast<unsigned char>(code)));
    };
    if (c == '"') {
        get();
        while ((c = get()) >= 0 && c != '"')
            append(c);
        // Whatever follows the closing quote is read over up to the field's end.
        while ((c = get()) >= 0 && c != ',' && c != '\n' && c != '\r') {
        }
        skipLineBreak(c);
        return true;
    }
    while ((c = get()) >= 0 && c != ',' && c != '\n' && c != '\r')
        append(c);
    skipLineBreak(c);
    while (!field.isEmpty() && (field.back() == u' ' || field.back() == u'\t'))
        field.chop(1);
    return true;
}

QStringList readAllFields(const QByteArray& bytes, int maxFields)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    FieldReader reader(&buffer);
    QStringList out;
    QString f;
    while ((maxFields < 0 || out.size() < maxFields) && reader.next(f))
        out.append(f);
    return out;
}
