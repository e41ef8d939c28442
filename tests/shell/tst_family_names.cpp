// Family Names Entry: the labels and boxes, the eight-character limit, Save refused while a name
// is missing, the file written record by record and read back, Exit, highlighting and help.
#include "app/register_windows.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/real_services.h"
#include "platform/twips.h"
#include "platform/widgets/help_viewer.h"
#include "shared/hinfo1.h"
#include "core/record_file.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/family_names.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Returns the file's bytes, or the marker "<missing>" when it cannot be opened, so a comparison
// with an empty QByteArray tells an empty file from an absent one.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Builds "Name1" to "NameN". The default covers every box, and the longest name, "Name18", is six
// characters, inside the eight-character limit the dialog enforces.
QStringList names(int count = Form12::NameCount)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("Name%1").arg(i);
    return out;
}

// Holds the dialog through a QPointer, which becomes null once the dialog is destroyed; closed()
// depends on that. If the dialog is already gone, the destructor deletes a null pointer, which
// does nothing.
struct Window {
    QPointer<Form12> w = new Form12;
    // Modal, as the program opens it.
    explicit Window(bool modal = false)
    {
        // Application modality is set before show(), so it is in force from the dialog's first
        // appearance.
        if (modal)
            w->setWindowModality(Qt::ApplicationModal);
        w->show();
        w->activateWindow();
        // A failed wait only warns, so the test goes on; later focus checks would then be the ones
        // to fail.
        if (!QTest::qWaitForWindowActive(w))
            qWarning("the dialog did not become active");
    }
    ~Window() { delete w; }
    Form12 *operator->() const { return w; }
    // Lets queued events run first, so a deletion the dialog scheduled on closing takes effect
    // before the pointer is tested.
    bool closed()
    {
        runPostedEvents();
        return !w;
    }
    // Each box is cleared before typing, so the text replaces what the dialog loaded instead of
    // appending to it. Only the first texts.size() boxes are touched, and an empty string leaves
    // its box empty.
    void type(const QStringList &texts)
    {
        for (int i = 0; i < texts.size(); ++i) {
            w->nameBox(i)->clear();
            QTest::keyClicks(w->nameBox(i), texts[i]);
        }
    }
    QStringList shown() const
    {
        QStringList out;
        for (int i = 0; i < Form12::NameCount; ++i)
            out << w->nameBox(i)->text();
        return out;
    }
    // Base is the role a line edit paints its background with, and WindowText is the role a label
    // paints its text with; these are the roles the highlight changes.
    QColor boxColor(int i) const { return w->nameBox(i)->palette().color(QPalette::Base); }
    QColor labelColor(int i) const { return w->nameLabel(i)->palette().color(QPalette::WindowText); }
};

// Record numbers start at 1, so texts[0] goes to record 1. A failing QVERIFY here returns only
// from this helper, not from the test that called it.
void writeNames(const QStringList &texts)
{
    const RecordFile file(QStringLiteral("FNames.Fil"));
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY(file.WriteTextRecord(i + 1, texts[i]));
}

} // namespace

