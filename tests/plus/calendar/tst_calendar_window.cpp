// The Calendar Maker window opened as a user opens it: the month on show, lines typed, entered,
// saved and lost, the data font and the month-change question, delete, the ways out, keys.
#include "plus/calendar/calendar_window.h"
#include "calendar_window_fixture.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/month_view.h"
#include "platform/printing/print_preview.h"
#include "core/whole_file.h"
#include "shared/hinfo1.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString kSaveQuestion = QStringLiteral("Save changes made to data before next action?");
const QString kSaveTitle = QStringLiteral("Save Option");

} // namespace

class TestCalendarWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheClocksDay_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("no month file") << false;
        QTest::newRow("a month file") << true;
    }
    void opensOnTheClocksDay()
    {
        QFETCH(bool, withFile);
        TestEnvironment env;
        if (withFile)
            QVERIFY(writeFile(env.programFile(QStringLiteral("202603.Fil")), marchFile({"Dentist", "", "Gym"})));
        CalendarWindow c(env);
        QVERIFY(c.w);
        QCOMPARE(c.w->windowTitle(), QStringLiteral("Calendar Maker"));
        // Its Options title alone has no access key.
        QCOMPARE(c.w->optionsMenu()->title(), QStringLiteral("Options"));
        // The fixture's clock stands at Saturday 14 March 2026, so the window opens with that day
        // selected and its long date in Label3. The same date reappears as "Printed on 3/14/2026"
        // in the Date Function printout.
        QCOMPARE(c.find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("Saturday - March 14, 2026"));
        // onPage searches the drawn preview page for a text; the month heading is drawn whether or
        // not a file exists.
        QVERIFY(c.onPage(QStringLiteral("March 2026")));
        QCOMPARE(c.monthView()->selectedDate(), QDate(2026, 3, 14));
        // MonthKey is the year and month run together, the same six digits that name the month
        // file "202603.Fil".
        QCOMPARE(c.w->month().MonthKey, QStringLiteral("202603"));
        // The file written for this row holds three lines for the selected day; the ten boxes show
        // them in order, padded with empty strings.
        const QStringList day14{"Dentist", "", "Gym", "", "", "", "", "", "", ""};
        QCOMPARE(c.boxes(), withFile ? day14 : emptyLines(10));
        // A month file carries its own print font, which is loaded into the shared HINFO1 values.
        // Without a file, the window keeps Times New Roman at 9 points.
        QCOMPARE(HINFO1::PrintFontName.toText(), withFile ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));
        QCOMPARE(HINFO1::PrintFontSize.toDouble(), withFile ? 12.0 : 9.0);
        // The day's lines reach the drawn page only when they came from a file.
        QCOMPARE(c.onPage(QStringLiteral("Dentist")), withFile);
        QCOMPARE(c.find<QRadioButton>(QStringLiteral("SSOption1_0"))->isChecked(), true);
        QCOMPARE(c.button("SSCommand1")->text(), QStringLiteral("Enlarge"));
        QCOMPARE(c.find<QComboBox>(QStringLiteral("Combo1"))->currentText(), QString());
        QCOMPARE(c.find<QComboBox>(QStringLiteral("Combo1"))->placeholderText(),
                 QStringLiteral("Import Data from Daily Planner"));
        // Toolbar buttons 15, 16 and 17 are disabled while this window is open.
        for (int b : {15, 16, 17})
            QVERIFY(!c.w->toolbar()->isButtonEnabled(QString::number(b)));
        // The preview's normal place is kept for the zoom.
        QCOMPARE(HINFO1::PreviewLeft, 3750);
        QCOMPARE(HINFO1::PreviewWidth, 7500);
        // QTRY_COMPARE polls, so the pointer may return to Default after the constructor has
        // finished.
        QTRY_COMPARE(env.cursor->current(), PointerShape::Default);
    }

    // "Import Data from Daily Planner" is drawn as dark as an item of the list, not faded as if
    // the list were unavailable.
    void importListRestingTextReadsAsEnabled()
    {
        TestEnvironment env;
        CalendarWindow c(env);
        QVERIFY(c.w);
        auto *list = c.find<QComboBox>(QStringLiteral("Combo1"));
        // The darkest pixel of the grabbed combo stands for its text colour: the lowest grey level
        // found, from 0 (black) to 255 (white).
        const auto darkest = [list] {
            const QImage shot = list->grab().toImage();
            int least = 255;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    least = qMin(least, qGray(shot.pixel(x, y)));
            return least;
        };
        // Index -1 shows the placeholder. Index 0 shows the first list item. Index -1 is set again
        // afterwards so the combo is left resting.
        const int resting = darkest();
        list->setCurrentIndex(0);
        const int item = darkest();
        list->setCurrentIndex(-1);
        // The two texts may differ by at most 16 grey levels. For example, 40 against 30 passes
        // and 60 against 30 fails.
        QVERIFY2(qAbs(resting - item) <= 16, qPrintable(QStringLiteral("%1 against %2").arg(resting).arg(item)));
    }

    void typedLinesLostOrSaved()
    {
        TestEnvironment env;
        CalendarWindow c(env);
        QVERIFY(c.w);
        // Typed and another day picked: gone, nothing asked.
        QTest::keyClicks(c.box(0), QStringLiteral("Dentist"));
        QCOMPARE(c.w->month().DayLines[14][1], QStringLiteral("Dentist"));
        // Another day of the same month discards the typed line from the boxes and from the held
        // data, and no question is shown.
        c.pickDay(QDate(2026, 3, 20));
        QCOMPARE(c.boxes(), emptyLines(10));
        QCOMPARE(c.w->month().DayLines[14][1], QString());
        QCOMPARE(c.find<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("Friday - March 20, 2026"));
        // After a day is picked, the focus goes to the Print button.
        QVERIFY(c.button("cmdPrint")->hasFocus());

        // Typed and saved: in the file, the page as it was until the next drawing.
        QTest::keyClicks(c.box(1), QStringLiteral("Gym"));
        c.button("Command2")->click();
        // Each saved line is written quoted and ends with CR LF.
        QVERIFY(readFile(c.file("202603.Fil")).contains("\"Gym\"\r\n"));
        // Saving leaves the preview as it was. Choosing the second number alignment redraws the
        // page, and "Gym" then appears.
        QVERIFY(!c.onPage(QStringLiteral("Gym")));
        QCOMPARE(c.w->month().ChangedFlag, 0);
        c.find<QRadioButton>(QStringLiteral("SSOption1_1"))->click();
        QVERIFY(c.onPage(QStringLiteral("Gym")));
        QCOMPARE(c.w->month().NumberAlignment, 1);

        // Entered: on the page and in the file at once.
        QTest::keyClicks(c.box(2), QStringLiteral("Swim"));
        // Command4 both redraws the page and writes the file, and it clears ChangedFlag just as a
        // save does.
        c.button("Command4")->click();
        QVERIFY(c.onPage(QStringLiteral("Swim")));
        QVERIFY(readFile(c.file("202603.Fil")).contains("\"Swim\"\r\n"));
        QCOMPARE(c.w->month().ChangedFlag, 0);
    }

    void fontThenAnotherMonth_data()
    {
        // Each row gives the answer to the save question asked when another month is picked while
        // a font change is unsaved.
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(AnswerYes);
        QTest::newRow("No") << int(AnswerNo);
        QTest::newRow("Cancel") << int(AnswerCancel);
    }
    void fontThenAnotherMonth()
    {
        QFETCH(int, answer);
        TestEnvironment env;
        CalendarWindow c(env);
        QVERIFY(c.w);
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(14);
        arial.setBold(true);
        // The fake font dialog returns bold Arial at 14 points with colour 0x0000FF.
        env.dialogs->expectFont(FontChoice{arial, 0x0000FF});
        c.button("Command3")->click();
        // The flags and the size range given to the font dialog are checked as they stand,
        // together with the current font it starts from.
        QCOMPARE(env.dialogs->fontOptions.last().flags, 8450);
        QCOMPARE(env.dialogs->fontOptions.last().minSize, 4.0);
        QCOMPARE(env.dialogs->fontOptions.last().maxSize, 72.0);
        QCOMPARE(env.dialogs->fontInitials.last().font.family(), QStringLiteral("Times New Roman"));
        // A font choice alone marks the month as changed and is applied to the boxes at once. The
        // page still shows a single March heading.
        QCOMPARE(c.w->month().ChangedFlag, 1);
        QCOMPARE(c.box(0)->font().bold(), true);
        QCOMPARE(textsOf(c.shownPage(), QStringLiteral("March 2026")).size(), 1);

        // Picking 2 April crosses into another month, so the queued save question is expected
        // first.
        env.dialogs->expectMessage(kSaveQuestion, kSaveTitle, StyleYesNoCancel | IconQuestion, answer);
        c.pickDay(QDate(2026, 4, 2));
        // Only Yes writes the March file. No discards the change.
        QCOMPARE(QFile::exists(c.file("202603.Fil")), answer == AnswerYes);
        if (answer == AnswerYes)
            QVERIFY(readFile(c.file("202603.Fil")).contains("\"Arial\"\r\n14\r\n#TRUE#\r\n"));
        if (answer != AnswerCancel) {
            QVERIFY(c.onPage(QStringLiteral("April 2026")));
            // April has no file, so the font falls back to the default and the new month starts
            // unchanged.
            QCOMPARE(HINFO1::PrintFontName.toText(), QStringLiteral("Times New Roman"));
            QCOMPARE(c.w->month().ChangedFlag, 0);
            return;
        }
        // Cancel: the month view goes back to the month whose lines and font are held.
        QCOMPARE(c.monthView()->selectedDate(), QDate(2026, 3, 14));
        QVERIFY(c.onPage(QStringLiteral("March 2026")));
        QCOMPARE(c.w->month().MonthKey, QStringLiteral("202603"));
        QCOMPARE(c.w->month().ChangedFlag, 1);
        // After Cancel the test expects ScratchNumber to read 0. In deleteTheMonth the same value
        // holds the No answer.
        QCOMPARE(HINFO1::ScratchNumber, 0.0);
        QCOMPARE(HINFO1::PrintFontName.toText(), QStringLiteral("Arial"));
        // A save after Cancel still goes to the March file, which shows the window never switched
        // to April.
        c.button("Command2")->click();
        QVERIFY(QFile::exists(c.file("202603.Fil")));
        QVERIFY(!QFile::exists(c.file("202604.Fil")));
        // The delete question names March 2026, which confirms the held month. No is answered, so
        // nothing is removed.
        env.dialogs->expectMessage(QStringLiteral("Delete March 2026 calendar entries and file?"), kSaveTitle,
                                   StyleYesNo | IconQuestion | DefaultSecond, AnswerNo);
        c.action("mODel")->trigger();
    }

    // The window destroyed while a question shows (closed from elsewhere): Yes is not acted on
    // and nothing of the window is touched.
    void destroyedDuringAQuestion_data()
    {
        // One row closes the window during the save question on a month change, the other during
        // the delete question.
        QTest::addColumn<bool>("deleting");
        QTest::newRow("save question, another month") << false;
        QTest::newRow("delete question") << true;
    }
    void destroyedDuringAQuestion()
    {
        QFETCH(bool, deleting);
        TestEnvironment env;
        CalendarWindow c(env);
        QVERIFY(c.w);
        QTest::keyClicks(c.box(0), QStringLiteral("Dentist"));
        // The month is saved first, so a file exists whose bytes can be compared afterwards.
        c.button("Command2")->click();
        QVERIFY(QFile::exists(c.file("202603.Fil")));
        env.dialogs->expectFont(FontChoice{QFont(QStringLiteral("Arial")), 0});
        // The font change leaves the month changed, so picking another month asks the save
        // question.
        c.button("Command3")->click();
        QCOMPARE(c.w->month().ChangedFlag, 1);
        const QByteArray saved = readFile(c.file("202603.Fil"));
        // Deleting through the QPointer makes c.w null. The callback runs while the question is
        // shown, before its answer is returned.
        const auto destroy = [&] { delete c.w.data(); };
        if (deleting) {
            env.dialogs->expectMessage(QStringLiteral("Delete March 2026 calendar entries and file?"), kSaveTitle,
                                       StyleYesNo | IconQuestion | DefaultSecond, AnswerYes, destroy);
            c.action("mODel")->trigger();
        } else {
            MonthView *view = c.monthView();
            env.dialogs->expectMessage(kSaveQuestion, kSaveTitle, StyleYesNoCancel | IconQuestion, AnswerYes, destroy);
            // The new date is set on the view, and selectionChanged is emitted directly so the
            // window's handler runs for 2 April.
            view->setSelectedDate(QDate(2026, 4, 2));
            emit view->selectionChanged(QDate(2026, 4, 2));
        }
        QVERIFY(!c.w);
        // The file is byte for byte as it was: neither the Yes save nor the Yes delete ran.
        QCOMPARE(readFile(c.file("202603.Fil")), saved);
    }

    void deleteTheMonth()
    {
        TestEnvironment env;
        const QByteArray march = marchFile({"Dentist"});
        QVERIFY(writeFile(env.programFile(QStringLiteral("202603.Fil")), march));
        CalendarWindow c(env);
        QVERIFY(c.w);
        const QString question = QStringLiteral("Delete March 2026 calendar entries and file?");
        // The question style has No as its default button.
        const int style = StyleYesNo | IconQuestion | DefaultSecond;
        env.dialogs->expectMessage(question, kSaveTitle, style, AnswerNo);
        c.action("mODel")->trigger();
        // ScratchNumber is left holding the answer that was given.
        QCOMPARE(HINFO1::ScratchNumber, double(AnswerNo));
        QCOMPARE(readFile(c.file("202603.Fil")), march);
        QCOMPARE(c.boxes(), withFirst(QStringLiteral("Dentist")));
        QVERIFY(c.onPage(QStringLiteral("Dentist")));

        // Yes removes the file, empties the boxes and the day's text on the page, keeps the month
        // heading, and resets the font to Times New Roman.
        env.dialogs->expectMessage(question, kSaveTitle, style, AnswerYes);
        c.action("mODel")->trigger();
        QVERIFY(!QFile::exists(c.file("202603.Fil")));
        QCOMPARE(c.boxes(), emptyLines(10));
        QVERIFY(!c.onPage(QStringLiteral("Dentist")));
        QVERIFY(c.onPage(QStringLiteral("March 2026")));
        QCOMPARE(HINFO1::PrintFontName.toText(), QStringLiteral("Times New Roman"));

        c.button("Command4")->click();
        // Entering the emptied month writes a fresh file of 1311 bytes.
        QCOMPARE(readFile(c.file("202603.Fil")).size(), 1311);
    }

    // The folder is read-only for the month file (here: a folder stands in its place).
    void aMonthThatCannotBeDeletedStays()
    {
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("202603.Fil"));
        QVERIFY(writeFile(path, marchFile({"Dentist"})));
        CalendarWindow c(env);
        QVERIFY(c.w);
        // After opening, the file is replaced by a non-empty folder of the same name, so removing
        // it must fail. The probe's own failed remove supplies the error text.
        QVERIFY(QFile::remove(path) && QDir().mkpath(path + QStringLiteral("/inside")));
        QFile probe(path);
        QVERIFY(!probe.remove());
        env.dialogs->expectMessage(QStringLiteral("Delete March 2026 calendar entries and file?"), kSaveTitle,
                                   StyleYesNo | IconQuestion | DefaultSecond, AnswerYes);
        // The expected error text is the file name sentence, then "\r", then the error string,
        // under the "Calendar Maker" title.
        env.dialogs->expectMessage(QStringLiteral("The file 202603.Fil could not be deleted.\r") + probe.errorString(),
                                   QStringLiteral("Calendar Maker"), IconStop);
        c.action("mODel")->trigger();
        // allUsed confirms that both the question and the error message were shown.
        QVERIFY(env.dialogs->allUsed());
        // A failed delete leaves the boxes, the held lines, the page and the folder all untouched.
        QCOMPARE(c.boxes(), withFirst(QStringLiteral("Dentist")));
        QCOMPARE(c.w->month().DayLines[14][1], QStringLiteral("Dentist"));
        QVERIFY(c.onPage(QStringLiteral("Dentist")));
        QVERIFY(QFileInfo(path).isDir());
    }

    // A month file over 1 MiB (the content files' cap, not a user's) opens whole and saves back as it was.
    void aLargeMonthFileKeepsItsBytes()
    {
        // 310 lines of 3900 characters come to 1,209,000 characters, more than the 1,048,576 bytes
        // of 1 MiB.
        constexpr int lineLength = 3900;
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("202603.Fil"));
        QStringList lines(310, QString(lineLength, QLatin1Char('x')));
        lines[130] = QStringLiteral("KEEP ME"); // day 14, line 1
        // Seven fields follow the lines, beginning with the quoted font name and the size.
        const QByteArray month = monthFileOf(lines, {"\"Arial\"", "12", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "255"});
        QVERIFY(writeFile(path, month));
        CalendarWindow c(env);
        QVERIFY(c.w);
        QCOMPARE(c.box(0)->text(), QStringLiteral("KEEP ME"));
        // The second line comes back with all 3900 characters, not cut short.
        QCOMPARE(c.box(1)->text().size(), lineLength);
        QCOMPARE(c.box(0)->maxLength(), CalendarMonth::MaxLineLength);

        c.button("Command2")->click();
        // Saving the unchanged month reproduces the original bytes exactly.
        QCOMPARE(readFile(path), month);
    }

    void escapeAndExit()
    {
        TestEnvironment env;
        CalendarWindow c(env);
        QVERIFY(c.w);
        QPushButton *zoom = c.button("SSCommand1");
        // The zoom button switches to "Normal", fits the preview to its width and hides the month
        // view.
        zoom->click();
        QCOMPARE(zoom->text(), QStringLiteral("Normal"));
        QCOMPARE(c.find<PrintPreview>(QStringLiteral("vp"))->zoom(), int(PrintPreview::FitWidth));
        QVERIFY(!c.monthView()->isVisible());
        // While the preview is zoomed, Escape in a box returns to the normal view instead of
        // closing the window.
        QTest::keyClick(c.box(3), Qt::Key_Escape);
        QCOMPARE(zoom->text(), QStringLiteral("Enlarge"));
        QVERIFY(c.monthView()->isVisible());
        QCOMPARE(c.find<PrintPreview>(QStringLiteral("vp"))->zoom(), int(PrintPreview::WholePage));

        // The Exit button asks when the month changed; Cancel keeps the window.
        QFont times(QStringLiteral("Times New Roman"));
        times.setPointSizeF(10);
        env.dialogs->expectFont(FontChoice{times, 0});
        c.button("Command3")->click();
        // SwitchCode is set before Exit, and answering Cancel resets it to 0.
        HINFO1::SwitchCode = 7;
        env.dialogs->expectMessage(kSaveQuestion, kSaveTitle, StyleYesNoCancel | IconQuestion, AnswerCancel);
        c.button("Command1")->click();
        QVERIFY(c.w && c.w->isVisible());
        QCOMPARE(HINFO1::SwitchCode, 0);

        // Yes with a save that fails: the message, and the window stays.
        QVERIFY(QDir(env.programDir()).mkdir(QStringLiteral("202603.Fil")));
        QString reason;
        // SaveWholeFile is called directly to get the same failure reason the window will report,
        // so the expected message can be built from it.
        QVERIFY(!SaveWholeFile(c.file("202603.Fil"), "x", &reason));
        env.dialogs->expectMessage(kSaveQuestion, kSaveTitle, StyleYesNoCancel | IconQuestion, AnswerYes);
        env.dialogs->expectMessage(FileNotSavedText(QStringLiteral("202603.Fil"), reason),
                                   QStringLiteral("Calendar Maker"), StyleOk | IconStop);
        c.button("Command1")->click();
        QVERIFY(c.w && c.w->isVisible());
        // The failed save leaves the month marked as changed.
        QCOMPARE(c.w->month().ChangedFlag, 1);

        // Esc closes without asking, the font change notwithstanding.
        QTest::keyClick(c.box(0), Qt::Key_Escape);
        // Esc with no zoom closes the window, and the main window is shown again.
        QTRY_VERIFY(!c.w);
        QTRY_VERIFY(c.main->isVisible());
    }

    void otherWaysOutAskNothing_data()
    {
        // Each row leaves through another route: the Options menu Exit, toolbar button 7, or
        // toolbar button 20.
        QTest::addColumn<QString>("route");
        QTest::newRow("Options Exit") << QStringLiteral("menu");
        QTest::newRow("toolbar button 7") << QStringLiteral("toolbar");
        QTest::newRow("toolbar button 20") << QStringLiteral("toolbar20");
    }
    void otherWaysOutAskNothing()
    {
        QFETCH(QString, route);
        TestEnvironment env;
        CalendarWindow c(env);
        QVERIFY(c.w);
        env.dialogs->expectFont(FontChoice{QFont(QStringLiteral("Arial")), 0});
        c.button("Command3")->click();
        if (route == QLatin1String("menu"))
            c.action("mOE")->trigger();
        else
            c.w->toolbar()->button(route == QLatin1String("toolbar") ? QStringLiteral("7") : QStringLiteral("20"))->trigger();
        QTRY_VERIFY(!c.w);
        // None of these routes saves the font change, so no month file appears.
        QVERIFY(!QFile::exists(c.file("202603.Fil")));
    }

    void printAndCopy()
    {
        TestEnvironment env;
        CalendarWindow c(env);
        QVERIFY(c.w);
        // The Print button and the Options print entry each produce one job, each of one page.
        c.button("cmdPrint")->click();
        c.action("mOprint")->trigger();
        QCOMPARE(env.printing->printed.size(), 2);
        QCOMPARE(env.printing->printed.first().pages.size(), 1);
        QVERIFY(!textsOf(env.printing->printed.first().pages.first(), QStringLiteral("March 2026")).isEmpty());

        const QString copied = QStringLiteral("Current Calendar has been copied to the Windows Clipboard.");
        QApplication::clipboard()->clear();
        env.dialogs->expectMessage(copied, QStringLiteral("Copy Option"), StyleOk | IconInformation);
        // Focus is placed in a box before copying, so the check on Command1 afterwards shows that
        // copying moves the focus.
        c.box(4)->setFocus();
        c.action("mOCopy")->trigger();
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(1275, 1650)); // Letter at 150 dpi
        QCOMPARE(c.w->focusWidget(), c.button("Command1"));

        // The window closed while the message shows: the copy ends there.
        env.dialogs->expectMessage(copied, QStringLiteral("Copy Option"), StyleOk | IconInformation, AnswerOk,
                                   [&] { c.w->close(); });
        c.action("mOCopy")->trigger();
        QTRY_VERIFY(!c.w);
    }

    void keysAndFocusColours()
    {
        TestEnvironment env;
        CalendarWindow c(env);
        QVERIFY(c.w);
        // The focused box is painted yellow. The unfocused Text2 gives the plain base colour to
        // compare against.
        const QColor yellow(255, 255, 0);
        const QColor plain = c.find<QLineEdit>(QStringLiteral("Text2"))->palette().color(QPalette::Base);
        c.box(8)->setFocus();
        QTRY_VERIFY(c.box(8)->hasFocus());
        QCOMPARE(c.box(8)->palette().color(QPalette::Base), yellow);
        // Return moves to the next box and moves the yellow with it.
        QTest::keyClick(c.box(8), Qt::Key_Return);
        QVERIFY(c.box(9)->hasFocus());
        QCOMPARE(c.box(8)->palette().color(QPalette::Base), plain);
        QCOMPARE(c.box(9)->palette().color(QPalette::Base), yellow);
        // Enter on the last box wraps to box 0 and enters nothing into box 9.
        QTest::keyClick(c.box(9), Qt::Key_Enter);
        QVERIFY(c.box(0)->hasFocus());
        QCOMPARE(c.box(9)->text(), QString());

        // Help by F1, the menu and the toolbar.
        QTest::keyClick(c.box(0), Qt::Key_F1);
        c.action("mH")->trigger();
        c.w->toolbar()->button(QStringLiteral("19"))->trigger();
        // F1, the Help menu and toolbar button 19 each request topic 3080, once apiece.
        QCOMPARE(env.help->topics, (QList<int>{3080, 3080, 3080}));

        // Enter on a focused button presses it.
        c.button("Command2")->setFocus();
        // Return on the focused Save button presses it, and the month file is written.
        QTest::keyClick(c.button("Command2"), Qt::Key_Return);
        QVERIFY(QFile::exists(c.file("202603.Fil")));

        // The right button opens the Options menu over a button, not over a box.
        QTest::mouseRelease(c.button("Command4"), Qt::RightButton);
        QTRY_VERIFY(c.w->optionsMenu()->isVisible());
        c.w->optionsMenu()->hide();
        QTest::mouseRelease(c.box(2), Qt::RightButton);
        QVERIFY(!c.w->optionsMenu()->isVisible());
    }
};

QTEST_MAIN(TestCalendarWindow)
#include "tst_calendar_window.moc"
