// The Birthyear Information window opened as a user opens it: the year list and reading, the
// edit panel and its questions, saving and its failures, the price chart, the colours and the
// grid background kept at Exit, the copy, Esc and the Options menu's states.
#include "plus/birthyear/birthyear_window.h"
#include "event_helpers.h"
#include "fakes.h"
#include "test_files.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/grid/grid_background_selector.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace {

// Each year owns a record of 1100 bytes, two 500-byte text fields and then 100 blanks, so year y
// starts at byte (y - 1900) * 1100; 1950 starts at byte 55000.
constexpr int kRecord = 1100;
// The file is found either in the content folder, as the shipped copy, or in the program folder,
// as the window's own copy. Saves go only to the program-folder copy, as bothSidesSavedInOneRecord
// checks.
const QString kFile = QStringLiteral("Bhday1.FIL");
// The title of the edit panel's questions and notices. The pick question in yearBoxAsksOnce and
// the read and save failures use other titles.
const QString kEditTitle = QStringLiteral("Input/Edit Information");
// These style values are handed to expectMessage with each expected message, so a message must
// come with this style as well as the right text and title.
constexpr int kYesNoCancelQuestion = 35;
constexpr int kYesNoQuestion = 36;
constexpr int kInformation = 64;
constexpr int kStop = 16;

// Each text is padded with blanks to 500 bytes. leftJustified never cuts a longer text, so a
// caller must keep texts to 500 bytes or the record grows past 1100. counterAndLimit builds a text
// of 499 bytes this way.
QByteArray record(const QByteArray &serious, const QByteArray &lighter)
{
    return serious.leftJustified(500, ' ') + lighter.leftJustified(500, ' ') + QByteArray(100, ' ');
}

// `count` records, record n holding "S<n>" and "L<n>".
QByteArray fileOf(int count)
{
    // Record n holds "S<n>" and "L<n>", so year y reads as "S" plus (y - 1899). For example, 1950
    // reads "S51" and 2025 reads "S126".
    QByteArray bytes;
    for (int n = 1; n <= count; ++n)
        bytes += record("S" + QByteArray::number(n), "L" + QByteArray::number(n));
    return bytes;
}

// Slices one year's record out of a whole file. For 1950 that is 1100 bytes from offset 55000. A
// file that ends sooner gives a shorter or empty slice, so the comparison fails rather than
// reading past the end.
QByteArray recordOf(const QByteArray &file, int year)
{
    return file.mid((year - 1900) * kRecord, kRecord);
}

// w is a QPointer, so it turns null once the window is deleted. windowClosedDuringThePickQuestion
// depends on that to see the window gone.
struct Birthyear : WindowFixture {
    TestEnvironment &env;
    QPointer<Bday> w;

    explicit Birthyear(TestEnvironment &e) : env(e) {}

    bool openWindow()
    {
        // qobject_cast yields null when what opens is not a Bday. openWindow then returns false
        // and the QVERIFY around it stops the test.
        w = qobject_cast<Bday *>(open(9));
        return w;
    }
    // The window opened over a program-folder file of `years` records (fileOf).
    bool openOver(int years) { return WriteTestFile(env.programFile(kFile), fileOf(years)) && openWindow(); }
    // Children are looked up by object name. An unknown name gives null, which the next call then
    // dereferences, so a renamed widget shows up as a crash here.
    template <class T = QWidget> T *find(const char *name) const { return w->findChild<T *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return find<QPushButton>(name); }
    QAction *action(const char *name) const { return find<QAction>(name); }
    QComboBox *yearBox() const { return find<QComboBox>("Combo1"); }
    QTextEdit *editBox() const { return find<QTextEdit>("Text1"); }
    QLabel *label(const char *name) const { return find<QLabel>(name); }
    Panel3D *panel(const char *name) const { return find<Panel3D>(name); }
    // The selector comes from the window's accessor instead of a name lookup.
    GridBackgroundSelector *selector() const { return w->gridSelector(); }

    // Types a year into the box, and Enter when asked.
    void typeYear(const QString &text, bool enter = true)
    {
        // setText changes the box without key events. Enter is then sent as a real key to the
        // combo, so with enter false the year stays typed but unread, which
        // editingAsksForWhatItNeeds and copyNamesTheShownYear use.
        yearBox()->lineEdit()->setText(text);
        if (enter)
            QTest::keyClick(yearBox(), Qt::Key_Return);
    }
    void readYear(int year) { typeYear(QString::number(year)); }
    // Input/Edit, then a side.
    void editSide(const char *sideButton)
    {
        // Command6 opens the edit panel for the year in the box. A side button then picks which
        // text the edit box holds: Command2 gives the serious side, whose heading counterAndLimit
        // checks.
        button("Command6")->click();
        button(sideButton)->click();
    }
    // keyClicks sends one key event per character, so each one goes through the window's key
    // handling for the counter, the limit and the side check, unlike a plain setText.
    void type(const QString &text) { QTest::keyClicks(editBox(), text); }
    // The year read, one side's edit panel opened and `text` typed into it.
    void editYear(int year, const char *sideButton, const QString &text)
    {
        readYear(year);
        editSide(sideButton);
        type(text);
    }
    // The colour of the character counter's text, which counterAndLimit expects to change between
    // 480 and 481 characters.
    QColor counterColor() const { return label("Label2")->palette().color(QPalette::WindowText); }
    // The window's own copy in the program folder. failedSaveKeepsTheEdits expects it to read
    // empty while no such file exists.
    QByteArray programFile() const { return ReadTestFile(env.programFile(kFile)); }
};

// Writes the file into the content folder only, so the program folder has no copy of its own until
// a save makes one.
void shipTexts(TestEnvironment &env, const QByteArray &bytes)
{
    QVERIFY(WriteTestFile(env.contentDir() + QLatin1Char('/') + kFile, bytes));
}

