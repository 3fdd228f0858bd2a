// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordsets/FieldReader.h"

#include <QBuffer>

#include "wordsets/Cp1252.h"

FieldReader::FieldReader(QIODevice* device) : dev_(device) {}

FieldReader::FieldReader(const QString* text) : text_(text) {}

bool FieldReader::fill()
{
    // Decoded text needs no refill; fill only tells whether characters remain.
    if (text_)
        return pos_ < text_->size();
    if (pos_ < buffer_.size())
        return true;
    // Reading in blocks: the device is asked once per block, not once per character.
    buffer_ = dev_->read(BlockSize);
    // The new block is read from its start; an empty read ends the input, which peek and get
    // report as -1.
    pos_ = 0;
    return !buffer_.isEmpty();
}

int FieldReader::peek()
{
    if (!fill())
        return -1;
    return text_ ? int(text_->at(pos_).unicode()) : static_cast<unsigned char>(buffer_[pos_]);
}

int FieldReader::get()
{
    if (!fill())
        return -1;
    const int c = text_ ? int(text_->at(pos_++).unicode()) : static_cast<unsigned char>(buffer_[pos_++]);
    // CR LF is one line break, counted at its LF.
    if (c == '\n' || (c == '\r' && peek() != '\n'))
        ++line_;
    return c;
}

void FieldReader::skipLineBreak(int c)
{
    // After a field that ended at CR, the LF of a CRLF pair is taken here; without this it would
    // end an extra empty field.
    if (c == '\r' && peek() == '\n')
        get();
}

bool FieldReader::next(QString& field)
{
    field.clear();
    spansLines_ = false;
    int c = peek();
    // At the very end no field is read, so "a," gives one field; blanks alone before the end still
    // give an empty one.
    if (c < 0)
        return false;
    while (c == ' ' || c == '\t') {
        get();
        c = peek();
    }
    // Taken after the blanks, so it is the line of the field's first character.
    fieldLine_ = line_;
    auto append = [this, &field](int code) {
        // Characters past MaxFieldLength are still read but dropped, so the reader keeps its place
        // in the input.
        if (field.size() < MaxFieldLength)
            field.append(text_ ? QChar(char16_t(code)) : cp1252::toChar(static_cast<unsigned char>(code)));
    };
    if (c == '"') {
        get();
        // Commas and line breaks stay in a quoted field; without a closing quote it runs to the
        // end of the input.
        while ((c = get()) >= 0 && c != '"') {
            spansLines_ = spansLines_ || c == '\n' || c == '\r';
            append(c);
        }
        // Whatever follows the closing quote is read over up to the field's end.
        while ((c = get()) >= 0 && c != ',' && c != '\n' && c != '\r') {
        }
        skipLineBreak(c);
        return true;
    }
    while ((c = get()) >= 0 && c != ',' && c != '\n' && c != '\r')
        append(c);
    skipLineBreak(c);
    // Only an unquoted field loses its trailing blanks; a quoted one keeps them.
    while (!field.isEmpty() && (field.back() == u' ' || field.back() == u'\t'))
        field.chop(1);
    return true;
}

QStringList readAllFields(const QByteArray& bytes, int maxFields)
{
    // QBuffer takes a non-const array, so it reads a copy.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    FieldReader reader(&buffer);
    QStringList out;
    QString f;
    // The count is checked before next, so no field past maxFields is read.
    while ((maxFields < 0 || out.size() < maxFields) && reader.next(f))
        out.append(f);
    return out;
}

QList<ReadField> readFieldsWithLines(const QString& text, int maxFields)
{
    FieldReader reader(&text);
    QList<ReadField> out;
    QString f;
    while ((maxFields < 0 || out.size() < maxFields) && reader.next(f))
        out.append({f, reader.line(), reader.spansLines()});
    return out;
}
