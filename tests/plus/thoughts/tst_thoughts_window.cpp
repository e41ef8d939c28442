// The Thoughts window opened as a user opens it: its two kinds, the draw, the rest of the
// story, the loading failures, the search panel, Enter and Esc, and the pop-up menu.
#include "plus/thoughts/thoughts_window.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "core/program_folder.h"
#include "shared/hinfo1.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

const QString kAllShown = QStringLiteral("All Thoughts have been displayed!\rProgram will begin randomly selecting "
                                         "\rfrom all Thoughts again.");
const QString kLoadingError = QStringLiteral(
    "The files used by this activity cannot be loaded.  Either the files are missing or corrupted.  Please "
    "re-install the program, if error continues, you may have a bad install disk(s), please write us and tell us "
    "what has occurred and we will send you a new disk(s).");

// Writes the items into the named file of the test's program folder, each in double quotes,
// perLine of them to a line with commas between them and CRLF after every perLine-th. For example,
// perLine 2 with {"Set-up", "Punch"} gives "Set-up","Punch" and then CRLF. An empty list still
// creates the file, empty, which is how the tests get an empty file as opposed to a missing one.
void writeItems(TestEnvironment &env, const QString &name, const QStringList &items, int perLine = 1)
{
    QFile f(env.programFile(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < items.size(); ++i)
        f.write('"' + items.at(i).toLatin1() + '"' + ((i + 1) % perLine == 0 ? "\r\n" : ","));
}

// Fixture for one Thoughts window. Because w is a QPointer, it reads as null once the window has
// been deleted, so a test can tell whether the window is gone.
struct Thoughts : WindowFixture {
    QPointer<Form11> w;

    // Opens the window of the given main-window button (10 opens General Thoughts, 11 Humorous
    // Thoughts, going by the titles checked below). Returns false when what opens is not a Form11.
    bool openKind(int button)
    {
        w = qobject_cast<Form11 *>(open(button));
        return w;
    }
    template <class T = QWidget> T *find(const QString &name) const { return w->findChild<T *>(name); }
    QPushButton *button(const char *name) const { return find<QPushButton>(QLatin1String(name)); }
    QAction *action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    Panel3D *panel(const char *name) const { return find<Panel3D>(QLatin1String(name)); }
    QLabel *label() const { return find<QLabel>(QStringLiteral("Label1")); }
    // A control's design place in twips of its parent (the scaler may show it larger).
    QRectF twipsOf(const char *name) const
    {
        // Each design unit counts as 15 twips, so a design width of 566 comes out as 8490 twips;
        // the tolerances of 15 and 30 below are therefore one and two design units.
        const QRectF r = w->scaler()->designGeometry(find(QLatin1String(name)));
        return QRectF(r.x() * 15.0, r.y() * 15.0, r.width() * 15.0, r.height() * 15.0);
    }
    // Toolbar buttons are looked up by their index written as a string, e.g. "11".
    bool toolbarEnabled(int index) const { return w->toolbar()->isButtonEnabled(QString::number(index)); }
    // Return on the window draws the next thought, or presses whichever button has the focus.
    void press() { QTest::keyClick(w, Qt::Key_Return); }
};

} // namespace

