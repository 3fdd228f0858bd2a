// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer field of "Puzzlespiel". It holds exactly as many characters as the answer, a "?" for
// every letter still to be found, and is edited in overwrite mode by the rules below, never by
// the text box's own editing. The cursor p counts the characters before it (0..n); e is the
// answer's character just after the cursor. Each rule returns true when it refuses with a beep.
#include <QString>

namespace jigsaw {

// A letter: Windows-1252 codes 65..90, 97..122 and 192..255; everything else (blank,
// apostrophe, hyphen, digits, brackets, 91..96, 123..191) is not.
bool isLetter(QChar c);

struct AnswerField {
    QString answer;
    QString text;
    int cursor = 0;

    // The opening field: letters masked with "?", a leading article ("der ", "DAS ", "eine " ...)
    // written out, and the cursor after it.
    void open(const QString& word);
    // After a wrong attempt: the right characters stay, the answer's non-letters come back, the
    // rest is "?".
    void hint();
    // The position before the first "?", or -1 when there is none.
    int firstBlank() const;

    enum class Key { Home, End, Left, Right, Delete };
    bool key(Key k);
    // A character typed on the keyboard; u'\b' is Backspace.
    bool typed(QChar k);
    // The on-screen letter with the capital's code c (65..90).
    bool onScreenLetter(int c);
    // A German letter button whose tag holds the small letter's code t (228, 246, 252, 223).
    bool germanLetter(int t);
};

} // namespace jigsaw
