// The shipped thoughts and the rules the build checks them against.
#include "core/quote_table_data.h"
#include "core/thought_content_rules.h"
#include "core/sequential_file.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Reads one committed source file from data/thoughts under the directory named by the
// KESTROVA_SOURCE_DIR environment variable, as raw bytes for the block parsers.
QByteArray readShipped(const char *name)
{
    QFile file(qEnvironmentVariable("KESTROVA_SOURCE_DIR") + QStringLiteral("/data/thoughts/") + QLatin1String(name));
    // A failed open returns an empty QByteArray rather than stopping the test, so an unset
    // variable or missing file reaches the caller's parser as empty text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of the Famous Quotes table, as the build's check reads them.
QStringList quoteTexts()
{
    QStringList quotes;
    for (const QuoteTableEntry &quote : kBuiltInQuotes)
        quotes << QString::fromLatin1(quote.text).replace(QLatin1Char('*'), QLatin1Char(' ')).simplified();
    return quotes;
}

// A made-up word of its own for item i ("qb", "qc" ...), so that no two fixture items share an idea.
QString tag(int i)
{
    QString word;
    // The do-while always writes at least one letter, so tag(0) gives "qa" rather than a bare "q".
    do {
        // Base-26 digits are prepended least significant first, so the word reads most significant
        // first: tag(1) is "qb", tag(17) is "qr", tag(26) gives 0 → 'a' then 1 → 'b', "qba", and
        // tag(61) gives 'j' then 'c', "qcj".
        word.prepend(QChar(u'a' + i % 26));
        i /= 26;
    } while (i > 0);
    return QStringLiteral("q") + word;
}

// A valid set of thoughts to break one thing at a time: thought i reads "A <tag> is / and so on.".
QList<ThoughtLines> goodThoughts()
{
    QList<ThoughtLines> thoughts;
    // Counting from 1 puts tag(k + 1) at list index k, so index 16 holds "A qr is", which the
    // rules report as thought 17.
    for (int i = 1; i <= GeneralThoughtCount; ++i)
        thoughts << ThoughtLines{QStringLiteral("A %1 is").arg(tag(i)), QStringLiteral("and so on.")};
    return thoughts;
}

QList<HumorousPair> goodPairs()
{
    QString source;
    for (int i = 1; i <= HumorousPairCount; ++i)
        source += QStringLiteral("Why is the %1\nstill here?\n--\nBecause it is.\n\n").arg(tag(i));
    return parseHumorousBlocks(source.toUtf8());
}

} // namespace

// Registers HumorousPair with Qt's meta-type system, which QTest::addColumn<HumorousPair> and
// QFETCH need in order to store and fetch pairs in data rows.
Q_DECLARE_METATYPE(HumorousPair)

class TestThoughtContent : public QObject {
    Q_OBJECT
private slots:
    // Reads back the generated Thought1.Fil and Thought2.Fil from the build's content folder
    // through SequentialReader under the ContentText limits, checking that no item is empty and
    // that the item counts match the constants the rules enforce.
    void shippedFilesReadBackWhole()
    {
        const QString dir = QStringLiteral(KESTROVA_BUILD_CONTENT_DIR);
        auto general = SequentialReader::fromPath(dir + QStringLiteral("/Thought1.Fil"), FileLimits::ContentText);
        // A false reader ends the test here, before the loop would use it.
        QVERIFY(general);
        int thoughts = 0;
        while (!general->atEnd()) {
            const QString item = general->readItem();
            QVERIFY2(!item.isEmpty(), "no thought is empty");
            ++thoughts;
        }
        QCOMPARE(thoughts, GeneralThoughtCount);

        auto humorous = SequentialReader::fromPath(dir + QStringLiteral("/Thought2.Fil"), FileLimits::ContentText);
        QVERIFY(humorous);
        int items = 0;
        while (!humorous->atEnd()) {
            QVERIFY(!humorous->readItem().isEmpty());
            ++items;
        }
        // Each humorous record holds two items, set-up then punch line, as the two quoted fields
        // in fileFormatJoinsLinesWithStars show, so the count is twice the number of pairs.
        QCOMPARE(items, 2 * HumorousPairCount);
    }

