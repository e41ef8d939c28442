// The Tic-Tac-Toe question files the build writes: they pass their check, fill every level, read
// the same through the program's item reader, and the check names the line of every fault.
#include "question_rules.h"
#include "core/sequential_file.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Registers Question as a metatype so the data-driven giveaway test can carry whole questions
// through QTest columns and QFETCH.
Q_DECLARE_METATYPE(Question)

namespace {

// Returns the whole file, or an empty array when it cannot be opened; callers treat an empty
// result as a missing file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sourcePath(const QuestionTopic &topic)
{
    // Builds the path of a topic's text source under the source tree named by the environment;
    // when that variable is unset, the path starts at "/data".
    return qEnvironmentVariable("KESTROVA_SOURCE_DIR") + QStringLiteral("/data/tictactoe/%1.txt")
                                                             .arg(QLatin1String(topic.source));
}


QByteArray shipped(const QuestionTopic &topic)
{
    // Reads the encoded file the build wrote for the topic, from the content folder fixed at
    // compile time, under the topic's own file name.
    return readFile(QDir(QStringLiteral(KESTROVA_BUILD_CONTENT_DIR)).filePath(QLatin1String(topic.fileName)));
}

QString joined(const QList<QuestionProblem> &problems)
{
    // Puts each problem's text on its own line, so a whole list compares in one QCOMPARE and an
    // empty list becomes the empty string that means a pass.
    QStringList lines;
    for (const QuestionProblem &p : problems)
        lines << p.text();
    return lines.join(QLatin1Char('\n'));
}

// Line n (1-based) of a CR LF file, edited; an empty `with` drops the line.
QByteArray withLine(const QByteArray &file, int n, const std::function<QByteArray(QByteArray)> &edit)
{
    // Splitting on LF alone keeps each line's CR, so the edit sees the CR and must return it, as
    // line() does. Joining with LF rebuilds the file, including the empty piece after the final
    // LF. Index n - 1 is not checked, so n must lie within the file.
    QList<QByteArray> lines = file.split('\n');
    lines[n - 1] = edit(lines[n - 1]);
    return lines.join('\n');
}

QByteArray line(const QByteArray &question, const QByteArray &field)
{
    // Builds one encoded line without its LF: two double-quoted items, a comma between them, ended
    // by CR. For example, line("Who?", "0*A*B*C*D*") gives "Who?","0*A*B*C*D*" and a CR, and
    // withLine's join adds the LF.
    return "\"" + question + "\",\"" + field + "\"\r";
}

Question asked(int level, int line, const char *text, const char *answer)
{
    // The correct answer comes first, then three fixed wrong choices W, X and Y; the second field
    // is zero, and the last argument becomes sourceLine, the line that the giveaway messages
    // quote.
    return Question{level, 0, QString::fromUtf8(text),
                    {QString::fromUtf8(answer), QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("Y")}, line};
}

QString joined(const QList<CrossGiveaway> &giveaways)
{
    QStringList lines;
    for (const CrossGiveaway &g : giveaways)
        lines << QStringLiteral("%1 line %2: %3").arg(g.topic).arg(g.line).arg(g.message);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestQuestions : public QObject {
    Q_OBJECT
private slots:
    void shippedFilesPassAndFillEveryLevel()
    {
        // The build ships four topics; adding or removing one means updating this count as well.
        QCOMPARE(questionTopics().size(), 4);
        for (const QuestionTopic &topic : questionTopics()) {
            const QByteArray file = shipped(topic);
            // An empty read means the file is absent or unreadable, and the topic's file name
            // becomes the failure message.
            QVERIFY2(!file.isEmpty(), topic.fileName);
            QCOMPARE(joined(questionFileProblems(topic, file)), QString());

            // Counts the questions of each level in the decoded file; levels are 1-based, hence
            // the minus one when indexing.
            int counts[QuestionLevelCount] = {};
            for (const Question &q : readQuestionFile(file))
                ++counts[q.level - 1];
            // Each level must hold exactly the count that the topic declares for it, so a source
            // edit that adds or drops a question fails here until the topic table changes too.
            for (int level = 1; level <= QuestionLevelCount; ++level)
                QCOMPARE(counts[level - 1], topic.questions[size_t(level - 1)]);

            // What the build wrote is what the source says today.
            const ParsedQuestions parsed = parseQuestionSource(readFile(sourcePath(topic)));
            // The source must parse cleanly before its encoding is compared, so a parse fault
            // shows up as text rather than as a bare byte mismatch.
            QCOMPARE(joined(parsed.problems), QString());
            // The comparison is byte for byte, CR LF endings and END lines included, so any drift
            // in the encoder's layout fails this check.
            QVERIFY(encodeQuestionFile(parsed.questions) == file);
        }
    }

    // No shipped question tells on another, whatever its topic and level.
    void shippedQuestionsKeepEachOthersAnswers()
    {
        // One question list per topic, in questionTopics order, with the names kept at the same
        // indexes so that reports can say which topic each list came from.
        QList<QList<Question>> topics;
        QStringList names;
        for (const QuestionTopic &topic : questionTopics()) {
            topics << readQuestionFile(shipped(topic));
            names << QLatin1String(topic.fileName);
        }
        // Reads the common words from the dictionary at its compile-time path; the "a common
        // surname" row shows that such words are excused as surnames. The "king" check guards
        // against a dictionary that was read as empty or read wrongly.
        const QSet<QString> common = commonWordsOf(readFile(QStringLiteral(KESTROVA_DICTIONARY_PATH)));
        QVERIFY(common.contains(QStringLiteral("king")));
        QCOMPARE(joined(crossGiveaways(topics, names, common)), QString());
    }

    // Two topics, the first asking `told` and the second `telling`; what the check across the
    // topics reports. "kelly" is the one common word.
    void giveawaysAcrossTopicsAndLevels_data()
    {
        QTest::addColumn<Question>("told");
        QTest::addColumn<Question>("telling");
        QTest::addColumn<QString>("problem");
        // What the check says when the second topic's question at `line` names `what` of `told`.
        const auto names = [](int line, const QString &what, const Question &told) {
            // The told question always sits in the first list, named "first" by the test method,
            // so every expected report names the second list, index 1, and quotes told's
            // sourceLine and text.
            return QStringLiteral("1 line %1: the question names %2, the answer of first line %3 (%4)")
                .arg(line).arg(what).arg(told.sourceLine).arg(told.text);
        };
        // The boy king is asked at level 1 and told on by a level-4 question in another topic, so
        // the check across topics reaches across levels.
        const Question boyKing = asked(1, 12, "Which boy king's tomb was found in 1922?", "Tutankhamun");
        const Question elephant = asked(3, 8, "Which land animal has the longest pregnancy?", "The elephant");
        const Question scarlett = asked(4, 20, "Who played Scarlett O'Hara?", "Vivien Leigh");
        const Question india = asked(2, 6, "Who first sailed from Europe to India?", "Vasco da Gama");
        QTest::newRow("the answer, in another topic")
            << boyKing << asked(4, 30, "Who opened the tomb of Tutankhamun?", "Howard Carter")
            << names(30, QStringLiteral("\"Tutankhamun\""), boyKing);
        // "elephants" matches the answer "The elephant": the article is dropped and the plural
        // still counts.
        QTest::newRow("a plural of the answer, without its article")
            << elephant << asked(2, 40, "Who led elephants across the Alps?", "Hannibal")
            << names(40, QStringLiteral("\"The elephant\""), elephant);
        // Only the surname of the two-word answer appears in the question, and the report says
        // which part matched.
        QTest::newRow("a surname") << scarlett << asked(2, 50, "Which film of 1939 starred Leigh?", "Gone with the Wind")
                                   << names(50, QStringLiteral("\"Leigh\", the surname in \"Vivien Leigh\""), scarlett);
        // "da" is passed over, so "Gama" counts as the surname of "Vasco da Gama".
        QTest::newRow("a surname after a particle")
            << india << asked(2, 9, "Which king sent Gama to India?", "Manuel I")
            << names(9, QStringLiteral("\"Gama\", the surname in \"Vasco da Gama\""), india);

        // Not giveaways: an answer of fewer than four letters, a surname that is a common word, a
        // ruler's number, an epithet, a question naming its own answer.
        QTest::newRow("three letters") << asked(3, 5, "Which metal coats a food can?", "Tin")
                                       << asked(1, 7, "Whom did the Tin Man go to see?", "The Wizard") << QString();
        // "kelly" is the one common word the test method supplies, so Gene Kelly's question does
        // not give away Grace Kelly.
        QTest::newRow("a common surname") << asked(2, 5, "Who became Princess of Monaco?", "Grace Kelly")
                                          << asked(3, 7, "In which film does Gene Kelly dance in the rain?", "Singin' in the Rain")
                                          << QString();
        // Both names end in "VIII", a ruler's number, which is not taken as a surname.
        QTest::newRow("a ruler's number") << asked(2, 5, "Which king had six wives?", "Henry VIII")
                                          << asked(3, 7, "Why did Edward VIII give up his throne?", "To marry") << QString();
        // "the Great" is an epithet, so "Great" in the other question does not count as naming
        // this answer.
        QTest::newRow("an epithet") << asked(2, 5, "Who conquered Persia?", "Alexander the Great")
                                    << asked(3, 7, "Who built the Great Wall?", "Qin Shi Huang") << QString();
        // The first question's own text holds "five", its own answer, which is not a report across
        // topics; the second question names nothing the first answers.
        QTest::newRow("its own answer") << asked(1, 5, "How many loaves fed the five thousand?", "Five")
                                        << asked(4, 7, "Which fish did the boy bring?", "Two small fish") << QString();
    }
    void giveawaysAcrossTopicsAndLevels()
    {
        QFETCH(Question, told);
        QFETCH(Question, telling);
        QFETCH(QString, problem);
        // Only "kelly" is common here, so each row's outcome depends on the rule it names, not on
        // the dictionary.
        const QSet<QString> common{QStringLiteral("kelly")};
        // Each topic holds one question; an empty expected problem means the check must report
        // nothing at all.
        QCOMPARE(joined(crossGiveaways({{told}, {telling}}, {QStringLiteral("first"), QStringLiteral("second")}, common)),
                 problem);
    }

    // A pair within one level of one topic is the file check's to report, once; its surnames are
    // reported here. The common words come from the dictionary's lower-case stems.
    void theLevelsOwnPairsAreTheFileChecks()
    {
        const QList<Question> level{asked(2, 3, "Who made Psycho?", "Alfred Hitchcock"),
                                    asked(2, 4, "Which Alfred Hitchcock film has a crop duster?", "North by Northwest"),
                                    asked(2, 5, "Which Hitchcock film is set in a motel?", "Psycho")};
        QCOMPARE(joined(crossGiveaways({level}, {QStringLiteral("tv")}, {})),
                 QStringLiteral("0 line 5: the question names \"Hitchcock\", the surname in \"Alfred Hitchcock\", "
                                "the answer of tv line 3 (Who made Psycho?)"));
        // The expected set shows the leading count line dropped, everything after "/" cut off, the
        // capitalised "York" left out and the CR before the last LF stripped.
        QCOMPARE(commonWordsOf("3\nking/SM\nYork/M\ngreat\r\n"), QSet<QString>({QStringLiteral("king"), QStringLiteral("great")}));
    }

    // The program's own item reader sees each line as exactly its two items, so the loader's
    // sections are the ones the check counted.
    void itemReaderReadsTheSameQuestions()
    {
        for (const QuestionTopic &topic : questionTopics()) {
            const QByteArray file = shipped(topic);
            // Reads the shipped bytes with the program's own reader, item by item, until the end.
            SequentialReader reader(file);
            QStringList items;
            while (!reader.atEnd())
                items << reader.readItem();
            QStringList expected;
            int level = 1;
            for (const Question &q : readQuestionFile(file)) {
                // Catches level up to the question's level, adding one END line (two items) for
                // each level passed; going from level 1 to a question at level 3 adds two END
                // lines. No END follows the last level, just as the encoded file in
                // sourceBecomesTheFileFormat has none after level 4.
                for (; level < q.level; ++level)
                    expected << QStringLiteral("END") << QStringLiteral("END");
                // A zero kind is not prefixed to the text, while kind 2 with "Which of these?"
                // reads back as "2Which of these?". The answer item always starts with the kind
                // digit and ends with "*".
                const QString kind = QString::number(q.kind);
                expected << (q.kind ? kind + q.text : q.text)
                         << kind + QLatin1Char('*') + q.answers.join(QLatin1Char('*')) + QLatin1Char('*');
            }
            // Any line that the reader splits into more or fewer items, or an END the file lacks,
            // changes this list.
            QCOMPARE(items, expected);
        }
    }

    void brokenCopiesFailNamingTheLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");

        // The bible topic's shipped file is the base for every broken copy; the lookup is
        // dereferenced unchecked, so that topic must exist.
        const QuestionTopic topic = *questionTopicNamed(QStringLiteral("bible"));
        const QByteArray good = shipped(topic);
        const int firstEnd = topic.questions[0] + 1;
        // The file ends with CR LF, so the LF count equals the number of its last line.
        const int lastLine = int(good.count('\n'));
        auto edit = [&](int n, const std::function<QByteArray(QByteArray)> &f) { return withLine(good, n, f); };
        auto replace = [&](int n, const QByteArray &with) {
            // The inner lambda captures `with` by reference, which holds because withLine calls it
            // before replace returns.
            return edit(n, [&](const QByteArray &) { return with; });
        };

        // A star, a quote and a CR end the answer field, so dropping the star leaves the last
        // answer unended.
        QTest::newRow("a missing *") << edit(3, [](QByteArray l) { return l.replace("*\"\r", "\"\r"); })
                                     << "line 3: the last item of the answer field is not ended by \"*\"";
        QTest::newRow("a fifth answer missing") << replace(3, line("Who?", "0*A*B*C*"))
                                                << "line 3: the answer field holds 4 items ended by \"*\", it needs 5";
        QTest::newRow("a sixth item") << replace(3, line("Who?", "0*A*B*C*D*E*"))
                                      << "line 3: the answer field holds 6 items";
        QTest::newRow("an overfull level") << edit(firstEnd, [&](QByteArray l) {
            return line("Who is new here?", "0*A*B*C*D*") + "\n" + l;
        }) << QStringLiteral("line %1: level 1 holds more than %2 questions").arg(firstEnd).arg(firstEnd - 1);
        QTest::newRow("a short level") << replace(3, {}).replace("\n\n", "\n")
                                       << QStringLiteral("line %1: level 1 ends after %2 questions, it must hold %3")
                                              .arg(firstEnd - 1).arg(firstEnd - 2).arg(firstEnd - 1);
        // The emptied END line leaves "\r\n\n" after the line before it, which closes to one line
        // end. Level 1 then runs into level 2, so only the message's opening words are matched.
        QTest::newRow("an END line missing") << replace(firstEnd, {}).replace("\r\n\n", "\r\n")
                                             << "level 1 holds more than";
        // An END line after level 4's last question opens a fifth section at lastLine + 1.
        QTest::newRow("a fifth section") << good + line("END", "END") + "\n"
                                         << QStringLiteral("line %1: a fifth section begins").arg(lastLine + 1);
        // lastIndexOf starts at size - 2 to skip the final LF, so the cut removes the last
        // question. Line lastLine - 1 then ends the file and level 4.
        QTest::newRow("level 4 short") << good.left(good.lastIndexOf('\n', good.size() - 2) + 1)
                                       << QStringLiteral("line %1: level 4 ends after %2 questions")
                                              .arg(lastLine - 1).arg(topic.questions[3] - 1);
        // "ruth" and "Ruth" are reported as the same answer, so the comparison ignores case.
        QTest::newRow("a duplicate answer") << replace(3, line("Who?", "0*Ruth*Naomi*Esther*ruth*"))
                                            << "line 3: answers 1 and 4 are the same";
        // "Red Sea" ends with answer 1, "Sea".
        QTest::newRow("an answer ending with another") << replace(3, line("Who?", "0*Sea*Red Sea*Dead*Salt*"))
                                                       << "line 3: answer 2 ends with answer 1";
        QTest::newRow("an empty answer") << replace(3, line("Who?", "0*A*B**D*")) << "line 3: answer 3 is empty";
        QTest::newRow("a blank around an answer") << replace(3, line("Who?", "0*A*B* C*D*"))
                                                  << "line 3: answer 3 starts or ends with a blank";
        // 36 characters is one over the limit; edgesThatPass shows that 35 passes.
        QTest::newRow("an answer of 36") << replace(3, line("Who?", "0*A*" + QByteArray(36, 'b') + "*C*D*"))
                                         << "line 3: answer 2 has 36 characters, at most 35";
        // "W" plus 254 copies of "o" makes 255; edgesThatPass uses 253 to reach 254, the maximum.
        QTest::newRow("a question of 255") << replace(3, line("W" + QByteArray(254, 'o'), "0*A*B*C*D*"))
                                           << "line 3: the question has 255 characters, at most 254";
        QTest::newRow("a double quote inside") << replace(3, line("Who said \"hi\"?", "0*A*B*C*D*"))
                                               << "line 3: is not two quoted items";
        // 7 is outside the kinds 1 to 4 that the source check names.
        QTest::newRow("a leading digit that is no kind") << replace(3, line("7 days?", "7*A*B*C*D*"))
                                                         << "line 3: the question starts with the digit 7";
        // The 2 in "212" reads as the kind digit, which leaves "12" as a number after it.
        QTest::newRow("a number after the kind digit") << replace(3, line("212 tribes?", "2*A*B*C*D*"))
                                                       << "line 3: the question starts with a number after its kind digit";
        // The question's kind digit must equal the first item of the answer field.
        QTest::newRow("a kind digit unlike the field's") << replace(3, line("2Which?", "0*A*B*C*D*"))
                                                         << "line 3: the answer field starts with \"0\", the kind digit is 2";
        QTest::newRow("a repeated question") << edit(4, [&](QByteArray) { return good.split('\n').at(2); })
                                             << "line 4: repeats the question of line 3";
        QTest::newRow("LF alone") << edit(3, [](QByteArray l) { return l.chopped(1); })
                                  << "line 3: ends with LF alone";
        QTest::newRow("a blank line") << edit(3, [](QByteArray l) { return "\r\n" + l; }) << "line 3: is blank";
        QTest::newRow("an undefined byte") << replace(3, line("Who\x81?", "0*A*B*C*D*"))
                                           << "line 3: holds the byte 81";
        // chopped(2) removes the final CR LF, so the last line stays unended.
        QTest::newRow("no CR LF at the end") << good.chopped(2) << QStringLiteral("line %1: the last line has no CR LF")
                                                                       .arg(lastLine);
    }
    void brokenCopiesFailNamingTheLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        const QuestionTopic topic = *questionTopicNamed(QStringLiteral("bible"));
        const QString problems = joined(questionFileProblems(topic, file));
        // contains() lets each row match just its own message while the edit may cause other
        // reports; the full list is printed when the match fails.
        QVERIFY2(problems.contains(problem), qPrintable(problems));
    }

