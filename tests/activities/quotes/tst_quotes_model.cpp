// The Famous Quotes rules without the window: the quote table, grouping, the box grid, the shuffle,
// the choice of quote, the timer, moves, the check, the report and Word Entry.
#include "fakes.h"
#include "activities/quotes/hall_of_fame.h"
#include "activities/quotes/quotes_game.h"
#include "core/vb.h"

#include <QFileInfo>
#include <QSet>

#include <QTest>

// Registers QList<int> with Qt's meta-type system so that boxGrid_data can add a QList<int> column
// and boxGrid can QFETCH it.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// A game standing at the start of a round of quote q in the given game option.
QuotesGame started(int option, int quote, int wordsPerBox = 1, int filter = 0)
{
    // Builds a game that stands at the start of a round. The quote table is filled before
    // StartRoundModel runs so that the round finds the chosen quote's words. The options are set
    // before the round is begun, so that the start deals by them.
    QuotesGame g;
    g.table.FillQuoteTable();
    g.GameOption = option;
    g.WordsPerBox = wordsPerBox;
    g.EntryFilter = filter;
    // Display option 2 keeps QuoteNumber where it is when the next quote is chosen (see
    // choiceOfQuote), so the round plays exactly the quote passed in.
    g.choice.DisplayOption = 2;
    g.choice.QuoteNumber = quote;
    // Only Word Entry starts out of drag mode. Every other option begins with drags.
    g.DragMode = option == WordEntry ? 0 : 1;
    g.StartRoundModel();
    // These are the same two sizes that boxGrid passes to BoxGridFor, so a started round lays out
    // its boxes as the grid tests expect.
    g.BeginRound(9435, 7330);
    return g;
}

// Collects the captions of the upper boxes in box order, stopping at BoxCount.
QStringList upperCaptions(const QuotesGame &g)
{
    QStringList c;
    for (int i = 0; i < g.BoxCount; ++i)
        c << g.upper[size_t(i)].caption;
    return c;
}

} // namespace

// Drives the game model with no window. Slots that start rounds or use the hall of fame file
// create a TestEnvironment before they do so.
class TestQuotesModel : public QObject {
    Q_OBJECT
private slots:
    void tableSplitsEveryQuoteIntoItsWordCount()
    {
        QuoteTable t;
        t.FillQuoteTable();
        for (int q = 1; q <= QuoteCount; ++q) {
            // Each quote is stored as one string with '*' between its words and no spaces.
            // Splitting by the stored word count must therefore give exactly that many non-empty
            // words.
            const QStringList words = SplitQuoteWords(t.text(q), t.wordCount(q));
            QCOMPARE(words.size(), t.wordCount(q));
            QVERIFY2(!words.contains(QString()), qPrintable(QString::number(q)));
            QVERIFY(!t.text(q).contains(QLatin1Char(' ')));
            // A star also opens and closes the text, so n words need n + 1 stars.
            QCOMPARE(t.text(q).count(QLatin1Char('*')), t.wordCount(q) + 1);
        }
        // Spot values pin the table: quote 7 has 42 words, quotes 8 and 38 have seven, and an
        // author's second quote carries a "#2" suffix in the name.
        QCOMPARE(t.wordCount(7), 42);
        QCOMPARE(t.wordCount(8), 7);
        QCOMPARE(t.wordCount(38), 7);
        QCOMPARE(t.author(32), QStringLiteral("Mark Twain #2"));
        QCOMPARE(t.author(33), QStringLiteral("Mark Twain #2"));
        QCOMPARE(t.author(41), QStringLiteral("John Wooden #2"));
        // Words such as "cant" and "mans" are stored without an apostrophe.
        QVERIFY(t.text(5).contains(QStringLiteral("*cant*")));
        QVERIFY(t.text(42).contains(QStringLiteral("*mans*")));
        QCOMPARE(SplitQuoteWords(t.text(18), 11).at(3), QStringLiteral("a"));
        // Quote numbers outside 1 to QuoteCount give an empty text rather than failing. Numbers 0,
        // 43 and 500 are checked.
        QCOMPARE(t.text(0), QString());
        QCOMPARE(t.text(43), QString());
        QCOMPARE(t.text(500), QString());
        // After EmptyTextsAndCounts the word counts read 0, checked here for quote 1.
        t.EmptyTextsAndCounts();
        QCOMPARE(t.wordCount(1), 0);
    }

