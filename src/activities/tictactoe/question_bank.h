#pragma once
// The questions of Knowledge Tic-Tac-Toe: four topic files, each read into four level lists of
// fixed capacity, and the draw of one question without repetition per topic and level. The
// lists live here, outside the window, so they can be tested without one.

#include <QString>
#include <array>
#include <vector>

constexpr int TopicCount = 4;
constexpr int QuestionLevels = 4;

// The topics in their fixed order; a "Computer Chooses" square draws one of these numbers.
enum TicTacToeTopic { TopicBible = 1, TopicTvShowBiz = 2, TopicHistory = 3, TopicAnythingGoes = 4 };

struct TopicFile {
    const char *fileName;
    std::array<int, QuestionLevels> lastIndex; // capacity of levels 1 to 4
};
// Topic 1 to 4.
const TopicFile &topicFile(int topic);

struct LevelQuestions {
    // Indexes 0 to the level's last index; 0 is never used.
    std::vector<QString> QuestionList;
    std::vector<QString> AnswerList;
    std::vector<int> UsedFlags;
    int QuestionCount = 0;
    int UsedCount = 0;
};

class TopicQuestions {
public:
    explicit TopicQuestions(int topic = TopicBible);

    int topic() const { return topic_; }
    const LevelQuestions &level(int level) const { return levels_[size_t(qBound(1, level, QuestionLevels))]; }

    // Reads the topic's file into the four levels; reads it once more when one of the entries
    // every level must start with is empty.
    void LoadTopicQuestions();
    // Draws a question of `level` not drawn yet in the level's cycle; a used-up cycle starts
    // again, counted in `newCycles` for the window's "all displayed" box. An empty entry reads
    // the file once more. False (both texts empty) when the level has nothing to offer, or when
    // the question drawn lacks one of its four answers: that one is refused, used up for the
    // cycle, and the level's other questions play.
    bool DrawTopicQuestion(int level, QString &question, QString &answerField, int *newCycles = nullptr);
    // Whether the level holds a question that can be asked; with `skipKindOne` (the None
    // difficulty) a question of kind 1 does not count.
    bool hasUsableQuestion(int level, bool skipKindOne) const;
    // A question text and an answer field with its four answers, none blank.
    static bool canBeAsked(const QString &question, const QString &answerField);

    // Every list, count and flag empty.
    void clear();
    void clearUsedCounts();
    // How often the file has been read since construction (tests).
    int fileReads() const { return fileReads_; }

    // The item of the level's "all displayed" box.
    static QString allDisplayedItem(int level);

private:
    void readFileOnce();
    bool firstEntriesFilled() const;

    int topic_;
    std::array<LevelQuestions, QuestionLevels + 1> levels_; // by level 1 to 4
    int fileReads_ = 0;
};
