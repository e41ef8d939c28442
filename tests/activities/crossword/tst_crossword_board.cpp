// The crossword window: the board, and choosing a word by cell and clue clicks.
#include "crossword_window_fixture.h"
#include "activities/crossword/crossword_look.h"
#include "platform/fonts.h"
#include "platform/widgets/fitting_button.h"
#include "shared/window_catalogue.h"

namespace {

// The entry box's width in twips for a word, in the smaller display.
int entryTwips(int letters, int which)
{
    // Each letter takes 190 twips in an Across box and 200 in a Down box, and anything under 600
    // twips becomes 700. For example, 3 Across letters give 570, which is under 600, so the result
    // is 700. 3 Down letters give exactly 600, which is not under 600, so 600 stays. 7 Across
    // letters give 1330. These match the rows of entryBoxWidths_data.
    const int width = letters * (which == 1 ? 190 : 200);
    return width < 600 ? 700 : width;
}

// The catalogue's longest answer of a level (0 or 1) and direction (1 Across, 2 Down); of
// those as long, the widest in the box's font.
QString longestAnswer(int level, int which)
{
    // Ties are measured in the same 9.75-point bold sans face whose family, weight and least size
    // entryBoxHoldsItsWord checks on the box's caption.
    const QFontMetricsF fm(CrosswordLook::sansFont(9.75, true));
    QString longest;
    // The catalogue numbers puzzles 1 to 20 in each level. The load tests show that number 21
    // loads nothing.
    for (int number = 1; number <= 20; ++number) {
        CrosswordPuzzle puzzle;
        puzzle.PuzzleLevel = level;
        puzzle.PuzzleNumber = number;
        LoadBuiltInPuzzle(puzzle);
        const auto consider = [&](const auto &words) {
            // The scan starts at entry 1 because Down entry 0 carries the grid pattern, not an
            // answer. It runs to the end of the fixed-size list. The "End" marker and the blank
            // entries after it have empty words, which are never longer than a real answer, so
            // they never win.
            for (size_t k = 1; k < words.size(); ++k) {
                const QString word = words[k].Word.trimmed();
                // A longer word wins outright. Between words of equal length, the one with the
                // wider ink wins, so the hardest case for the box's width gets tested.
                if (word.size() > longest.size()
                    || (word.size() == longest.size() && fm.horizontalAdvance(word) > fm.horizontalAdvance(longest)))
                    longest = word;
            }
        };
        // A `which` of 1 takes the Across list, and any other value takes the Down list.
        if (which == 1)
            consider(puzzle.AcrossWords);
        else
            consider(puzzle.DownWords);
    }
    return longest;
}

} // namespace

// Each test builds its own TestEnvironment and Program, so settings written in one test do not
// reach the next.
class TestCrosswordBoard : public QObject {
    Q_OBJECT
private slots:
    // The program's font names resolve to the faces the program shows, not to a fallback.
    void initTestCase() { Fonts::registerSubstitutions(); }

