// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordsets/Cp1252.h"

namespace cp1252 {

namespace {
// 0x80..0x9F; 0 where the code is unused (those decode as the C1 control of the same number).
const char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
} // namespace

QChar toChar(unsigned char code)
{
    // Only the codes 0x80..0x9F with a table entry are mapped through it; an unused one in that
    // range, like every other byte, becomes the character of the same number.
    if (code >= 0x80 && code <= 0x9F && High[code - 0x80])
        return QChar(High[code - 0x80]);
    return QChar(char16_t(code));
}

int codeOf(QChar c)
{
    // Below 0x80 and from 0xA0 to 0xFF the character's number is its code, as in Latin-1.
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // An unused slot matches the C1 control of its own number, so U+0081 gives 0x81 and toChar and
    // codeOf undo each other.
    for (int i = 0; i < 32; ++i)
        if (High[i] == u || (!High[i] && u == 0x80 + i))
            return 0x80 + i;
    return -1;
}

QString decode(const QByteArray& bytes)
{
    QString out;
    // Each byte gives exactly one character, so the size is known beforehand.
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(toChar(static_cast<unsigned char>(b)));
    return out;
}

QByteArray encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = codeOf(c);
        out.append(code < 0 ? '?' : char(code));
    }
    return out;
}

} // namespace cp1252
