// The backup window: its texts for each request, the drive and folder choice with its checks,
// the command with its confirmation, one command at a time, closing in any state, and the
// whole road of a backup and a restore through the window.
#include "app/register_windows.h"
#include "backup_drive.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/widgets/drive_list.h"
#include "platform/widgets/folder_list.h"
#include "platform/widgets/panel3d.h"
#include "core/program_folder.h"
#include "platform/widgets/progress_bar.h"
#include "platform/twips.h"
#include "shared/activity_window.h"
#include "shared/hinfo1.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "utilities/backup/backup_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

// Drives a Backup1 window only through its named controls, menu actions and the HINFO1 globals,
// with a TestEnvironment that answers each expected message box in order and a TestDrive whose
// numbered disks receive or hold the backup files. The Window helper sets the request globals,
// opens the window and finds its controls by object name. Each data slot feeds rows to its
// same-named test through QFETCH. The cases cover the texts shown for each request, placement,
// background, the folder and drive checks, declined questions, closing, re-entry during a disk
// prompt, and a full backup followed by a restore.
const QString kToDoLabel = QStringLiteral(
    "This utility allows you to make a backup disk(s) of the To Do Files contained within this program.  To make "
    "the backup disk(s), first insert a blank formatted disk in Drive a: or select location for backup, then "
    "select Drive or location from the Drives and or Folders lists below, then Click the Make Backup Button and "
    "follow directions as they appear.");

// The label as it reads on screen: "&R" shows an underlined R.
QString restoreLabel(const QString &title)
{
    // The title goes in three times, once upper-cased for the caution line, so "To Do Files"
    // yields "...ERASE ALL EXISTING TO DO FILES IN THE PROGRAM...", with '\n' between the three
    // sentences.
    return QStringLiteral("Restore ") + title + QStringLiteral(" from backup media to Kestrova Program.\n")
        + QStringLiteral("CAUTION: RESTORE FUNCTION WILL FIRST ERASE ALL EXISTING ") + title.toUpper()
        + QStringLiteral(" IN THE PROGRAM AND THEN RESTORE FILES.\n")
        + QStringLiteral("To restore, first place backup disk in Drive a: or select backup files location, then "
                         "select Drive and or folder from the Drive/Folders lists below, then Click Restore ")
        + title + QStringLiteral(" Button and follow directions as they appear.");
}

// The window opened for one request, as its opener shows it.
struct Window {
    // A QPointer becomes null once the window is deleted, which lets closed() detect a window that
    // went away by itself, and lets the destructor's delete do nothing in that case.
    QPointer<Backup1> w;
    // The three globals are set before Backup1 is built so that the constructor sees this request;
    // year defaults to 0 for requests that do not name a year.
    Window(int mode, int code, double year = 0)
    {
        HINFO1::BackupMode = mode;
        HINFO1::BackupSetCode = code;
        HINFO1::ScratchNumber = year;
        w = new Backup1;
        w->show();
        // A window that never gets exposed only logs a warning, so the later checks still run and
        // report the real mismatch.
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("the window was not shown");
    }
    ~Window() { delete w; }
    Backup1 *operator->() const { return w; }
    template <class T>
    T *find(const char *name) const { return w->findChild<T *>(QString::fromLatin1(name)); }
    QPushButton *run() const { return find<QPushButton>("SSCommand2"); }
    QAction *item(const char *name) const { return find<QAction>(name); }
    Panel3D *status() const { return find<Panel3D>("SSPanel2"); }
    ProgressBar *bar() const { return find<ProgressBar>("ProgressBar1"); }
    FolderList *folders() const { return find<FolderList>("Dir1"); }
    DriveList *drives() const { return find<DriveList>("Drive1"); }
    // Deletion can be deferred, as registeredAsTheBackupWindow shows, so posted events are run
    // before the QPointer is read; otherwise a window that is closing would still count as open.
    bool closed()
    {
        runPostedEvents();
        return !w;
    }
};