class TestThoughtsWindow : public QObject {
    Q_OBJECT
private slots:
    void generalOpens()
    {
        TestEnvironment env;
        writeItems(env, QStringLiteral("Thought1.Fil"), {"One", "Two", "Three"});
        QVERIFY(QDir(env.contentDir()).mkpath(QStringLiteral("pictures")));
        // The bulb is given an odd size, 38 by 49, so that the width check below can only pass if
        // this file was loaded.
        QImage bulb(38, 49, QImage::Format_RGB32);
        bulb.fill(Qt::yellow);
        QVERIFY(bulb.save(env.contentDir() + QStringLiteral("/pictures/thoughts-bulb.png")));
        Thoughts t;
        QVERIFY(t.openKind(10));
        QCOMPARE(t.w->windowTitle(), QStringLiteral("General Thoughts"));
        // The bulb picture comes from the content folder's pictures.
        QCOMPARE(t.find<QLabel>(QStringLiteral("Image1"))->pixmap().width(), 38);
        // In the general kind, button 10 of the toolbar, which opens this same kind, is disabled
        // along with 16 and 17, while 11 (the humorous kind) stays usable.
        for (int i : {10, 16, 17})
            QVERIFY(!t.toolbarEnabled(i));
        QVERIFY(t.toolbarEnabled(11));
        QCOMPARE(t.w->labelText(), QStringLiteral("Display Area"));
        QCOMPARE(t.w->displayFont().pointSizeF(), 18.0);
        // "Display Area" stands in the middle of the display area.
        const QRectF label = t.w->labelTwips();
        // The label's centre must lie within 30 twips of the centre of an 8494 by 4841 area.
        QVERIFY(qAbs(label.center().x() - 8494 / 2.0) <= 30);
        QVERIFY(qAbs(label.center().y() - 4841 / 2.0) <= 30);
        // The four buttons across the panel, 500 twips under the display frame.
        const double width = t.twipsOf("SSPanel1").width();
        const QRectF frame = t.twipsOf("Panel3D1");
        // Each button's left edge is its share of the panel width, within 15 twips; for example, a
        // 9000-twip panel puts Command2 near 4770. Every top sits 500 twips below the bottom of
        // the display frame.
        const QList<std::pair<const char *, double>> buttons{
            {"Command1", 0.124}, {"Command4", 0.33}, {"Command2", 0.53}, {"Command3", 0.73}};
        for (const auto &[name, share] : buttons) {
            QVERIFY2(qAbs(t.twipsOf(name).left() - width * share) <= 15, name);
            QVERIFY2(qAbs(t.twipsOf(name).top() - (frame.bottom() + 500)) <= 15, name);
        }
        // Before anything has been drawn, printing and copying are unavailable, both as the button
        // and in the menu.
        QVERIFY(!t.button("Command2")->isEnabled());
        QVERIFY(!t.action("mOP")->isEnabled() && !t.action("mOCop")->isEnabled());
        QVERIFY(t.action("mOSr")->isVisible() && !t.action("mORest")->isVisible());
    }

    // The bulb shows in the content panel's left margin, beside the display frame, in both kinds
    // and both displays, and steps aside while the print preview covers the panel.
    void bulbBesideTheDisplay_data()
    {
        // Each row pairs a DisplayMode value with a kind's button; the row names show 0 as full
        // screen and 9 as the smaller display.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("button");
        QTest::newRow("full screen, general") << 0 << 10;
        QTest::newRow("smaller, general") << 9 << 10;
        QTest::newRow("full screen, humorous") << 0 << 11;
        QTest::newRow("smaller, humorous") << 9 << 11;
    }
    void bulbBesideTheDisplay()
    {
        QFETCH(int, mode);
        QFETCH(int, button);
        TestEnvironment env;
        writeItems(env, QStringLiteral("Thought1.Fil"), {"One", "Two"});
        writeItems(env, QStringLiteral("Thought2.Fil"), {"Set-up", "Punch"}, 2);
        Thoughts t;
        // Set before the window opens, so that the window lays itself out for that mode.
        HINFO1::DisplayMode = mode;
        QVERIFY(t.openKind(button));
        auto *bulb = t.find<QLabel>(QStringLiteral("Image1"));
        // Maps a child's rectangle into window coordinates, so that the bulb, the content panel
        // and the display frame can be compared.
        auto inWindow = [&](QWidget *c) { return QRect(c->mapTo(t.w, QPoint(0, 0)), c->size()); };
        const QPoint centre = inWindow(bulb).center();
        QVERIFY(bulb->isVisible());
        // childAt confirms that nothing is drawn over the bulb at its centre.
        QCOMPARE(t.w->childAt(centre), bulb);
        const QRect content = inWindow(t.find(QStringLiteral("SSPanel1")));
        QVERIFY(centre.x() > content.left() && centre.x() < inWindow(t.panel("Panel3D1")).left());
        QVERIFY(centre.y() > content.top() && centre.y() < content.bottom());
        // The humorous kind has no visible Command2 (see humorousPairs), so it cannot reach the
        // preview part of this test.
        if (button == 11)
            return;
        // A draw enables Command2; clicking it opens the print preview, which must hide the bulb.
        // After Esc, QTRY waits for the bulb to come back.
        t.press();
        t.button("Command2")->click();
        QVERIFY(!bulb->isVisible());
        QTest::keyClick(t.w, Qt::Key_Escape);
        QTRY_VERIFY(bulb->isVisible());
        QCOMPARE(t.w->childAt(centre), bulb);
    }