    // Two questions of level 1 put in place of its lines 3 and 4, so that one gives the other
    // away; the check names the question that tells and the one it tells on, once.
    void giveawaysFailNamingBothQuestions_data()
    {
        QTest::addColumn<QByteArray>("third");
        QTest::addColumn<QByteArray>("fourth");
        QTest::addColumn<QString>("problem");
        // The possessive "Zorbath's" still counts as naming the answer "Zorbath".
        QTest::newRow("the answer in a possessive")
            << line("Who kept the lighthouse?", "0*Zorbath*Quillon*Maddox*Tebbit*")
            << line("Who was Zorbath's cousin?", "0*Ann*Bea*Cy*Di*")
            << "line 4: the question names \"Zorbath\", the answer of line 3 (Who kept the lighthouse?)";
        // "lamplighter" matches the plural answer "Lamplighters", case aside.
        QTest::newRow("the answer's singular")
            << line("Who lit the street lamps at dusk?", "0*Lamplighters*Sweeps*Bakers*Tinkers*")
            << line("What did the lamplighter carry?", "0*A pole*A net*A bell*A drum*")
            << "line 4: the question names \"Lamplighters\", the answer of line 3 (Who lit the street lamps at dusk?)";
        QTest::newRow("an answer of words, without its article")
            << line("Where did the goats climb?", "0*The Glass Mountain*The Salt Hill*The Iron Peak*The Dunes*")
            << line("Who lived on top of the glass mountain?", "0*A troll*A witch*A king*A bear*")
            << "line 4: the question names \"The Glass Mountain\", the answer of line 3 (Where did the goats climb?)";
        // A kind-2 answer offered among another question's choices is reported by its choice
        // number there.
        QTest::newRow("a which-of-these answer among the choices")
            << line("2Which of these is a kind of plum?", "2*Damson*Bramble*Pippin*Russet*")
            << line("Which fruit grows on a thorny cane?", "0*Blackberry*Damson*Cherry*Lime*")
            << "line 4: answer 2 \"Damson\" is the answer of line 3 (Which of these is a kind of plum?)";
        QTest::newRow("the same three wrong answers, another answer")
            << line("Which bird hoots at night?", "0*An owl*A crow*A wren*A duck*")
            << line("Which bird lays the largest egg?", "0*An ostrich*A Crow*A duck*A wren*")
            << "line 4: offers the same three wrong answers as line 3, so its one new choice gives \"An ostrich\" away";
        // The correct answer alone in two parts stands out among three plain choices.
        QTest::newRow("the answer alone joined by or")
            << line("What hatches from a frog's egg?", "0*A tadpole or polliwog*A minnow*A newt*A snail*")
            << line("Why?", "0*A*B*C*D*")
            << "line 3: the correct answer \"A tadpole or polliwog\" is the only choice joined by \"or\", "
               "\"then\" or a comma, which gives it away";
        // ", then" joins the correct answer alone, just as "or" does in the row above.
        QTest::newRow("the answer alone in two steps")
            << line("What comes of a seed?", "0*A sprout, then a plant*A stone*A shell*A feather*")
            << line("Why?", "0*A*B*C*D*")
            << "line 3: the correct answer \"A sprout, then a plant\" is the only choice joined by \"or\", "
               "\"then\" or a comma, which gives it away";
        QTest::newRow("a British spelling in a question")
            << line("Which colour is a ripe plum?", "0*Purple*Blue*Green*Gray*") << line("Why?", "0*A*B*C*D*")
            << "line 3: the question spells \"colour\" the British way; write \"color\"";
        QTest::newRow("a British spelling in an answer")
            << line("Where is the heart?", "0*Centre of the chest*Left arm*Right leg*Back*")
            << line("Why?", "0*A*B*C*D*")
            << "line 3: answer 1 spells \"Centre\" the British way; write \"Center\"";
    }
    void giveawaysFailNamingBothQuestions()
    {
        QFETCH(QByteArray, third);
        QFETCH(QByteArray, fourth);
        QFETCH(QString, problem);
        const QuestionTopic topic = *questionTopicNamed(QStringLiteral("bible"));
        QByteArray file = withLine(shipped(topic), 3, [&](QByteArray) { return third; });
        file = withLine(file, 4, [&](QByteArray) { return fourth; });
        QCOMPARE(joined(questionFileProblems(topic, file)), problem);
    }

