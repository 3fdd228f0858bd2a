// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of "Puzzlespiel", without the screen: ten pictures a game, each under twelve pieces,
// two of them lifted at the start and one more after each wrong attempt; a picture named at
// attempt a (1..10) gives 11 - a points, and after ten wrong attempts it gives nothing.
#include <QString>
#include <array>
#include <cstdint>

class JigsawRules {
public:
    static constexpr int PieceCount = 12;
    static constexpr int PicturesPerGame = 10;
    static constexpr int LastAttempt = 10;

    QString Answer; // the word to type, as the field must read in the end
    int16_t WordIndex = 0;
    int16_t Attempt = 0; // 1..10; 11 after a tenth wrong attempt
    bool Solved = false;
    int16_t Score = 0;
    int16_t PictureCount = 0; // the picture being played, 1..10

    void newGame();
    // The next picture of the game, all its pieces covered.
    void nextPicture();
    // The picture's word: word wordIndex of the set, to be typed as `answer`; the first attempt.
    void newWord(int wordIndex, const QString& answer);
    // Reseeds the generator from the clock and lifts two pieces, never the two middle ones (5 and
    // 6) and never the same one twice.
    void liftStartingPieces();
    // Reseeds the generator from the clock and lifts a piece that is still covered; returns it.
    int liftOneMore();
    // Every piece covered again.
    void coverAll();
    bool lifted(int k) const { return lifted_[size_t(k)]; }
    int liftedCount() const;

    enum class Verdict { Named, Wrong, Failed };
    // Judges an attempt. Named and Failed end the picture; Wrong asks for one more attempt.
    Verdict check(const QString& attempt);
    // The end of a picture: its points go to the score when it was named.
    void scorePicture();
    bool lastPicture() const { return PictureCount == PicturesPerGame; }
    // A named picture earns "Fantastisch !" rather than "Gut !".
    bool fantastic() const { return Score > 80 || (!lastPicture() && Attempt < 4); }

private:
    std::array<bool, PieceCount> lifted_{};
};