// Item k is written as "k.25", so the chart cell of item k should show "$k.25", as priceChart
// checks cell by cell.
void shipPrices(TestEnvironment &env, int count)
{
    QByteArray bytes;
    for (int k = 1; k <= count; ++k)
        bytes += QByteArray::number(k) + ".25\r\n";
    QVERIFY(WriteTestFile(env.contentDir() + QStringLiteral("/Cost1.Fil"), bytes));
}

} // namespace

class TestBirthyearWindow : public QObject {
    Q_OBJECT
private slots:
    // The window is opened through the main window's action, so the test waits for it to register
    // and show. YearCount holds 125, the year offset of 2025, while the window is open and drops
    // to 0 after Exit.
    void opensEmptyFromTheZivuMenu()
    {
        TestEnvironment env;
        shipTexts(env, fileOf(126));
        Birthyear b(env);
        b.main->findChild<QAction *>(QStringLiteral("mTB"))->trigger();
        QTRY_VERIFY(WindowRegistry::find(QStringLiteral("Bday")));
        b.w = qobject_cast<Bday *>(WindowRegistry::find(QStringLiteral("Bday")));
        QVERIFY(b.w);
        QTRY_VERIFY(b.w->isVisible());
        QCOMPARE(b.w->windowTitle(), QStringLiteral("Birthyear Information"));
        // 126 entries, one per year from 1900 to 2025, with nothing selected at first, so no texts
        // are shown and Copy is off.
        QCOMPARE(b.yearBox()->count(), 126);
        QCOMPARE(b.yearBox()->itemText(0), QStringLiteral("1900"));
        QCOMPARE(b.yearBox()->itemText(125), QStringLiteral("2025"));
        QCOMPARE(b.yearBox()->currentText(), QString());
        QCOMPARE(HINFO1::YearCount.toDouble(), 125.0);
        QCOMPARE(b.panel("Panel3D5")->caption(), QString());
        QCOMPARE(b.panel("Panel3D6")->caption(), QString());
        QCOMPARE(b.label("Label5")->text(), QString());
        QVERIFY(!b.action("mUCopy")->isEnabled());
        // The chart-related panels and the background selector stay hidden until the chart is
        // asked for.
        QVERIFY(b.panel("Panel3D7")->isHidden() && b.panel("Panel3D8")->isHidden() && b.selector()->isHidden());
        // Command7 leaves the window, which unregisters itself. The test waits for that, since the
        // close may finish in a later event.
        b.button("Command7")->click();
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Bday")));
        QCOMPARE(HINFO1::YearCount.toDouble(), 0.0);
    }

