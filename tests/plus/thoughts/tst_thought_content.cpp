// The shipped thoughts and the rules the build checks them against.
#include "plus/thoughts/thought_content_rules.h"
#include "shared/sequential_file.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QList<ThoughtLines> readShippedGeneral()
{
    QFile file(qEnvironmentVariable("KESTROVA_SOURCE_DIR") + QStringLiteral("/data/thoughts/general.txt"));
    return file.open(QIODevice::ReadOnly) ? parseThoughtBlocks(file.readAll()) : QList<ThoughtLines>();
}

// A valid set of thoughts to break one thing at a time.
QList<ThoughtLines> goodThoughts()
{
    QList<ThoughtLines> thoughts;
    for (int i = 1; i <= GeneralThoughtCount; ++i)
        thoughts << ThoughtLines{QStringLiteral("Thought number %1").arg(i), QStringLiteral("ends here.")};
    return thoughts;
}

} // namespace

class TestThoughtContent : public QObject {
    Q_OBJECT
private slots:
    void shippedFilesReadBackWhole()
    {
        const QString dir = QStringLiteral(KESTROVA_BUILD_CONTENT_DIR);
        auto general = SequentialReader::fromPath(dir + QStringLiteral("/Thought1.Fil"));
        QVERIFY(general);
        int thoughts = 0;
        while (!general->atEnd()) {
            const QString item = general->readItem();
            QVERIFY2(!item.isEmpty(), "no thought is empty");
            ++thoughts;
        }
        QCOMPARE(thoughts, GeneralThoughtCount);

        auto humorous = SequentialReader::fromPath(dir + QStringLiteral("/Thought2.Fil"));
        QVERIFY(humorous);
        int items = 0;
        while (!humorous->atEnd()) {
            QVERIFY(!humorous->readItem().isEmpty());
            ++items;
        }
        QCOMPARE(items, 2 * HumorousPairCount);
    }

    void fileFormatJoinsLinesWithStars()
    {
        const QByteArray bytes = generalThoughtsFile({{QStringLiteral("Café, then"), QStringLiteral("home.")}});
        QCOMPARE(bytes, QByteArray("\"Caf\xE9, then*home.\"\r\n"));
        const QByteArray pair = humorousThoughtsFile({{{QStringLiteral("Why?")}, {QStringLiteral("Because."), QStringLiteral("Yes.")}}});
        QCOMPARE(pair, QByteArray("\"Why?\",\"Because.*Yes.\"\r\n"));
    }

    void rulesRefuseBadThoughts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("problem");
        QTest::newRow("37 characters") << 4 << QStringList{QString(37, QLatin1Char('a'))}
                                       << QStringLiteral("thought 5 (\"%1\"): line \"%1\" has 37 characters, more than 36")
                                              .arg(QString(37, QLatin1Char('a')));
        QTest::newRow("double quote") << 0 << QStringList{QStringLiteral("Say \"hi\"")}
                                      << QStringLiteral("thought 1 (\"Say \"hi\"\"): line \"Say \"hi\"\" holds the character \", which the file format reserves");
        QTest::newRow("repeated") << 9 << QStringList{QStringLiteral("thought NUMBER 3"), QStringLiteral("ends  here.")}
                                  << QStringLiteral("thought 10 (\"thought NUMBER 3\"): it repeats thought 3");
        QTest::newRow("nine lines") << 1 << QStringList(9, QStringLiteral("x"))
                                    << QStringLiteral("thought 2 (\"x\"): it has 9 lines, not 1 to 8");
        QTest::newRow("blank at end") << 2 << QStringList{QStringLiteral("loose ")}
                                      << QStringLiteral("thought 3 (\"loose \"): line \"loose \" has a blank at an end");
        QTest::newRow("outside the set") << 3 << QStringList{QStringLiteral("snow \u2603")}
                                         << QStringLiteral("thought 4 (\"snow \u2603\"): line \"snow \u2603\" holds a character outside printable Windows-1252 (U+2603)");
    }

    void rulesRefuseBadThoughts()
    {
        QFETCH(int, index);
        QFETCH(QStringList, lines);
        QFETCH(QString, problem);
        QList<ThoughtLines> thoughts = goodThoughts();
        QCOMPARE(generalThoughtProblems(thoughts, {}), QStringList());
        thoughts[index] = lines;
        QCOMPARE(generalThoughtProblems(thoughts, {}), QStringList{problem});
    }

    void displayWidthAndCountsAreChecked()
    {
        QList<ThoughtLines> thoughts = goodThoughts();
        const auto narrow = [](const QString &line) { return line != QLatin1String("Thought number 17"); };
        QCOMPARE(generalThoughtProblems(thoughts, narrow),
                 QStringList{QStringLiteral("thought 17 (\"Thought number 17\"): line \"Thought number 17\" is wider than the display")});
        thoughts.removeLast();
        QCOMPARE(generalThoughtProblems(thoughts, {}), QStringList{QStringLiteral("214 thoughts, not 215")});
    }

    void humorousBlocksAndTheirRules()
    {
        QString source;
        for (int i = 1; i <= HumorousPairCount; ++i)
            source += QStringLiteral("Joke %1 begins\nand goes on?\n--\nPunch %1.\n\n").arg(i);
        QList<HumorousPair> pairs = parseHumorousBlocks(source.toUtf8());
        QCOMPARE(pairs.size(), HumorousPairCount);
        QCOMPARE(pairs.at(1).setUp, (QStringList{QStringLiteral("Joke 2 begins"), QStringLiteral("and goes on?")}));
        QCOMPARE(pairs.at(1).punchLine, QStringList{QStringLiteral("Punch 2.")});
        QCOMPARE(humorousPairProblems(pairs), QStringList());

        pairs[6].punchLine = {};
        pairs[7].setUp = pairs[2].setUp;
        pairs[8].punchLine << QString(45, QLatin1Char('b')) << QStringLiteral("c");
        const QStringList problems = humorousPairProblems(pairs);
        QCOMPARE(problems.size(), 4);
        QVERIFY(problems.at(0).startsWith(QLatin1String("pair 7 (\"Joke 7 begins\"): its punch line has 0 lines")));
        QVERIFY(problems.at(1).endsWith(QLatin1String("its set-up repeats pair 3")));
        QVERIFY(problems.at(2).endsWith(QLatin1String("its punch line has 3 lines, not 1 to 2")));
        QVERIFY(problems.at(3).contains(QLatin1String("has 45 characters, more than 44")));
    }

    void shippedSourcesPassTheRules()
    {
        // The width rule is the build's; here the rest, on the source as committed.
        QCOMPARE(generalThoughtProblems(readShippedGeneral(), {}), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestThoughtContent)
#include "tst_thought_content.moc"
