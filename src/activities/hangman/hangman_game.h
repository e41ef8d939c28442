#pragma once
// The game state of one opening of the Hangman window: the word state, the play of the word in
// hand, the counts and the growth of the figure. The window shows what it holds.

#include "activities/hangman/hangman_words.h"

#include <QList>
#include <QString>
#include <array>

class HangmanGame {
public:
    // The five lists and the word in hand.
    HangmanWords Words;

    static constexpr int StageCount = 9;
    static constexpr int LosingMisses = 10;

    int LettersFound = 0;
    int MissCount = 0;
    int LetterHit = 0;
    int GuessBusy = 0;     // 0 = a guess is taken; 99 = guesses are ignored
    int WordsCorrect = 0;
    int WordsWrong = 0;
    std::array<int, 11> StageShown{}; // stages 1 to 9 drawn in random order in this word
    int DisplayOrder = 0;  // 0 in order, 1 in random order
    int LastStage = 0;

    // A word's start: no miss, no letter found, guesses taken.
    void beginWord();
    // A guess accepted: guesses are ignored until it ends.
    void beginGuess() { GuessBusy = 99; }
    // Reveals a guessed letter: the word's positions (from 1) that hold it, each counted found.
    QList<int> revealLetter(const QString &letter);
    // A guess handled: the next one is taken unless the word was won or lost.
    void endGuess();
    bool wordWon() const { return LettersFound == Words.WordLength; }
    void addMiss() { ++MissCount; }
    // The extra-miss rule of the harder levels: while the counter stands odd (and the word is not
    // lost) the same guess counts again; every counted miss moves the counter on.
    bool missCountsAgain() const;
    void stepPenalty() { ++Words.PenaltyStep; }
    void countWin() { ++WordsCorrect; }
    void countLoss() { ++WordsWrong; }
    void chooseDisplayOrder(int index) { DisplayOrder = index == 1 ? 1 : 0; }
    void clearStages() { StageShown.fill(0); }

    // The stage that the miss count just reached adds: the count itself in order, a stage not
    // drawn yet in random order (the tenth miss repeats the last one). 0 or 10 shows nothing.
    int nextStage(int missCount);

    // The shapes (Shape5 to Shape20) that make up stage 1 to 9; empty for any other number.
    static QList<int> stageShapes(int stage);
    // The thanks of the figure after a win for n = 1 to 3; empty for 4 and 5, which keep the
    // text the speech panel has.
    static QString speechText(int n);
    // The letter shown on letter button `index` (0 "A" to 25 "Z").
    static QString letterOf(int index);

    // Everything empty and 0, as the window's close leaves it.
    void ClearHangmanState();
};