    void grouping_data()
    {
        QTest::addColumn<int>("quote");
        QTest::addColumn<int>("perBox");
        QTest::addColumn<QStringList>("boxes");
        // Quote 8 has seven words. At four a box they split 4 + 3, and the short last box carries
        // one trailing space for each missing word.
        QTest::newRow("quote 8, 4 a box") << 8 << 4
            << QStringList{"That government is best", "which governs least. "};
        // At three a box the split is 3 + 3 + 1, so the last box "least." is padded with two
        // spaces.
        QTest::newRow("quote 8, 3 a box") << 8 << 3
            << QStringList{"That government is", "best which governs", "least.  "};
        // Ten words at two a box fill exactly five boxes, so there is no empty sixth box and no
        // padding.
        QTest::newRow("quote 4, 2 a box: no empty box") << 4 << 2
            << QStringList{"Genius is", "one percent", "inspiration and", "ninety nine",
                           "percent perspiration."};
    }
    void grouping()
    {
        QFETCH(int, quote);
        QFETCH(int, perBox);
        QFETCH(QStringList, boxes);
        QuoteTable t;
        t.FillQuoteTable();
        QCOMPARE(GroupBoxWords(SplitQuoteWords(t.text(quote), t.wordCount(quote)), perBox), boxes);
        // Every multiple of the words a box: no empty last box.
        for (int q = 1; q <= QuoteCount; ++q)
            for (int n = 1; n <= 4; ++n) {
                const QStringList g = GroupBoxWords(SplitQuoteWords(t.text(q), t.wordCount(q)), n);
                // The box count is the ceiling of words over words a box. For example, 7 words at
                // 3 a box give (7 + 3 − 1) / 3 = 3 boxes.
                QCOMPARE(g.size(), (t.wordCount(q) + n - 1) / n);
            }
    }

