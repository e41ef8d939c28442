#pragma once
// The Word Scrambler's six word levels: the word file that fills them, the draw of words
// without repetition, the move from a used-up level to the next, and the scrambler.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class SequentialReader;

class ScramblerWords {
public:
    static constexpr int LevelCount = 6;
    // Slots of a level: 40, and 42 for level 3.
    static int capacity(int level);
    static bool isLevel(int level) { return level >= 1 && level <= LevelCount; }
    // Whether the letters can be put in an order that reads differently: at least two
    // different characters.
    static bool canScramble(const QString &word);

    // Levels 1 to 6 by their number (element 0 unused); slots 0 to the capacity, slot 0 empty.
    std::array<QStringList, LevelCount + 1> LevelWords;
    std::array<QStringList, LevelCount + 1> LevelHints;
    std::array<int, LevelCount + 1> LevelWordCount{};
    std::array<QList<int>, LevelCount + 1> LevelWordUsed;
    std::array<int, LevelCount + 1> LevelUsedCount{};
    int CurrentLevel = 0;
    int CurrentWordCount = 0;
    int CurrentUsedCount = 0;
    int OtherWordsChosen = 0;

    QString CurrentWord;
    QString CurrentHint;
    QString ScrambledWord;
    int DrawnIndex = 0;
    int WordLength = 0;
    int LetterPick = 0;
    int LettersPlaced = 0;
    QList<int> LetterUsed; // positions 0 to the word's length
    int WordFinished = 0;

    // A draw, uniform in [0, 1): the program's random source, or a test's script.
    using Uniform = std::function<double()>;

    ScramblerWords();

    // Every slot, hint and mark of the six levels empty, every count 0.
    void clearLevels();
    // Fills the six levels from an opened word file: blocks 1 to 5 each closed by an "END"
    // pair or by their level's last slot, level 6 to the end of the file or its last slot.
    // Then takes over level 1's count.
    void readLevels(SequentialReader &file);
    // Clears the drawn marks of one level.
    void clearLevelMarks(int level);
    QString wordAt(int level, int slot) const;
    QString hintAt(int level, int slot) const;

    // Draws a word of the current level not drawn since its marks were last cleared, unless a
    // word is still in play.
    void DrawWord(const Uniform &uniform);
    // Builds ScrambledWord from CurrentWord: every letter once, never reading as the word.
    // The word must pass canScramble.
    void Scramble(const Uniform &uniform);

    // The word for the next round: moves on to the next level (6 is followed by 1) while the
    // current one is used up, and passes over words that cannot be scrambled, marking them
    // used. False, with nothing drawn, when no level holds a word that can be scrambled.
    struct NextWord {
        bool found = false;
        bool levelChanged = false;
    };
    NextWord drawNextWord(const Uniform &uniform);
    bool anyUsableWord() const;

private:
    void moveToNextLevel();
};