    void edgesThatPass()
    {
        const QuestionTopic topic = *questionTopicNamed(QStringLiteral("bible"));
        const QByteArray good = shipped(topic);
        auto problemsWith = [&](const QByteArray &replacement) {
            return joined(questionFileProblems(topic, withLine(good, 3, [&](QByteArray) { return replacement; })));
        };
        // 254 characters is the longest question that passes.
        QCOMPARE(problemsWith(line("W" + QByteArray(253, 'o'), "0*A*B*C*D*")), QString());
        // A kind-2 question whose field starts with 2 passes, and so does an answer of exactly 35
        // characters.
        QCOMPARE(problemsWith(line("2Which one?", "2*A*" + QByteArray(35, 'b') + "*C*D*")), QString());
        // A comma inside one wrong choice alone gives nothing away, and the high bytes in this
        // question pass the byte check.
        QCOMPARE(problemsWith(line("Caf\xE9 or \x93quoted\x94, with a comma?", "0*Ocean*Sea, red*Lake*Pond*")),
                 QString());
        // Choices joined alike, or one wrong choice joined, point nowhere.
        QCOMPARE(problemsWith(line("Which two?", "0*Salt and pepper*Oil, vinegar*Bread or rolls*Eggs*")), QString());
        // Two choices are joined by ", then", so the correct answer is not alone in that form.
        QCOMPARE(problemsWith(line("When?", "0*Seven years, then famine*Famine, then plenty*War*Peace*")), QString());

        // Not giveaways: an answer of two letters (Ur), a word that only begins like an answer
        // ("and" beside the Andes).
        const QByteArray pair = withLine(withLine(good, 3, [](QByteArray) {
            return line("Which mountains did the traveler from Ur never see?", "0*The Andes*The Alps*The Urals*The Atlas*");
        }), 4, [](QByteArray) { return line("Which city did Abram and Terah leave?", "0*Ur*Haran*Nineveh*Babylon*"); });
        QCOMPARE(joined(questionFileProblems(topic, pair)), QString());

        // The same wrong answers around the same answer tell nothing new.
        const QByteArray twins = withLine(withLine(good, 3, [](QByteArray) {
            return line("How many toes are on a cat's front paw?", "0*Five*Four*Six*Three*");
        }), 4, [](QByteArray) { return line("How many fingers are on one hand?", "0*Five*Four*Six*Three*"); });
        // Both lines have the same correct answer and the same wrong ones, so neither offers a new
        // choice.
        QCOMPARE(joined(questionFileProblems(topic, twins)), QString());
    }

