// The spell checker on the system's en_US dictionary, its user dictionary and its dialog.
#include "fakes.h"
#include "platform/spelling/spell_checker.h"
#include "platform/spelling/spell_dialog.h"
#include "event_helpers.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a checker reported, in order.
struct EventLog {
    // Each signal adds one line here, so a test compares the whole order of a run at once; a word
    // questioned at offset 0 and 4 characters long shows as "found 0 4".
    QStringList events;
    // The lambdas capture `this` and are given no context object, so the log must stay alive while
    // the checker can still send these signals; each test makes its log after its checker, in the
    // same scope.
    explicit EventLog(SpellChecker &c)
    {
        QObject::connect(&c, &SpellChecker::wordFound, [this](int start, int length) {
            events << QStringLiteral("found %1 %2").arg(start).arg(length);
        });
        QObject::connect(&c, &SpellChecker::dialogAction,
                         [this](int code) { events << QStringLiteral("action %1").arg(code); });
        QObject::connect(&c, &SpellChecker::textChanged,
                         [this] { events << QStringLiteral("changed"); });
        // The flag picks one of two lines, so a cancelled run and a finished one are told apart in
        // the log.
        QObject::connect(&c, &SpellChecker::dialogClosed, [this](bool cancelled) {
            events << (cancelled ? QStringLiteral("closed cancelled") : QStringLiteral("closed"));
        });
        QObject::connect(&c, &SpellChecker::helpRequested,
                         [this] { events << QStringLiteral("help"); });
    }
};

