// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/JigsawAnswer.h"

#include <array>

#include "wordsets/Cp1252.h"

namespace jigsaw {

namespace {

// code maps a QChar to its Windows-1252 code and fromCode maps it back, so every range test below
// works on those codes rather than on Unicode values.
int code(QChar c) { return cp1252::codeOf(c); }
QChar fromCode(int c) { return cp1252::toChar(static_cast<unsigned char>(c)); }

// A small letter's capital is 32 below it, e.g. 116 "t" and 84 "T".
bool smallAz(int c) { return c >= 97 && c <= 122; }
bool capitalAz(int c) { return c >= 65 && c <= 90; }
// à..þ and À..Þ, whose capitals are 32 below (÷ and × are no letters' pairs).
bool smallAccented(int c) { return c >= 224 && c <= 254 && c != 247; }
bool capitalAccented(int c) { return c >= 192 && c <= 222 && c != 215; }

// A typed letter takes the case of the answer's letter at its place, so "t" on a "T" writes "T".
// Ä, Ö and Ü typed on a German keyboard follow the same rule as a..z.
QChar caseOf(QChar k, QChar e)
{
    const int kc = code(k);
    const int ec = code(e);
    // A small letter typed on a capital drops by 32, e.g. "ä" 228 on "Ä" 196 gives 196; a key that
    // is no letter comes back unchanged.
    if ((smallAz(kc) && capitalAz(ec)) || (smallAccented(kc) && capitalAccented(ec)))
        return fromCode(kc - 32);
    if ((capitalAz(kc) && smallAz(ec)) || (capitalAccented(kc) && smallAccented(ec)))
        return fromCode(kc + 32);
    return k;
}

} // namespace

bool isLetter(QChar c)
{
    const int x = code(c);
    // Unlike the accented pairs above, this takes all of 192..255, 215 and 247 included.
    return capitalAz(x) || smallAz(x) || (x >= 192 && x <= 255);
}

void AnswerField::open(const QString& word)
{
    answer = word;
    QString mask = word;
    // Only letters are masked, so blanks, hyphens and apostrophes show from the start.
    for (QChar& c : mask)
        if (isLetter(c))
            c = u'?';
    static const std::array<const char*, 8> articles = {"der ", "DER ", "das ", "DAS ", "die ", "DIE ", "ein ", "EIN "};
    int kept = 0;
    for (const char* a : articles)
        if (word.startsWith(QLatin1String(a)))
            kept = 4;
    if (kept == 0 && (word.startsWith(QLatin1String("eine ")) || word.startsWith(QLatin1String("EINE "))))
        kept = 5;
    text = word.left(kept) + mask.mid(kept);
    cursor = kept;
}

void AnswerField::hint()
{
    QString out;
    out.reserve(answer.size());
    // A place keeps its character only while it equals the answer's, so a wrong letter goes back
    // to "?".
    for (int i = 0; i < answer.size(); ++i) {
        const QChar a = answer[i];
        if (i < text.size() && text[i] == a)
            out.append(a);
        else
            out.append(isLetter(a) ? QChar(u'?') : a);
    }
    text = out;
}

int AnswerField::firstBlank() const { return int(text.indexOf(u'?')); }

bool AnswerField::key(Key k)
{
    const int n = int(answer.size());
    switch (k) {
    case Key::Home: cursor = 0; return false;
    case Key::End: cursor = n; return false;
    case Key::Left:
        if (cursor > 0)
            --cursor;
        return false;
    case Key::Right:
        if (cursor < n)
            ++cursor;
        return false;
    case Key::Delete:
        // Delete refuses at the end; at 0 it writes "?" without looking at the answer, and
        // elsewhere it blanks only letters, so non-letters stay in place.
        if (cursor >= n)
            return true;
        if (cursor == 0) {
            text[0] = u'?';
            cursor = 1;
            return false;
        }
        if (isLetter(answer[cursor]))
            text[cursor] = u'?';
        ++cursor;
        return false;
    }
    return false;
}

bool AnswerField::typed(QChar k)
{
    const int n = int(answer.size());
    const bool backspace = k == u'\b';
    if (cursor >= n && !backspace)
        return false; // the field is full: its maximum length takes the character
    if (backspace) {
        // Backspace refuses at 0; at the end it blanks the last place whatever it holds, and
        // elsewhere only a letter before the cursor.
        if (cursor == 0)
            return true;
        if (cursor < n && isLetter(answer[cursor - 1]))
            text[cursor - 1] = u'?';
        if (cursor == n)
            text[n - 1] = u'?';
        --cursor;
        return false;
    }
    const QChar e = answer[cursor];
    // A non-letter key is taken only where it equals the answer's character, e.g. a hyphen on a
    // hyphen.
    if (!isLetter(k) && k != e)
        return true;
    k = caseOf(k, e);
    if (k == e || isLetter(e))
        text[cursor] = k;
    ++cursor; // on the blank after an article the cursor steps over it and nothing is written
    return false;
}

bool AnswerField::onScreenLetter(int c)
{
    const int n = int(answer.size());
    if (cursor >= n)
        return false;
    const QChar e = answer[cursor];
    // c is the capital's code, raised by 32 when the answer has a..z there: 84 "T" on "t" gives
    // 116.
    const QChar letter = fromCode(smallAz(code(e)) ? c + 32 : c);
    if (isLetter(e) || e == letter)
        text[cursor] = letter;
    ++cursor;
    return false;
}

bool AnswerField::germanLetter(int t)
{
    if (cursor >= text.size())
        return false;
    const int ec = code(answer[cursor]);
    bool refused = false;
    // The cursor moves on even when the answer's character is a code up to 64 or 91..96 and the
    // press is refused.
    if (ec <= 64 || (ec >= 91 && ec <= 96)) {
        refused = true;
    } else {
        const bool capital = capitalAz(ec) || (ec >= 192 && ec <= 222);
        // On a capital, 228 "ä" becomes 196 "Ä"; 223 is outside 224..254 and stays as it is.
        text[cursor] = fromCode(t >= 224 && t <= 254 && capital ? t - 32 : t);
    }
    ++cursor;
    return refused;
}

} // namespace jigsaw