    void boxGrid_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("perBox");
        QTest::addColumn<int>("quote");
        QTest::addColumn<QList<int>>("expected"); // per row, width, height, top, left, gap
        // One Panel at one word a box fits seven boxes of width 1248 in a row, starting at top 800
        // and left 100 with a gap of 50.
        QTest::newRow("one panel, 1 a box") << 1 << 1 << 3 << QList<int>{7, 1248, 257, 800, 100, 50};
        QTest::newRow("4 a box: half to even") << 1 << 4 << 1 << QList<int>{2, 4618, 257, 800, 100, 50};
        QTest::newRow("2 a box") << 0 << 2 << 1 << QList<int>{4, 2259, 257, 800, 100, 50};
        // With Two Panels, quotes 7 and 35 start their boxes at top 345 instead of 800. The other
        // Two Panels rows keep 800.
        QTest::newRow("quote 7 two panels") << 0 << 3 << 7 << QList<int>{3, 3045, 257, 345, 100, 50};
        QTest::newRow("quote 16 one panel") << 1 << 3 << 16 << QList<int>{3, 3045, 257, 800, 100, 50};
        QTest::newRow("quote 35 two panels") << 0 << 1 << 35 << QList<int>{7, 1248, 257, 345, 100, 50};
        QTest::newRow("quote 42, 1 a box") << 1 << 1 << 42 << QList<int>{5, 1812, 257, 800, 100, 50};
        QTest::newRow("quote 42, 2 a box") << 0 << 2 << 42 << QList<int>{3, 3038, 257, 800, 100, 50};
        // Word Entry (option 3) uses its own origin, top 100 and left 175, with a gap of 15. Its
        // box width for three a box (1787) is not the 3045 of the other options, so the
        // words-a-box setting does not size its boxes the same way.
        QTest::newRow("word entry") << 3 << 3 << 5 << QList<int>{5, 1787, 257, 100, 175, 15};
        QTest::newRow("word entry quote 42") << 3 << 1 << 42 << QList<int>{5, 1812, 257, 100, 175, 15};
    }
    void boxGrid()
    {
        QFETCH(int, option);
        QFETCH(int, perBox);
        QFETCH(int, quote);
        QFETCH(QList<int>, expected);
        // Every row lays out the same area, 9435 by 7330, the sizes started() passes to
        // BeginRound.
        const BoxGrid g = BoxGridFor(option, perBox, quote, 9435, 7330);
        QCOMPARE((QList<int>{g.boxesPerRow, g.boxWidth, g.boxHeight, g.firstTop, g.firstLeft, g.gap}),
                 expected);
    }

    void boxPlacesRunInRows()
    {
        // Boxes run left to right with a step of width plus gap, 1248 + 50 = 1298. Box 1 therefore
        // starts at 1398 and box 2 at 2696.
        const BoxGrid g = BoxGridFor(OnePanel, 1, 3, 9435, 7330);
        QCOMPARE(g.boxRect(0), QRect(100, 800, 1248, 257));
        QCOMPARE(g.boxRect(1).left(), 1398);
        QCOMPARE(g.boxRect(2).left(), 2696);
        // With seven boxes a row, box 7 opens the second row. Rows step by 297, which is the
        // height 257 plus 40 rather than plus the gap of 50.
        QCOMPARE(g.boxRect(7), QRect(100, 1097, 1248, 257));
        // Box 27 lies in row 27 / 7 = 3, so its top is 800 + 3 × 297 = 1691.
        QCOMPARE(g.boxRect(27).top(), 800 + 3 * 297);
    }

    void noBoxShowsItsOwnTextAfterAStart()
    {
        // Covers every panel option, every quote and every grouping from one to four words a box.
        // The dealt panel must show all its boxes, hold the right texts in some order, and keep
        // each unique text out of its own box.
        TestEnvironment env;
        for (int option : {TwoPanels, OnePanel})
            for (int q = 1; q <= QuoteCount; ++q)
                for (int n = 1; n <= 4; ++n) {
                    QuotesGame g = started(option, q, n);
                    // One Panel deals into the upper boxes, and Two Panels deals into the lower
                    // ones.
                    const auto &boxes = option == OnePanel ? g.upper : g.lower;
                    QStringList dealt;
                    for (int i = 0; i < g.BoxCount; ++i) {
                        dealt << boxes[size_t(i)].caption;
                        QVERIFY(boxes[size_t(i)].visible);
                    }
                    QStringList right;
                    for (int i = 0; i < g.BoxCount; ++i)
                        right << g.BoxWords[size_t(i)];
                    // Sorting both lists compares them as multisets, so texts that repeat in a
                    // quote still match.
                    QStringList a = dealt, b = right;
                    a.sort();
                    b.sort();
                    QCOMPARE(a, b);
                    // A text that occurs more than once in the quote is not checked, because it
                    // would count as its own in any of its equal boxes.
                    for (int i = 0; i < g.BoxCount; ++i)
                        if (right.count(right.at(i)) == 1)
                            QVERIFY2(dealt.at(i) != right.at(i),
                                     qPrintable(QStringLiteral("quote %1 box %2").arg(q).arg(i)));
                }
    }

    void shuffleFollowsTheDraws()
    {
        TestEnvironment env;
        // Draws 3, then 3 again (taken), then 1, then 3 -> 0.
        env.random->script = {0.5, 0.5, 0.0, 0.9};
        QCOMPARE(ShuffleBoxWords({"a", "b", "c"}), (QStringList{"c", "b", "a"}));
        // A generator stuck on one place still deals every text once.
        env.random->script = std::deque<double>(30000, 0.0);
        QCOMPARE(ShuffleBoxWords({"a", "b", "c"}).size(), 3);
        QStringList d{"x", "b", "y"};
        // DerangeCaptions moves the captions so that none sits where the second list has the same
        // text. Here "b" and "y" start in their own places and end as y, x, b, none of which
        // matches a, b, y.
        DerangeCaptions(d, {"a", "b", "y"});
        QCOMPARE(d, (QStringList{"y", "x", "b"}));
    }

    void choiceOfQuote()
    {
        TestEnvironment env;
        QuoteChoice c;
        // With the starting display option, ChooseNextQuote steps to the next number and wraps
        // from 42 to 1.
        c.QuoteNumber = 41;
        c.ChooseNextQuote();
        QCOMPARE(c.QuoteNumber, 42);
        c.ChooseNextQuote();
        QCOMPARE(c.QuoteNumber, 1);

        // Option 1 draws quotes without repeats. QuoteCount draws cover every quote, and only then
        // does StartNewCycleIfDone report the cycle done and reset DrawnCount to 0.
        c.SetDisplayOption(1);
        QSet<int> seen;
        for (int i = 0; i < QuoteCount; ++i) {
            QVERIFY(!c.StartNewCycleIfDone());
            c.ChooseNextQuote();
            seen << c.QuoteNumber;
        }
        QCOMPARE(seen.size(), QuoteCount);
        QVERIFY(c.StartNewCycleIfDone());
        QCOMPARE(c.DrawnCount, 0);

        // Under option 2, Increase and Decrease wrap between 42 and 1, while ChooseNextQuote keeps
        // the current number.
        c.SetDisplayOption(2);
        c.QuoteNumber = 42;
        c.Increase();
        QCOMPARE(c.QuoteNumber, 1);
        c.Decrease();
        QCOMPARE(c.QuoteNumber, 42);
        c.ChooseNextQuote();
        QCOMPARE(c.QuoteNumber, 42);
        c.QuoteNumber = 7;
        // Under option 0, choosing from quote 7 gives quote 1. Switching back to option 2 leaves
        // that number as it is.
        c.SetDisplayOption(0);
        c.ChooseNextQuote();
        QCOMPARE(c.QuoteNumber, 1);
        c.SetDisplayOption(2);
        QCOMPARE(c.QuoteNumber, 1);
    }

    void timer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("shown"); // "label bar" per tick, bar -1 when it stays
        // Each first tick shows the armed time itself. The bar is ten times the seconds within the
        // minute while those are 10 or fewer, and -1 otherwise: 0:10 gives 100, 1:01 gives 10,
        // 1:00 gives 0, and 0:45 gives -1.
        QTest::newRow("10") << "10" << QStringList{"0:10 100", "0:09 90", "0:08 80"};
        QTest::newRow("45") << "45" << QStringList{"0:45 -1", "0:44 -1"};
        QTest::newRow("60") << "60" << QStringList{"1:00 0", "0:59 -1"};
        QTest::newRow("61") << "61" << QStringList{"1:01 10", "1:00 0"};
        QTest::newRow("500") << "500" << QStringList{"5:00 0", "4:59 -1"};
        // An answer of 0 counts up from 0:01. Text with no number reads as 0 through Vb::Val, so
        // it counts up as well.
        QTest::newRow("0 counts up") << "0" << QStringList{"0:01 10", "0:02 20"};
        QTest::newRow("not a number") << "abc" << QStringList{"0:01 10"};
    }
    void timer()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, shown);
        RoundTimer t;
        t.SetTimerOption(1);
        QCOMPARE(t.AskTimerSeconds, 9);
        t.TimerSecondsText = answer;
        const int bar = t.Arm();
        // Arm gives a full bar of 100 for any answer of 10 or more, even 45, and -1 below that.
        QCOMPARE(bar, Vb::Val(answer) >= 10 ? 100 : -1);
        for (const QString &s : shown) {
            const RoundTimer::TickShown tick = t.Tick();
            QCOMPARE(tick.label + QLatin1Char(' ') + QString::number(tick.bar), s);
        }
    }

    void timerRunsOutAndCountsPastAMinute()
    {
        RoundTimer t;
        t.TimerSecondsText = QStringLiteral("10");
        t.Arm();
        // From 10 seconds, the first ten ticks show 0:10 down to 0:01. Only the eleventh tick
        // reaches 0:00 with bar 0 and reports time up.
        for (int i = 0; i < 10; ++i)
            QVERIFY(!t.Tick().timeUp);
        const RoundTimer::TickShown last = t.Tick();
        QCOMPARE(last.label, QStringLiteral("0:00"));
        QCOMPARE(last.bar, 0);
        QVERIFY(last.timeUp);

        RoundTimer up;
        up.TimerSecondsText = QStringLiteral("0");
        up.Arm();
        RoundTimer::TickShown tick;
        // Counting up, the sixtieth tick shows 1:00 with the bar back at 0. TimeText carries a
        // leading space that the tick label lacks.
        for (int i = 0; i < 60; ++i)
            tick = up.Tick();
        QCOMPARE(tick.label, QStringLiteral("1:00"));
        QCOMPARE(tick.bar, 0);
        QCOMPARE(up.TimeText, QStringLiteral(" 1:00"));
        // Setting the minutes and seconds directly shows that a tick adds one second, so 12:29
        // becomes 12:30. The tick after that reaches 12:31, past ten seconds, so the bar stays at
        // -1.
        up.TimerMinutes = 12;
        up.TimerSeconds = 29;
        QCOMPARE(up.Tick().label, QStringLiteral("12:30"));
        QCOMPARE(up.Tick().bar, -1);
    }

    void twoPanelsClickMoves()
    {
        TestEnvironment env;
        QuotesGame g = started(TwoPanels, 4); // 10 boxes
        // In placement mode 0, a lower click takes the box's text and hides the box, and an upper
        // click puts the held text down.
        g.SetPlacementMode(0);
        for (int i = 0; i < g.BoxCount; ++i) {
            // Take the right text from below, put it into box i.
            int from = -1;
            for (int j = 0; j < g.BoxCount; ++j)
                if (g.lower[size_t(j)].caption == g.BoxWords[size_t(i)])
                    from = j;
            g.ClickLower(from);
            QVERIFY(!g.lower[size_t(from)].visible);
            QCOMPARE(g.ClickUpper(i).sound, QuotesEffect::RightSound);
        }
        // Ten right placements make ten moves. The accuracy bar is right moves over all moves, 10
        // / 10 = 100.
        QCOMPARE(g.MoveCount, 10);
        QCOMPARE(g.AccuracyBar, 100);
        // Clicking a filled upper box takes its text up again and counts a move, so accuracy drops
        // to 10 / 11, shown as 91.
        g.ClickUpper(3);
        QCOMPARE(g.MoveCount, 11);
        QCOMPARE(g.AccuracyBar, 91);
        // Exchange with another lower box: no lower box is empty now, so put one back first.
        g.ClickUpper(3);
        // Putting the text back into the box it came from costs no move, so MoveCount stays at 11.
        QCOMPARE(g.MoveCount, 11);
        g.ClickUpper(4); // holds box 4's text
        QCOMPARE(g.MoveCount, 12);
        g.SetPlacementMode(1); // held text goes to the first empty lower box, one move less
        QCOMPARE(g.MoveCount, 11);
        QVERIFY(g.Selection.isEmpty());
    }

    void onePanelWrongPlacements()
    {
        TestEnvironment env;
        QuotesGame g = started(OnePanel, 4);
        g.SetPlacementMode(0);
        // Taking a text out is free; putting it where another text belongs is an error.
        const QString taken = g.upper[0].caption;
        g.ClickUpper(0);
        QCOMPARE(g.MoveCount, 0);
        // The wrong box is the first box after box 0 whose right text differs from the taken text,
        // so the placement is an error even when texts repeat.
        int wrongBox = 1;
        while (g.BoxWords[size_t(wrongBox)] == taken)
            ++wrongBox;
        const QuotesEffect e = g.ClickUpper(wrongBox);
        QCOMPARE(g.MoveCount, 1);
        QCOMPARE(g.ErrorsText, QStringLiteral("1"));
        QCOMPARE(g.upper[size_t(wrongBox)].fore, int(PaletteLightRed));
        QCOMPARE(e.sound, QuotesEffect::WrongSound);

        // Drag mode with errors hidden: counted, not shown, not sounded.
        QuotesGame d = started(OnePanel, 4);
        d.ErrorsHidden = 1;
        // s is box 0. t moves on until box 0's caption is neither t's right text nor t's current
        // caption, so the drop is a wrong move that changes a caption.
        int s = 0, t = 1;
        while (d.upper[size_t(s)].caption == d.BoxWords[size_t(t)] || d.upper[size_t(s)].caption == d.upper[size_t(t)].caption)
            ++t;
        // Starting a drag colours the source box light green and tells the caller to begin the
        // drag.
        QVERIFY(d.StartUpperDrag(s).beginDrag);
        QCOMPARE(d.upper[size_t(s)].back, int(PaletteLightGreen));
        const QuotesEffect drop = d.DropOnUpper(t);
        QCOMPARE(d.ErrorsText, QStringLiteral("1"));
        QCOMPARE(d.upper[size_t(t)].fore, int(PaletteBlack));
        QCOMPARE(drop.sound, QuotesEffect::NoSound);
        // A drop on itself changes nothing.
        d.StartUpperDrag(t);
        const int moves = d.MoveCount;
        d.DropOnUpper(t);
        QCOMPARE(d.MoveCount, moves);
    }

    void exactMatchForTheSoundAndSelectionFont()
    {
        TestEnvironment env;
        QuotesGame g = started(OnePanel, 2); // "There is nothing ..."
        g.SetPlacementMode(0);
        g.upper[0].caption = QStringLiteral("there");
        // With no selection and no prompt pending, the next upper click takes box 1's text up
        // rather than placing one.
        g.Selection.clear();
        g.PromptShown = false;
        g.upper[1].caption = QStringLiteral("abcdefghijklmnop");
        g.ClickUpper(1);
        // The selection font depends on the held text's length: 16 letters give size 14, and 15
        // letters give 18.
        QCOMPARE(g.SelectionFontSize, 14);
        g.upper[2].caption = QStringLiteral("abcdefghijklmno");
        g.ClickUpper(1); // put it back
        g.ClickUpper(2);
        QCOMPARE(g.SelectionFontSize, 18);
        // "the" is only the start of box 0's right text, yet placing it plays the wrong sound, so
        // the sound needs the whole text to match.
        g.Selection = QStringLiteral("the");
        g.upper[0].caption.clear();
        QCOMPARE(g.ClickUpper(0).sound, QuotesEffect::WrongSound);
        // Once the verdict reads "Perfect!", a box click only warns to go on with Next.
        g.Verdict = QStringLiteral("Perfect!");
        QCOMPARE(g.ClickUpper(0).warning, QuotesEffect::WarnNext);
    }

    void checkScoresAndReports()
    {
        TestEnvironment env;
        QuotesGame g = started(TwoPanels, 36); // 10 words
        g.timer.TimerOption = 1;
        g.SetPlacementMode(0);
        // Lower-case copies of the first three right texts still count as correct, so the check
        // ignores case where the sound does not.
        for (int i = 0; i < 3; ++i)
            g.upper[size_t(i)].caption = g.BoxWords[size_t(i)].toLower();
        ScoreResult r = g.ScoreRound();
        QVERIFY(!r.complete);
        QCOMPARE(g.ResultTexts[0], QStringLiteral("Correct = 3"));
        QCOMPARE(g.ResultTexts[1], QStringLiteral("Wrong = 0"));
        QCOMPARE(g.ResultTexts[2], QStringLiteral("Blank = 7"));
        QCOMPARE(g.CheckButton, QuotesGame::ContinueCaption);
        // After a check, blank boxes are marked light magenta and clicks only warn.
        // ContinueAfterCheck restores light cyan backgrounds and black text.
        QCOMPARE(g.upper[5].back, int(PaletteLightMagenta));
        QCOMPARE(g.ClickUpper(5).warning, QuotesEffect::WarnContinue);
        g.ContinueAfterCheck();
        QCOMPARE(g.upper[5].back, int(PaletteLightCyan));
        QCOMPARE(g.upper[0].fore, int(PaletteBlack));

        for (int i = 0; i < g.BoxCount; ++i)
            g.upper[size_t(i)].caption = g.BoxWords[size_t(i)];
        g.MoveCount = 14;
        // Ten right moves out of 14 give 71%. That earns "Well Done!", between "Correct!" at 70
        // and "Perfect!" at 100.
        g.RoundAccuracy = QuotesGame::AccuracyPercent(10, 14);
        r = g.ScoreRound();
        QVERIFY(r.complete);
        QCOMPARE(g.Verdict, QStringLiteral("Well Done!"));
        QCOMPARE(g.RoundButton, QuotesGame::NextCaption);
        QCOMPARE(g.CheckButton, QuotesGame::ReportCaption);
        // Report rows start at index 1. Column 4 holds the padded accuracy and column 5 the timer
        // text, which for timer option 1 reads "Timer Not Used".
        QCOMPARE(g.ReportRows[1][5], QStringLiteral("Timer Not Used"));
        QCOMPARE(g.ReportRows[1][4], QStringLiteral("  71%"));
        QCOMPARE(QuotesGame::VerdictFor(70), QStringLiteral("Correct!"));
        QCOMPARE(QuotesGame::VerdictFor(100), QStringLiteral("Perfect!"));
    }

    void reportTexts()
    {
        // Accuracies below 100 are right-aligned in four characters before the sign, while 100
        // takes three: "   7%", "  99%" and "100%".
        QCOMPARE(QuotesGame::AccuracyText(7), QStringLiteral("   7%"));
        QCOMPARE(QuotesGame::AccuracyText(99), QStringLiteral("  99%"));
        QCOMPARE(QuotesGame::AccuracyText(100), QStringLiteral("100%"));
        QCOMPARE(QuotesGame::AccuracyText(0), QStringLiteral("   0%"));

        TestEnvironment env;
        // One Panel End before any move: "0" moves, the wrong boxes, "Didn't Finish".
        QuotesGame g = started(OnePanel, 4);
        // With the Next caption and EndCheck set, the scored round is recorded as unfinished: 0
        // moves, the shuffle's wrong boxes as errors and an accuracy of 0%.
        g.RoundButton = QuotesGame::NextCaption;
        g.EndCheck = 1;
        g.ScoreRound();
        g.AddReportRow();
        QCOMPARE(g.ReportRows[1][2], QStringLiteral("0"));
        QCOMPARE(g.ReportRows[1][3], QString::number(g.WrongCount));
        QCOMPARE(g.ReportRows[1][4], QStringLiteral("   0%"));
        QCOMPARE(g.ReportRows[1][5], QStringLiteral("Didn't Finish"));

        QuotesGame c;
        // A countdown still running (RoundState 1) reports the remaining time, with TimeText's
        // leading space dropped.
        c.timer.CountingDown = 1;
        c.RoundState = 1;
        c.timer.TimeText = QStringLiteral(" 0:42");
        c.AddReportRow();
        QCOMPARE(c.ReportRows[1][5], QStringLiteral("0:42 Remaining"));
        c.RoundState = 0;
        // A timed-out countdown reports "Timed Out". With no moves made, the accuracy reads 0%.
        c.timer.TimedOut = 1;
        c.AddReportRow();
        QCOMPARE(c.ReportRows[2][5], QStringLiteral("Timed Out"));
        QCOMPARE(c.ReportRows[2][4], QStringLiteral("   0%"));
        c.timer = RoundTimer();
        // Timer option 2 reports the time text alone, again without its leading space.
        c.timer.TimerOption = 2;
        c.timer.TimeText = QStringLiteral(" 2:07");
        c.MoveCount = 3;
        c.AddReportRow();
        QCOMPARE(c.ReportRows[3][5], QStringLiteral("2:07"));

        // Rows 1 to 100 are kept; round 101 is not stored and row 100 keeps round 100.
        QuotesGame many;
        for (int r = 1; r <= 101; ++r) {
            many.choice.QuoteNumber = r <= 100 ? 5 : 6;
            many.AddReportRow();
        }
        QCOMPARE(many.ReportRowCount, 100);
        QCOMPARE(many.ReportRows[100][1], QStringLiteral("5"));
        const ReportGrid grid = many.BuildPerformanceReport();
        QCOMPARE(grid.rows.size(), 100);
        // The grid's row count is one more than the stored rows, which leaves room for the header.
        // With no rows stored, the grid still has 14 rows.
        QCOMPARE(grid.rowCount, 101);
        QCOMPARE(QuotesGame().BuildPerformanceReport().rowCount, 14);
        many.ClearReportRows();
        QVERIFY(many.BuildPerformanceReport().rows.isEmpty());
    }

    void hallOfFameRules()
    {
        using namespace HallOfFame;
        // A stored entry holds the name, a '#', the accuracy in three characters and then the
        // time. So "ANN# 501:10" reads as 50% in 1:10.
        const Entry stored = Read(QStringLiteral("ANN# 501:10"));
        QCOMPARE(stored.accuracy, 50);
        QCOMPARE(stored.minutes, 1);
        QCOMPARE(stored.seconds, 10);
        // A new result wins only when its accuracy is at least the stored one and its time is no
        // longer. A tie on both counts wins, while a higher accuracy with a longer time loses.
        QVERIFY(Wins(stored, 50, QStringLiteral("1:10")));
        QVERIFY(Wins(stored, 60, QStringLiteral("1:09")));
        QVERIFY(!Wins(stored, 49, QStringLiteral("0:30")));
        QVERIFY(!Wins(stored, 60, QStringLiteral("2:00")));
        // Times compare as minutes and seconds, so 12:30 is longer than 9:59 even though it sorts
        // first as text.
        QVERIFY(!Wins(Read(QStringLiteral("BO#1009:59")), 100, QStringLiteral("12:30")));
        // An empty record and a cleared record both lose to any result.
        QVERIFY(Wins(Read(QString()), 0, QStringLiteral("12:30")));
        QVERIFY(Wins(Read(ClearedEntry), 0, QStringLiteral("9:00")));
        // The name is trimmed, upper-cased and cut to six letters, and the accuracy loses its
        // sign. So "  playerone1" at "  45%" becomes "PLAYER# 451:05".
        QCOMPARE(MakeEntry(QStringLiteral("  playerone1"), QStringLiteral("  45%"), QStringLiteral("1:05")),
                 std::optional<QString>(QStringLiteral("PLAYER# 451:05")));
        // A '#' in the name becomes a space. A name of only blanks gives no entry at all.
        QCOMPARE(MakeEntry(QStringLiteral("A#B"), QStringLiteral("100%"), QStringLiteral("12:30")),
                 std::optional<QString>(QStringLiteral("A B#10012:30")));
        QCOMPARE(MakeEntry(QStringLiteral("   "), QStringLiteral("  45%"), QStringLiteral("1:05")),
                 std::nullopt);
        // timeField is what follows the three accuracy characters after the '#', here "12:30".
        QCOMPARE(Read(QStringLiteral("A B#10012:30")).timeField, QStringLiteral("12:30"));
        QCOMPARE(RecordFor(3, 2), 10);
    }

    void hallOfFameFile()
    {
        TestEnvironment env;
        // A fresh environment starts with no hall of fame rows.
        QVERIFY(HallOfFame::Rows().isEmpty());
        HallOfFame::WriteRecord(HallOfFame::RecordFor(2, 3), QStringLiteral("PLAYER# 451:05"));
        // An entry with a blank name is not listed, so only the record for quote 2 at three words
        // a box comes back.
        HallOfFame::WriteRecord(1, QStringLiteral("  # 501:00"));
        const QList<HallOfFame::Row> rows = HallOfFame::Rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).quote, 2);
        QCOMPARE(rows.at(0).words, 3);
        // The listed accuracy is the stored three characters plus the sign, " 45%".
        QCOMPARE(rows.at(0).accuracy, QStringLiteral(" 45%"));
        HallOfFame::ClearAll();
        // After ClearAll the file is 6720 bytes, record 168 reads ClearedEntry, and no rows are
        // listed.
        QCOMPARE(QFileInfo(env.programFile(HallOfFame::FileName)).size(), 6720);
        QCOMPARE(HallOfFame::ReadRecord(168), HallOfFame::ClearedEntry);
        QVERIFY(HallOfFame::Rows().isEmpty());
    }

    void wordEntryRules_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("masked");
        // Each row gives a filter number, a word with its punctuation and whether that filter
        // masks the word. Filter 9 masks every word.
        QTest::newRow("3: can,") << 1 << "can," << true;
        QTest::newRow("3: cant") << 1 << "cant" << false;
        QTest::newRow("4: time,") << 2 << "time," << true;
        QTest::newRow("4: step.") << 2 << "step." << false;
        QTest::newRow("35: fear,") << 35 << "fear," << true;
        QTest::newRow("35: Adam's") << 35 << "Adam's" << true;
        QTest::newRow("35: ladder") << 35 << "ladder" << false;
        QTest::newRow("5: least.") << 5 << "least." << true;
        QTest::newRow("5: true,") << 5 << "true," << false;
        QTest::newRow("6: nothing.") << 6 << "nothing." << false;
        QTest::newRow("6: himself") << 6 << "himself" << false;
        QTest::newRow("6: people.") << 6 << "people." << true;
        QTest::newRow("all") << 9 << "perspiration." << true;
    }
    void wordEntryRules()
    {
        QFETCH(int, filter);
        QFETCH(QString, word);
        QFETCH(bool, masked);
        QCOMPARE(QuotesGame::FilterMasks(filter, word), masked);
    }

    void everyRuleMasksAWordOfEveryQuote()
    {
        TestEnvironment env;
        // Every filter masks at least one word of every quote, so a Word Entry round always has an
        // entry box.
        for (int filter : {1, 2, 35, 5, 6, 9})
            for (int q = 1; q <= QuoteCount; ++q)
                QVERIFY2(started(WordEntry, q, 1, filter).EntryBoxCount >= 1,
                         qPrintable(QStringLiteral("rule %1 quote %2").arg(filter).arg(q)));
        // Quote 4 under filter 1 masks "is", "one" and "and". That makes three entry boxes, and
        // the move count shows 3.
        const QuotesGame g = started(WordEntry, 4, 3, 1);
        QCOMPARE(g.EntryBoxCount, 3);
        QCOMPARE(g.MovesText, QStringLiteral("3"));
        // Word Entry shows one upper-case word a box whatever the words-a-box setting, with each
        // masked letter shown as a '§'.
        QCOMPARE(upperCaptions(g),
                 (QStringList{"GENIUS", "\u00a7\u00a7", "\u00a7\u00a7\u00a7", "PERCENT", "INSPIRATION",
                              "\u00a7\u00a7\u00a7", "NINETY", "NINE", "PERCENT", "PERSPIRATION."}));
        // The first masked box, 1, starts as the current box, highlighted light cyan.
        QCOMPARE(g.CurrentEntryBox, 1);
        QCOMPARE(g.upper[1].back, int(PaletteLightCyan));
    }

    void wordEntryTyping()
    {
        TestEnvironment env;
        QuotesGame g = started(WordEntry, 4, 1, 1);
        g.SelectEntryBox(2); // "one"
        for (const char *k : {"O", "N"})
            g.TypeKey(QString::fromLatin1(k));
        // Typing fills the masks from the left, and the box stays current until its last mask is
        // filled.
        QCOMPARE(g.upper[2].caption, QStringLiteral("ON\u00a7"));
        QCOMPARE(g.CurrentEntryBox, 2);
        g.TypeKey(QStringLiteral("E"));
        // A full box turns blue, and the highlight moves to the next entry box, 5.
        QCOMPARE(g.upper[2].caption, QStringLiteral("ONE"));
        QCOMPARE(g.upper[2].fore, int(PaletteBlue));
        QCOMPARE(g.CurrentEntryBox, 5);
        g.SelectEntryBox(2);
        g.BackSpace();
        QCOMPARE(g.upper[2].caption, QStringLiteral("ON\u00a7"));
        g.TypeKey(QStringLiteral("E"));
        g.SelectEntryBox(2);
        g.TypeKey(QStringLiteral("X")); // a full box is masked again first
        QCOMPARE(g.upper[2].caption, QStringLiteral("X\u00a7\u00a7"));
        // After ClearWord, BackSpace leaves the box fully masked with nothing to remove.
        g.ClearWord();
        g.BackSpace();
        QCOMPARE(g.upper[2].caption, QStringLiteral("\u00a7\u00a7\u00a7"));
        // Next from the last entry box wraps to the first, previous from the first to the last.
        g.SelectEntryBox(5);
        g.NextWord();
        QCOMPARE(g.CurrentEntryBox, 1);
        g.PreviousWord();
        QCOMPARE(g.CurrentEntryBox, 5);
        // Space on a key: the next key types nothing.
        g.IgnoreNextKey = 99;
        g.TypeKey(QStringLiteral("A"));
        QCOMPARE(g.upper[5].caption, QStringLiteral("\u00a7\u00a7\u00a7"));
        // KeyIndexFor gives 16 for 'q' and 35 for '!', and -1 for a character with no key. Key 34
        // is captioned "?".
        QCOMPARE(QuotesGame::KeyIndexFor(QLatin1Char('q')), 16);
        QCOMPARE(QuotesGame::KeyIndexFor(QLatin1Char('!')), 35);
        QCOMPARE(QuotesGame::KeyIndexFor(QLatin1Char('/')), -1);
        QCOMPARE(QuotesGame::KeyCaption(34), QStringLiteral("?"));
    }

    void wordEntryCheck()
    {
        TestEnvironment env;
        QuotesGame g = started(WordEntry, 5, 1, 1); // "can," among the masks
        int canBox = -1;
        for (int i = 0; i < g.BoxCount; ++i)
            if (g.BoxWords[size_t(i)] == QLatin1String("can,"))
                canBox = i;
        g.SelectEntryBox(canBox);
        for (const char *k : {"C", "A", "N"})
            g.TypeKey(QString::fromLatin1(k));
        // Punctuation is part of the entry. After C, A and N the box still waits for the comma,
        // and only the comma moves the highlight on.
        QCOMPARE(g.CurrentEntryBox, canBox);
        g.TypeKey(QStringLiteral(","));
        QVERIFY(g.CurrentEntryBox != canBox);
        // A wrong box counts once however many checks find it.
        g.upper[size_t(canBox)].caption = QStringLiteral("CAT,");
        // The check finds the wrong text set straight into the box. The second check after
        // Continue finds the same box, but EntryErrorCount stays at 1.
        g.ScoreRound();
        g.ContinueAfterCheck();
        g.ScoreRound();
        QCOMPARE(g.EntryErrorCount, 1);
        QCOMPARE(g.ErrorsText, QStringLiteral("1"));

        // Quote 7, all words typed right, "?" and "!" included: Perfect.
        QuotesGame p = started(WordEntry, 7, 1, 9);
        // Filter 9 masks every word, so each box is typed in full from its right text,
        // upper-cased.
        for (int i = 0; i < p.BoxCount; ++i) {
            p.SelectEntryBox(i);
            for (QChar c : p.BoxWords[size_t(i)])
                p.TypeKey(QString(c.toUpper()));
        }
        QVERIFY(p.ScoreRound().complete);
        QCOMPARE(p.Verdict, QStringLiteral("Perfect!"));
        QCOMPARE(p.RoundAccuracy, 100);
        // The errors view rows come from g, the round with the wrong "CAT," entry. Each row has a
        // label column and then one column per box.
        const QStringList row0 = g.errorsViewRow(0), row1 = g.errorsViewRow(1);
        QCOMPARE(row0.size(), g.BoxCount + 1);
        QCOMPARE(row0.at(0), QStringLiteral("CORRECT:"));
        QCOMPARE(row1.at(canBox + 1), QStringLiteral("CAT,"));
    }
};

QTEST_MAIN(TestQuotesModel)
#include "tst_quotes_model.moc"