    void boardNumbersAndBlockedCells_data()
    {
        // A level of 0 is the program's Level 1 and 1 is Level 2. `cells` is the board's size, and
        // `highest` is the last number shown on it.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("highest");
        // Level 1 has 104 cells, 13 columns by 8 rows. Level 2 has 144 cells, 18 columns by 8 rows
        // (see BoardColumns in soundInformationKeepsBoardAndLevel).
        QTest::newRow("Level 1") << 0 << 104 << 19;
        QTest::newRow("Level 2") << 1 << 144 << 20;
    }
    void boardNumbersAndBlockedCells()
    {
        QFETCH(int, level);
        QFETCH(int, cells);
        QFETCH(int, highest);
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        // The window opens at Level 1, so Level 2 is reached through its menu item.
        if (level == 1)
            item(w, "mOPL2")->trigger();
        runPostedEvents();
        // LastCellIndex is an index, so it is one less than the cell count. It is already set
        // before any puzzle is drawn.
        QCOMPARE(w->round().LastCellIndex + 1, cells);
        // The board pattern exists only after Command1 has drawn a puzzle.
        click(button(w, "Command1"));
        const QString pattern = w->round().BoardPattern;
        QCOMPARE(pattern.size(), cells);
        int expected = 0;
        for (int i = 0; i < cells; ++i) {
            QVERIFY(w->cell(i)->isVisibleTo(w));
            QVERIFY(w->cell(i)->isEnabled());
            const QChar ch = pattern.at(i);
            // A '*' in the pattern is a blocked cell and takes BlockedCellColor. Every other cell
            // is white.
            QCOMPARE(w->cellColor(i), ch == u'*' ? Form25::BlockedCellColor : 0xFFFFFFu);
            // Each '1' in the pattern marks a numbered cell. Numbers run 1, 2, 3 in cell order, so
            // the n-th '1' shows n and all other cells show nothing.
            QCOMPARE(w->cell(i)->caption(), ch == u'1' ? QString::number(++expected) : QString());
        }
        QCOMPARE(expected, highest);
        // The grid panel shows exactly the board's rows and columns.
        QWidget *grid = w->cell(0)->parentWidget();
        // The last cell's right and bottom edges may lie up to 2 px inside or 1 px beyond the grid
        // panel, which allows for rounding from twips to pixels.
        const QRect last = w->cell(cells - 1)->geometry();
        QVERIFY(last.right() >= grid->width() - 2 && last.right() <= grid->width() + 1);
        QVERIFY(last.bottom() >= grid->height() - 2 && last.bottom() <= grid->height() + 1);
    }

    void cellPlacesFollowTheRounding()
    {
        TestEnvironment env;
        // "Yes" picks the smaller display (DisplayMode 9). There the scaler is off, so cell
        // positions are the plain twip layout.
        WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        Program p;
        Form25 *w = p.open();
        QVERIFY(!w->scaler()->isEnabled());
        QWidget *frame = w->cell(0)->parentWidget()->parentWidget();
        // The frame's width is taken in twips at 15 to a pixel, less 300, then shared among the 13
        // columns. For example, an `aw` of 6500 gives a `cw` of 500.
        const float aw = float(frame->width() * 15) - 300.0f;
        const float cw = aw / 13.0f;
        // Each cell starts 15 twips before its left neighbour ends, on a whole twip.
        float x = 0;
        for (int c = 1; c < 13; ++c) {
            // Rounding happens at every step, so errors do not build up. With a `cw` of 500,
            // column 1 starts at 485 and column 2 at round(485 + 485) = 970.
            x = float(std::nearbyint(double(x + cw - 15.0f)));
            QCOMPARE(w->cell(c)->x(), Twips::toPx(x));
        }
        // Cell 13 opens the second row, back at the left edge and lower down.
        QCOMPARE(w->cell(13)->x(), 0);
        QVERIFY(w->cell(13)->y() > 0);
    }