class TestFamilyNames : public QObject {
    Q_OBJECT
private slots:
    void labelsAndFirstUse()
    {
        TestEnvironment env;
        Window w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Family Names Entry"));
        // Labels 10 to 18 put the colon first because they sit to the right of their boxes.
        const QStringList expected{"1st Name:", "2nd Name:", "3rd Name:", "4th Name:", "5th Name:", "6th Name:",
                                   "7th Name:", "8th Name:", "9th Name:", ":10th Name", ":11th Name", ":12th Name",
                                   ":13th Name", ":14th Name", ":15th Name", ":16th Name", ":17th Name", ":18th Name"};
        for (int i = 0; i < Form12::NameCount; ++i) {
            QCOMPARE(w->nameLabel(i)->text(), expected[i]);
            // Left column: label, then box; right column: box, then label.
            QCOMPARE(w->nameLabel(i)->x() < w->nameBox(i)->x(), i < 9);
            QCOMPARE(w->nameBox(i)->text(), QString());
        }
        // The file is made on first opening, empty.
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("FNames.Fil"))), QByteArray());
        // Escape closes the dialog without writing, so the file is still empty afterwards.
        QTest::keyClick(w.w, Qt::Key_Escape);
        QVERIFY(w.closed());
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("FNames.Fil"))), QByteArray());
    }

    void ninthCharacterIsRefused()
    {
        TestEnvironment env;
        Window w;
        // "Abernathy" has nine characters. The ninth, 'y', is dropped, which leaves "Abernath".
        QTest::keyClicks(w->nameBox(4), QStringLiteral("Abernathy"));
        QCOMPARE(w->nameBox(4)->text(), QStringLiteral("Abernath"));
    }

    void saveNeedsEveryName()
    {
        TestEnvironment env;
        // An existing record lets the end of the test confirm that a refused Save leaves the file
        // byte for byte as it was.
        writeNames({"Old"});
        const QByteArray before = fileBytes(env.programFile(QStringLiteral("FNames.Fil")));
        Window w;
        QStringList typed = names();
        // The 3rd and 7th names are left empty, so two boxes are missing a name.
        typed[2].clear();
        typed[6].clear();
        w.type(typed);
        env.dialogs->expectMessage(QStringLiteral("All Names must be Entered\rin Order to Save."),
                                   QStringLiteral("Save and Exit Command"), 64, AnswerOk);
        QTest::mouseClick(w->saveButton(), Qt::LeftButton);
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("beep")});
        QVERIFY(!w.closed());
        // Focus and highlight go only to the first empty box, index 2. Box 6, though also empty,
        // keeps the normal background and label colour.
        QCOMPARE(QApplication::focusWidget(), w->nameBox(2));
        QCOMPARE(w->highlighted(), 2);
        QCOMPARE(w.boxColor(2), Colors::toQColor(Colors::QBColor(14)));
        QCOMPARE(w.labelColor(2), Colors::toQColor(Colors::QBColor(1)));
        QCOMPARE(w.boxColor(6), Colors::toQColor(Colors::kWindowBackground));
        QCOMPARE(w.labelColor(6), Colors::toQColor(Colors::QBColor(0)));
        // The refused Save writes nothing, so the file still holds only the "Old" record.
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("FNames.Fil"))), before);
    }

    void fullSetIsSavedAndReadBack()
    {
        TestEnvironment env;
        {
            Window w;
            QStringList typed = names();
            typed[5] = QStringLiteral("   "); // blanks count as a name
            typed[17] = QStringLiteral("O'Brien");
            w.type(typed);
            QTest::mouseClick(w->saveButton(), Qt::LeftButton);
            QVERIFY(w.closed());
        }
        const QByteArray bytes = fileBytes(env.programFile(QStringLiteral("FNames.Fil")));
        // Each record except the last takes 128 bytes, and the last is not padded. Seventeen
        // records come to 17 * 128 = 2176 bytes, plus 2 length bytes and the 7 characters of
        // "O'Brien", for 2185 bytes in all.
        QCOMPARE(bytes.size(), 17 * 128 + 2 + 7);
        // Each record starts with its length in two bytes, low byte first: "Name1" is 5, stored as
        // 05 00.
        QCOMPARE(bytes.mid(0, 7), QByteArray("\x05\x00Name1", 7));
        // Record 6 starts at offset 5 * 128 = 640 and stores all three blanks, with length 3.
        QCOMPARE(bytes.mid(5 * 128, 5), QByteArray("\x03\x00   ", 5));
        QCOMPARE(bytes.mid(17 * 128, 9), QByteArray("\x07\x00O'Brien", 9));

        Window again;
        QStringList expected = names();
        expected[5] = QStringLiteral("   ");
        expected[17] = QStringLiteral("O'Brien");
        QCOMPARE(again.shown(), expected);

        // Exit after editing keeps the file as it was.
        again->nameBox(0)->setText(QStringLiteral("Changed"));
        QTest::mouseClick(again->exitButton(), Qt::LeftButton);
        QVERIFY(again.closed());
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("FNames.Fil"))), bytes);
    }

    void enterSavesAndTheFileIsNeverShortened()
    {
        TestEnvironment env;
        QStringList longer = names();
        // The file starts with one record more than the dialog has boxes.
        longer << QStringLiteral("Extra"); // a 19th record no one reads
        writeNames(longer);
        const qint64 size = fileBytes(env.programFile(QStringLiteral("FNames.Fil"))).size();
        Window w;
        // Only the first 18 records are shown; the 19th is ignored.
        QCOMPARE(w.shown(), names());
        w->nameBox(3)->setText(QStringLiteral("Zed"));
        // Return in a name box acts as Save and closes the dialog.
        QTest::keyClick(w->nameBox(3), Qt::Key_Return);
        QVERIFY(w.closed());
        // An unchanged size shows that rewriting records 1 to 18 leaves record 19 in place instead
        // of truncating the file.
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("FNames.Fil"))).size(), size);
        // Record 4 belongs to box index 3. value_or turns an unreadable record into an empty
        // string, so the comparison fails instead of crashing.
        QCOMPARE(RecordFile(QStringLiteral("FNames.Fil")).ReadTextRecord(4).value_or(QString()), QStringLiteral("Zed"));
    }

    // No room for the new names: the file keeps every old byte, the failure is reported and the
    // window stays open with the names typed. Without a file yet, none is left behind.
    void failedSaveKeepsTheOldFileAndTheWindow()
    {
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("FNames.Fil"));
        for (const bool existing : {true, false}) {
            // Each pass starts from a known state: with a file of eight records, or with no file
            // at all.
            QFile::remove(path);
            if (existing)
                writeNames(names(8));
            Window w;
            // Captured after the dialog has opened, so it includes whatever file the opening
            // itself created.
            const QByteArray before = fileBytes(path);
            QStringList typed = names();
            typed[0] = QStringLiteral("New");
            w.type(typed);
            // Constructed with the file's current size. Being declared inside the loop, it ends
            // with each pass, before the next pass removes the file.
            NoRoomBeyond full(before.size());
            // This failure is titled with the dialog's own name, unlike the "Save and Exit
            // Command" message for a missing name.
            env.dialogs->expectMessage(FileNotSavedText(QStringLiteral("FNames.Fil"), NoRoomBeyond::reason()),
                                       QStringLiteral("Family Names Entry"), IconStop);
            QTest::mouseClick(w->saveButton(), Qt::LeftButton);
            QVERIFY(!w.closed());
            // The names typed are still in the boxes, so the user can try again.
            QCOMPARE(w.shown(), typed);
            QCOMPARE(fileBytes(path), before);
        }
    }

    void highlightFollowsTheFocusAndHelpGivesItBack()
    {
        TestEnvironment env;
        Window w;
        w->nameBox(4)->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w->nameBox(4));
        QCOMPARE(w->highlighted(), 4);
        QCOMPARE(w.boxColor(4), Colors::toQColor(Colors::QBColor(14)));
        w->findChild<QAction *>(QStringLiteral("mH"))->trigger();
        QCOMPARE(env.help->topics, QList<int>{1005});
        // Triggering help does not take focus away from the highlighted box.
        QCOMPARE(QApplication::focusWidget(), w->nameBox(4));

        w->saveButton()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w->saveButton());
        // When focus moves to a button, no box is highlighted and all boxes return to the normal
        // background.
        QCOMPARE(w->highlighted(), int(Form12::NoBox));
        for (int i = 0; i < Form12::NameCount; ++i)
            QCOMPARE(w.boxColor(i), Colors::toQColor(Colors::kWindowBackground));
        w->findChild<QAction *>(QStringLiteral("mH"))->trigger();
        QCOMPARE(QApplication::focusWidget(), w->saveButton());
    }

    // After Help the keys go on into the highlighted box, which the help window leaves in sight.
    // Help, from the menu or by F1 typed in the box, opens beside the dialog and the typing goes on.
    void helpLeavesTheKeysWithTheBox_data()
    {
        // Box 4 lies in the left column and box 17 in the right column, so the help window has to
        // avoid the dialog on either side.
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("5th name") << 4 << false;
        QTest::newRow("18th name") << 17 << false;
        QTest::newRow("5th name, F1") << 4 << true;
        QTest::newRow("18th name, F1") << 17 << true;
    }
    void helpLeavesTheKeysWithTheBox()
    {
        QFETCH(int, box);
        QFETCH(bool, byKey);
        TestEnvironment env;
        // The real help service replaces the fake, so an actual help window opens and can take the
        // focus.
        Services::setHelp(std::make_shared<QtHelp>());
        Window w(true);
        QLineEdit *name = w->nameBox(box);
        QTest::mouseClick(name, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), name);
        if (byKey)
            QTest::keyClick(name, Qt::Key_F1);
        else
            w->findChild<QAction *>(QStringLiteral("mH"))->trigger();
        // Held in a QPointer so the check below fails cleanly if the help window is already gone.
        QPointer<QWidget> help = HelpViewer::window();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        runPostedEvents();
        // The dialog must become the active window again after help opens beside it.
        QTRY_COMPARE(QApplication::activeWindow(), w.w.data());
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(w->highlighted(), box);
        // The box's rectangle in global coordinates, the same space frameGeometry() of a top-level
        // window uses.
        const QRect boxOnScreen(name->mapToGlobal(QPoint(0, 0)), name->size());
        QTRY_VERIFY(!help->frameGeometry().intersects(boxOnScreen));
        QVERIFY(help->isVisible());
        name->clear();
        // Typing goes to whatever widget has focus, so "Ann" arriving in the box shows the keys
        // really went there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
        QCOMPARE(name->text(), QStringLiteral("Ann"));
        // The help window is deleted so the next row opens a new one.
        delete help;
    }

    // Help opened from the dialog at the screen's edge or in its corner lies whole on the screen,
    // frame included, not centred on the dialog with its title and text cut off.
    void helpFromTheScreensEdgeLiesWhole_data()
    {
        QTest::addColumn<bool>("bottomRight");
        QTest::newRow("left edge") << false;
        QTest::newRow("bottom-right corner") << true;
    }
    void helpFromTheScreensEdgeLiesWhole()
    {
        QFETCH(bool, bottomRight);
        TestEnvironment env;
        Services::setHelp(std::make_shared<QtHelp>());
        Window w;
        const QRect screen = w->screen()->availableGeometry();
        // move() places the frame's top-left corner, so subtracting the frame's size brings the
        // frame's bottom-right to the corner of the available area. The left-edge row sits 40
        // pixels below the top.
        w->move(bottomRight ? screen.bottomRight() - QPoint(w->frameGeometry().width(), w->frameGeometry().height())
                            : screen.topLeft() + QPoint(0, 40));
        runPostedEvents();
        w->findChild<QAction *>(QStringLiteral("mH"))->trigger();
        QWidget *help = HelpViewer::window();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        // Only a decorated window has a frame larger than its geometry, so the containment check
        // below covers the title bar as well.
        QVERIFY(help->frameGeometry() != help->geometry());
        // Formats the frame's corners for the message shown if the check fails.
        const auto at = [help] {
            const QRect f = help->frameGeometry();
            return QStringLiteral("%1,%2 to %3,%4").arg(f.left()).arg(f.top()).arg(f.right()).arg(f.bottom());
        };
        QTRY_VERIFY2(screen.contains(help->frameGeometry()), qPrintable(at()));
        delete help;
    }

    void openedByTheMainWindow()
    {
        TestEnvironment env;
        // A non-zero value lets the end of the test show that opening the dialog resets it.
        HINFO1::ScratchNumber = 5;
        RunningProgram program;
        Startfrm *main = program.main;
        QString title;
        QSize size;
        // The menu action runs the dialog modally and returns only once it closes. A zero-interval
        // timer still fires inside the modal loop and acts on the dialog from there.
        auto *timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            QWidget *modal = QApplication::activeModalWidget();
            // Keeps polling until a modal widget is visible.
            if (!modal || !modal->isVisible())
                return;
            // Stops and disposes of the timer so the handler runs only once.
            timer->stop();
            timer->deleteLater();
            title = modal->windowTitle();
            size = modal->size();
            // Escape closes the dialog, which lets trigger() return.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        timer->start();
        main->menuItem(QStringLiteral("mUF"))->trigger();
        QCOMPARE(title, QStringLiteral("Family Names Entry"));
        // The dialog is 0.44 of the main window's width, which is given in twips and converted to
        // pixels.
        QCOMPARE(size.width(), Twips::toPx(0.44 * HINFO1::MainWidth));
        QCOMPARE(HINFO1::ScratchNumber, 0.0);
        // Deletes every registered window and unbinds the catalogue, so the next test starts with
        // no windows.
        for (QWidget *w : WindowRegistry::loaded())
            delete w;
        WindowCatalogue::unbindAll();
    }
};

QTEST_MAIN(TestFamilyNames)
#include "tst_family_names.moc"
