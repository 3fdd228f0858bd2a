// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252, the character set of every word file. Bytes 0x80-0x9F have their own table; the
// rest is Latin-1. The character rules that speak of codes work on these codes.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace cp1252 {

QChar toChar(unsigned char code);
// The code of a character, or -1 when it has none in the set.
int codeOf(QChar c);
QString decode(const QByteArray& bytes);
// Characters outside the set become "?".
QByteArray encode(const QString& text);

} // namespace cp1252
