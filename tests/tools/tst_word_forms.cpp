// The forms of a word the content checks take for the word itself, so that a Word Scrambler hint
// or a crossword clue naming another answer is caught, and a longer word that only begins like
// an answer is not.
#include "core/word_forms.h"

#include <QTest>

class TestWordForms : public QObject {
    Q_OBJECT
private slots:
    void formsOfAWord_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("same");
        const auto row = [](const char *form, const char *word, bool same) {
            QTest::addRow("%s %s", form, word) << QString::fromLatin1(form) << QString::fromLatin1(word) << same;
        };
        row("HEN", "HEN", true);
        row("COWS", "COW", true);
        row("BOXES", "BOX", true);
        row("CANDIES", "CANDY", true);
        row("TOYS", "TOY", true);
        row("RAINED", "RAIN", true);
        row("RAINING", "RAIN", true);
        row("ICED", "ICE", true);
        row("ICING", "ICE", true);
        row("CARRIED", "CARRY", true);
        row("DRUMMING", "DRUM", true);
        row("HATTED", "HAT", true);
        row("QUIZZES", "QUIZ", true);
        row("VISITED", "VISIT", true);
        row("FEET", "FOOT", true);
        row("MICE", "MOUSE", true);
        row("KNIVES", "KNIFE", true);
        // Longer words that only begin like the word, and a word's own stem.
        row("HATED", "HAT", false);
        row("HATES", "HAT", false);
        row("PARTY", "PART", false);
        row("CORNER", "CORN", false);
        row("EGGPLANT", "EGG", false);
        row("HONEY", "HONE", false);
        row("COW", "COWS", false);
    }
    void formsOfAWord()
    {
        QFETCH(QString, form);
        QFETCH(QString, word);
        QFETCH(bool, same);
        QCOMPARE(isFormOf(form, word), same);
    }
};

QTEST_GUILESS_MAIN(TestWordForms)
#include "tst_word_forms.moc"
