#pragma once
// The words of a Hunspell dictionary (lower-case stems and their plural, past and -ing forms),
// indexed by their sorted letters, to find the words a word is an anagram of.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class AnagramIndex {
public:
    // Reads <name>.dic and <name>.aff; false with `error` set when they cannot be read.
    bool load(const QString &dicPath, QString *error);
    // The other words spelled with exactly the same letters, sorted.
    QStringList anagramsOf(const QString &word) const;
    qsizetype size() const { return forms_; }

private:
    QHash<QString, QSet<QString>> byLetters_;
    qsizetype forms_ = 0;
};
