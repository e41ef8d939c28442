#pragma once
// The Hangman word lists and the drawing of a word. The state lives here, outside the window,
// so the window only shows what it holds.

#include "core/hangman_word_rules.h"

#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <vector>

// The built-in words of a level (1 to 5), compiled from data/hangman at build time after
// hangman_check has passed them; empty for any other level.
std::span<const char *const> hangmanBuiltInWords(int level);

// One level's words at positions 1 to size(). Position 0 and positions past the end are empty.
class HangmanWordList {
public:
    HangmanWordList() = default;
    explicit HangmanWordList(QStringList words) : words_(std::move(words)) {}
    static HangmanWordList builtIn(int level);

    int size() const { return int(words_.size()); }
    bool isEmpty() const { return words_.isEmpty(); }
    QString at(int position) const;
    const QStringList &words() const { return words_; }

private:
    QStringList words_;
};

// The word state of one opening of the Hangman window. Arrays marked "by level" are indexed
// by the level itself, 1 to 5 (index 0 is unused), and positions run from 1 as in the lists.
class HangmanWords {
public:
    static constexpr int ComputerSelects = 5; // LevelChoice of the "C.S." option

    // The five lists in their built-in order with their sizes; every flag clear, every count 0.
    // The window sets the word-set title and the letter slots itself.
    void loadLists();
    // Only LevelChoice (0 to 5); the window moves the check mark and shows the description.
    void chooseLevel(int index);
    // Level of the next word: drawn at random for "C.S.", else the chosen level.
    int levelOfNewWord() const;
    // Draws a word of the level not drawn yet in the level's cycle (a new cycle once the list is
    // used up) and sets CurrentWord, WordLength and PenaltyStep. True when a new cycle began:
    // the window then says so (wordsUsedMessage).
    bool DrawHangmanWord(int level);
    // Everything empty and 0, as the window's close leaves it.
    void clear();

    // The text of the level description panel for option index 0 to 5.
    static QString levelDescription(int index);
    // The title of the word set, shown while the lists are loaded.
    static QString wordSetTitle();
    // The used-up message for "Level 1" to "Level 5", shown under the title "Word Usage".
    static QString wordsUsedMessage(const QString &levelName);

    std::array<HangmanWordList, HangmanLevelCount + 1> Lists;   // by level
    std::array<int, HangmanLevelCount + 1> ListSize{};          // by level
    std::array<std::vector<int>, HangmanLevelCount + 1> WordUsed; // by level, then position
    std::array<int, HangmanLevelCount + 1> UsedCount{};         // by level
    int LevelChoice = 0;
    QString CurrentWord;
    int WordLength = 0;
    int PenaltyStep = 0;
};