    void sourceFaultsNameTheirLine_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("problem");
        // Levels 2 to 4 are appended empty, which the source allows, so each row holds only the
        // fault under test.
        const QByteArray levels = "[level 2]\n[level 3]\n[level 4]\n";
        QTest::newRow("no answers") << "[level 1]\nWho?\n" + levels << "line 2: the question has no \"= ...\" line";
        QTest::newRow("three answers") << "[level 1]\nWho?\n  = A | B | C\n" + levels
                                       << "line 3: 3 answers, a question has 4";
        QTest::newRow("answers alone") << "[level 1]\n  = A | B | C | D\n" + levels
                                       << "line 2: a line of answers without its question";
        // The levels stop at 3 here, since the fault is the order of the headers.
        QTest::newRow("levels out of order") << QByteArray("[level 1]\n[level 3]\n")
                                             << "line 2: level 3 where level 2 was expected";
        QTest::newRow("no kind 7") << "[level 1]\n[7] Who?\n  = A | B | C | D\n" + levels
                                   << "line 2: kind 7; the kinds are 1 to 4";
        QTest::newRow("outside Windows-1252") << "[level 1]\nWho is \xce\xb1?\n  = A | B | C | D\n" + levels
                                              << "line 2: holds a character Windows-1252 lacks";
        QTest::newRow("before the levels") << QByteArray("Who?\n") << "line 1: a question outside the levels";
    }
    void sourceFaultsNameTheirLine()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, problem);
        // Joins the problems so that contains() can find the expected line among any others.
        const QString problems = joined(parseQuestionSource(source).problems);
        QVERIFY2(problems.contains(problem), qPrintable(problems));
    }

    void sourceBecomesTheFileFormat()
    {
        // The source format: "#" comment lines, "[level n]" headers, an optional "[k] " kind
        // before a question, and a "=" line of four answers split by "|", indented by spaces or a
        // tab.
        const ParsedQuestions parsed = parseQuestionSource(
            "# a comment\n[level 1]\nWho?\n  = Ann | Bob | Cy | Di\n[level 2]\n[2] Which of these?\n"
            "\t= W | X | Y | Z\n[level 3]\n[level 4]\nWhere?\n  = Here | There | Nowhere | Away\n");
        QCOMPARE(joined(parsed.problems), QString());
        QList<int> sourceLines;
        // Each question becomes its text and "kind*a*b*c*d*", with no prefix for kind 0. Levels 1
        // to 3 each end with an END line and level 4 does not, so the empty level 3 is an END line
        // alone.
        QCOMPARE(encodeQuestionFile(parsed.questions, &sourceLines),
                 QByteArray("\"Who?\",\"0*Ann*Bob*Cy*Di*\"\r\n\"END\",\"END\"\r\n"
                            "\"2Which of these?\",\"2*W*X*Y*Z*\"\r\n\"END\",\"END\"\r\n\"END\",\"END\"\r\n"
                            "\"Where?\",\"0*Here*There*Nowhere*Away*\"\r\n"));
        QCOMPARE(sourceLines, QList<int>({3, 0, 6, 0, 0, 10}));
    }
};

QTEST_GUILESS_MAIN(TestQuestions)
#include "tst_questions.moc"