    // As ParseYear does, "1950abc" reads as 1950 because the digits at the start count. Years
    // outside 1900 to 2025 and empty text load nothing.
    void enterReadsOneYear_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("year"); // 0: nothing happens
        QTest::newRow("last") << "2025" << 2025;
        QTest::newRow("first") << "1900" << 1900;
        QTest::newRow("before") << "1899" << 0;
        QTest::newRow("after") << "2026" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters after") << "1950abc" << 1950;
    }
    void enterReadsOneYear()
    {
        QFETCH(QString, typed);
        QFETCH(int, year);
        TestEnvironment env;
        shipTexts(env, fileOf(126));
        Birthyear b(env);
        QVERIFY(b.openWindow());
        b.typeYear(typed);
        // loadedYear stays 0 when Enter names no year in range, and the captions and Copy then
        // stay as they were at opening.
        QCOMPARE(b.w->loadedYear(), year);
        if (year == 0) {
            QCOMPARE(b.panel("Panel3D5")->caption(), QString());
            QVERIFY(!b.action("mUCopy")->isEnabled());
            return;
        }
        // Record 1 is 1900, so the record of year y is y - 1899. For example, 2025 gives "126".
        const QString n = QString::number(year - 1899);
        QCOMPARE(b.yearBox()->currentText(), QString::number(year));
        QCOMPARE(b.w->seriousText(), QStringLiteral("S") + n);
        QCOMPARE(b.w->lighterText(), QStringLiteral("L") + n);
        QCOMPARE(b.panel("Panel3D5")->caption(), QStringLiteral("On The More Serious Side Of %1").arg(year));
        QCOMPARE(b.panel("Panel3D6")->caption(), QStringLiteral("On The Lighter Side Of %1").arg(year));
        QVERIFY(b.action("mUCopy")->isEnabled());
    }

    // Ten records cover only 1900 to 1909, so 1950 lies past the end of the file and reads blank.
    // The last check shows that reading never grows or rewrites the file.
    void shortFileReadsBlankAndStays()
    {
        TestEnvironment env;
        Birthyear b(env);
        QVERIFY(b.openOver(10));
        b.readYear(1909);
        QCOMPARE(b.w->seriousText(), QStringLiteral("S10"));
        // A pick from the list reads as Enter does.
        b.yearBox()->setCurrentIndex(50);
        // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice,
        // so the signal is sent by hand. Index 50 is 1950 because the list starts at 1900.
        emit b.yearBox()->activated(50);
        QCOMPARE(b.w->loadedYear(), 1950);
        QCOMPARE(b.w->seriousText(), QString());
        QCOMPARE(b.w->lighterText(), QString());
        QCOMPARE(b.programFile(), fileOf(10));
    }

    // The one file of every year, there but unreadable: said at the first year read, once per
    // opening, with the texts left empty.
    void unreadableFileIsReportedOncePerOpening()
    {
        TestEnvironment env;
        // A folder with the file's name makes the file present yet unreadable, which gives the
        // "Not a regular file." reason in the expected message.
        QVERIFY(QDir(env.programDir()).mkdir(kFile));
        // The second opening gets the message again, so the once-only state lives in each window
        // and not in the process.
        for (int opening = 1; opening <= 2; ++opening) {
            Birthyear b(env);
            QVERIFY(b.openWindow());
            // A single message is expected for two reads in this opening: the first read reports
            // the failure and the second stays quiet.
            env.dialogs->expectMessage(QStringLiteral("The file Bhday1.FIL could not be read.\rNot a regular file."),
                                       QStringLiteral("Birthyear Information"), kStop);
            b.readYear(1950);
            b.readYear(1960);
            // The caption still follows the year read while both text labels stay empty.
            QCOMPARE(b.panel("Panel3D5")->caption(), QStringLiteral("On The More Serious Side Of 1960"));
            QCOMPARE(b.label("Label5")->text(), QString());
            QCOMPARE(b.label("Label6")->text(), QString());
        }
    }

    // The 479 characters start the count at 479. "b" makes 480, still in the first colour, and "c"
    // makes 481, which changes the counter's colour. Pasting 30 characters then takes only 19 of
    // them, reaching 500.
    void counterAndLimit()
    {
        TestEnvironment env;
        QByteArray bytes = fileOf(126);
        // Puts 479 'a' into the serious side of 1950, at offset 55000, with an empty lighter side.
        bytes.replace((1950 - 1900) * kRecord, kRecord, record(QByteArray(479, 'a'), ""));
        shipTexts(env, bytes);
        Birthyear b(env);
        QVERIFY(b.openWindow());
        b.readYear(1950);
        b.editSide("Command2");
        QCOMPARE(b.label("Label4")->text(), QStringLiteral("On The More Serious Side"));
        QCOMPARE(b.label("Label2")->text(), QStringLiteral("479"));
        b.type(QStringLiteral("b"));
        QCOMPARE(b.label("Label2")->text(), QStringLiteral("480"));
        QCOMPARE(b.counterColor(), Colors::toQColor(Colors::QBColor(1)));
        b.type(QStringLiteral("c"));
        QCOMPARE(b.label("Label2")->text(), QStringLiteral("481"));
        QCOMPARE(b.counterColor(), Colors::toQColor(Colors::QBColor(4)));
        // The mirror: the reading panel shows what Save will write.
        QCOMPARE(b.w->seriousText(), QString(479, 'a') + QStringLiteral("bc"));
        // A paste is cut at the limit; then a key and a line break are refused.
        auto *mime = new QMimeData;
        mime->setText(QString(30, 'p'));
        QGuiApplication::clipboard()->setMimeData(mime);
        b.editBox()->paste();
        QCOMPARE(b.label("Label2")->text(), QStringLiteral("500"));
        // At 500, "z" is refused. Backspace removes one pasted "p" to make 499. Return is then
        // refused too, because a line break counts two and 501 would pass the limit.
        b.type(QStringLiteral("z"));
        QTest::keyClick(b.editBox(), Qt::Key_Backspace);
        QTest::keyClick(b.editBox(), Qt::Key_Return);
        QCOMPARE(b.label("Label2")->text(), QStringLiteral("499"));
        // The end is still "ppp", which shows Backspace removed a "p" and that the refused "z"
        // never got in.
        QVERIFY(b.w->seriousText().endsWith(QStringLiteral("ppp")));

        // A line break counts two and is stored as CR LF.
        b.button("Command3")->click();
        QCOMPARE(b.label("Label2")->text(), QStringLiteral("0"));
        b.type(QStringLiteral("a"));
        QTest::keyClick(b.editBox(), Qt::Key_Return);
        b.type(QStringLiteral("b"));
        QCOMPARE(b.label("Label2")->text(), QStringLiteral("4"));
        QCOMPARE(b.w->lighterText(), QStringLiteral("a\rb"));
        // Command4 saves both sides into the one record of 1950. The serious side is 479 + 2 + 18
        // = 499 bytes, and the lone CR is written as CR LF.
        b.button("Command4")->click();
        QCOMPARE(recordOf(b.programFile(), 1950),
                 record(QByteArray(479, 'a') + "bc" + QByteArray(18, 'p'), "a\r\nb"));
    }

    void bothSidesSavedInOneRecord()
    {
        TestEnvironment env;
        shipTexts(env, fileOf(126));
        Birthyear b(env);
        QVERIFY(b.openWindow());
        b.readYear(1950);
        b.editSide("Command2");
        // Save stays off until a change is typed, and the first key turns on both Save and
        // textsChanged.
        QVERIFY(!b.button("Command4")->isEnabled());
        b.type(QStringLiteral(" war"));
        QVERIFY(b.button("Command4")->isEnabled() && b.w->textsChanged());
        b.button("Command3")->click();
        b.type(QStringLiteral(" jazz"));
        // Switching to the other side keeps the serious edit, so both edits reach the one save
        // below.
        QCOMPARE(b.w->seriousText(), QStringLiteral("S51 war"));
        b.button("Command4")->click();
        // After the save, textsChanged is cleared while the panel and the Save button stay as they
        // were.
        QVERIFY(!b.w->textsChanged());
        QVERIFY(b.w->editPanelOpen() && b.button("Command4")->isEnabled());
        const QByteArray saved = b.programFile();
        QByteArray expected = fileOf(126);
        expected.replace(50 * kRecord, kRecord, record("S51 war", "L51 jazz"));
        QCOMPARE(saved, expected);
        // The program-folder copy differs only in record 51, and the shipped file is left as it
        // was.
        QCOMPARE(ReadTestFile(env.contentDir() + QLatin1Char('/') + kFile), fileOf(126));
    }

    // A pasted control character is saved as the blank it shows, so the text after it comes back
    // from the file; a zero an older save left inside a text reads back as a blank as well. A
    // no-break space is saved as itself.
    void nothingLostAfterAControlCharacter()
    {
        TestEnvironment env;
        QByteArray bytes = fileOf(126);
        // QByteArray("Old", 4) takes the terminating zero as a fourth byte, so the 1960 record
        // holds "Old", a zero byte and then "rest".
        bytes.replace((1960 - 1900) * kRecord, kRecord, record(QByteArray("Old", 4) + "rest", "L61"));
        shipTexts(env, bytes);
        Birthyear b(env);
        QVERIFY(b.openWindow());
        b.readYear(1950);
        b.editSide("Command2");
        // The pasted text holds a zero, a CR LF and a tab. The expected text below shows the zero
        // and the tab each became a blank, and the CR LF a single CR.
        QGuiApplication::clipboard()->setText(QStringLiteral("N<a") + QChar(0) + QStringLiteral("b>M\r\nx\ty"));
        b.editBox()->paste();
        // The no-break space is sent as a key event carrying U+00A0 as its text, so it goes
        // through the same key handling as typed characters.
        QKeyEvent nbsp(QEvent::KeyPress, Qt::Key_nobreakspace, Qt::NoModifier, QString(QChar(0xA0)));
        QApplication::sendEvent(b.editBox(), &nbsp);
        b.type(QStringLiteral("z"));
        const QString edited = QStringLiteral("S51N<a b>M\rx y") + QChar(0xA0) + QStringLiteral("z");
        QCOMPARE(b.w->seriousText(), edited);
        // The reading label shows each stored CR as a line feed, so the label mirrors the edit
        // with its breaks turned into newlines.
        QCOMPARE(b.label("Label5")->text(), QString(edited).replace(u'\r', u'\n'));
        env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"), kEditTitle,
                                   kYesNoCancelQuestion, AnswerYes);
        // Command5 closes the edit panel and asks first. Yes saves, and the no-break space is
        // written as the single byte 0xA0.
        b.button("Command5")->click();
        QCOMPARE(recordOf(b.programFile(), 1950), record("S51N<a b>M\r\nx y\xA0z", "L51"));
        b.readYear(1951);
        // Reading another year and then 1950 again makes the text come from the file rather than
        // from the edit still in memory.
        b.readYear(1950);
        QCOMPARE(b.w->seriousText(), edited);
        b.readYear(1960);
        QCOMPARE(b.w->seriousText(), QStringLiteral("Old rest"));
        QCOMPARE(b.label("Label5")->text(), QStringLiteral("Old rest"));
    }

    // Each CR LF, lone CR and lone LF of a stored text is one line break, in the reading panel,
    // in the edit box and as the CR LF the next save writes; what would not fit its field once
    // saved is not shown.
    void lineBreaksShownAreSaved_data()
    {
        // In the last row, 499 'x' plus a lone LF fill 500 bytes. Saved, the LF would become CR LF
        // and need 501 bytes, so the break is neither shown nor saved.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("CR LF") << QByteArray("a\r\nb") << "a\nb" << QByteArray("a\r\nb");
        QTest::newRow("lone LF") << QByteArray("a\nb") << "a\nb" << QByteArray("a\r\nb");
        QTest::newRow("lone CR") << QByteArray("a\rb") << "a\nb" << QByteArray("a\r\nb");
        QTest::newRow("CR LF, LF") << QByteArray("a\r\n\nb") << "a\n\nb" << QByteArray("a\r\n\r\nb");
        QTest::newRow("CR LF, LF, LF") << QByteArray("a\r\n\n\nb") << "a\n\n\nb" << QByteArray("a\r\n\r\n\r\nb");
        QTest::newRow("CR LF, CR LF, LF") << QByteArray("a\r\n\r\n\nb") << "a\n\n\nb" << QByteArray("a\r\n\r\n\r\nb");
        QTest::newRow("CR, CR LF") << QByteArray("a\r\r\nb") << "a\n\nb" << QByteArray("a\r\n\r\nb");
        QTest::newRow("LF, LF") << QByteArray("a\n\nb") << "a\n\nb" << QByteArray("a\r\n\r\nb");
        QTest::newRow("LF, CR") << QByteArray("a\n\rb") << "a\n\nb" << QByteArray("a\r\n\r\nb");
        QTest::newRow("at the end") << QByteArray("a\n") << "a\n" << QByteArray("a\r\n");
        QTest::newRow("past the field once saved")
            << QByteArray(499, 'x') + "\n" << QString(499, 'x') << QByteArray(499, 'x');
    }
    void lineBreaksShownAreSaved()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        TestEnvironment env;
        QByteArray bytes = fileOf(126);
        bytes.replace((1950 - 1900) * kRecord, kRecord, record(stored, "L51"));
        shipTexts(env, bytes);
        Birthyear b(env);
        QVERIFY(b.openWindow());
        b.readYear(1950);
        QCOMPARE(b.label("Label5")->text(), shown);
        b.editSide("Command2");
        QCOMPARE(b.editBox()->toPlainText(), shown);
        // A key that changes nothing makes Save available.
        QTest::keyClick(b.editBox(), Qt::Key_End);
        // The save writes the break as it was shown, so each form of break stored in the file
        // comes back as a single CR LF.
        b.button("Command4")->click();
        QCOMPARE(recordOf(b.programFile(), 1950), record(saved, "L51"));
        b.readYear(1951);
        b.readYear(1950);
        // Reading 1950 again from the saved record shows the same text as before the save.
        QCOMPARE(b.label("Label5")->text(), shown);
    }

    void editingAsksForWhatItNeeds()
    {
        TestEnvironment env;
        shipTexts(env, fileOf(126));
        Birthyear b(env);
        QVERIFY(b.openWindow());
        // Input/Edit with an empty box.
        env.dialogs->expectMessage(QStringLiteral("First Select Year for Input or Editing!"), kEditTitle, kInformation);
        // Input/Edit with no year typed only informs: the panel stays closed and focus goes back
        // to the year box, which may happen in a later event, hence QTRY.
        b.button("Command6")->click();
        QVERIFY(!b.w->editPanelOpen());
        QTRY_COMPARE(QApplication::focusWidget(), b.yearBox());

        // 1950 shown, 1960 typed without Enter: Input/Edit edits 1960.
        b.readYear(1950);
        // 1950 is shown, 1960 is typed without Enter, and then Input/Edit is pressed. The window
        // reads 1960 itself, shows it in Label3 and turns Copy off while the panel is open.
        b.typeYear(QStringLiteral("1960"), false);
        b.button("Command6")->click();
        QCOMPARE(b.w->loadedYear(), 1960);
        QCOMPARE(b.label("Label3")->text(), QStringLiteral("1960"));
        QCOMPARE(b.w->seriousText(), QStringLiteral("S61"));
        QVERIFY(!b.action("mUCopy")->isEnabled());

        // A key before a side is chosen.
        env.dialogs->expectMessage(QStringLiteral("First select 'Side' to input or edit data!"), kEditTitle,
                                   kInformation);
        b.editBox()->setFocus();
        // A key before a side is chosen is refused. The box stays empty, nothing counts as
        // changed, and focus moves to the serious-side button.
        b.type(QStringLiteral("x"));
        QCOMPARE(b.editBox()->toPlainText(), QString());
        QVERIFY(!b.w->textsChanged());
        QTRY_COMPARE(QApplication::focusWidget(), b.button("Command2"));

        b.button("Command2")->click();
        b.type(QStringLiteral("!"));
        b.button("Command4")->click();
        // The save turns the shipped file into a program-folder copy in which only 1960 changes,
        // so 1950 keeps its shipped bytes.
        QCOMPARE(recordOf(b.programFile(), 1960), record("S61!", "L61"));
        QCOMPARE(recordOf(b.programFile(), 1950), recordOf(fileOf(126), 1950));
    }

    void closeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("panelOpen");
        QTest::addColumn<QByteArray>("stored");
        // The answer is stored as an int because the column is int. Yes saves and closes, No
        // closes without saving, and Cancel keeps the panel and the pending change.
        QTest::newRow("Yes saves") << int(AnswerYes) << false << record("S51+", "L51");
        QTest::newRow("No keeps the file") << int(AnswerNo) << false << recordOf(fileOf(126), 1950);
        QTest::newRow("Cancel keeps the panel") << int(AnswerCancel) << true << recordOf(fileOf(126), 1950);
    }
    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, panelOpen);
        QFETCH(QByteArray, stored);
        TestEnvironment env;
        Birthyear b(env);
        QVERIFY(b.openOver(126));
        b.editYear(1950, "Command2", QStringLiteral("+"));
        env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"), kEditTitle,
                                   kYesNoCancelQuestion, answer);
        b.button("Command5")->click();
        QCOMPARE(b.w->editPanelOpen(), panelOpen);
        QCOMPARE(b.w->textsChanged(), answer == AnswerCancel);
        // The edits stay shown after No, while the file keeps the old texts.
        QCOMPARE(b.w->seriousText(), QStringLiteral("S51+"));
        QCOMPARE(recordOf(b.programFile(), 1950), stored);
        // Copy is on exactly when the panel has closed, after No as well as after Yes.
        QCOMPARE(b.action("mUCopy")->isEnabled(), !panelOpen);
    }

    void yearBoxAsksOnce()
    {
        TestEnvironment env;
        Birthyear b(env);
        QVERIFY(b.openOver(126));
        b.editYear(1950, "Command3", QStringLiteral("?"));
        env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"), QStringLiteral("Kestrova"),
                                   kYesNoQuestion, AnswerNo);
        // A click on the year box while edits wait asks a yes/no question with its own title. No
        // keeps the panel open and the edit still shown.
        QTest::mouseClick(b.yearBox(), Qt::LeftButton);
        QVERIFY(b.w->editPanelOpen());
        QCOMPARE(b.w->lighterText(), QStringLiteral("L51?"));
        // No, then a pick: nothing more is asked and the stored texts show.
        b.yearBox()->setCurrentIndex(50);
        // A pick after that No asks nothing more. It closes the panel and shows the stored text,
        // so the whole test sees a single question.
        emit b.yearBox()->activated(50);
        QVERIFY(!b.w->editPanelOpen());
        QCOMPARE(b.w->lighterText(), QStringLiteral("L51"));
        QCOMPARE(env.dialogs->shown.size(), 1);
    }

    void windowClosedDuringThePickQuestion()
    {
        TestEnvironment env;
        Birthyear b(env);
        QVERIFY(b.openOver(126));
        b.editYear(1950, "Command3", QStringLiteral("?"));
        // The close box while the question shows: its own question is answered No, and the window
        // is gone before the first question returns, as a nested event loop would have it.
        env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"), QStringLiteral("Kestrova"),
                                   kYesNoQuestion, AnswerNo, [&] {
                                       env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"),
                                                                  kEditTitle, kYesNoCancelQuestion, AnswerNo);
                                       b.w->close();
                                       runPostedEvents();
                                   });
        b.yearBox()->setCurrentIndex(60);
        emit b.yearBox()->activated(60);
        QVERIFY(!b.w);
        // Both questions were answered No, so the 1950 record is still the one first written.
        QCOMPARE(recordOf(b.programFile(), 1950), recordOf(fileOf(126), 1950));
    }

    void failedSaveKeepsTheEdits_data()
    {
        QTest::addColumn<bool>("shipped");
        // Shipped: a save has to copy all 126 records into the program folder. Otherwise it has to
        // grow a 10-record file to reach record 51. NoRoomBeyond allows neither past 11000 bytes.
        QTest::newRow("the shipped file cannot be copied") << true;
        QTest::newRow("no room to grow the own file") << false;
    }
    void failedSaveKeepsTheEdits()
    {
        QFETCH(bool, shipped);
        TestEnvironment env;
        if (shipped)
            shipTexts(env, fileOf(126));
        else
            QVERIFY(WriteTestFile(env.programFile(kFile), fileOf(10)));
        Birthyear b(env);
        QVERIFY(b.openWindow());
        b.editYear(1950, "Command2", QStringLiteral("x"));
        {
            // The limit lasts only for this block, so the later steps run without it.
            NoRoomBeyond full(10 * kRecord);
            env.dialogs->expectMessage(QStringLiteral("The file Bhday1.FIL could not be saved.\r") + NoRoomBeyond::reason(),
                                       QStringLiteral("Birthyear Information"), kStop);
            b.button("Command4")->click();
        }
        // A failed save keeps the edits pending and the panel open. No partial copy is left, since
        // the program file is still missing in the shipped case.
        QVERIFY(b.w->textsChanged() && b.w->editPanelOpen());
        QCOMPARE(b.programFile(), shipped ? QByteArray() : fileOf(10));
        QCOMPARE(QFile::exists(env.programFile(kFile)), !shipped);

        // Leaving by the toolbar asks; Cancel keeps the window and forgets the switch.
        env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"), kEditTitle,
                                   kYesNoCancelQuestion, AnswerCancel);
        // Leaving through the toolbar button asks the save question. Cancel keeps the window open
        // and leaves SwitchCode at 0.
        b.w->toolbar()->button(QStringLiteral("2"))->trigger();
        QVERIFY(b.w && b.w->isVisible());
        QCOMPARE(HINFO1::SwitchCode, 0);
        // No leaves without saving.
        env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"), kEditTitle,
                                   kYesNoCancelQuestion, AnswerNo);
        // Closing with No removes the window without writing, so the file stays as before the
        // failed save.
        b.w->close();
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Bday")));
        QCOMPARE(b.programFile(), shipped ? QByteArray() : fileOf(10));
    }

    void priceChart_data()
    {
        QTest::addColumn<int>("items"); // -1: no file
        QTest::newRow("all") << 115;
        QTest::newRow("fifty") << 50;
        QTest::newRow("no file") << -1;
    }
    void priceChart()
    {
        QFETCH(int, items);
        TestEnvironment env;
        if (items >= 0)
            shipPrices(env, items);
        Birthyear b(env);
        // With no file, Cost1.Fil is removed after the fixture is built and before the window
        // opens, so the chart shows no prices.
        if (items < 0)
            QFile::remove(env.contentDir() + QStringLiteral("/Cost1.Fil"));
        QVERIFY(b.openWindow());
        FlexGrid *grid = b.w->priceGrid();
        // There is one heading row plus 23 years in steps of five, so row r shows 1900 + 5 * (r -
        // 1): row 12 is 1955 and row 23 is 2010.
        QCOMPARE(grid->rows(), 24);
        QCOMPARE(grid->cols(), 6);
        QCOMPARE(grid->textAt(0, 0), QStringLiteral("Year"));
        QCOMPARE(grid->textAt(0, 5), QStringLiteral("A New Home"));
        QCOMPARE(grid->textAt(12, 0), QStringLiteral("1955"));
        QCOMPARE(grid->textAt(23, 0), QStringLiteral("2010"));
        for (int k = 1; k <= 115; ++k) {
            // Items fill the chart column by column, 23 to a column. For example, item 24 goes to
            // row 1 of column 2, and item 115 to row 23 of column 5. Cells past the file's last
            // item stay empty.
            const int row = (k - 1) % 23 + 1;
            const int col = (k - 1) / 23 + 1;
            QCOMPARE(grid->textAt(row, col), k <= items ? QStringLiteral("$%1.25").arg(k) : QString());
        }
        // Dragging the scroll box to the row of 1955.
        emit grid->verticalScrollBar()->sliderMoved(11);
        QCOMPARE(grid->scrollTipText(), QStringLiteral(" Row 12: 1955 "));
        // The widths follow the grid's width.
        const int width = qRound(grid->width() * 15.0);
        QVERIFY(qAbs(grid->columnWidthTwips(0) - 0.14 * width) <= 15);
        QVERIFY(qAbs(grid->columnWidthTwips(3) - 0.165 * width) <= 15);
    }

    void menuStates()
    {
        TestEnvironment env;
        shipTexts(env, fileOf(126));
        Birthyear b(env);
        QVERIFY(b.openWindow());
        // The order of these names matches the header over the expected strings below.
        const QList<const char *> items{"mOBC", "mOI", "mOSide", "mOL", "mOSave", "mOCl", "mOF", "mOC", "mOE", "mUCopy"};
        // Each item: H hidden, or shown and + enabled or - disabled.
        const auto states = [&] {
            QStringList s;
            for (const char *name : items)
                s << (!b.action(name)->isVisible() ? QStringLiteral("H")
                                                   : b.action(name)->isEnabled() ? QStringLiteral("+")
                                                                                 : QStringLiteral("-"));
            return s.join(QLatin1Char(' '));
        };
        //                                 BC I Sd L Sv Cl F C E Cp
        QCOMPARE(states(), QStringLiteral("- + H H H H + H + -"));
        b.readYear(1950);
        QCOMPARE(states(), QStringLiteral("- + H H H H + H + +"));
        b.button("Command6")->click();
        // Input/Edit hides itself and shows the side and panel items. Save stays off until a
        // change, Copy is off, and the Input/Edit and Exit buttons are disabled.
        QCOMPARE(states(), QStringLiteral("- H + + - + + H - -"));
        QVERIFY(!b.button("Command6")->isEnabled() && !b.button("Command7")->isEnabled());
        b.button("Command2")->click();
        b.type(QStringLiteral("1"));
        QCOMPARE(states(), QStringLiteral("- H - + + + + H - -"));
        // The chart over the edit panel: Cancel in the Close question leaves the panel under it.
        env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"), kEditTitle,
                                   kYesNoCancelQuestion, AnswerCancel);
        // Command1 opens the chart over the open panel. Its question answered Cancel leaves the
        // panel and the edits under the chart.
        b.button("Command1")->click();
        QVERIFY(b.w->chartOpen() && b.w->editPanelOpen());
        QCOMPARE(b.button("Command1")->text(), QStringLiteral("&Close Cost Chart"));
        QCOMPARE(states(), QStringLiteral("+ H - + + + H + - -"));
        // Closed again: Input/Edit stays off while the edits wait under it.
        b.button("Command1")->click();
        // With the chart closed again, Copy is on while the edits still wait, and Input/Edit stays
        // off until the panel closes.
        QCOMPARE(states(), QStringLiteral("- H - + + + + H - +"));
        QVERIFY(!b.button("Command6")->isEnabled());
        env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"), kEditTitle,
                                   kYesNoCancelQuestion, AnswerNo);
        b.button("Command5")->click();
        QCOMPARE(states(), QStringLiteral("- + H H H H + H + +"));
        // From the reading state the chart takes Copy away; a typed year takes the selector away.
        b.action("mOF")->trigger();
        // Opening the chart from the reading state turns Copy off and the background item on.
        // Typing a year while the chart is open turns the background item off again.
        QCOMPARE(states(), QStringLiteral("+ - H H H H H + + -"));
        QVERIFY(!b.button("Command6")->isEnabled());
        b.typeYear(QStringLiteral("196"), false);
        QVERIFY(!b.action("mOBC")->isEnabled());
        b.action("mOC")->trigger();
        QCOMPARE(states(), QStringLiteral("- + H H H H + H + +"));
    }

    void gridBackgrounds_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("picture"); // empty: none
        QTest::addColumn<int>("marked");      // -1: none
        // Only a stored name that loads a picture marks a thumbnail: WP12 marks index 11. WP17 and
        // a path load nothing and mark nothing.
        QTest::newRow("first run") << "" << "" << -1;
        QTest::newRow("WP12") << "WP12" << "WP12.jpg" << 11;
        QTest::newRow("WP17") << "WP17" << "" << -1;
        QTest::newRow("a path") << "..\\x" << "" << -1;
    }
    void gridBackgrounds()
    {
        QFETCH(QString, stored);
        QFETCH(QString, picture);
        QFETCH(int, marked);
        TestEnvironment env;
        writePictures(env.contentDir());
        if (!stored.isEmpty())
            QVERIFY(!WriteTextSetting(Settings::BirthyearGridBackgroundSetting, stored).failed());
        Birthyear b(env);
        QVERIFY(b.openWindow());
        FlexGrid *grid = b.w->priceGrid();
        // With no colour saved, the text colour is 0 and, without a picture, the grid keeps the
        // window background.
        QCOMPARE(b.w->textColor(), 0u);
        QCOMPARE(grid->hasWallpaper(), !picture.isEmpty());
        if (picture.isEmpty())
            QCOMPARE(grid->backColor(), Colors::kWindowBackground);
        else
            QCOMPARE(grid->wallpaper().width(), pictureWidth(picture));
        b.button("Command1")->click();
        // The background item works only with the chart open, as menuStates shows, so the chart is
        // opened first.
        b.action("mOBC")->trigger();
        QVERIFY(b.selector()->isOpen());
        // Exactly the thumbnail of the loaded picture is drawn flat, and the marker shows only
        // when there is one.
        for (int i = 0; i < 16; ++i)
            QCOMPARE(b.selector()->isThumbnailFlat(i), i == marked);
        QCOMPARE(b.selector()->marker()->isVisible(), marked >= 0);
        // A second use closes it.
        b.action("mOBC")->trigger();
        QVERIFY(!b.selector()->isOpen());
    }

    void pictureKeptAtExit_data()
    {
        QTest::addColumn<bool>("used"); // Use Above after the preview, else Cancel
        QTest::addColumn<bool>("reopenAndCancel");
        QTest::newRow("Use Above") << true << false;
        QTest::newRow("then opened and cancelled") << true << true;
        QTest::newRow("the preview cancelled asks nothing") << false << false;
    }
    void pictureKeptAtExit()
    {
        QFETCH(bool, used);
        QFETCH(bool, reopenAndCancel);
        TestEnvironment env;
        writePictures(env.contentDir());
        {
            Birthyear b(env);
            QVERIFY(b.openWindow());
            b.button("Command1")->click();
            b.action("mOBC")->trigger();
            // Thumbnail 2 previews WP3 at once. Button 2 keeps it and button 3 cancels, which
            // takes the preview away.
            QTest::mouseClick(b.selector()->thumbnail(2), Qt::LeftButton);
            QCOMPARE(b.w->priceGrid()->wallpaper().width(), pictureWidth(QStringLiteral("WP3.jpg")));
            b.selector()->button(used ? 2 : 3)->click();
            QCOMPARE(b.w->priceGrid()->hasWallpaper(), used);
            if (reopenAndCancel) {
                b.action("mOBC")->trigger();
                // Cancel on a reopened selector keeps WP3, the picture last kept, instead of
                // removing it.
                b.selector()->button(3)->click();
                QCOMPARE(b.w->priceGrid()->wallpaper().width(), pictureWidth(QStringLiteral("WP3.jpg")));
            }
            if (used)
                env.dialogs->expectMessage(QStringLiteral("Save changes made to Panel and or Text Color?"),
                                           QStringLiteral("Color Changes"), kYesNoQuestion, AnswerYes);
            b.button("Command1")->click();
            b.button("Command7")->click();
            QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Bday")));
            QCOMPARE(env.dialogs->shown.size(), used ? 1 : 0);
        }
        if (!used) {
            QCOMPARE(ReadTextSetting(Settings::BirthyearGridBackgroundSetting).value_or(QString()), QString());
            return;
        }
        // The stored name has no extension, and the next opening loads WP3 from it.
        QCOMPARE(ReadTextSetting(Settings::BirthyearGridBackgroundSetting), QStringLiteral("WP3"));
        QCOMPARE(ReadTextSetting(Settings::BirthyearTextColorSetting), QStringLiteral("0"));
        QCOMPARE(ReadTextSetting(Settings::BirthyearPanelColorSetting), QString::number(0xC0C0C0));
        Birthyear again(env);
        QVERIFY(again.openWindow());
        QCOMPARE(again.w->priceGrid()->wallpaper().width(), pictureWidth(QStringLiteral("WP3.jpg")));
    }

    void textColor()
    {
        TestEnvironment env;
        Birthyear b(env);
        QVERIFY(b.openWindow());
        // The panel's own colour would hide the texts.
        env.dialogs->expectColor(0xC0C0C0);
        env.dialogs->expectMessage(QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"),
                                   QStringLiteral("Color Conflict"), kStop);
        b.action("mOTC")->trigger();
        QCOMPARE(b.w->textColor(), 0u);
        QCOMPARE(b.w->ColorsChanged, 0);
        env.dialogs->expectColor(0x0000FF);
        b.action("mOTC")->trigger();
        // 0x0000FF shows as Qt::red, so the low byte of the stored value is red. One change is
        // counted.
        QCOMPARE(b.w->textColor(), 0x0000FFu);
        QCOMPARE(b.label("Label6")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(b.w->ColorsChanged, 1);
        // The close box asks nothing and saves nothing.
        b.w->close();
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Bday")));
        QCOMPARE(ReadTextSetting(Settings::BirthyearTextColorSetting).value_or(QString()), QString());
    }

    void copyNamesTheShownYear()
    {
        TestEnvironment env;
        QByteArray bytes = fileOf(126);
        bytes.replace(50 * kRecord, kRecord, record("Korea\r\nand more", "Peanuts"));
        shipTexts(env, bytes);
        Birthyear b(env);
        QVERIFY(b.openWindow());
        b.readYear(1950);
        b.typeYear(QStringLiteral("1960"), false);
        env.dialogs->expectMessage(QStringLiteral("Selected Data has been copied to the Windows Clipboard."),
                                   QStringLiteral("Copy Option"), kInformation);
        // Copy takes the year shown, 1950, and not the 1960 left typed. Its headings write "Side
        // of" and break lines with CR LF.
        b.action("mUCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("What was Happening During the Year 1950\r\nOn The More Serious Side of 1950\r\n"
                                "Korea\r\nand more\r\n\r\nOn The Lighter Side of 1950\r\nPeanuts\r\n"));
    }

    void escapeClosesOneThingAtATime()
    {
        TestEnvironment env;
        shipTexts(env, fileOf(126));
        Birthyear b(env);
        QVERIFY(b.openWindow());
        b.readYear(1950);
        b.button("Command1")->click();
        b.action("mOBC")->trigger();
        // Each Esc on the window closes one thing: first the chart, leaving the selector open,
        // then the selector.
        QTest::keyClick(b.w, Qt::Key_Escape);
        QVERIFY(!b.w->chartOpen() && b.selector()->isOpen());
        QTest::keyClick(b.w, Qt::Key_Escape);
        QVERIFY(!b.selector()->isOpen());

        // In the edit box Esc closes the panel (asking first) and types nothing.
        b.editSide("Command2");
        b.type(QStringLiteral("x"));
        env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"), kEditTitle,
                                   kYesNoCancelQuestion, AnswerCancel);
        // In the edit box, Esc asks before closing. Cancel keeps the panel with "S51x" and adds no
        // character.
        QTest::keyClick(b.editBox(), Qt::Key_Escape);
        QVERIFY(b.w->editPanelOpen());
        QCOMPARE(b.editBox()->toPlainText(), QStringLiteral("S51x"));
        env.dialogs->expectMessage(QStringLiteral("Save Input or Changes made to 1950?"), kEditTitle,
                                   kYesNoCancelQuestion, AnswerNo);
        QTest::keyClick(b.editBox(), Qt::Key_Escape);
        QVERIFY(!b.w->editPanelOpen());

        // With nothing left open, Esc closes the window.
        QTest::keyClick(b.w, Qt::Key_Escape);
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Bday")));
    }

    // Once Esc has closed the edit panel, what is typed goes to the year box: the hidden edit box
    // neither takes it into the text nor counts it as a change to save.
    void keysAfterTheEditPanelGoToTheYearBox()
    {
        TestEnvironment env;
        Birthyear b(env);
        QVERIFY(b.openOver(126));
        // The keys go to whatever widget has focus, as a user's typing would, so the test follows
        // where focus moves.
        const auto keys = [](const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            for (QChar c : text)
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1(), modifiers);
        };
        b.yearBox()->setFocus();
        QTRY_VERIFY(b.yearBox()->hasFocus());
        keys(QStringLiteral("1951"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        keys(QStringLiteral("i"), Qt::AltModifier);
        QTRY_VERIFY(b.w->editPanelOpen());
        keys(QStringLiteral("s"), Qt::AltModifier);
        QTRY_VERIFY(b.editBox()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!b.w->editPanelOpen());
        // Closing the panel with Esc hands focus to the year box, so "hello" is typed there and
        // not into the hidden edit box.
        QCOMPARE(QApplication::focusWidget(), b.yearBox());
        keys(QStringLiteral("hello"));
        QCOMPARE(b.w->seriousText(), QStringLiteral("S52"));
        QVERIFY(!b.w->textsChanged());
        // Exit asks nothing and writes nothing.
        const QByteArray before = b.programFile();
        // With nothing changed, Exit asks nothing and the file keeps every byte.
        b.action("mOE")->trigger();
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Bday")));
        QCOMPARE(b.programFile(), before);
    }
};

// QTEST_MAIN builds a full QApplication, which the widgets, focus and clipboard here need, unlike
// the model test's GUI-less main.
QTEST_MAIN(TestBirthyearWindow)
#include "tst_birthyear_window.moc"