// Uses '\r' line breaks as the message box gets them; setWord "To Do" and path "/d/" give
// "...existing To Do files\rlocated in Path: /d/\r\rProceed?".
QString deleteQuestion(const QString &setWord, const QString &path)
{
    return QStringLiteral("This utility will first Delete all existing ") + setWord + QStringLiteral(" files\rlocated in Path: ")
        + path + QStringLiteral("\r\rProceed?");
}

} // namespace

// Each private slot is one QtTest case, and a slot with a _data partner runs once per row that
// partner adds.
class TestBackupWindow : public QObject {
    Q_OBJECT
private slots:
    // Mode 99 asks for a restore and 0 for a backup; codes 30/31 are the To Do set and 32/33 the
    // year file. The year rows derive their backup label by replacing "To Do Files" in kToDoLabel.
    void requestTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("item");
        const QString year = QStringLiteral("2013 Daily Planner File");
        QTest::newRow("30") << 0 << 30 << "Backup To Do Files" << "&Make Backup" << kToDoLabel << "mOM";
        QTest::newRow("31") << 99 << 31 << "Restore To Do Files from Backup Media" << "&Restore To Do Files"
                            << restoreLabel(QStringLiteral("To Do Files")) << "mOR";
        QTest::newRow("32") << 0 << 32 << "Backup 2013 Daily Planner File" << "&Make Backup"
                            << QString(kToDoLabel).replace(QStringLiteral("To Do Files"), year) << "mOM";
        QTest::newRow("33") << 99 << 33 << "Restore 2013 Daily Planner File from Backup Media"
                            << "&Restore 2013 Daily Planner File" << restoreLabel(year) << "mOR";
    }
    void requestTexts()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(QString, item);
        TestEnvironment env;
        // Every row passes the same year; the To Do rows show that their captions ignore it.
        Window w(mode, code, 2013.0);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w.run()->text(), button);
        const QString html = w.find<QLabel>("Label1")->text();
        // Label1 holds rich text, so it is reduced to plain text and its U+2028 line separators
        // are turned back into '\n' to match restoreLabel.
        QCOMPARE(QTextDocumentFragment::fromHtml(html).toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n')), label);
        // The underlined mnemonic letter survives only in the raw HTML, so it is checked there
        // rather than in the plain text.
        QVERIFY(html.contains(mode == 99 ? "Click <u>R</u>estore " : "Click the <u>M</u>ake Backup Button"));
        QCOMPARE(w.find<QLabel>("Label2_0")->text(), QStringLiteral("Drives:"));
        QCOMPARE(w.find<QLabel>("Label2_1")->text(), QStringLiteral("Folders:"));
        QCOMPARE(w.find<QLabel>("Label4")->text(), QStringLiteral("Path:"));
        QCOMPARE(w.find<QPushButton>("SSCommand1")->text(), QStringLiteral("E&xit"));
        // Only the request's item is on the menu; neither it nor the button is on at opening.
        QMenu *menu = w.find<QMenu>("mO");
        // Only visible, non-separator actions are gathered, so the other request's item, which
        // stays on the menu but is hidden, is left out of the comparison.
        QStringList onMenu;
        for (QAction *a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                onMenu << a->text();
        QCOMPARE(onMenu, (QStringList{item == QLatin1String("mOM") ? "&Make Backup Disk" : "&Restore Files from Disk", "E&xit"}));
        QVERIFY(!w.run()->isEnabled());
        QVERIFY(!w.item(qPrintable(item))->isEnabled());
        // The path label shows the current drive with exactly one trailing '/': "C:/" is kept as
        // it is, while "/mnt/x" becomes "/mnt/x/".
        QCOMPARE(w.find<QLabel>("Label5")->text(), w.drives()->drive() + (w.drives()->drive().endsWith('/') ? "" : "/"));
        QVERIFY(!w.status()->isVisible());
        QVERIFY(!w.bar()->isVisible());
    }

    // Each display mode has its own expected client size in twips, checked against the same 16000
    // by 12000 main-window size.
    void placement_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<QSize>("twips");
        QTest::newRow("full screen") << 0 << QSize(9600, 8544);
        QTest::newRow("smaller display") << 9 << QSize(7125, 6285);
    }
    void placement()
    {
        QFETCH(int, displayMode);
        QFETCH(QSize, twips);
        TestEnvironment env;
        HINFO1::DisplayMode = displayMode;
        HINFO1::MainWidth = 16000;
        HINFO1::MainHeight = 12000;
        Window w(99, 33, 2013); // the longest button caption
        // The size below the title strip, as a window manager would frame it.
        QCOMPARE(w->contentsRect().size(), QSize(Twips::toPx(twips.width()), Twips::toPx(twips.height())));
        QPushButton *run = w.run();
        // The caption without its '&' marker, plus 8 pixels, must fit the button's width,
        // otherwise the longest caption would be clipped.
        QVERIFY(run->fontMetrics().horizontalAdvance(run->text().remove('&')) + 8 <= run->width());
        // Every control of ours lies inside the window.
        for (QWidget *child : w->findChildren<QWidget *>())
            if (child->isVisibleTo(w.w) && child->objectName() != QLatin1String("Image1"))
                QVERIFY2(w->rect().contains(QRect(child->mapTo(w.w, QPoint(0, 0)), child->size())),
                         qPrintable(child->objectName()));
    }

    // Only a tagged integer picks a colour; "Default" and text that is not a number both fall back
    // to the same constant, and a name with trailing blanks still finds the picture written by
    // writePictures.
    void background_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<quint32>("color");
        QTest::addColumn<bool>("picture");
        QTest::newRow("colour number") << "255" << 255u << false;
        QTest::newRow("Default") << "Default" << 0x8000000Fu << false;
        QTest::newRow("no number") << "blue" << 0x8000000Fu << false;
        QTest::newRow("picture, blanks after") << "wp3  " << 0u << true;
    }
    void background()
    {
        QFETCH(QString, value);
        QFETCH(quint32, color);
        QFETCH(bool, picture);
        TestEnvironment env;
        writePictures(env.contentDir());
        // Only the "255" row passes an integer, so the other rows go through the window's handling
        // of a text value.
        HINFO1::BackgroundValue = value == QLatin1String("255") ? TaggedValue(qint32(255)) : TaggedValue(value);
        Window w(0, 30);
        QCOMPARE(w.find<QLabel>("Image1")->isVisible(), picture);
        if (!picture)
            QCOMPARE(ActivityWindow::BackColor(w->client()), color);
        QCOMPARE(ActivityWindow::BackColor(w.find<QWidget>("SSPanel1")), 0x8000000Fu);
    }

    // The program folder must turn the command off however it is spelled, whether with a trailing
    // '/' or through a symbolic link, so the window has to compare resolved paths.
    void programFolderKeepsTheCommandOff_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("another folder") << "other" << true;
        QTest::newRow("program folder with a trailing /") << "slash" << false;
        QTest::newRow("program folder through a link") << "link" << false;
    }
    void programFolderKeepsTheCommandOff()
    {
        QFETCH(QString, how);
        QFETCH(bool, enabled);
        TestEnvironment env;
        QTemporaryDir other;
        const QString link = other.filePath(QStringLiteral("link"));
        // The link is made inside the temporary folder and points at the program folder; the
        // "link" row chooses it as the target.
        QVERIFY(QFile::link(env.programDir(), link));
        Window w(0, 32, 2013);
        QVERIFY(w.folders()->setPath(other.path())); // a change first, so each case is a change
        QVERIFY(w.run()->isEnabled());
        const QString path = how == QLatin1String("other") ? QDir(other.path()).filePath(QStringLiteral("sub"))
                           : how == QLatin1String("slash") ? env.programDir() + QLatin1Char('/')
                                                           : link;
        // The subfolder is created only for the "other" row, so that setPath has a real folder to
        // move to.
        if (how == QLatin1String("other"))
            QDir().mkpath(path);
        QVERIFY(w.folders()->setPath(path));
        QCOMPARE(w.run()->isEnabled(), enabled);
        QCOMPARE(w.item("mOM")->isEnabled(), enabled);
        // Whichever row runs, the path label still ends in '/'.
        QVERIFY(w.find<QLabel>("Label5")->text().endsWith(QLatin1Char('/')));
    }

    void deleteQuestionAnsweredOtherThanYes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("setWord");
        QTest::addColumn<int>("answer");
        QTest::newRow("To Do, No") << 30 << "To Do" << int(AnswerNo);
        // The year set word begins with a blank, so the question reads "existing  2013 Daily
        // Planner files" with two spaces.
        QTest::newRow("2013, Cancel") << 32 << " 2013 Daily Planner" << int(AnswerCancel);
    }
    void deleteQuestionAnsweredOtherThanYes()
    {
        QFETCH(int, code);
        QFETCH(QString, setWord);
        QFETCH(int, answer);
        TestEnvironment env;
        TestDrive drive;
        // Disk 1 already holds two old files; after any answer other than Yes they must still be
        // there, untouched.
        drive.put(1, QStringLiteral("DiskInfo.Tbk"), "old");
        drive.put(1, QStringLiteral("Disk2013.Bbk"), "old");
        writeFile(env.programFile(QStringLiteral("TODOActv.FIL")), "\"a\"\r\n");
        writeFile(env.programFile(QStringLiteral(" 2013.Cal")), "day");
        Window w(0, code, 2013);
        QVERIFY(w.folders()->setPath(drive.target()));
        env.dialogs->expectMessage(deleteQuestion(setWord, drive.target()), QStringLiteral("Delete Files"), 291, answer);
        // The fake clock's total is read before the click, so that the pause after the answer can
        // be measured as more than zero and at most 1000 ms.
        const qint64 slept = env.clock->slept;
        QTest::mouseClick(w.run(), Qt::LeftButton);
        QCOMPARE(drive.files(1), (QStringList{"Disk2013.Bbk", "DiskInfo.Tbk"}));
        // The chosen target is recorded even though the backup was declined.
        QCOMPARE(w->TargetFolder, drive.target());
        QVERIFY(env.clock->slept > slept && env.clock->slept - slept <= 1000); // WaitOneSecond
        QVERIFY(!w.status()->isVisible());
        QVERIFY(!w.bar()->isVisible());
        QVERIFY(w.run()->isEnabled());
    }

    // An empty home path makes the home drive unreadable as well, so the window has nowhere to
    // fall back to.
    void unreadableDrive_data()
    {
        QTest::addColumn<bool>("homeFails");
        QTest::addColumn<bool>("closedUnderBox");
        QTest::newRow("back on the home drive") << false << false;
        QTest::newRow("the home drive fails too") << true << false;
        // The fallback would fail and ask again.
        QTest::newRow("closed under the box") << true << true;
    }
    void unreadableDrive()
    {
        QFETCH(bool, homeFails);
        QFETCH(bool, closedUnderBox);
        TestEnvironment env;
        QTemporaryDir home;
        const auto volumes = FakeVolumes::installWithMissingVolume(homeFails ? QString() : home.path());
        Window w(0, 30);
        const QString folderBefore = w.folders()->path();
        const QString box = QStringLiteral("Device/Drive is Unavailable!"), title = QStringLiteral("Device/Drive Error");
        if (closedUnderBox) {
            // Nothing more is tried or asked once the window has gone.
            env.dialogs->expectMessage(box, title, 16, AnswerOk, [&] { w->close(); });
            w.drives()->setCurrentIndex(1);
            QCOMPARE(env.dialogs->shown.size(), 1);
            QVERIFY(w.closed());
            return;
        }
        // One error box appears per unreadable drive: one for the chosen drive, and a second when
        // the home fallback fails too.
        env.dialogs->expectMessage(box, title, 16);
        if (homeFails)
            env.dialogs->expectMessage(box, title, 16);
        w.drives()->setCurrentIndex(1);
        QCOMPARE(env.dialogs->shown.size(), homeFails ? 2 : 1);
        // The drive list ends on home in both rows; the folder list moves to home only when home
        // can be read, and otherwise keeps its earlier folder.
        QCOMPARE(w.drives()->drive(), volumes->home);
        QCOMPARE(w.folders()->path(), homeFails ? folderBefore : home.path());
        QVERIFY(!w.run()->isEnabled());
        QVERIFY(!w.item("mOM")->isEnabled());
    }

    // Four states times four ways of leaving gives sixteen rows, named like "opened, Exit".
    void closingInAnyState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("how");
        for (const char *state : {"opened", "folder chosen", "backup made", "restore ran"})
            for (const char *how : {"Exit", "menu", "close box", "Esc"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(state, how))) << state << how;
    }
    void closingInAnyState()
    {
        QFETCH(QString, state);
        QFETCH(QString, how);
        TestEnvironment env;
        TestDrive drive;
        // The restore state opens with mode 99 and code 31; every other state opens the To Do
        // backup.
        const bool restore = state == QLatin1String("restore ran");
        Window w(restore ? 99 : 0, restore ? 31 : 30);
        if (state != QLatin1String("opened"))
            QVERIFY(w.folders()->setPath(drive.target()));
        if (state == QLatin1String("backup made")) {
            writeFile(env.programFile(QStringLiteral("TODOActv.FIL")), "\"a\"\r\n");
            env.dialogs->expectMessage(deleteQuestion(QStringLiteral("To Do"), drive.target()), QStringLiteral("Delete Files"), 291,
                                       AnswerYes);
            QTest::mouseClick(w.run(), Qt::LeftButton);
            QCOMPARE(w.status()->caption(), QStringLiteral("Backup Complete"));
        }
        // The drive holds no backup, so a restore answers with the disk error box, and the window
        // must still close afterwards.
        if (restore) {
            env.dialogs->expectMessage(QStringLiteral("Unable to find Backup Disk or Location containing requested files!\r"
                                                      "Please insert another backup Disk into selected Drive and Try again."),
                                       QStringLiteral("Disk Error"), 16);
            w.item("mOR")->trigger();
        }
        // The working folder is moved away before closing; closing must put it back to the program
        // folder and reset both request globals to 0.
        QDir::setCurrent(QDir::tempPath());
        if (how == QLatin1String("Exit"))
            QTest::mouseClick(w.find<QPushButton>("SSCommand1"), Qt::LeftButton);
        else if (how == QLatin1String("menu"))
            w.item("mOE")->trigger();
        else if (how == QLatin1String("close box"))
            w->close();
        else
            QTest::keyClick(w.w, Qt::Key_Escape);
        QVERIFY(w.closed());
        QCOMPARE(HINFO1::BackupMode, 0);
        QCOMPARE(HINFO1::BackupSetCode, 0);
        QCOMPARE(QDir::currentPath(), QDir(env.programDir()).canonicalPath());
    }

    // While the routine waits at a disk prompt, no command, list or way out does anything.
    void oneCommandAtATime()
    {
        // The list is "\"item N\"\r\n" sixty times: 10 lines of 10 bytes plus 50 of 11, so 650
        // bytes, which overflows the 300 bytes of room and forces the disk #2 prompt.
        TestEnvironment env;
        TestDrive drive;
        QString list;
        for (int i = 0; i < 60; ++i)
            list += QStringLiteral("\"item %1\"\r\n").arg(i);
        writeFile(env.programFile(QStringLiteral("TODOActv.FIL")), list.toLatin1());
        drive.setCapacity(1, 201 + 300); // a marker and 300 bytes of items
        Window w(0, 30);
        QVERIFY(w.folders()->setPath(drive.target()));
        env.dialogs->expectMessage(deleteQuestion(QStringLiteral("To Do"), drive.target()), QStringLiteral("Delete Files"), 291,
                                   AnswerYes);
        env.dialogs->expectMessage(QStringLiteral("Disk is Full.\rPlease Insert Backup Disk #2\rCAUTION: Wait till Disk Drive "
                                                  "light goes out and Be sure New Disk is inserted before Clicking OK"),
                                   QStringLiteral("Backup Disk"), 65, AnswerOk, [&] {
                                       QVERIFY(w->routineRunning());
                                       QTest::mouseClick(w.run(), Qt::LeftButton);
                                       w.item("mOM")->trigger();
                                       QTest::mouseClick(w.find<QPushButton>("SSCommand1"), Qt::LeftButton);
                                       w.item("mOE")->trigger();
                                       w->close();
                                       QTest::keyClick(w.w, Qt::Key_Escape);
                                       w.folders()->setPath(env.programDir());
                                       runPostedEvents();
                                       QVERIFY(w.w);
                                       QVERIFY(w->isVisible());
                                       drive.insert(2);
                                   });
        QTest::mouseClick(w.run(), Qt::LeftButton);
        QCOMPARE(w.status()->caption(), QStringLiteral("Backup Complete"));
        QVERIFY(!w->routineRunning());
        // Disk 2 receives its own marker and the rest of the list.
        QCOMPARE(drive.files(2), (QStringList{"DiskInfo.Tbk", "ToDoActv.Tb1"}));
        QTest::mouseClick(w.find<QPushButton>("SSCommand1"), Qt::LeftButton);
        QVERIFY(w.closed());
    }

    void backupAndRestoreThroughTheWindow()
    {
        TestEnvironment env;
        TestDrive drive;
        // The first item has blanks around it and the last one is empty, so that the round trip
        // checks trimming and empty entries.
        const QByteArray list = "\"  call Ann  \"\r\n\"Saturday - Mar 14, 26\"\r\n\"\"\r\n";
        writeFile(env.programFile(QStringLiteral("ToDoActv.Fil")), list);
        {
            Window w(0, 30);
            QVERIFY(w.folders()->setPath(drive.target()));
            env.dialogs->expectMessage(deleteQuestion(QStringLiteral("To Do"), drive.target()), QStringLiteral("Delete Files"),
                                       291, AnswerYes);
            QTest::mouseClick(w.run(), Qt::LeftButton);
            QCOMPARE(w.status()->caption(), QStringLiteral("Backup Complete"));
            QVERIFY(w.status()->isVisible());
            QVERIFY(!w.bar()->isVisible());
            QVERIFY(w.run()->isEnabled()); // another backup can be made
            QCOMPARE(env.cursor->current(), PointerShape::Default);
        }
        QCOMPARE(*drive.file(1, QStringLiteral("ToDoActv.Tb1")), QByteArray("\"call Ann\"\r\n\"Saturday - Mar 14, 26\"\r\n\"\"\r\n"));

        // Changing the program's copy makes the restore prove that it overwrites, and does not
        // just leave the file as it was.
        writeFile(env.programFile(QStringLiteral("ToDoActv.Fil")), "\"changed\"\r\n");
        Window w(99, 31);
        QVERIFY(w.folders()->setPath(drive.target()));
        // The restore question names the program rather than a path, unlike deleteQuestion.
        env.dialogs->expectMessage(QStringLiteral("This utility will first Delete all existing To Do files\rlocated in "
                                                  "Kestrova Program!\r\rProceed?"),
                                   QStringLiteral("Delete Files"), 291, AnswerYes);
        QTest::mouseClick(w.run(), Qt::LeftButton);
        QCOMPARE(w.status()->caption(), QStringLiteral("Restoration Completed"));
        QVERIFY(w.status()->isVisible());
        QVERIFY(!w.bar()->isVisible());
        // The restored file matches the trimmed backup, not the "changed" content.
        QCOMPARE(readFile(env.programFile(QStringLiteral("ToDoActv.Fil"))),
                 QByteArray("\"call Ann\"\r\n\"Saturday - Mar 14, 26\"\r\n\"\"\r\n"));
        // Only Exit is left, whatever folder is chosen next.
        QVERIFY(!w.run()->isEnabled());
        QVERIFY(!w.item("mOR")->isEnabled());
        // After a restore, choosing a new folder does not turn the command back on.
        QTemporaryDir other;
        QVERIFY(w.folders()->setPath(other.path()));
        QVERIFY(!w.run()->isEnabled());
        QVERIFY(!w.item("mOR")->isEnabled());
    }

    // After a disk prompt the user may name the folder the next disk is in: the lists and the
    // path show that folder, and the run button judges it.
    void listsFollowTheDisksElsewhere()
    {
        TestEnvironment env;
        TestDrive drive;
        QTemporaryDir elsewhere;
        // 431 × 900 = 387,900 bytes against 90,000 bytes of room, so disk 1 fills; vanish then
        // removes the drive, and the expected folder answer supplies the place for the next disk.
        writeFile(env.programFile(QStringLiteral(" 2013.Cal")), QByteArray(431 * 900, 'y'));
        drive.setCapacity(1, 100 * 900);
        Window w(0, 32, 2013);
        QVERIFY(w.folders()->setPath(drive.target()));
        env.dialogs->expectMessage(deleteQuestion(QStringLiteral(" 2013 Daily Planner"), drive.target()),
                                   QStringLiteral("Delete Files"), 291, AnswerYes);
        env.dialogs->expectMessage(QStringLiteral("Disk is Full.\rPlease Insert Backup Disk #2\rCAUTION: Wait till Disk "
                                                  "Drive light goes out and Be sure New Disk is inserted before Clicking OK"),
                                   QStringLiteral("Backup Disk"), 65, AnswerOk, [&drive] { drive.vanish(); });
        env.dialogs->expectFolder(elsewhere.path());
        QTest::mouseClick(w.run(), Qt::LeftButton);
        QCOMPARE(w.status()->caption(), QStringLiteral("Backup Complete"));
        // TargetFolder keeps a trailing '/', while the folder list is compared through QDir so
        // that the slash does not matter.
        const QString there = elsewhere.path() + QLatin1Char('/');
        QCOMPARE(w->TargetFolder, there);
        QCOMPARE(QDir(w.folders()->path()), QDir(elsewhere.path()));
        QCOMPARE(w.find<QLabel>("Label5")->text(), there);
        QVERIFY(w.run()->isEnabled());
        QVERIFY(env.dialogs->allUsed());
    }

    void restoreAnsweredNo()
    {
        TestEnvironment env;
        TestDrive drive;
        // Disk 1 holds a year marker and a data file, so a restore would find something to write
        // if it went ahead.
        drive.put(1, QStringLiteral("Disk2013.Bbk"), BackupSet::plannerYear(2013).marker(1, 1, 432, {}).encode());
        drive.put(1, QStringLiteral(" 2013.Bb1"), QByteArray(387900, 'r'));
        writeFile(env.programFile(QStringLiteral(" 2013.Cal")), "the year");
        Window w(99, 33, 2013);
        QVERIFY(w.folders()->setPath(drive.target()));
        env.dialogs->expectMessage(QStringLiteral("This utility will first Delete all existing Daily Planner files\rlocated in "
                                                  "Kestrova Program!\r\rProceed?"),
                                   QStringLiteral("Delete Files"), 291, AnswerNo);
        w.item("mOR")->trigger();
        // Answering No leaves the program's file as it was, hides the status, and leaves the
        // command off.
        QCOMPARE(readFile(env.programFile(QStringLiteral(" 2013.Cal"))), QByteArray("the year"));
        QVERIFY(!w.status()->isVisible());
        QVERIFY(!w.run()->isEnabled());
        QVERIFY(!w.item("mOR")->isEnabled());
    }

    void registeredAsTheBackupWindow()
    {
        TestEnvironment env;
        registerAllWindows();
        HINFO1::BackupMode = 0;
        HINFO1::BackupSetCode = 30;
        // The window is created by its registered name, after registerAllWindows, with the request
        // globals set beforehand.
        QPointer<QWidget> loaded = WindowRegistry::load(QStringLiteral("Backup1"));
        QVERIFY(qobject_cast<Backup1 *>(loaded));
        // The modal loop blocks exec, so the Exit click is queued through whenModal to run once
        // the dialog is up.
        whenModal([](QWidget *dialog) { QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("SSCommand1")), Qt::LeftButton); });
        static_cast<QDialog *>(loaded.data())->exec();
        // Sending the deferred deletes destroys the closed window; that is what nulls the QPointer
        // and shows the close reset BackupSetCode.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!loaded);
        QCOMPARE(HINFO1::BackupSetCode, 0);
        // unbindAll clears the catalogue bindings so that they do not carry over into later tests.
        WindowCatalogue::unbindAll();
    }
};

// QTEST_MAIN creates the application and runs every slot; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestBackupWindow)
#include "tst_backup_window.moc"