// Runs one whole check: the text is set, check() questions words through the environment's fake
// spell UI, and the text is returned as the run left it.
QString checked(SpellChecker &c, const QString &text)
{
    c.setText(text);
    c.check();
    return c.text();
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An unreadable or absent file gives "<missing>" rather than empty bytes, so a compare against
    // the expected contents fails and shows why.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Most tests first make a TestEnvironment; its spellUi fake answers each questioned word with the
// expectation queued for it and records every question in `asked`, and its dialogs fake checks the
// messages expected of the checker.
class TestSpellChecker : public QObject {
    Q_OBJECT
private slots:
    // Every test below relies on the system dictionary, so the whole run stops here, naming the
    // package, when it cannot be found.
    void initTestCase()
    {
        SpellChecker probe;
        QVERIFY2(probe.hasDictionary(), "the en_US dictionary of hunspell-en-us is needed");
    }

    void changeAndCancelReportInOrder()
    {
        TestEnvironment env;
        SpellChecker c;
        EventLog log(c);
        // The queued answer changes "Helo" to "Hello"; "world" is in the dictionary, so it is
        // never questioned.
        env.spellUi->expect(QStringLiteral("Helo"), SpellChange, QStringLiteral("Hello"));
        QCOMPARE(checked(c, QStringLiteral("Helo world")), QStringLiteral("Hello world"));
        QCOMPARE(c.changeCount(), 1);
        // Action 2 is reported for the change before the text is set, and the close comes last.
        QCOMPARE(log.events, QStringList({"found 0 4", "action 2", "changed", "closed"}));
        QVERIFY(env.spellUi->asked.at(0).suggestions.contains(QStringLiteral("Hello")));
        // The checker offers at most ten suggestions, and the right word is among them.
        QVERIFY(env.spellUi->asked.at(0).suggestions.size() <= 10);

        log.events.clear();
        env.spellUi->expect(QStringLiteral("Helo"), SpellCancel);
        QCOMPARE(checked(c, QStringLiteral("Helo wrld")), QStringLiteral("Helo wrld"));
        // The count starts again for each run: this run changed nothing, so it is 0, not 1.
        QCOMPARE(c.changeCount(), 0);
        // A cancel sends no action and leaves the text as it was; "wrld" after the cancel is never
        // questioned.
        QCOMPARE(log.events, QStringList({"found 0 4", "changed", "closed cancelled"}));

        // Nothing to question still ends with both events.
        log.events.clear();
        QCOMPARE(checked(c, QString()), QString());
        QCOMPARE(log.events, QStringList({"changed", "closed"}));
    }

    // Offsets reported for later words are in the text as already changed: "wrld" starts at 7 in
    // the given text, and replacing "Helo" with "Hello there" adds 7, so it is found at 14.
    void wordPositionsFollowEarlierChanges()
    {
        TestEnvironment env;
        SpellChecker c;
        EventLog log(c);
        env.spellUi->expect(QStringLiteral("Helo"), SpellChange, QStringLiteral("Hello there"));
        // Given true, the fake asks for help before it answers, which puts "help" between the find
        // and action 0.
        env.spellUi->expect(QStringLiteral("wrld"), SpellIgnore, QString(), true);
        // The quotes around "wrld" are not part of the word, and "3rd", "B52" and "don't" are not
        // questioned.
        QCOMPARE(checked(c, QStringLiteral("Helo, 'wrld' 3rd B52 don't")),
                 QStringLiteral("Hello there, 'wrld' 3rd B52 don't"));
        QCOMPARE(log.events, QStringList({"found 0 4", "action 2", "found 14 4", "help",
                                          "action 0", "changed", "closed"}));
    }

    // Change All changes every later match in the run and keeps the pair for the checker.
    void changeAllAddsThePairAndAppliesIt()
    {
        TestEnvironment env;
        SpellChecker c;
        EventLog log(c);
        env.spellUi->expect(QStringLiteral("colr"), SpellChangeAll, QStringLiteral("color"));
        // The second word keeps its capital: "Colr" becomes "Color".
        QCOMPARE(checked(c, QStringLiteral("colr and Colr")), QStringLiteral("color and Color"));
        // Both changes count, so the count is 2 for one answer.
        QCOMPARE(c.changeCount(), 2);
        QVERIFY(log.events.contains(QStringLiteral("action 1")));
        QCOMPARE(c.pairCount(), 1);
        // The pair is stored under its word in capitals, while its replacement is kept as given.
        QCOMPARE(c.pairWord(c.pairCount() - 1), QStringLiteral("COLR"));
        QCOMPARE(c.pairReplacement(c.pairCount() - 1), QStringLiteral("color"));
        // Later checks of the same checker apply it without asking.
        QCOMPARE(checked(c, QStringLiteral("COLR")), QStringLiteral("Color"));
    }

    void pairsApplyAsWordsAndPhrases_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("changes");
        // A changes value of -1 marks a row where the pairs do not apply and the dictionary lacks
        // the word, so the fake must expect that word to be questioned.
        QTest::newRow("word") << "nver mind" << "never mind" << 1;
        QTest::newRow("capital kept") << "Nver" << "Never" << 1;
        // The two spaces between the words still match the phrase, and the replacement's single
        // space takes their place.
        QTest::newRow("phrase") << "Their  are two" << "There are two" << 1;
        // A phrase applies only as a whole: "their" alone is left as it is.
        QTest::newRow("phrase's word alone") << "their car" << "their car" << 0;
        QTest::newRow("inside a word") << "nvermore" << "nvermore" << -1;
        QTest::newRow("replacement as given") << "i know" << "I know" << 1;
        // Text already equal to a pair's replacement is not counted as a change.
        QTest::newRow("no change, no count") << "I know" << "I know" << 0;
    }
    void pairsApplyAsWordsAndPhrases()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(int, changes);
        TestEnvironment env;
        SpellChecker c;
        c.addPair(QStringLiteral("nver"), QStringLiteral("never"));
        c.addPair(QStringLiteral("their are"), QStringLiteral("there are"));
        c.addPair(QStringLiteral("i"), QStringLiteral("I"));
        c.addPair(QStringLiteral("nver"), QStringLiteral("nevermore")); // the first pair wins
        if (changes < 0)
            env.spellUi->expect(text, SpellIgnore);
        QCOMPARE(checked(c, text), result);
        // A row of -1 still expects no change to be counted, since the questioned word is only
        // ignored.
        QCOMPARE(c.changeCount(), qMax(changes, 0));
    }

    // Adding a word writes CustomDict1.dct in the program's folder, one word per line ended by CR
    // LF, each character as one byte: "é" is written as 0xE9.
    void addWritesTheSharedUserDictionary()
    {
        TestEnvironment env;
        {
            SpellChecker first;
            SpellChecker other;
            env.spellUi->expect(QStringLiteral("Zorblat"), SpellAdd);
            env.spellUi->expect(QString::fromUtf8("zorbé"), SpellAdd);
            // The third word differs from the first only in case and is not questioned, so only
            // two questions are asked here.
            checked(first, QString::fromUtf8("Zorblat zorbé zorblat"));
            QCOMPARE(fileBytes(env.programFile(QStringLiteral("CustomDict1.dct"))),
                     QByteArray("Zorblat\r\nzorb\xE9\r\n"));
            // A checker made earlier knows the words at once.
            checked(other, QString::fromUtf8("ZORBLAT Zorbé"));
        }
        SpellChecker later;
        checked(later, QString::fromUtf8("zorblat zorbé"));
        // The later checker reads the saved list and asks nothing, so the total stays at the two
        // adds.
        QCOMPARE(env.spellUi->asked.size(), 2);
    }

    void unsavedUserDictionaryIsReported()
    {
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("CustomDict1.dct"));
        // A folder where the file belongs makes its save fail with "Not a regular file".
        QVERIFY(QDir().mkdir(path)); // a folder in the way
        {
            SpellChecker c;
            env.spellUi->expect(QStringLiteral("Zorblat"), SpellAdd);
            env.dialogs->expectMessage(QStringLiteral("The file CustomDict1.dct could not be saved.\rNot a regular file."),
                                       QStringLiteral("Spelling Check"), IconStop);
            checked(c, QStringLiteral("Zorblat zorblat"));
            // The word still counts for the run.
            QCOMPARE(env.spellUi->asked.size(), 1);
        }

        // No room for the new list: reported, and the old list keeps its bytes.
        QVERIFY(QDir().rmdir(path));
        SpellChecker c;
        env.spellUi->expect(QStringLiteral("Zorblat"), SpellAdd);
        env.spellUi->expect(QStringLiteral("Quuxly"), SpellAdd);
        checked(c, QStringLiteral("Zorblat Quuxly"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The list as saved by the two adds above, compared again after the failed save.
        const QByteArray before = file.readAll();
        file.close();
        // While `full` lives, the save fails with NoRoomBeyond::reason(), the text the expected
        // message ends with.
        NoRoomBeyond full(0);
        env.spellUi->expect(QStringLiteral("Frobnitz"), SpellAdd);
        env.dialogs->expectMessage(
            QStringLiteral("The file CustomDict1.dct could not be saved.\r") + NoRoomBeyond::reason(),
            QStringLiteral("Spelling Check"), IconStop);
        checked(c, QStringLiteral("Frobnitz"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A failed save leaves the old list's bytes in place.
        QCOMPARE(file.readAll(), before);
    }

    void userDictionaryWithLoneCrLinesIsRead()
    {
        TestEnvironment env;
        QFile file(env.programFile(QStringLiteral("CustomDict1.dct")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A lone CR ends a line as CR LF does, and the last line needs no ending; words match
        // whatever their case, as "quuxly" shows.
        file.write("Zorblat\rQuuxly\r\nFrobnitz");
        file.close();
        SpellChecker c;
        checked(c, QStringLiteral("Zorblat quuxly Frobnitz"));
        QVERIFY(env.spellUi->asked.isEmpty());
    }

    // Ignore All holds for the rest of that checker's runs, for every case of the word, and for no
    // other checker.
    void ignoreAllLastsForTheChecker()
    {
        TestEnvironment env;
        SpellChecker c;
        env.spellUi->expect(QStringLiteral("xyzzy"), SpellIgnoreAll);
        QCOMPARE(checked(c, QStringLiteral("xyzzy and Xyzzy")), QStringLiteral("xyzzy and Xyzzy"));
        checked(c, QStringLiteral("xyzzy again"));
        SpellChecker other;
        env.spellUi->expect(QStringLiteral("xyzzy"), SpellIgnore);
        checked(other, QStringLiteral("xyzzy"));
        // One question from `c` and one from `other` make the two.
        QCOMPARE(env.spellUi->asked.size(), 2);
    }

    // Without a dictionary nothing is questioned and no word is found, but pairs still change the
    // text and count.
    void withoutDictionaryOnlyPairsApply()
    {
        TestEnvironment env;
        const std::unique_ptr<SpellChecker> without = checkerWithoutDictionary();
        SpellChecker &c = *without;
        QVERIFY(!c.hasDictionary());
        c.addPair(QStringLiteral("teh"), QStringLiteral("the"));
        EventLog log(c);
        QCOMPARE(checked(c, QStringLiteral("Helo teh wrld")), QStringLiteral("Helo the wrld"));
        QCOMPARE(c.changeCount(), 1);
        QCOMPARE(log.events, QStringList({"changed", "closed"}));
    }

    // The first and second checkers are made after the checker without a dictionary and both
    // question "wrld", while the checker without one still passes it.
    void checkersMadeWhileTheDictionaryLoadsShareIt()
    {
        TestEnvironment env;
        // Another folder first, so that the system's dictionary is read anew below.
        const std::unique_ptr<SpellChecker> without = checkerWithoutDictionary();
        delete new SpellChecker; // gone before its dictionary was read
        SpellChecker first;
        SpellChecker second;
        QVERIFY(!without->hasDictionary());
        env.spellUi->expect(QStringLiteral("wrld"), SpellChange, QStringLiteral("world"));
        env.spellUi->expect(QStringLiteral("wrld"), SpellChange, QStringLiteral("world"));
        QCOMPARE(checked(first, QStringLiteral("Hello wrld")), QStringLiteral("Hello world"));
        // Each checker questions the word once, hence the two queued answers for "wrld".
        QCOMPARE(checked(second, QStringLiteral("wrld")), QStringLiteral("world"));
        QCOMPARE(checked(*without, QStringLiteral("wrld")), QStringLiteral("wrld"));
    }

    // The two dictionary files are linked into a fresh folder; the folder is set only while `c` is
    // made, then reset to the default.
    void theDictionaryIsReadUnaskedAMomentAfterTheCheckerIsMade()
    {
        // A folder of its own, so that no copy read before serves.
        const QTemporaryDir folder;
        for (const char *name : {"en_US.aff", "en_US.dic"})
            QVERIFY(QFile::link(QDir(SpellChecker::dictionaryFolder()).filePath(QLatin1String(name)),
                                QDir(folder.path()).filePath(QLatin1String(name))));
        SpellChecker::setDictionaryFolder(folder.path());
        SpellChecker c;
        SpellChecker::setDictionaryFolder(QString());
        QVERIFY(!c.dictionaryRead()); // not while the window that made it opens
        // The dictionary is read on its own while events run, within the 20 seconds allowed, with
        // no check asked for.
        QTRY_VERIFY_WITH_TIMEOUT(c.dictionaryRead(), 20000);
        QVERIFY(c.hasDictionary());
    }

    void aDictionaryGivenUpServesOnlyItsOwnFolder()
    {
        {
            const std::unique_ptr<SpellChecker> without = checkerWithoutDictionary();
            SpellChecker with;
            QVERIFY(with.hasDictionary());
            QVERIFY(!without->hasDictionary());
        } // `with` goes first, so the copy left waiting is the one without a dictionary
        // A checker made on the default folder after those two still has a dictionary, and a new
        // one made without still has none.
        SpellChecker again;
        QVERIFY(again.hasDictionary());
        QVERIFY(!checkerWithoutDictionary()->hasDictionary());
    }

    void dialogAnswers()
    {
        const SpellQuestion q{QStringLiteral("Helo"),
                              {"Hello", "Help", "Halo", "Hell", "Hero", "Held", "Helm", "Hole",
                               "Heel", "Heli", "Hela", "Hele"}, {}};
        int helped = 0;
        SpellAnswer a;
        {
            // Twelve suggestions are given, but the list shows ten, and the first fills the
            // change-to box.
            SpellDialog d(q);
            auto *list = d.findChild<QListWidget *>(QStringLiteral("Suggestions"));
            auto *to = d.findChild<QLineEdit *>(QStringLiteral("ChangeTo"));
            QCOMPARE(list->count(), 10);
            QCOMPARE(to->text(), QStringLiteral("Hello"));
            QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("NotInDictionary"))->text(),
                     QStringLiteral("Helo"));
            whenModal([&](QWidget *) {
                // Help calls the callback given to ask() and leaves the dialog open.
                d.findChild<QPushButton *>(QStringLiteral("Help"))->click();
                QVERIFY(d.isVisible());
                // Row 2 is "Halo"; choosing it puts it into the change-to box, so Change All
                // answers with it.
                list->setCurrentRow(2);
                d.findChild<QPushButton *>(QStringLiteral("ChangeAll"))->click();
            });
            a = d.ask([&] { ++helped; });
        }
        QCOMPARE(helped, 1);
        QCOMPARE(a.action, int(SpellChangeAll));
        QCOMPARE(a.replacement, QStringLiteral("Halo"));

        // With no suggestions the change-to box starts with the word itself.
        SpellDialog none({QStringLiteral("qqq"), {}, {}});
        auto *to = none.findChild<QLineEdit *>(QStringLiteral("ChangeTo"));
        QCOMPARE(to->text(), QStringLiteral("qqq"));
        to->clear();
        // An empty change-to box disables Change.
        QVERIFY(!none.findChild<QPushButton *>(QStringLiteral("Change"))->isEnabled());
        whenModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
        // Esc answers Cancel.
        QCOMPARE(none.ask({}).action, int(SpellCancel));
    }

    // The dialog (420 x 260 here) keeps the box or cell holding the word in sight.
    void dialogPlacement_data()
    {
        QTest::addColumn<QRect>("keepClear");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("topLeft");
        const QRect screen(0, 0, 1280, 1024);
        // Centres come from QRect::center: (100 + 899) / 2 = 499, less half of 420, gives 289;
        // (100 + 699) / 2 = 399, less 130, gives 269.
        const QRect window(100, 100, 800, 600); // centred: (289, 269)
        const QRect low(100, 400, 800, 600);    // centred: (289, 569)
        const QRect flat(0, 0, 1280, 500);      // screen and window; centred: (429, 119)
        QTest::newRow("no area: centred") << QRect() << window << screen << QPoint(289, 269);
        QTest::newRow("not covered: centred") << QRect(150, 120, 700, 22) << window << screen << QPoint(289, 269);
        // The area covers y 380 to 401, which the centred dialog at 269 to 528 overlaps, so the
        // dialog goes just below it, at 402.
        QTest::newRow("covered: below") << QRect(150, 380, 700, 22) << window << screen << QPoint(289, 402);
        // Below the area, from 822, 260 pixels would pass the screen's 1024, so the dialog goes
        // above it: 800 - 260 = 540.
        QTest::newRow("no room below: above") << QRect(150, 800, 700, 22) << low << screen << QPoint(289, 540);
        QTest::newRow("neither: to the right") << QRect(300, 200, 300, 100) << flat << flat << QPoint(600, 119);
        QTest::newRow("neither, no room right: left") << QRect(700, 200, 500, 100) << flat << flat << QPoint(280, 119);
        QTest::newRow("no side fits: on screen") << QRect(100, 100, 600, 350) << QRect(0, 0, 800, 500)
                                                 << QRect(0, 0, 800, 500) << QPoint(380, 119);
        QTest::newRow("window off the left edge") << QRect() << QRect(-300, 0, 600, 400) << screen << QPoint(0, 69);
        QTest::newRow("second screen, right edge") << QRect(2000, 250, 600, 20) << QRect(2000, 100, 600, 400)
                                                   << QRect(1280, 0, 1024, 768) << QPoint(1884, 270);
        QTest::newRow("panel at the top: not above it") << QRect(150, 280, 700, 700) << QRect(0, 40, 1280, 984)
                                                        << QRect(0, 40, 1280, 984) << QPoint(850, 401);
    }
    void dialogPlacement()
    {
        QFETCH(QRect, keepClear);
        QFETCH(QRect, window);
        QFETCH(QRect, screen);
        QFETCH(QPoint, topLeft);
        const QSize size(420, 260);
        // The arguments are the dialog's size, the area to keep clear, the window to centre on and
        // the screen.
        const QPoint at = SpellDialogPosition(size, keepClear, window, screen);
        QCOMPARE(at, topLeft);
        // Whatever side is chosen, the dialog lies whole on the screen.
        QVERIFY(screen.contains(QRect(at, size)));
    }
};

QTEST_MAIN(TestSpellChecker)
#include "tst_spell_checker.moc"