    // Pins the byte layout: a thought's lines are joined by '*', wrapped in double quotes and
    // ended by CRLF, with é written as the single byte 0xE9 rather than UTF-8; a humorous pair is
    // two such quoted fields separated by a comma, set-up first.
    void fileFormatJoinsLinesWithStars()
    {
        const QByteArray bytes = generalThoughtsFile({{QStringLiteral("Café, then"), QStringLiteral("home.")}});
        QCOMPARE(bytes, QByteArray("\"Caf\xE9, then*home.\"\r\n"));
        const QByteArray pair = humorousThoughtsFile({{{QStringLiteral("Why?")}, {QStringLiteral("Because."), QStringLiteral("Yes.")}}});
        QCOMPARE(pair, QByteArray("\"Why?\",\"Because.*Yes.\"\r\n"));
    }

    // Each row gives a 0-based list index, the lines to put there and the one expected message;
    // messages count thoughts from 1 and quote the thought's first line, so index 4 is reported as
    // thought 5. An empty message means the replacement must pass.
    void rulesRefuseBadThoughts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("problem");
        // Thirty-seven letters is one past the 36-character line limit for general thoughts;
        // humorous lines below are allowed 44.
        QTest::newRow("37 characters") << 4 << QStringList{QString(37, QLatin1Char('a'))}
                                       << QStringLiteral("thought 5 (\"%1\"): line \"%1\" has 37 characters, more than 36")
                                              .arg(QString(37, QLatin1Char('a')));
        // The double quote is refused because the file format wraps each thought in double quotes.
        QTest::newRow("double quote") << 0 << QStringList{QStringLiteral("Say \"hi\"")}
                                      << QStringLiteral("thought 1 (\"Say \"hi\"\"): line \"Say \"hi\"\" holds the character \", which the file format reserves");
        // Index 2 holds thought 3, "A qd is" / "and so on."; this copy differs only in letter case
        // and doubled spaces and is still called a repeat, so the comparison ignores both.
        QTest::newRow("repeated") << 9 << QStringList{QStringLiteral("a QD  IS"), QStringLiteral("and so  on.")}
                                  << QStringLiteral("thought 10 (\"a QD  IS\"): it repeats thought 3");
        // The nine words are the sentence's distinct words with case folded: "A" and "a" count
        // once among its eleven.
        QTest::newRow("a quote of the table") << 4
            << QStringList{QStringLiteral("A journey of a thousand miles"), QStringLiteral("begins with a single step.")}
            << QStringLiteral("thought 5 (\"A journey of a thousand miles\"): it repeats the Famous Quotes line "
                              "\"A journey of a thousand miles begins with a single step.\" (9 words in common)");
        // Nine lines is one past the limit of 8.
        QTest::newRow("nine lines") << 1 << QStringList(9, QStringLiteral("x y"))
                                    << QStringLiteral("thought 2 (\"x y\"): it has 9 lines, not 1 to 8");
        QTest::newRow("blank at end") << 2 << QStringList{QStringLiteral("loose ")}
                                      << QStringLiteral("thought 3 (\"loose \"): line \"loose \" has a blank at an end");
        // U+2603 has no Windows-1252 byte, so it cannot be written in the single-byte file format.
        QTest::newRow("outside the set") << 3 << QStringList{QStringLiteral("snow \u2603")}
                                         << QStringLiteral("thought 4 (\"snow \u2603\"): line \"snow \u2603\" holds a character outside printable Windows-1252 (U+2603)");
        // A one-word line inside a longer thought is refused, while the next row shows a thought
        // that is only one word passes.
        QTest::newRow("a word alone") << 5 << QStringList{QStringLiteral("Taste the first tomato"), QStringLiteral("slowly.")}
            << QStringLiteral("thought 6 (\"Taste the first tomato\"): line \"slowly.\" is a word on its own; keep it with its neighbor");
        // An empty expected problem: a whole thought of one word is allowed.
        QTest::newRow("a thought of one word") << 5 << QStringList{QStringLiteral("Breathe.")} << QString();
        // The middle line ends in "and", a word the rule ties to the line after it; the next row
        // does the same with the article "the".
        QTest::newRow("a line leaning on the next") << 6
            << QStringList{QStringLiteral("Keep a drawer for string,"), QStringLiteral("tape and"), QStringLiteral("a spare card.")}
            << QStringLiteral("thought 7 (\"Keep a drawer for string,\"): line \"tape and\" ends in \"and\", which belongs with the next line");
        QTest::newRow("an article at a line's end") << 6 << QStringList{QStringLiteral("Music makes the"), QStringLiteral("chores go faster.")}
            << QStringLiteral("thought 7 (\"Music makes the\"): line \"Music makes the\" ends in \"the\", which belongs with the next line");
    }

    // Every row starts from goodThoughts, which must itself pass, so the single expected problem
    // can only come from the replaced item. The empty second argument leaves out the display-width
    // check, and the quote texts feed the Famous Quotes rule.
    void rulesRefuseBadThoughts()
    {
        QFETCH(int, index);
        QFETCH(QStringList, lines);
        QFETCH(QString, problem);
        QList<ThoughtLines> thoughts = goodThoughts();
        QCOMPARE(generalThoughtProblems(thoughts, {}, quoteTexts()), QStringList());
        // The replacement takes a good thought's place, so the thought count stays right and
        // raises no problem of its own.
        thoughts[index] = lines;
        QCOMPARE(generalThoughtProblems(thoughts, {}, quoteTexts()), problem.isEmpty() ? QStringList() : QStringList{problem});
    }

    // Two items put in at once; a near-duplicate is a problem of the later one, naming the earlier.
    void nearDuplicatesNameTheEarlierItem_data()
    {
        // In the expected messages the alike words appear reduced and in alphabetical order,
        // plurals losing their ending (days → day, ones → one), and the first number is how many
        // words are shared.
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QStringList>("later");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("a word left out")
            << QStringList{QStringLiteral("Rainy days make"), QStringLiteral("the sunny ones feel brighter.")}
            << QStringList{QStringLiteral("Rainy days make"), QStringLiteral("the sunny ones brighter.")}
            << QStringList{QStringLiteral("thought 30 (\"Rainy days make\"): it nearly repeats thought 20 "
                                          "(5 of 6 words alike: brighter, day, one, rainy, sunny)")};
        // Inflected forms meet: "gardens" and "harvests" match "garden" and "harvest", and those
        // two words alone make the near-duplicate.
        QTest::newRow("endings changed")
            << QStringList{QStringLiteral("Share the garden"), QStringLiteral("and the harvest.")}
            << QStringList{QStringLiteral("Sharing gardens"), QStringLiteral("shares harvests.")}
            << QStringList{QStringLiteral("thought 30 (\"Sharing gardens\"): it nearly repeats thought 20 "
                                          "(2 of 4 words alike: garden, harvest)")};
        // Below the threshold: two shared words of six.
        QTest::newRow("a theme shared")
            << QStringList{QStringLiteral("A garden grows one seed"), QStringLiteral("at a time.")}
            << QStringList{QStringLiteral("Winter is a good time"), QStringLiteral("to dream about gardens.")}
            << QStringList();
        // One shared word is never enough, however short the items.
        QTest::newRow("one word shared")
            << QStringList{QStringLiteral("Your best is enough.")} << QStringList{QStringLiteral("Joy is best shared.")}
            << QStringList();
    }
    void nearDuplicatesNameTheEarlierItem()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QStringList, later);
        QFETCH(QStringList, problems);
        QList<ThoughtLines> thoughts = goodThoughts();
        // Indices 19 and 29 are thoughts 20 and 30 in the messages; the call passes no quote
        // texts, so only the items themselves are compared.
        thoughts[19] = earlier;
        thoughts[29] = later;
        QCOMPARE(generalThoughtProblems(thoughts, {}), problems);
    }

    // A short thought whose few telling words come back in a longer one is a near-duplicate, unless
    // those words are found all over the set.
    void tellingWordsWeighByHowRareTheyAre_data()
    {
        // spread is how many other thoughts, besides the two under test, receive each of the two
        // shared words.
        QTest::addColumn<int>("spread");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("the two alone hold them")
            << 0 << QStringList{QStringLiteral("thought 30 (\"Point out one thing\"): it nearly repeats thought 20 "
                                               "(its telling words alike: thing, well)")};
        QTest::newRow("twenty more hold each") << 20 << QStringList();
    }
    void tellingWordsWeighByHowRareTheyAre()
    {
        QFETCH(int, spread);
        QFETCH(QStringList, problems);
        QList<ThoughtLines> thoughts = goodThoughts();
        // The three-line thought 30 shares with thought 20 only "thing" and "well"; with spread 0
        // no other thought holds either word, so those rare words are enough to flag it.
        thoughts[19] = {QStringLiteral("Do one thing at a time,"), QStringLiteral("and do it well.")};
        thoughts[29] = {QStringLiteral("Point out one thing"), QStringLiteral("someone did well today."),
                        QStringLiteral("It costs you one sentence.")};
        // With spread 20, thoughts at indices 100 to 119 gain a line holding "thing" and those at
        // 150 to 169 one holding "well"; each added line has two or more words, so it raises no
        // one-word-line problem.
        for (int i = 0; i < spread; ++i) {
            thoughts[100 + i] << QStringLiteral("A thing.");
            thoughts[150 + i] << QStringLiteral("Well, so on.");
        }
        // The two rows differ only in how widely the words are spread, so the outcome depends on
        // their rarity alone.
        QCOMPARE(generalThoughtProblems(thoughts, {}), problems);
    }

    // The width predicate gets each line and answers whether it fits; here it refuses only "A qr
    // is", which tag(17) puts at index 16, so exactly thought 17 is reported.
    void displayWidthAndCountsAreChecked()
    {
        QList<ThoughtLines> thoughts = goodThoughts();
        const auto narrow = [](const QString &line) { return line != QLatin1String("A qr is"); };
        QCOMPARE(generalThoughtProblems(thoughts, narrow),
                 QStringList{QStringLiteral("thought 17 (\"A qr is\"): line \"A qr is\" is wider than the display")});
        // One item short of the required count gives a single problem about the count, not one per
        // item.
        thoughts.removeLast();
        QCOMPARE(generalThoughtProblems(thoughts, {}), QStringList{QStringLiteral("214 thoughts, not 215")});
    }

    void humorousBlocksAndTheirRules()
    {
        // goodPairs puts tag(2), "qc", at list index 1. Every good pair ends with the same
        // "Because it is.", and the baseline still has to pass.
        QList<HumorousPair> pairs = goodPairs();
        QCOMPARE(pairs.size(), HumorousPairCount);
        QCOMPARE(pairs.at(1).setUp, (QStringList{QStringLiteral("Why is the qc"), QStringLiteral("still here?")}));
        QCOMPARE(pairs.at(1).punchLine, QStringList{QStringLiteral("Because it is.")});
        QCOMPARE(humorousPairProblems(pairs, quoteTexts()), QStringList());

        // Each edit below breaks one rule in a different pair, and the six problems come back in
        // pair order: pair 7 (index 6) loses its punch line.
        pairs[6].punchLine = {};
        // Pair 8 takes pair 3's exact set-up, which is reported as a repeat of that set-up.
        pairs[7].setUp = pairs[2].setUp;
        // Pair 9's punch line grows to three lines, the first added one being 43 'b's plus " b",
        // 45 characters; this one pair yields two problems, the line count before the width.
        pairs[8].punchLine << QString(43, QLatin1Char('b')) + QStringLiteral(" b") << QStringLiteral("c d");
        // A pair is compared whole: the same joke told with another set-up.
        pairs[30] = {{QStringLiteral("Why was the bicycle"), QStringLiteral("so sleepy?")}, {QStringLiteral("It was two-tired.")}};
        // "two-tired" and "too tired" both reduce to "tir", which with "bicycle" makes 2 of 4
        // words, so pair 41 (index 40) is flagged against pair 31 (index 30).
        pairs[40] = {{QStringLiteral("Why did the bicycle"), QStringLiteral("lie down?")}, {QStringLiteral("It was too tired.")}};
        // Pair 10's last line "over?" stands alone.
        pairs[9].setUp = {QStringLiteral("Why did the owl invite"), QStringLiteral("its friends"), QStringLiteral("over?")};
        const QStringList problems = humorousPairProblems(pairs, quoteTexts());
        QCOMPARE(problems.size(), 6);
        QVERIFY(problems.at(0).startsWith(QLatin1String("pair 7 (\"Why is the qh\"): its punch line has 0 lines")));
        QVERIFY(problems.at(1).endsWith(QLatin1String("its set-up repeats pair 3")));
        QVERIFY(problems.at(2).endsWith(QLatin1String("its punch line has 3 lines, not 1 to 2")));
        QVERIFY(problems.at(3).contains(QLatin1String("has 45 characters, more than 44")));
        QCOMPARE(problems.at(4), QStringLiteral("pair 10 (\"Why did the owl invite\"): line \"over?\" is a word on its own; "
                                                "keep it with its neighbor"));
        QCOMPARE(problems.at(5), QStringLiteral("pair 41 (\"Why did the bicycle\"): it nearly repeats pair 31 "
                                                "(2 of 4 words alike: bicycle, tir)"));
    }

    // One joke told twice under other words: its set-up again with a new turn, its turn again
    // after a new set-up, or one closing device reused; a theme shared is no repeat.
    void jokePartsAreComparedAlone_data()
    {
        // Rows give the earlier and later pair and the expected end of the message; the test puts
        // them at indices 5 and 20, so messages read pair 6 and pair 21.
        QTest::addColumn<HumorousPair>("earlier");
        QTest::addColumn<HumorousPair>("later");
        QTest::addColumn<QString>("problem");
        // Only the set-ups are alike here: built, cushion and fort, with "cushions" reduced to its
        // singular.
        QTest::newRow("set-up retold")
            << HumorousPair{{QStringLiteral("My brother built a fort"), QStringLiteral("out of every cushion in the house.")},
                            {QStringLiteral("Dad has nowhere to sit.")}}
            << HumorousPair{{QStringLiteral("The kids built a fort"), QStringLiteral("out of the sofa cushions.")},
                            {QStringLiteral("Dad has watched TV"), QStringLiteral("from the floor all week.")}}
            << QStringLiteral("its set-up nearly repeats pair 6's (3 of 7 words alike: built, cushion, fort)");
        // The apostrophe is dropped, so "hasn't" compares as "hasnt" in both punch lines.
        QTest::newRow("turn retold")
            << HumorousPair{{QStringLiteral("He looked at his sandwich"), QStringLiteral("under a microscope.")},
                            {QStringLiteral("He hasn't eaten lunch since.")}}
            << HumorousPair{{QStringLiteral("Mom bought a snow shovel"), QStringLiteral("in October.")},
                            {QStringLiteral("It hasn't snowed since.")}}
            << QStringLiteral("its punch line nearly repeats pair 6's (2 of 5 words alike: hasnt, since)");
        // The shared ending phrase "to keep it safe" is named as a reused closing rather than
        // counted as alike words.
        QTest::newRow("closing device reused")
            << HumorousPair{{QStringLiteral("My sister's diary has a lock.")},
                            {QStringLiteral("She locked the key inside it"), QStringLiteral("to keep it safe.")}}
            << HumorousPair{{QStringLiteral("The pirate drew a map.")},
                            {QStringLiteral("He buried the map with the gold,"), QStringLiteral("to keep it safe.")}}
            << QStringLiteral("its punch line ends as pair 6's does (\"to keep it safe\")");
        // The shared ending "all of it" is made only of common words, so it is not reported.
        QTest::newRow("closing of common words only")
            << HumorousPair{{QStringLiteral("Grandpa asked for the salt.")}, {QStringLiteral("We gave him all of it.")}}
            << HumorousPair{{QStringLiteral("The baby wanted the moon.")}, {QStringLiteral("She will have all of it.")}}
            << QString();
        QTest::newRow("a theme shared")
            << HumorousPair{{QStringLiteral("Dad climbed onto the roof"), QStringLiteral("to get our ball back.")},
                            {QStringLiteral("Now we wait for someone"), QStringLiteral("to get Dad back.")}}
            << HumorousPair{{QStringLiteral("Dad started jogging"), QStringLiteral("every morning at six.")},
                            {QStringLiteral("The dog hides at five to six.")}}
            << QString();
        // Some turns are one joke however they are worded: a count that comes back smaller, and
        // others who rearrange their days around someone's routine. Clock times and lengths of
        // time count nothing, and a turn told once is no repeat.
        const HumorousPair cookies{{QStringLiteral("We baked forty cookies"), QStringLiteral("for the bake sale.")},
                                   {QStringLiteral("We took thirty-one.")}};
        // Forty cookies end as thirty-one and two dozen rolls as nineteen: both punch lines give a
        // smaller count than their set-up, and the second is reported as the first told again.
        QTest::newRow("a shrinking count")
            << cookies
            << HumorousPair{{QStringLiteral("Grandma baked two dozen rolls.")},
                            {QStringLiteral("Grandpa counted them twice."), QStringLiteral("The second time, there were nineteen.")}}
            << QStringLiteral("its turn, a count that shrinks by the punch line, is pair 6's told again");
        QTest::newRow("a routine avoided")
            << HumorousPair{{QStringLiteral("Dad started jogging"), QStringLiteral("every morning at six.")},
                            {QStringLiteral("The dog has started hiding"), QStringLiteral("at five to six.")}}
            << HumorousPair{{QStringLiteral("My sister practices the piano"), QStringLiteral("for an hour every evening.")},
                            {QStringLiteral("Now the neighbors take their walk"), QStringLiteral("at seven.")}}
            << QStringLiteral("its turn, others changing their habits around someone's routine, is pair 6's told again");
        // From here on cookies is the later pair at index 20; each earlier pair carries numbers
        // that must not read as a shrinking count, so nothing is reported.
        QTest::newRow("a smaller number of other things")
            << HumorousPair{{QStringLiteral("Our essay had to be"), QStringLiteral("two hundred words long.")},
                            {QStringLiteral("I wrote 'It rained' a hundred times.")}}
            << cookies << QString();
        QTest::newRow("clock times")
            << HumorousPair{{QStringLiteral("The bus comes at eight.")}, {QStringLiteral("We get there at ten to eight.")}}
            << cookies << QString();
        QTest::newRow("a length of time")
            << HumorousPair{{QStringLiteral("Dad said he would be"), QStringLiteral("twenty minutes in the store.")},
                            {QStringLiteral("We have played I Spy for five.")}}
            << cookies << QString();
    }
    void jokePartsAreComparedAlone()
    {
        QFETCH(HumorousPair, earlier);
        QFETCH(HumorousPair, later);
        QFETCH(QString, problem);
        QList<HumorousPair> pairs = goodPairs();
        // Both pairs sit among otherwise good pairs, so any problem can only be between these two.
        pairs[5] = earlier;
        pairs[20] = later;
        // The expected message starts with the later pair's number and first set-up line.
        const QString name = QStringLiteral("pair 21 (\"%1\"): ").arg(later.setUp.first());
        QCOMPARE(humorousPairProblems(pairs), problem.isEmpty() ? QStringList() : QStringList{name + problem});
    }

    // The riddle books' worn set-ups open only a few pairs, however their lines are broken.
    void wornSetUpsAreCounted()
    {
        QList<HumorousPair> pairs = goodPairs();
        // Pairs 11, 21 and 41 use "What did ... say to ...?", two of them across a line break;
        // pair 31's "say when" does not match, so the third use, pair 41, exceeds the limit of 2.
        pairs[10].setUp = {QStringLiteral("What did the spoon say to the fork?")};
        pairs[20].setUp = {QStringLiteral("What did the pencil say"), QStringLiteral("to the paper?")};
        pairs[30].setUp = {QStringLiteral("What did the moon say when it rose?")};
        pairs[40].setUp = {QStringLiteral("What did the door say"), QStringLiteral("to the key?")};
        // Pairs 51 and 61 both end "to the doctor", and with a limit of 1 the second is reported.
        pairs[50].setUp = {QStringLiteral("Why did the clock go to the doctor?")};
        pairs[60].setUp = {QStringLiteral("Why did the chair"), QStringLiteral("go to the doctor?")};
        // Problems come in pair order, one for each overused set-up.
        QCOMPARE(humorousPairProblems(pairs),
                 (QStringList{QStringLiteral("pair 41 (\"What did the door say\"): its set-up is \"What did ... say to ...?\" "
                                             "once more; at most 2 of the pairs may use it"),
                              QStringLiteral("pair 61 (\"Why did the chair\"): its set-up is \"... to the doctor\" "
                                             "once more; at most 1 of the pairs may use it")}));
    }

    // Five punch lines may hand their turn to someone's excuse; a sixth is one too many. Only a
    // person opens it: a pronoun, a name or someone named by their role, not a sign or "it".
    void sayingPunchLinesAreCounted_data()
    {
        QTest::addColumn<QStringList>("punchLine");
        QTest::addColumn<bool>("counted");
        QTest::newRow("a pronoun") << QStringList{QStringLiteral("She says the paper was too small.")} << true;
        QTest::newRow("a role") << QStringList{QStringLiteral("The driver says it was the first breakdown"),
                                               QStringLiteral("anyone has ever cheered.")}
                                << true;
        QTest::newRow("a role with words before it")
            << QStringList{QStringLiteral("My little sister says she let me win.")} << true;
        QTest::newRow("a name on a line of its own")
            << QStringList{QStringLiteral("Grandma says"), QStringLiteral("that explains the car.")} << true;
        QTest::newRow("a title and a name") << QStringList{QStringLiteral("Mr. Park says it was a lovely day.")} << true;
        QTest::newRow("a name that is also a word")
            << QStringList{QStringLiteral("Aunt May says it was a very long book.")} << true;
        QTest::newRow("a sign") << QStringList{QStringLiteral("The sign says 'Closed.'")} << false;
        QTest::newRow("it") << QStringList{QStringLiteral("It says 'Wet paint.'")} << false;
        QTest::newRow("nobody") << QStringList{QStringLiteral("Nobody says a word.")} << false;
        // Only the line's opening names the speaker: here "says" follows "At the bottom it", and
        // in the next row the line opens "Ask Dad", so neither counts.
        QTest::newRow("says later in the line")
            << QStringList{QStringLiteral("At the bottom it says,"), QStringLiteral("'Or just surprise me.'")} << false;
        QTest::newRow("someone else's words") << QStringList{QStringLiteral("Ask Dad what Grandma says.")} << false;
    }
    void sayingPunchLinesAreCounted()
    {
        QFETCH(QStringList, punchLine);
        QFETCH(bool, counted);
        QList<HumorousPair> pairs = goodPairs();
        // Pairs 11, 21, 31, 41 and 51 take up the five allowed uses; tag(1000 + i) gives each a
        // word of its own, so they do not nearly repeat one another.
        for (int i = 1; i <= 5; ++i)
            pairs[10 * i].punchLine = {QStringLiteral("She says the %1 did it.").arg(tag(1000 + i))};
        // Index 60 is pair 61, whose set-up starts "Why is the qcj" since tag(61) is "qcj"; a
        // counted row makes it the sixth use.
        pairs[60].punchLine = punchLine;
        QCOMPARE(humorousPairProblems(pairs),
                 counted ? QStringList{QStringLiteral("pair 61 (\"Why is the qcj\"): its punch line is \"[someone] says ...\" "
                                                      "once more; at most 5 of the pairs may use it")}
                         : QStringList());
    }

    // A punch line that is only the idiom built on its own thing's name or use, or only what the
    // thing is famous for, whether the thing is in the set-up or is the answer, and whether the
    // idiom is one phrase or one word.
    void stockPunsAreRefused_data()
    {
        // Each row gives a set-up, a punch line and the pun the message must name with its thing;
        // an empty pun means the pair passes.
        QTest::addColumn<QStringList>("setUp");
        QTest::addColumn<QStringList>("punchLine");
        QTest::addColumn<QString>("pun");
        QTest::newRow("idiom on the set-up's thing")
            << QStringList{QStringLiteral("What did the judges say"), QStringLiteral("about the shovels?")}
            << QStringList{QStringLiteral("They were Groundbreaking.")}
            << QStringLiteral("\"groundbreaking\", the stock pun on the shovel");
        QTest::newRow("idiom across the punch line's lines")
            << QStringList{QStringLiteral("Why did the giraffe win?")}
            << QStringList{QStringLiteral("She was head"), QStringLiteral("and shoulders above them.")}
            << QStringLiteral("\"head and shoulders\", the stock pun on the giraffe");
        // Here the thing first appears in the punch line, as the answer, not in the set-up.
        QTest::newRow("the thing is the answer")
            << QStringList{QStringLiteral("What never stays down for long?")}
            << QStringList{QStringLiteral("A trampoline. It always bounces back.")}
            << QStringLiteral("\"bounces back\", the stock pun on the trampoline");
        QTest::newRow("one word built on the thing")
            << QStringList{QStringLiteral("Which fruit gets the lead role?")}
            << QStringList{QStringLiteral("The lime. It loves the limelight.")}
            << QStringLiteral("\"limelight\", the stock pun on the lime");
        QTest::newRow("a famous trait of the set-up's thing")
            << QStringList{QStringLiteral("The zebra went to a photo booth.")}
            << QStringList{QStringLiteral("Its pictures came out"), QStringLiteral("in black and white.")}
            << QStringLiteral("\"black and white\", the stock pairing with the zebra");
        QTest::newRow("a trait told around its idiom")
            << QStringList{QStringLiteral("Why does cheese hate having its photo taken?")}
            << QStringList{QStringLiteral("Everybody keeps saying its name.")}
            << QStringLiteral("\"saying its name\", the stock pairing with the cheese");
        QTest::newRow("the trait's thing is the answer")
            << QStringList{QStringLiteral("Who gives the best hugs in the sea?")}
            << QStringList{QStringLiteral("The octopus. Eight arms, no waiting.")}
            << QStringLiteral("\"eight arms\", the stock pairing with the octopus");
        // The thing is the two-word "grandfather clock", and "wristwatch" is named as a pairing
        // with it.
        QTest::newRow("a trait built on the thing's name")
            << QStringList{QStringLiteral("What do you call the grandchild"), QStringLiteral("of a grandfather clock?")}
            << QStringList{QStringLiteral("A wristwatch.")}
            << QStringLiteral("\"wristwatch\", the stock pairing with the grandfather clock");
        QTest::newRow("a trait in a plain word")
            << QStringList{QStringLiteral("Why is a goldfish never bored?")}
            << QStringList{QStringLiteral("Every lap of its bowl feels like the first.")}
            << QStringLiteral("\"the first\", the stock pairing with the goldfish");
        QTest::newRow("a trait told as a turn of time")
            << QStringList{QStringLiteral("The sloth sent a birthday card"), QStringLiteral("to its best friend.")}
            << QStringList{QStringLiteral("It arrived in time for the next one.")}
            << QStringLiteral("\"next one\", the stock pairing with the sloth");
        // The set-up names "fireflies" in the plural, and the message names them as written.
        QTest::newRow("a trait of the animal the set-up hides in a plural")
            << QStringList{QStringLiteral("Why do fireflies hate going"), QStringLiteral("to the movies?")}
            << QStringList{QStringLiteral("Everyone keeps telling them"), QStringLiteral("to turn off their lights.")}
            << QStringLiteral("\"lights\", the stock pairing with the fireflies");
        QTest::newRow("the mole's tunnelling")
            << QStringList{QStringLiteral("The mole took a shortcut"), QStringLiteral("to the garden party.")}
            << QStringList{QStringLiteral("He came up under the cake.")}
            << QStringLiteral("\"came up\", the stock pairing with the mole");
        QTest::newRow("the parrot's talking back")
            << QStringList{QStringLiteral("Why did Grandma cover"), QStringLiteral("the parrot's cage?")}
            << QStringList{QStringLiteral("It kept repeating her phone calls.")}
            << QStringLiteral("\"repeating\", the stock pairing with the parrot");
        QTest::newRow("the lighthouse's light")
            << QStringList{QStringLiteral("Who always loses at hide-and-seek?")}
            << QStringList{QStringLiteral("A lighthouse. It keeps flashing.")}
            << QStringLiteral("\"flashing\", the stock pairing with the lighthouse");
        QTest::newRow("the snail's slowness")
            << QStringList{QStringLiteral("The snail set off for the fair.")}
            << QStringList{QStringLiteral("It arrived a week late.")}
            << QStringLiteral("\"late\", the stock pairing with the snail");
        // From here on each row keeps only part of a stock pun: its words without its thing, its
        // thing without its words, or a word that merely begins like the thing.
        QTest::newRow("the trait's words without its thing")
            << QStringList{QStringLiteral("Grandma says please and thank you"), QStringLiteral("to the smart speaker.")}
            << QStringList{QStringLiteral("She says it's the only one in the house"), QStringLiteral("who listens the first time.")}
            << QString();
        QTest::newRow("the trait's things without their traits")
            << QStringList{QStringLiteral("We saw lions, elephants and penguins"), QStringLiteral("at the zoo.")}
            << QStringList{QStringLiteral("My little brother's favorite was a pigeon"), QStringLiteral("eating a French fry.")}
            << QString();
        QTest::newRow("the idiom without its thing")
            << QStringList{QStringLiteral("Why did the scientists cheer?")}
            << QStringList{QStringLiteral("Her idea was groundbreaking.")} << QString();
        QTest::newRow("the thing only inside its idiom")
            << QStringList{QStringLiteral("Why was the teacher hoarse?")}
            << QStringList{QStringLiteral("She took roll call twice.")} << QString();
        QTest::newRow("the thing without its idiom")
            << QStringList{QStringLiteral("Mom bought a snow shovel"), QStringLiteral("in October.")}
            << QStringList{QStringLiteral("It hasn't snowed since.")} << QString();
        // "Paintings" is "painting" with an ending, not a compound built on "painter", so nothing
        // is refused.
        QTest::newRow("a word with an ending is no compound")
            << QStringList{QStringLiteral("Why is the painter sad?")}
            << QStringList{QStringLiteral("Her paintings keep selling.")} << QString();
    }
    void stockPunsAreRefused()
    {
        QFETCH(QStringList, setUp);
        QFETCH(QStringList, punchLine);
        QFETCH(QString, pun);
        QList<HumorousPair> pairs = goodPairs();
        // Index 11 becomes pair 12; the other pairs stay good, so only this pair can be reported.
        pairs[11] = {setUp, punchLine};
        const QString name = QStringLiteral("pair 12 (\"%1\"): ").arg(setUp.first());
        QCOMPARE(humorousPairProblems(pairs),
                 pun.isEmpty() ? QStringList()
                               : QStringList{name + QStringLiteral("its punch line rests on ") + pun
                                             + QStringLiteral("; give it a turn of the situation instead")});
    }

    // Parses the committed general.txt and humorous.txt rather than the generated .Fil files, so a
    // rule breach is caught in the source text; an unreadable file reaches the parsers as empty
    // bytes.
    void shippedSourcesPassTheRules()
    {
        // The width rule is the build's; here the rest, on the sources as committed.
        QCOMPARE(generalThoughtProblems(parseThoughtBlocks(readShipped("general.txt")), {}, quoteTexts()), QStringList());
        QCOMPARE(humorousPairProblems(parseHumorousBlocks(readShipped("humorous.txt")), quoteTexts()), QStringList());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication with no GUI; the .moc include builds
// the meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestThoughtContent)
#include "tst_thought_content.moc"
