#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class SpellDictionaryLoad;
class SpellingDictionary;

// A change-all pair: a word (or a two-word phrase) and what it becomes.
struct ChangeAllPair {
    QString word;
    QString replacement;
};

// The spell checker of the Daily Planner and the To Do List.
//
// Dictionaries: the system's Hunspell en_US dictionary, and the user dictionary
// "CustomDict1.dct" in the program folder (one word a line, Windows-1252, CR LF). Every checker
// of the run shares the user dictionary: it is read whenever a checker is made and rewritten
// whole by Add.
//
// A check goes through the text word by word (letters with inner apostrophes; tokens holding a
// digit are skipped):
//  - a word or two-word phrase found in the change-all list (any case) is replaced without a
//    dialog, keeping the replaced word's initial capital; each one counts as a change;
//  - any other word unknown to the dictionaries and to this checker's Ignore All list raises
//    wordFound and is put to the user through Services::spellUi(), over the window the checker
//    was made with (its parent);
//  - at the end, also when nothing was questioned: textChanged, then dialogClosed.
// The signals are emitted inside check(), which blocks until the text is done or cancelled.
class SpellChecker : public QObject {
    Q_OBJECT
public:
    explicit SpellChecker(QObject *parent = nullptr);

    // Where the en_US dictionary is looked for; empty means the system's folder. Tests point it
    // elsewhere to run without a dictionary.
    static void setDictionaryFolder(const QString &folder);
    static QString dictionaryFolder();
    static inline const QString UserDictionaryName = QStringLiteral("CustomDict1.dct");
    // The words of a user dictionary file's bytes: one a line, trimmed, the first spelling of
    // each word whatever its case.
    static QStringList userDictionaryWords(const QByteArray &bytes);

    // False when the en_US dictionary could not be loaded: no word is then questioned, and only
    // the change-all pairs apply.
    bool hasDictionary() const;
    // True once the en_US dictionary has been read (or found missing): it is read a moment after
    // the checker is made, or at once when something above needs it, which then waits for it.
    bool dictionaryRead() const;

    void setText(const QString &text) { text_ = text; }
    QString text() const { return text_; }
    void check();

    // Kept for the windows; it changes nothing.
    void setCheckOption(int option) { checkOption_ = option; }
    int checkOption() const { return checkOption_; }
    // Kept for the windows; it changes nothing.
    void setClosing(bool closing) { closing_ = closing; }
    bool closing() const { return closing_; }

    // The number of changes the last check made to its text.
    int changeCount() const { return changeCount_; }
    // The word in hand: its 0-based position in text() and its length.
    int wordStart() const { return wordStart_; }
    int wordLength() const { return wordLength_; }
    // Where the word in hand shows on the screen, set by the window on wordFound so the dialog
    // leaves it in sight; cleared before every wordFound.
    void setKeepClear(const QRect &area) { keepClear_ = area; }
    QRect keepClear() const { return keepClear_; }

    // The change-all list, in the order the pairs were added; the first pair of a word wins.
    void addPair(const QString &word, const QString &replacement);
    int pairCount() const { return int(pairs_.size()); }
    // Pair k from 0: its word in capitals, and its replacement as it was given.
    QString pairWord(int k) const;
    QString pairReplacement(int k) const;
    const QList<ChangeAllPair> &pairs() const { return pairs_; }

signals:
    void wordFound(int start, int length);
    // Every dialog answer but Cancel, by its code (SpellAction).
    void dialogAction(int action);
    void textChanged();
    void dialogClosed(bool cancelled);
    void helpRequested();

private:
    struct Word {
        int start;
        int end;
    };
    std::optional<Word> nextWord(int from) const;
    // Applies the change-all pair for the phrase or word at `word`, if there is one, and gives
    // the position after it.
    std::optional<int> applyPair(const Word &word);
    bool isKnown(const QString &word) const;
    // Replaces text_[start, end) and gives the position after the new text.
    int replace(int start, int end, const QString &with);
    void addToUserDictionary(const QString &word);

    QString text_;
    int checkOption_ = 0;
    bool closing_ = false;
    int changeCount_ = 0;
    int wordStart_ = 0;
    int wordLength_ = 0;
    QRect keepClear_;
    QList<ChangeAllPair> pairs_;
    QHash<QString, int> pairIndex_; // word or "WORD WORD" in capitals -> its first pair
    // The shared dictionary, waited for at its first use.
    SpellingDictionary *dictionary() const;
    std::shared_ptr<SpellDictionaryLoad> dictionary_;
    QSet<QString> ignoreAll_; // lower case
};
