// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a word file field by field: the one reader of the word-set file and of users' lists.
//  - A field ends at a comma or a line break (LF, CR or CRLF).
//  - Blanks before a field are skipped; an unquoted field runs to the next comma or line end,
//    without its trailing blanks.
//  - A field that begins with a double quote runs to the next double quote; what follows the
//    closing quote up to the next comma or line end is skipped.
//  - An empty line, or nothing between two commas, is an empty field.
#include <QByteArray>
#include <QtGlobal>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

class FieldReader {
public:
    // Reads Windows-1252 bytes from an open device, which must outlive the reader.
    explicit FieldReader(QIODevice* device);
    // Reads text that is already decoded; it must outlive the reader.
    explicit FieldReader(const QString* text);
    // Reads the next field into `field`; false at the end of the input.
    bool next(QString& field);
    // The line (from 1) on which the field read last begins.
    int line() const { return fieldLine_; }
    // Whether the field read last holds a line break (a quoted field whose closing quote is on a
    // later line).
    bool spansLines() const { return spansLines_; }
    // A field longer than this keeps only its beginning, so a binary file cannot fill memory.
    static constexpr int MaxFieldLength = 4096;

private:
    static constexpr int BlockSize = 4096;
    bool fill();
    int peek();
    int get();
    void skipLineBreak(int c);
    QIODevice* dev_ = nullptr;
    const QString* text_ = nullptr;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int fieldLine_ = 0;
    bool spansLines_ = false;
};

// A field with the line it begins on.
struct ReadField {
    QString text;
    int line = 0;
    bool spansLines = false;
};

// Every field of a byte string (tests and small files). At most maxFields when maxFields >= 0.
QStringList readAllFields(const QByteArray& bytes, int maxFields = -1);
// Every field of decoded text, with its line. At most maxFields when maxFields >= 0.
QList<ReadField> readFieldsWithLines(const QString& text, int maxFields = -1);
