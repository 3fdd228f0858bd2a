// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "games/alltopic/HangmanRules.h"

// Slots that test HangmanRules on its own, with no screen and no timers.
class TestHangmanRules : public QObject {
    Q_OBJECT
private slots:
    void games_data();
    void games();
    void newWordForgetsTheLastGame();
    void letterOfKey_data();
    void letterOfKey();
};

// What each judged letter gave: F found, W won, x wrong, L lost.
static QChar verdictChar(HangmanRules::Verdict v)
{
    switch (v) {
    case HangmanRules::Verdict::Found: return u'F';
    case HangmanRules::Verdict::Won: return u'W';
    case HangmanRules::Verdict::Wrong: return u'x';
    case HangmanRules::Verdict::Lost: return u'L';
    }
    // Reached only for a value that is none of the four verdicts; '?' in the string then fails the
    // comparison.
    return u'?';
}

void TestHangmanRules::games_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<QString>("hidden"); // RevealedWord before the first letter
    // Letters are given by the capitals' codes, and the rules match them against letters of either
    // case.
    QTest::addColumn<QString>("letters"); // capitals' codes, judged in turn
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<QString>("revealed");
    QTest::addColumn<int>("wrong");
    // A letter keeps its own case where it shows.
    QTest::newRow("small letters") << "der Tisch" << false << "--- -----" << "TH" << "FF" << "--- T---h" << 0;
    // The word is put in capitals when it is set, so found letters show as capitals too.
    QTest::newRow("capitals") << "der Tisch" << true << "--- -----" << "TH" << "FF" << "--- T---H" << 0;
    QTest::newRow("capitals, the whole word") << "der Tisch" << true << "--- -----" << "TISCHDER" << "FFFFFFFW"
                                              << "DER TISCH" << 0;
    QTest::newRow("both cases at every place") << QString::fromUtf8("der Schraubenschlüssel") << false
                                               << QString::fromUtf8("--- -------------ü----") << "S" << "F"
                                               << QString::fromUtf8("--- S--------s---üss--") << 0;
    // Umlauts, ß, blanks, hyphens and apostrophes show from the start; the last letter wins.
    QTest::newRow("ß") << QString::fromUtf8("dreißig") << false << QString::fromUtf8("----ß--") << "DREIG"
                       << "FFFFW" << QString::fromUtf8("dreißig") << 0;
    QTest::newRow("umlaut in capitals, ß stays") << QString::fromUtf8("süß") << true << QString::fromUtf8("-Üß")
                                                 << "S" << "W" << QString::fromUtf8("SÜß") << 0;
    QTest::newRow("apostrophe") << "der Teller's Rand" << false << "--- ------'- ----" << "RSTDANEL"
                                << "FFFFFFFW" << "der Teller's Rand" << 0;
    // T and S each find both cases: the small s of "das" and the t at the end show too.
    QTest::newRow("hyphen") << "das T-Shirt" << false << "--- -------" << "TS" << "FF" << "--s T-S---t" << 0;
    // Eight wrong letters lose; seven and the whole word still win.
    QTest::newRow("eight wrong") << "der Tisch" << false << "--- -----" << "BFGJKLMN" << "xxxxxxxL" << "--- -----" << 8;
    // After seven wrong letters the game goes on: the whole word still ends in W, with
    // WrongGuesses left at 7.
    QTest::newRow("seven wrong, then found") << "der Tisch" << false << "--- -----" << "BFGJKLMTISCHEDR"
                                             << "xxxxxxxFFFFFFFW" << "der Tisch" << 7;
    QTest::newRow("wrong between right ones") << "der Tisch" << false << "--- -----" << "TAIO" << "FxFx"
                                              << "--- Ti---" << 2;
}

void TestHangmanRules::games()
{
    QFETCH(QString, word);
    QFETCH(bool, capitals);
    QFETCH(QString, hidden);
    QFETCH(QString, letters);
    QFETCH(QString, verdicts);
    QFETCH(QString, revealed);
    QFETCH(int, wrong);
    HangmanRules r;
    // The first argument is kept as WordIndex and plays no part in the judging.
    r.newWord(4, word, capitals);
    QCOMPARE(r.WordIndex, int16_t(4));
    // Capitals keep the same number of characters, which the ß rows depend on.
    QCOMPARE(r.TargetWord.size(), word.size());
    QCOMPARE(r.RevealedWord, hidden);
    QString got;
    for (QChar c : letters) {
        // A letter counts as tried only after it is judged; each letter in these rows is judged
        // once.
        QVERIFY(!r.tried(c.unicode()));
        got += verdictChar(r.judge(c.unicode()));
        QVERIFY(r.tried(c.unicode()));
    }
    QCOMPARE(got, verdicts);
    QCOMPARE(r.RevealedWord, revealed);
    QCOMPARE(r.WrongGuesses, int16_t(wrong));
    // Won: the word as played (in capitals where asked) is all there.
    QCOMPARE(r.RevealedWord == r.TargetWord, verdicts.endsWith(u'W'));
    QCOMPARE(r.lost(), verdicts.endsWith(u'L'));
    // revealAll shows the whole word whether the game was won, lost or unfinished.
    r.revealAll();
    QCOMPARE(r.RevealedWord, r.TargetWord);
}

void TestHangmanRules::newWordForgetsTheLastGame()
{
    HangmanRules r;
    r.newWord(0, QStringLiteral("der Tisch"), false);
    // B and F are not in "der Tisch", so two wrong guesses are counted and T is found.
    for (char c : {'B', 'T', 'F'})
        r.judge(c);
    QCOMPARE(r.WrongGuesses, int16_t(2));
    QVERIFY(r.tried('T') && r.tried('B') && !r.tried('A'));
    // clearTried forgets which letters were tried but keeps the count of wrong guesses.
    r.clearTried();
    QVERIFY(!r.tried('T') && !r.tried('B'));
    QCOMPARE(r.WrongGuesses, int16_t(2));

    r.judge('T');
    // A new word clears both the tried letters and the wrong guesses and hides the new word again.
    r.newWord(1, QStringLiteral("die Tasse"), false);
    QVERIFY(!r.tried('T'));
    QCOMPARE(r.WrongGuesses, int16_t(0));
    QCOMPARE(r.RevealedWord, QStringLiteral("--- -----"));
}

void TestHangmanRules::letterOfKey_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("letter");
    // Capitals and small letters both give the capital's code; 65 to 90 is A to Z.
    QTest::newRow("A") << 65 << 65;
    QTest::newRow("Z") << 90 << 90;
    QTest::newRow("a") << 97 << 65;
    QTest::newRow("z") << 122 << 90;
    // @ [ ` and { sit just outside the two ranges of letters and give 0, as do umlauts, ß and
    // digits.
    QTest::newRow("@") << 64 << 0;
    QTest::newRow("[") << 91 << 0;
    QTest::newRow("`") << 96 << 0;
    QTest::newRow("{") << 123 << 0;
    QTest::newRow("ä") << 228 << 0;
    QTest::newRow("Ä") << 196 << 0;
    QTest::newRow("ß") << 223 << 0;
    QTest::newRow("1") << 49 << 0;
}

void TestHangmanRules::letterOfKey()
{
    QFETCH(int, code);
    QFETCH(int, letter);
    QCOMPARE(HangmanRules::letterOfKey(code), letter);
}

QTEST_MAIN(TestHangmanRules)
#include "tst_hangman_rules.moc"