    void soundInformationKeepsBoardAndLevel()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        item(w, "mOPL2")->trigger();
        runPostedEvents();
        // Form2 is replaced by a dialog that rejects itself on the first pass of the event loop.
        // The toolbar's "17" button then opens and closes it without blocking the test.
        WindowCatalogue::bindFactory(QStringLiteral("Form2"), [] {
            auto *d = new QDialog;
            d->setAttribute(Qt::WA_DeleteOnClose);
            QTimer::singleShot(0, d, [d] { d->reject(); });
            return d;
        });
        // The geometry is taken before the dialog, to show afterwards that the Level 2 board was
        // not rebuilt or moved.
        const QRect before = w->cell(143)->geometry();
        w->toolbar()->button(QStringLiteral("17"))->trigger();
        runPostedEvents();
        QCOMPARE(w->round().PuzzleLevel, 1);
        QCOMPARE(w->round().BoardColumns, 18);
        QVERIFY(item(w, "mOPL2")->isChecked());
        QVERIFY(w->cell(143)->isVisibleTo(w));
        QCOMPARE(w->cell(143)->geometry(), before);
        // Once the dialog closes, the focus goes back to Command1.
        QCOMPARE(w->focusWidget(), button(w, "Command1"));
    }

    // ------------------------------------------------------------------------------------------
    // Word choice

    void cellClicksAlternate()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        // Cell 0 starts both HAIL Across and HABIT Down, so repeated clicks switch between the
        // two. Cell 2 starts only IDOL Down, so it stays Down. Cell 8 starts only BOOKS Across.
        // The focus follows the chosen direction's list.
        const struct {
            int cell;
            int direction;
            QString answer;
            QString info;
        } clicks[] = {{0, 1, "HAIL", "1  - Across"}, {0, 2, "HABIT", "1  - Down"}, {0, 1, "HAIL", "1  - Across"},
                      {2, 2, "IDOL", "2  - Down"},   {2, 2, "IDOL", "2  - Down"},  {8, 1, "BOOKS", "4  - Across"}};
        for (const auto &c : clicks) {
            QTest::mouseClick(w->cell(c.cell), Qt::LeftButton, {}, QPoint(3, 3));
            runPostedEvents();
            QCOMPARE(w->WordDirection, c.direction);
            QCOMPARE(w->round().CurrentAnswer, c.answer);
            QCOMPARE(info(w), c.info);
            QCOMPARE(w->focusWidget(), list(w, c.direction));
        }
        // Only the chosen word is highlighted.
        for (int i = 0; i < 104; ++i)
            QCOMPARE(w->cellColor(i) == 0xFFFF00u, i >= 8 && i <= 12);
        // A cell without a number does nothing.
        QTest::mouseClick(w->cell(1), Qt::LeftButton, {}, QPoint(3, 3));
        runPostedEvents();
        // The click on cell 1 changes nothing, so BOOKS, chosen last above, stays the current
        // answer.
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("BOOKS"));
    }

    // A click on a clue chooses it from the first click, whichever list had the focus.
    void clueClicksChooseTheClue()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        const struct {
            int which;
            int row;
            QString answer;
        } clicks[] = {{2, 1, "IDOL"}, {2, 5, "ELI"}, {1, 3, "NEW"}, {1, 5, "ENGLISH"}};
        for (const auto &c : clicks) {
            QListWidget *l = list(w, c.which);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(c.row)).center());
            runPostedEvents();
            // List row r shows puzzle entry r + 1, because entry 0 of each list holds no clue.
            const PuzzleWord &word = c.which == 1 ? w->puzzle().AcrossWords[size_t(c.row + 1)]
                                                  : w->puzzle().DownWords[size_t(c.row + 1)];
            QCOMPARE(word.Word, c.answer);
            QCOMPARE(w->round().CurrentAnswer, c.answer);
            QCOMPARE(w->WordDirection, c.which);
            // The number label is trimmed, a space is added, and the first two characters are
            // kept. "  9" becomes "9 " and gives "9  - Down", while "10" stays "10" and gives "10
            // - Across".
            QCOMPARE(info(w), (word.NumberLabel.trimmed() + u' ').left(2) + (c.which == 1 ? " - Across" : " - Down"));
            // The clue label begins with a space, then the clue, then a colon.
            QVERIFY(child<QLabel>(w, QStringLiteral("Label9"))->text().startsWith(u' ' + word.Clue + u':'));
            int highlighted = 0;
            for (int i = 0; i < 104; ++i)
                highlighted += w->cellColor(i) == 0xFFFF00u;
            // Exactly as many cells are yellow as the answer has letters, so the word chosen
            // before is no longer highlighted.
            QCOMPARE(highlighted, int(c.answer.size()));
            QCOMPARE(w->cellColor(w->round().wordCell(word, 0, c.which)), 0xFFFF00u);
        }
        // What is typed next goes into the word clicked.
        typeText(QStringLiteral("en"));
        // Letters typed in lower case show in upper case in the entry box.
        QCOMPARE(button(w, "Command3D1")->text(), QStringLiteral("EN"));
    }

    void entryBoxWidths_data()
    {
        // Display mode 9 is the smaller display and 0 is full screen. Full screen adds 300 twips
        // to each width: 700 becomes 1000, and 600 becomes 900.
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("twips");
        // Level 1 #1: Across "NEW" (row 3), "ENGLISH" (row 5); Down "ELI" (row 5), "HABIT" (row 0).
        QTest::newRow("3-letter Across") << 9 << 3 << 1 << 700;
        QTest::newRow("3-letter Across, full screen") << 0 << 3 << 1 << 1000;
        QTest::newRow("3-letter Down") << 9 << 5 << 2 << 600;
        QTest::newRow("3-letter Down, full screen") << 0 << 5 << 2 << 900;
        QTest::newRow("7-letter Across") << 9 << 5 << 1 << 1330;
        QTest::newRow("5-letter Down") << 9 << 0 << 2 << 1000;
    }
    void entryBoxWidths()
    {
        QFETCH(int, displayMode);
        QFETCH(int, row);
        QFETCH(int, which);
        QFETCH(int, twips);
        TestEnvironment env;
        // Writing "Yes" makes HINFO1::DisplayMode 9, which is checked below. Without the setting
        // the mode is 0.
        if (displayMode == 9)
            WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        Program p;
        Form25 *w = p.open();
        QCOMPARE(HINFO1::DisplayMode, displayMode);
        startAndUse(w);
        // Setting the row directly chooses the clue without a mouse click, so the focus order
        // plays no part.
        list(w, which)->setCurrentRow(row);
        runPostedEvents();
        QCOMPARE(button(w, "Command3D1")->width(), Twips::toPx(twips));
    }

    // The box keeps its width of so many twips a letter and shows its word whole: the longest
    // answers of each level and direction, and UNDERWEAR, in the smaller display and maximised
    // on screens of 1280 x 1024 and 2560 x 1440, where the scaled font is wider than the box.
    void entryBoxHoldsItsWord_data()
    {
        // Each size below is the client area of a maximised window on the named screen.
        QTest::addColumn<QSize>("fullScreen"); // empty: the smaller display
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("word");
        // UNDERWEAR plus the longest answer of each level and direction makes 5 words. Each is
        // tried at 3 sizes, 15 rows in all.
        QList<std::pair<int, QString>> words{{1, QStringLiteral("UNDERWEAR")}};
        for (int level : {0, 1})
            for (int which : {1, 2})
                words.append({which, longestAnswer(level, which)});
        for (const auto &[which, word] : words)
            for (QSize size : {QSize(), QSize(1280, 941), QSize(2560, 1421)})
                QTest::addRow("%s %s %dx%d", which == 1 ? "Across" : "Down", qPrintable(word), size.width(),
                              size.height())
                    << size << which << word;
    }
    void entryBoxHoldsItsWord()
    {
        QFETCH(QSize, fullScreen);
        QFETCH(int, which);
        QFETCH(QString, word);
        TestEnvironment env;
        if (fullScreen.isEmpty())
            WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        Program p;
        Form25 *w = p.open();
        if (!fullScreen.isEmpty()) {
            // A fixed size forces the window to that size, and QTRY waits until the window system
            // has applied it.
            w->setFixedSize(fullScreen);
            QTRY_COMPARE(w->size(), fullScreen);
            runPostedEvents();
        }
        startAndUse(w);
        // The current answer is overwritten so that any word can be tried in the box. Across entry
        // 2 is list row 1, and Down entry 1 is list row 0, which pickClue chooses below.
        CrosswordPuzzle &puzzle = const_cast<CrosswordPuzzle &>(w->puzzle());
        (which == 1 ? puzzle.AcrossWords[2] : puzzle.DownWords[1]).Word = word;
        pickClue(w, which, which == 1 ? 1 : 0);
        typeText(word.toLower());
        auto *entry = child<FittingButton>(w, QStringLiteral("Command3D1"));
        QCOMPARE(entry->text(), word);
        // Maximised boxes are 300 twips wider than entryTwips gives for the smaller display. For
        // example, 9 Across letters give 1710, or 2010 maximised.
        QCOMPARE(entry->width(), Twips::toPx(entryTwips(int(word.size()), which) + (fullScreen.isEmpty() ? 0 : 300)));
        // The letters' ink stands clear of the box's edges.
        const QImage shot = entry->grab().toImage();
        // These hold the leftmost and rightmost pixel columns that contain a dark pixel (gray
        // below 60). They stay at -1 if nothing dark is drawn.
        int first = -1;
        int last = -1;
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (qGray(shot.pixel(x, y)) < 60) {
                    first = first < 0 ? x : first;
                    last = x;
                }
        // There must be at least 3 px of clear space on the left and 3 on the right, since `last`
        // is an index, one short of the width.
        QVERIFY2(first >= 3 && last <= shot.width() - 4,
                 qPrintable(QStringLiteral("ink %1..%2 in %3 px").arg(first).arg(last).arg(shot.width())));
        // The caption font may differ in size from the widget's font, but not in family. It stays
        // bold and at least 9.75 points.
        const QFont shown = entry->captionFont();
        // The box's own font, never smaller than in the smaller display.
        QCOMPARE(QFontInfo(shown).family(), QFontInfo(entry->font()).family());
        QVERIFY(shown.bold());
        QVERIFY(shown.pointSizeF() >= 9.75);
    }

    void tenLetterAcrossEntryBox()
    {
        TestEnvironment env;
        WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        CrosswordPuzzle &puzzle = const_cast<CrosswordPuzzle &>(w->puzzle());
        // Ten Across letters at 190 twips each give 1900 twips, far above the 600 floor.
        puzzle.AcrossWords[2].Word = QStringLiteral("ABCDEFGHIJ");
        list(w, 1)->setCurrentRow(1);
        runPostedEvents();
        QCOMPARE(button(w, "Command3D1")->width(), Twips::toPx(1900));
    }

    void clueBeforeUsePuzzleWarnsOnce()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        // Only Command1 is clicked, not Command5, so the puzzle is drawn but not yet in use.
        click(button(w, "Command1"));
        // The warning is expected with style 48, and a beep goes with it.
        env.dialogs->expectMessage(kWarning, QStringLiteral("Cross Word Activity"), 48);
        QListWidget *across = list(w, 1);
        QTest::mouseClick(across->viewport(), Qt::LeftButton, {}, across->visualItemRect(across->item(1)).center());
        runPostedEvents();
        QCOMPARE(env.dialogs->shown.size(), 1);
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("beep")});
        // After the warning the focus sits on Command5, which starts the activity, and no clue
        // stays selected.
        QCOMPARE(w->focusWidget(), button(w, "Command5"));
        QCOMPARE(across->selectedItems().size(), 0);
        QVERIFY(!button(w, "Command3D1")->isVisible());
        // The window coming back to the front asks nothing more.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!w->isActiveWindow());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        runPostedEvents();
        QCOMPARE(env.dialogs->shown.size(), 1);
        // A board click warns as well.
        env.dialogs->expectMessage(kWarning, QStringLiteral("Cross Word Activity"), 48);
        // A board click before Command5 gives the same warning, making a second dialog in all.
        QTest::mouseClick(w->cell(0), Qt::LeftButton, {}, QPoint(3, 3));
        runPostedEvents();
        QCOMPARE(env.dialogs->shown.size(), 2);
        QCOMPARE(w->focusWidget(), button(w, "Command5"));
    }
};

// QTEST_MAIN gives the tests a full QApplication, which the windows, focus and screen grabs need.
QTEST_MAIN(TestCrosswordBoard)
#include "tst_crossword_board.moc"
