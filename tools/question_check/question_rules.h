#pragma once
// The Tic-Tac-Toe question files: their readable sources under data/tictactoe, the file each
// source becomes, and the rules a question file must keep for the window to serve every level.
// Qt Core only, so the build-time checker and the tests share this one copy of the rules.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

constexpr int QuestionLevelCount = 4;
constexpr int QuestionMaxLength = 254;  // 255 and more would show in the overflow label
constexpr int AnswerMaxLength = 35;

struct QuestionTopic {
    const char *source;    // data/tictactoe/<source>.txt
    const char *fileName;  // the question file the window reads
    const char *title;
    std::array<int, QuestionLevelCount> questions;  // exactly this many per level
};

// Bible, TV-Show Biz, History, Anything Goes: the window's topic order.
const QList<QuestionTopic> &questionTopics();
// The topic whose source stem or question file name is `name` (case ignored), if any.
std::optional<QuestionTopic> questionTopicNamed(const QString &name);

struct Question {
    int level = 0;          // 1 to 4
    int kind = 0;           // 0 for an open question, else the kind digit 1 to 4
    QString text;           // without the kind digit
    QStringList answers;    // the correct answer first, then three wrong ones
    int sourceLine = 0;     // the line it stands on in its source or file, 0 when it has none
};

struct QuestionProblem {
    int line;  // 1-based line of the file (or source) the problem stands on
    QString message;
    QString text() const { return QStringLiteral("line %1: %2").arg(line).arg(message); }
};

struct ParsedQuestions {
    QList<Question> questions;
    QList<QuestionProblem> problems;  // lines of the source
};

// A source: "[level N]" headers in order, then per question a text line (optionally starting
// with "[k] " for kind digit k) and an indented line "= correct | wrong | wrong | wrong".
// Blank lines and lines starting with '#' are skipped.
ParsedQuestions parseQuestionSource(const QByteArray &utf8);

// The question file: per question the line "kind digit + text","k*correct*wrong*wrong*wrong*"
// (k is the kind digit, 0 for none), an "END","END" line after levels 1 to 3, Windows-1252,
// CR LF. Line n of the file comes from source line sourceLines[n - 1] (0 for END lines).
QByteArray encodeQuestionFile(const QList<Question> &questions, QList<int> *sourceLines = nullptr);

// Every rule the file breaks, each naming its line; empty when it is good. Reads the bytes as
// they are, so a hand-made file is judged as strictly as a built one. Besides the form and the
// counts: no question of a level names the correct answer of another (or a plural or possessive
// of it), no wrong answer is the answer of a which-of-these question of the level, and American
// spelling throughout (no "colour", "travelled", "defence" ...), no two questions of the file
// offer the same three wrong answers around different correct ones, and no correct answer is the
// one choice of its four joined by "or", "then" or a comma.
QList<QuestionProblem> questionFileProblems(const QuestionTopic &topic, const QByteArray &file);

// The questions of a file that passes the check, in file order, each with its line in the file.
QList<Question> readQuestionFile(const QByteArray &file);

// The lower-case words of a Hunspell dictionary (its .dic file): the plain English words a
// surname can also be (King, Temple, Star), which on their own tell nothing.
QSet<QString> commonWordsOf(const QByteArray &dic);

// A question of one topic that tells on a question of any topic and level.
struct CrossGiveaway {
    int topic; // index of the telling question's topic in the lists checked
    int line;  // its line (Question::sourceLine)
    QString message;
};

// The questions of all topics checked together: no question's text may hold another question's
// correct answer of four letters or more (its article left off, in any of its forms), nor the
// surname of a person's name that is the answer, unless that surname is a common word. A pair
// within one level of one topic is judged by questionFileProblems, which also counts shorter
// answers; its surnames are judged here.
QList<CrossGiveaway> crossGiveaways(const QList<QList<Question>> &topics, const QStringList &topicNames,
                                    const QSet<QString> &commonWords);