    void drawsWithoutRepeats()
    {
        TestEnvironment env;
        // The star inside "Two*words" is the line break: it reads back as \r from labelText and
        // shows as \n in the label.
        writeItems(env, QStringLiteral("Thought1.Fil"), {"First", "Two*words", "Third"});
        Thoughts t;
        QVERIFY(t.openKind(10));
        QSet<QString> seen;
        // Three presses over three thoughts must show all three, so no thought repeats within a
        // cycle.
        for (int i = 0; i < 3; ++i) {
            t.press();
            seen.insert(t.w->labelText());
        }
        QCOMPARE(seen, (QSet<QString>{"First", "Two\rwords", "Third"}));
        QCOMPARE(t.button("Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(t.button("Command2")->isEnabled() && t.action("mOCop")->isEnabled());
        QVERIFY(!t.action("mOS")->isVisible() && t.action("mON")->isVisible());
        // The fourth press says the cycle is over, with the last thought still shown, then draws.
        QString during;
        // The callback runs while the box is up, capturing the text shown at that moment. Icon 64
        // with AnswerOk is the information box answered with OK.
        env.dialogs->expectMessage(kAllShown, QStringLiteral("Thoughts Function"), 64, AnswerOk,
                                   [&] { during = t.w->labelText(); });
        // The scripted random value decides the draw that follows the box; here it lands on
        // "Two*words".
        env.random->script = {0.4};
        t.button("Command1")->click();
        QVERIFY(seen.contains(during));
        QCOMPARE(t.w->labelText(), QStringLiteral("Two\rwords"));
        // Two centred lines: twice the height of one, centred in the display area.
        const QRectF label = t.w->labelTwips();
        // A two-line label must be more than 1.8 times one line's height in twips. Dividing by
        // 1.01 leaves a little slack for rounding.
        QVERIFY(label.height() > 1.8 * QFontMetricsF(t.label()->font()).height() * 15 / 1.01);
        QVERIFY(qAbs(label.center().x() - 8494 / 2.0) <= 30 && qAbs(label.center().y() - 4841 / 2.0) <= 30);
        QCOMPARE(t.label()->text(), QStringLiteral("Two\nwords"));
        QVERIFY(t.label()->alignment() & Qt::AlignHCenter);
    }

    void humorousPairs()
    {
        TestEnvironment env;
        // Points the content folder at the build's content directory, while Thought2.Fil is still
        // written into the test's program folder.
        ProgramFolder::setFolders(env.programDir(), QStringLiteral(KESTROVA_BUILD_CONTENT_DIR));
        // With perLine 2, the set-up and its punch line form one record.
        writeItems(env, QStringLiteral("Thought2.Fil"), {"Set-up one", "Punch one"}, 2);
        Thoughts t;
        QVERIFY(t.openKind(11));
        QCOMPARE(t.w->windowTitle(), QStringLiteral("Humorous Thoughts"));
        for (int i : {11, 16, 17})
            QVERIFY(!t.toolbarEnabled(i));
        QVERIFY(t.toolbarEnabled(10));
        QVERIFY(!t.w->windowIcon().isNull());
        QCOMPARE(t.w->labelText(), QString());
        QCOMPARE(t.w->displayFont().pointSizeF(), 14.0);
        QVERIFY(!t.button("Command2")->isVisible() && !t.action("mOSr")->isVisible());
        QVERIFY(!t.w->findChild<QMenu *>(QStringLiteral("mEdit"))->isEnabled());
        // Next, the rest of the story and Exit centred under the lower panel, 200 apart.
        const QRectF next = t.twipsOf("Command1"), story = t.twipsOf("Command4"), exit = t.twipsOf("Command3");
        QCOMPARE(t.button("Command4")->text(), QStringLiteral("&The Rest of the Story"));
        QVERIFY(qAbs(story.center().x() - t.twipsOf("SSPanel1").width() / 2) <= 15);
        QVERIFY(qAbs(story.left() - next.right() - 200) <= 30 && qAbs(exit.left() - story.right() - 200) <= 30);
        QVERIFY(qAbs(next.top() - (t.twipsOf("Panel3D5").bottom() + 500)) <= 15);

        // The first press shows only the set-up. It disables Next and moves the focus to The Rest
        // of the Story, so the second press (Enter) reveals the punch line in Panel3D4 and hands
        // the focus back to Next.
        t.press();
        QCOMPARE(t.w->labelText(), QStringLiteral("Set-up one"));
        QVERIFY(!t.button("Command1")->isEnabled() && !t.action("mON")->isEnabled());
        QVERIFY(t.button("Command4")->hasFocus() && t.action("mORest")->isEnabled());
        QCOMPARE(t.panel("Panel3D4")->caption(), QString());
        t.press(); // Enter on the focused button
        QCOMPARE(t.panel("Panel3D4")->caption(), QStringLiteral("Punch one"));
        QVERIFY(t.button("Command1")->isEnabled() && !t.button("Command4")->isEnabled());
        QVERIFY(t.button("Command1")->hasFocus());
        // The next press ends the cycle: the set-up area is empty while the box shows.
        QString during = QStringLiteral("unset");
        env.dialogs->expectMessage(
            QStringLiteral("All Humorous Thoughts have been displayed!\rProgram will begin randomly selecting "
                           "\rfrom all Humorous Thoughts again."),
            QStringLiteral("Thoughts Function"), 64, AnswerOk, [&] { during = t.w->labelText(); });
        // With one pair only, this Next ends the cycle. The set-up area is cleared while the box
        // shows, and afterwards the same pair is drawn again, with its punch line hidden.
        t.action("mON")->trigger();
        QCOMPARE(during, QString());
        QCOMPARE(t.w->labelText(), QStringLiteral("Set-up one"));
        QCOMPARE(t.panel("Panel3D4")->caption(), QString());
    }

    void missingOrEmptyFiles_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << false;
        QTest::newRow("empty") << true;
    }
    void missingOrEmptyFiles()
    {
        QFETCH(bool, present);
        TestEnvironment env;
        if (present)
            writeItems(env, QStringLiteral("Thought1.Fil"), {});
        // The loading error (icon 16, titled "Loading Error") is expected as the window opens. The
        // shipped copy is removed first so that nothing else can be loaded.
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), 16);
        Thoughts t;
        // The program starts with the shipped files in its content folder: this one goes.
        QFile::remove(env.contentDir() + QStringLiteral("/Thought1.Fil"));
        QVERIFY(t.openKind(10));
        QCOMPARE(HINFO1::ScratchInteger, 0);
        // With nothing loaded, every press shows the all-shown box and leaves the label empty.
        // That makes three boxes in all: the loading error and two all-shown boxes.
        for (int press = 0; press < 2; ++press) {
            env.dialogs->expectMessage(kAllShown, QStringLiteral("Thoughts Function"), 64);
            t.press();
            QCOMPARE(t.w->labelText(), QString());
        }
        QCOMPARE(env.dialogs->shown.size(), 3);
    }

    // A window closed while its loading box shows is left alone: its set-up stops there, so the
    // closed window leaves behind no print colour of its own (its Unload emptied it).
    void closedDuringTheLoadingBox_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("present");
        QTest::newRow("general, empty") << 10 << true;
        QTest::newRow("humorous, empty") << 11 << true;
        QTest::newRow("humorous, missing") << 11 << false;
    }
    void closedDuringTheLoadingBox()
    {
        QFETCH(int, button);
        QFETCH(bool, present);
        TestEnvironment env;
        Thoughts t;
        // The program starts with the shipped files in its content folder: this one goes.
        const QString file = button == 10 ? QStringLiteral("Thought1.Fil") : QStringLiteral("Thought2.Fil");
        QVERIFY(QFile::remove(env.contentDir() + QLatin1Char('/') + file));
        if (present)
            writeItems(env, file, {});
        // Looks for a Form11 among the top-level widgets; the static_cast gives the lambda a
        // single return type for its null return.
        const auto thoughtsWindow = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *thoughts = qobject_cast<Form11 *>(w))
                    return thoughts;
            return static_cast<Form11 *>(nullptr);
        };
        // The OK callback closes the window while its loading box is still up.
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), 16, AnswerOk,
                                   [&] { thoughtsWindow()->close(); });
        // Opened through the main window directly, so the fixture's w is never set and the window
        // is found only through thoughtsWindow.
        t.main->OpenWindowOfButton(button);
        // allUsed confirms that the loading box really appeared.
        QVERIFY(env.dialogs->allUsed());
        QTRY_VERIFY(!thoughtsWindow());
        // The failure message prints the leftover colour with toText.
        QVERIFY2(HINFO1::PrintColor.isEmpty(), qPrintable(HINFO1::PrintColor.toText()));
    }

    void shippedFilesLoadWhole()
    {
        TestEnvironment env;
        Thoughts t;
        QVERIFY(t.openKind(10));
        // The shipped general file holds 215 thoughts.
        QCOMPARE(t.w->table().ThoughtCount, 215);
        // The next opening waits until the registry has dropped Form11 and the main window has
        // reappeared.
        t.w->close();
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form11")));
        QTRY_VERIFY(t.main->isVisible());
        QVERIFY(t.openKind(11));
        QCOMPARE(t.w->table().ThoughtCount, 100);
        // The entry at index 100, equal to the count, holds a punch line.
        QVERIFY(!t.w->table().PunchLines.at(100).isEmpty());
    }

    void search()
    {
        TestEnvironment env;
        QStringList items;
        for (int i = 1; i <= 8; ++i)
            items << QStringLiteral("Plain thought %1").arg(i);
        // Two items contain "kind" in different cases, so the search for "kind" below finds both
        // regardless of case.
        items[2] = QStringLiteral("A Kind word*goes far");
        items[6] = QStringLiteral("BE KIND");
        writeItems(env, QStringLiteral("Thought1.Fil"), items);
        Thoughts t;
        QVERIFY(t.openKind(10));
        auto *text = t.find<QLineEdit>(QStringLiteral("Text1"));
        QPushButton *go = t.button("Command5");
        Panel3D *area = t.panel("Panel3D2");

        // In the general kind, Command4 opens the search panel, which takes the focus into its
        // text box and disables drawing, printing and copying.
        QTest::mouseClick(t.button("Command4"), Qt::LeftButton);
        QVERIFY(t.panel("Panel3D3_4")->isVisible() && t.action("mOSr")->isChecked());
        QVERIFY(text->hasFocus());
        QCOMPARE(go->text(), QStringLiteral("&Begin"));
        QVERIFY(!t.button("Command1")->isEnabled() && !t.button("Command2")->isEnabled());
        QVERIFY(!t.action("mOS")->isEnabled() && !t.action("mOP")->isEnabled() && !t.action("mOCop")->isEnabled());

        // An empty box asks for a text.
        QTest::mouseClick(go, Qt::LeftButton);
        QCOMPARE(area->caption(), QStringLiteral("Please Enter Search Text!"));
        // The prompt is shown in QBColor(12).
        QCOMPARE(area->foreColor(), Colors::QBColor(12));

        QTest::keyClicks(text, QStringLiteral("kind"));
        // Return in the text box acts as Begin; Begin then becomes Next.
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(t.w->labelText(), QStringLiteral("A Kind word\rgoes far"));
        QCOMPARE(go->text(), QStringLiteral("&Next"));
        QVERIFY(t.button("Command2")->isEnabled());
        QTest::mouseClick(go, Qt::LeftButton);
        QCOMPARE(t.w->labelText(), QStringLiteral("BE KIND"));
        QTest::mouseClick(go, Qt::LeftButton);
        // A third Next finds nothing further. The label is hidden, the button becomes New and
        // printing is disabled again.
        QCOMPARE(area->caption(), QStringLiteral("No Additional Matches were Found!"));
        QVERIFY(!t.label()->isVisible() && go->hasFocus());
        QCOMPARE(go->text(), QStringLiteral("&New"));
        QVERIFY(!t.button("Command2")->isEnabled());
        text->setFocus(Qt::MouseFocusReason);
        // Return after New restarts from the first hit. Three hits have been shown but only two
        // are distinct, and ShownCount is 2.
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(t.w->labelText(), QStringLiteral("A Kind word\rgoes far"));
        QCOMPARE(t.w->table().ShownCount, 2);

        text->setText(QStringLiteral("zebra"));
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(area->caption(), QStringLiteral("No Matches were Found!"));

        // Esc closes the panel; afterwards Esc presses Exit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!t.panel("Panel3D3_4")->isVisible() && !t.action("mOSr")->isChecked());
        QVERIFY(t.button("Command1")->isEnabled() && t.action("mOS")->isEnabled());
        QCOMPARE(area->caption(), QString());
        QTest::keyClick(t.w, Qt::Key_Escape);
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form11")));
        QTRY_VERIFY(t.main->isVisible());
    }

    // Search and the Edit menu share Alt+E: the menu title wins, so Copy has a key; Search is
    // reached from the Options menu, and after its panel closes Enter draws again instead of
    // reopening the panel.
    void searchAndEditByKeyboard()
    {
        TestEnvironment env;
        writeItems(env, QStringLiteral("Thought1.Fil"), {"One", "Two", "Three"});
        Thoughts t;
        QVERIFY(t.openKind(10));
        t.press();
        QCOMPARE(t.w->table().ShownCount, 1);
        QGuiApplication::clipboard()->clear();
        // Alt+E opens the Edit menu, not the search panel. Its Return runs Copy, which puts the
        // current thought on the clipboard and shows the information box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        auto *edit = t.find<QMenu>(QStringLiteral("mEdit"));
        QTRY_VERIFY(edit->isVisible());
        QVERIFY(!t.panel("Panel3D3_4")->isVisible());
        env.dialogs->expectMessage(QStringLiteral("Thought has been copied to the Windows Clipboard."),
                                   QStringLiteral("Copy Option"), 64);
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), t.w->table().currentText());
        QTRY_VERIFY(!edit->isVisible());

        // Alt+O and then E choose Search from the Options menu. After Esc has closed the panel,
        // Return draws a second thought, so ShownCount goes to 2, and the panel stays closed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(t.w->optionsMenu()->isVisible());
        QTest::keyClick(t.w->optionsMenu(), Qt::Key_E);
        QTRY_VERIFY(t.panel("Panel3D3_4")->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!t.panel("Panel3D3_4")->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!t.panel("Panel3D3_4")->isVisible());
        QCOMPARE(t.w->table().ShownCount, 2);
    }

    void popupOffersCopyOnly()
    {
        TestEnvironment env;
        writeItems(env, QStringLiteral("Thought1.Fil"), {"Only one"});
        Thoughts t;
        QVERIFY(t.openKind(10));
        QMenu *options = t.w->optionsMenu();
        QAction *copy = t.action("mOCopy");
        // Before a draw Copy is unavailable, so the pop-up does not list it.
        QTest::mouseRelease(t.panel("Panel3D2"), Qt::RightButton, {}, QPoint(5, 5));
        QTRY_VERIFY(options->isVisible());
        QVERIFY(!copy->isVisible());
        options->hide();
        t.press();
        // After a draw, the same release over the label lists Copy.
        QTest::mouseRelease(t.label(), Qt::RightButton, {}, QPoint(2, 2));
        QTRY_VERIFY(options->isVisible());
        QVERIFY(copy->isVisible());
        options->hide();
        // Once the pop-up is hidden, Copy is hidden again, so its visibility holds only while the
        // pop-up shows.
        QTRY_VERIFY(!copy->isVisible());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestThoughtsWindow)
#include "tst_thoughts_window.moc"
